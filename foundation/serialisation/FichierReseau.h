// TFichierReseau: a file (typically on a network share) read and written
// through the binary formatter, with careful creation, replacement and retry
// rules; the stored base keeps its files through it.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace cy {

class TFichierReseau : public TObjetInterfacable {
  CY_CLASSE(TFichierReseau, TObjetInterfacable)
 public:
  // Opening kinds: 0 read (others read), 1 read (others read and write),
  // 2 read-write (others read), 3 read-write exclusive. Sharing is not
  // enforced by this platform's files; the access is.
  enum : Byte { goLecture = 0, goLecturePartagee = 1, goLectureEcriture = 2, goExclusif = 3 };

  // Over a stream (AProprietaire: the formatter owns and frees it).
  TFichierReseau(TStream* AFlux, bool AProprietaire);
  // Opens (or creates, or replaces) a file. Raises EFCreateError "Impossible de
  // créer le fichier %s" when the file is missing and may not be created or
  // cannot be replaced. With AReessayer, a failed opening is tried again every
  // 100 ms for up to 5 s before the last error is raised.
  TFichierReseau(const String& ANomFichier, Byte AGenreOuverture, bool ACreerSiAbsent, bool ARemplacer,
                 bool AReessayer);
  // The same, then the whole content of ASource's stream copied in.
  TFichierReseau(TFichierReseau* ASource, const String& ANomFichier, Byte AGenreOuverture, bool ACreerSiAbsent,
                 bool ARemplacer, bool AReessayer);
  ~TFichierReseau() override;

  // IFormatter and IBinaryFormatter are answered by the inner formatter,
  // counted on this object.
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // True while the file's time stamps can still be read through its open handle.
  bool EstAccessible();
  TBinaryFormatter* Formateur() const { return FFormateur; }

  // Pause and number of attempts of the retrying opening (tests shorten them).
  static void DefinirReessais(Integer APauseMs, Integer ANombreEssais);

 private:
  void Ouvrir(const String& ANomFichier, Byte AGenreOuverture, bool ACreerSiAbsent, bool ARemplacer, bool AReessayer);
  void Attacher(TStream* AFlux, bool AProprietaire);

  TBinaryFormatter* FFormateur = nullptr;
};

}  // namespace cy
