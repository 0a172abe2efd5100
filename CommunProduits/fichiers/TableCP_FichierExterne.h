// The external files of a base: one row per attached file, its kind, its path
// relative to the kind's folder, its size and the MD5 digest of its content.
// Other tables name a file by its article number. The rows only: the physical
// storage of the files and their services come with their own units.
#pragma once

#include "dataengine/DeclarationTableCY.h"

namespace cy {

// Checksum: the 16 bytes of the digest, empty when unknown.
#define CY_CHAMPS_TypeFichierExterne(C) \
  C(Cardinal, Ident) C(Cardinal, Genre) C(String, CheminRelatif_) C(Int64, Taille) C(TBytes, Checksum)
CY_DECLARER_LIGNE(TypeFichierExterne);

// One row per kind and path (case ignored); the files of a kind in path order.
#define CY_TABLE_TXiFichierExterne_Base(I, R, G) I(IndexGenreChemin, Unique, "", "Genre", "CheminRelatif_")
#define CY_ACCES_TXiFichierExterne_Base(N, L, V)                 \
  N(NumeroDeChemin, IndexGenreChemin, Genre, CheminRelatif_)     \
  L(NumerosDuGenre, IndexGenreChemin, Genre)                     \
  V(Genre)                                                       \
  V(Checksum)
CY_DECLARER_TABLE_CY(TXiFichierExterne_Base, TypeFichierExterne);

class TXiFichierExterne : public TXiFichierExterne_Base {
  CY_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)
 public:
  TXiFichierExterne() = default;

  Boolean ExisteChemin(Cardinal AGenre, const String& ACheminRelatif) const {
    return NumeroDeChemin(AGenre, ACheminRelatif) != 0;
  }
  Boolean TrouverChemin(Cardinal AGenre, const String& ACheminRelatif, Cardinal& ANumero) const {
    ANumero = NumeroDeChemin(AGenre, ACheminRelatif);
    return ANumero != 0;
  }
  // The file name after the last "/" or "\" of the path; empty for an absent file.
  String GetNomFichier(Cardinal ANumero) const;
};

}  // namespace cy
