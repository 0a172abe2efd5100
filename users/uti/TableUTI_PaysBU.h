// The places of the users' postal addresses in the user base: countries,
// regions and towns, three small lists the main data server fills and this
// system reads (the users name one of each).
#pragma once

#include "dataengine/XiClientServeur.h"

namespace cy {

#define CY_CHAMPS_TypePaysBU(C) C(Cardinal, Ident) C(String, Code) C(String, Nom) C(String, Nationalite)
CY_DECLARER_LIGNE(TypePaysBU);
#define CY_CHAMPS_TypeRegionBU(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_LIGNE(TypeRegionBU);
#define CY_CHAMPS_TypeVilleBU(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_LIGNE(TypeVilleBU);

// Two countries share neither a name nor a nationality (an empty one
// included); the code is not indexed.
#define CY_TABLE_TXiPaysBU_Base(I, R, G) \
  I(IndexNom, Unique, "", "Nom")         \
  I(IndexNationalite, Unique, "", "Nationalite")
CY_DECLARER_TABLE_CS(TXiPaysBU_Base, TypePaysBU);
#define CY_TABLE_TXiRegionBU_Base(I, R, G) I(IndexNom, Unique, "", "Nom")
CY_DECLARER_TABLE_CS(TXiRegionBU_Base, TypeRegionBU);
#define CY_TABLE_TXiVilleBU_Base(I, R, G) I(IndexNom, Unique, "", "Nom")
CY_DECLARER_TABLE_CS(TXiVilleBU_Base, TypeVilleBU);

class TXiPaysBU : public TXiPaysBU_Base {
  CY_CLASSE(TXiPaysBU, TXiPaysBU_Base)
 public:
  TXiPaysBU() = default;
  // The country of that name; 0 when none.
  Cardinal NumeroDeNom(const String& ANom) const;
};

class TXiRegionBU : public TXiRegionBU_Base {
  CY_CLASSE(TXiRegionBU, TXiRegionBU_Base)
 public:
  TXiRegionBU() = default;
  // The region of that name; 0 when none.
  Cardinal NumeroDeNom(const String& ANom) const;
};

class TXiVilleBU : public TXiVilleBU_Base {
  CY_CLASSE(TXiVilleBU, TXiVilleBU_Base)
 public:
  TXiVilleBU() = default;
  // The town of that name; 0 when none.
  Cardinal NumeroDeNom(const String& ANom) const;
};

}  // namespace cy
