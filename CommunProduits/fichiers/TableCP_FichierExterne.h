// The external files of a base: one row per attached file, its kind, its path
// relative to the kind's folder, its size and the MD5 digest of its content.
// Other tables name a file by its article number. The rows only: the physical
// storage of the files and their services come with their own units.
#pragma once

#include "dataengine/XiClientServeur.h"

namespace cy {

// Checksum: the 16 bytes of the digest, empty when unknown.
#define CY_CHAMPS_TypeFichierExterne(C) \
  C(Cardinal, Ident) C(Cardinal, Genre) C(String, CheminRelatif_) C(Int64, Taille) C(TBytes, Checksum)
CY_DECLARER_LIGNE(TypeFichierExterne);

// One row per kind and path (case ignored).
#define CY_TABLE_TXiFichierExterne_Base(I, R, G) I(IndexGenreChemin, Unique, "", "Genre", "CheminRelatif_")
CY_DECLARER_TABLE_CS(TXiFichierExterne_Base, TypeFichierExterne);

class TXiFichierExterne : public TXiFichierExterne_Base {
  CY_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)
 public:
  TXiFichierExterne() = default;

  // The file of that kind and path; 0 when none.
  Cardinal NumeroDeChemin(Cardinal AGenre, const String& ACheminRelatif) const;
  Boolean ExisteChemin(Cardinal AGenre, const String& ACheminRelatif) const {
    return NumeroDeChemin(AGenre, ACheminRelatif) != 0;
  }
  Boolean TrouverChemin(Cardinal AGenre, const String& ACheminRelatif, Cardinal& ANumero) const {
    ANumero = NumeroDeChemin(AGenre, ACheminRelatif);
    return ANumero != 0;
  }
  // 0 / empty for an absent file.
  Cardinal GetGenre(Cardinal ANumero) const;
  TBytes GetChecksum(Cardinal ANumero) const;
  // The file name after the last "/" or "\" of the path.
  String GetNomFichier(Cardinal ANumero) const;
  // The files of a kind, in path order.
  std::vector<Cardinal> NumerosDuGenre(Cardinal AGenre) const;
};

}  // namespace cy
