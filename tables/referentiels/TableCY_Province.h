// The provinces of the base, each in a region of Italy, for the product's
// Italian edition.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "domain/vocabulaire/EnumerationsEleves.h"

namespace cy {

// Modifiable: the users may change and delete the province.
#define CY_CHAMPS_TypeProvince(C)                                                                   \
  C(Cardinal, Ident) C(String, Nom) C(String, Abreviation) C(TypeRegionsITA, Region)              \
  C(String, NomPourComparaison) C(Boolean, Modifiable)
CY_DECLARER_LIGNE(TypeProvince);

#define CY_TABLE_TXiProvince_Base(I, R, G) \
  I(IndexNom, Unique, "", "Nom")           \
  I(IndexNomPourComparaison, NonUnique, "", "NomPourComparaison")
#define CY_ACCES_TXiProvince_Base(N, L, V) N(NumeroArticleDeNom, IndexNom, Nom) V(Nom)
CY_DECLARER_TABLE_CY(TXiProvince_Base, TypeProvince);

class TXiProvince : public TXiProvince_Base {
  CY_CLASSE(TXiProvince, TXiProvince_Base)
 public:
  TXiProvince() = default;

  // A province nothing references, and one the users may change: a built-in
  // province stays.
  Boolean EstSupprimable(Cardinal ANumero) const override;
};

}  // namespace cy
