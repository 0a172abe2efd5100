// Keeps a text formatter open on the current file of a journal: a change of
// file name (a new day's journal) closes the previous file and opens the new
// one, appending; the header is written only at the start of an empty file.
#pragma once

#include "foundation/serialisation/FormateurTexte.h"

namespace cy {

class TCacheFormateurFichierTexte {
 public:
  explicit TCacheFormateurFichierTexte(String AEntete) : FEntete(std::move(AEntete)) {}
  TCacheFormateurFichierTexte(const TCacheFormateurFichierTexte&) = delete;
  TCacheFormateurFichierTexte& operator=(const TCacheFormateurFichierTexte&) = delete;
  ~TCacheFormateurFichierTexte();

  // The formatter open on that file (the cache's own: callers do not free
  // it). The file is created when missing and opened for writing at its
  // end, other writers excluded. Raises the file error when it cannot be
  // opened; no formatter remains then.
  IFormatter* GetFormateur(const String& ANomFichier);
  const String& NomFichier() const { return FNomFichier; }

 private:
  void Fermer();
  String FEntete;
  String FNomFichier;
  TFormateurTexte* FFormateur = nullptr;
};

}  // namespace cy
