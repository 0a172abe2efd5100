// The countries of the base, with their nationality and the nationality
// category of the official forms, named by the addresses, births and
// nationalities of the people and organisations of the base.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "domain/vocabulaire/EnumerationsEleves.h"

namespace cy {

// CodeNationalite is empty when the country has none; NomPourComparaison is
// the name in the form used for comparisons.
#define CY_CHAMPS_TypePays(C)                                                                     \
  C(Cardinal, Ident) C(String, Code) C(String, Nom) C(String, Nationalite) C(String, CodeNationalite) \
  C(TypeNationaliteCerfa, NationaliteCerfa) C(String, NomPourComparaison) C(Boolean, Modifiable)
CY_DECLARER_LIGNE(TypePays);

// Names and nationality names are unique (case ignored, accents count); the
// nationality code is unique among the countries that have one (EstIndexable).
#define CY_TABLE_TXiPays_Base(I, R, G)                              \
  I(IndexCode, NonUnique, "", "Code")                               \
  I(IndexNom, Unique, "", "Nom")                                    \
  I(IndexNationalite, Unique, "", "Nationalite")                    \
  I(IndexNomPourComparaison, NonUnique, "", "NomPourComparaison")   \
  I(IndexCodeNationalite, Predicat(EstIndexable), "", "CodeNationalite")
#define CY_ACCES_TXiPays_Base(N, L, V)                                        \
  N(NumeroArticleDeNom, IndexNom, Nom)                                        \
  N(NumeroArticleDeNationalite, IndexNationalite, Nationalite)                \
  N(NumeroArticleDeCodeNationalite, IndexCodeNationalite, CodeNationalite)    \
  V(Nom)                                                                      \
  V(Nationalite)
CY_DECLARER_TABLE_CY(TXiPays_Base, TypePays);

class TXiPays : public TXiPays_Base {
  CY_CLASSE(TXiPays, TXiPays_Base)
 public:
  TXiPays() = default;

  // Only the countries that have a nationality code.
  Boolean EstIndexable(const TypePays& ALigne) const override;
  // A country nothing references.
  Boolean EstSupprimable(Cardinal ANumero) const override;
};

}  // namespace cy
