// The few file operations the runtime's stores and journals share, kept
// local to the runtime: whole reads, safe replacement, folder creation,
// listing by mask.
#pragma once

#include "foundation/base/Types.h"

namespace cy::detail_runtime {

// Writes a file as the settings files are written: a temporary file of mode
// 0600 beside it, synchronised, then renamed over it. Raises EFCreateError.
void EcrireFichierSur(const String& ANomFichier, const void* AOctets, std::size_t ANombre);
// The whole content of a file; false when it cannot be read.
bool LireFichierEntier(const String& ANomFichier, TBytes& AOctets);
// Creates a folder and its missing parents; false on failure.
bool CreerDossiers(const String& ADossier);
bool FichierExiste(const String& ANomFichier);
bool SupprimerFichier(const String& ANomFichier);

struct TEntreeDossier {
  String Nom;          // without folder
  Int64 Taille = 0;
  Int64 DateModifNs = 0;  // modification time, nanoseconds since 1970
  bool EstDossier = false;
};
// Entries of a folder whose names end with ASuffixe (case-sensitive; empty for all).
TArray<TEntreeDossier> ListerDossier(const String& ADossier, const String& ASuffixe);
// The folder part with its final "/" ("" when none).
String DossierDe(const String& ANomFichier);

}  // namespace cy::detail_runtime
