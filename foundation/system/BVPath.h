// Path building (TPath), the program's binaries folder and the millisecond
// clocks used for time-outs and for tick counts that travel between processes.
// Paths are POSIX: "/" separates components and a leading "/" makes a path
// absolute (the place a drive part holds elsewhere); long paths need no prefix.
#pragma once

#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Types.h"

namespace cy {

// Raised when a path built from outside input is refused.
class ECheminRefuse : public EArgumentException { CY_EXCEPTION(ECheminRefuse, EArgumentException) };

// Static-only: every operation is a class operation.
class TPath {
 public:
  TPath() = delete;

  inline static constexpr Char Separateur = u'/';

  // AFileName joined to ADirectory; an absolute AFileName is returned as it
  // is; AExpand makes the result absolute ("." and ".." folded, lexically).
  static String Make(const String& ADirectory, const String& AFileName, bool AExpand = false);
  // The non-empty parts joined with "/"; an absolute part restarts the join.
  // A part holding '"', '<', '>', '|' or a control character raises
  // EArgumentException "%0:s contient des caractères interdits.".
  static String Combine(const TArray<String>& AChemins);
  // No length limit on this platform: the name is returned as it is.
  static String AjouterExtendedPrefix(const String& AFileName);
  // True when a file or directory of that name exists (symbolic links followed).
  static bool Exists(const String& APath);
  // True when APath1 matches one of the ";"-separated masks of APath2 ("*", "?",
  // case-insensitive).
  static bool Correspondent(const String& APath1, const String& APath2);

  // The absolute form of APath: relative to the current directory, with "."
  // and ".." folded lexically (as the system's full-path function does).
  static String GetFullPath(const String& APath);
  static bool EstAbsolu(const String& APath) { return !APath.empty() && APath[0] == Separateur; }
  // Folder part up to and including the last "/"; file part after it.
  static String GetDirectoryName(const String& APath);
  static String GetFileName(const String& APath);
  // Extension from the last "." of the file part ("" when none), dot included.
  static String GetExtension(const String& APath);

  // The checked join of a path that comes from outside input (a request, a
  // stored row): ARelatif must be relative, non-empty, without "..", without
  // control characters or backslashes; the result, with symbolic links
  // resolved as far as the path exists, must stay inside ARacine (itself
  // resolved). Raises ECheminRefuse otherwise. The result is the resolved path.
  static String JoindreSousRacine(const String& ARacine, const String& ARelatif);
  // The same without raising: false when refused.
  static bool TryJoindreSousRacine(const String& ARacine, const String& ARelatif, String& AResultat);
};

// The long-path setting: always true on this platform (paths have no 260-character limit).
bool LongPathsActives();

// The binaries folder of a module, with its platform and configuration sub-folders.
struct TypeNomEtPlateformeDossierBin {
  String Nom;            // folder of the binaries, with a trailing "/"
  String Plateforme;     // "win64" when the module lies in a platform folder, else ""
  String Configuration;  // the folder between "/bin/" and "/win64/" then, else ""

  // Fills the record from the module of that kind (0 this code, 1 the main
  // module; both are the program file here) when Nom is still empty.
  void Init(Integer ATypeModule);
  // The same rule applied to a given folder (with a trailing "/").
  void InitDepuisDossier(const String& ADossier);
};

TypeNomEtPlateformeDossierBin GetNomEtPlateformeDossierBin(Integer ATypeModule = 0);
String GetDossierBin(Integer ATypeModule = 0);
String GetDossierBinSousDossier(const String& ASousDossier, Integer ATypeModule = 0);

// Milliseconds since 1601-01-01 00:00 UTC.
Int64 HorodatageUTCEnMs();
Int64 TickCountEnHorodatage(Int64 ATickCount);
Int64 HorodatageEnTickCount(Int64 AHorodatage);
// AResultatUTC false converts the result to local time.
TDateTime HorodatageEnDateTime(Int64 AHorodatage, bool AResultatUTC);
// ADateTimeUTC false means ADateTime is local time.
Int64 DateTimeEnHorodatage(TDateTime ADateTime, bool ADateTimeUTC);
// An 8-byte FILETIME (100 ns since 1601) to milliseconds.
Int64 FileTimeEnHorodatage(const void* AFileTime);
Int64 DateTimeEnTickCount(TDateTime ADateTime, bool ADateTimeUTC);
// A wait time: the delay when positive, 0xFFFFFFFF (no limit) otherwise.
Cardinal DelaiAttenteWindows(Int64 ADelai);

inline constexpr Cardinal INFINITE = 0xFFFFFFFFu;

}  // namespace cy
