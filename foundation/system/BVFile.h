// TFile: questions about one file (date, size, full name, whether it can
// really be written), file-name cleaning, and the atomic write through which
// every file of these utilities is written (temporary name, fsync, rename).
#pragma once

#include <cstddef>

#include "foundation/base/Stream.h"
#include "foundation/base/Types.h"

namespace cy {

class TFile {
 public:
  TFile() = delete;

  // Last write time as a local date-time; 0 when the file is missing.
  static TDateTime LastWriteTime(const String& APath);
  // Size in bytes; 0 when missing.
  static Int64 GetSize(const String& APath);
  // APath when it has a folder part, else its full path in the current folder.
  static String ExpandName(const String& APath);
  // Each of \/:*?"<>| and of AExtraIllegal replaced by AReplaceTo (removed when it is 0).
  static String ReplaceIllegalChars(const String& APath, Char AReplaceTo, const String& AExtraIllegal = String());
  // True when a file can really be created and deleted in the folder. Never raises.
  static bool DroitReelDEcrireDansRepertoire(const String& APathRep);
  // True when the existing file opens for writing; else the system's message.
  static bool PossibiliteReelleDEcrireLeFichier(const String& ACheminComplet, String& ATexteErreur);

  // Writes the whole content under a temporary name in the same folder,
  // fsyncs it, gives it ADroits, renames it over APath and fsyncs the folder:
  // a crash leaves either the old or the new file, never half of one.
  // Raises EFCreateError / EWriteError with the system's text on failure.
  static void EcrireAtomique(const String& APath, const void* ADonnees, std::size_t ANombre, unsigned ADroits = 0600);
  static void EcrireAtomique(const String& APath, const TBytes& ADonnees, unsigned ADroits = 0600);
  // The whole content of a file; raises EFOpenError / EReadError.
  static TBytes LireTout(const String& APath);
  // The same, false when the file cannot be opened or read.
  static bool TryLireTout(const String& APath, TBytes& AOctets);
  // True for an existing file that is not a folder (links followed).
  static bool Exists(const String& APath);
  // Removes the file (a link itself, not its target); false on failure.
  static bool Delete(const String& APath);
};

// One file of a list: its full name and a stream, owned by the list or not.
struct TypeItemListeFichier {
  String NomFichierComplet;
  TStream* Stream = nullptr;
  Boolean Proprietaire = false;
};

// A list of files; freeing it frees the streams it owns.
class TListeFichiers : public TObject {
  CY_CLASSE(TListeFichiers, TObject)
 public:
  TListeFichiers() = default;
  TListeFichiers(const TListeFichiers&) = delete;
  TListeFichiers& operator=(const TListeFichiers&) = delete;
  ~TListeFichiers() override;
  void Add(const TypeItemListeFichier& AItem) { FItems.push_back(AItem); }
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TypeItemListeFichier& Items(Integer AIndice) { return FItems.at(static_cast<std::size_t>(AIndice)); }

 private:
  TArray<TypeItemListeFichier> FItems;
};

}  // namespace cy
