// The countries of the base, with their nationality and the nationality
// category of the official forms, named by the addresses, births and
// nationalities of the people and organisations of the base.
#pragma once

#include "dataengine/XiClientServeur.h"
#include "domain/EnumerationsEleves.h"

namespace cy {

// CodeNationalite is empty when the country has none; NomPourComparaison is
// the name in the form used for comparisons.
#define CY_CHAMPS_TypePays(C)                                                                     \
  C(Cardinal, Ident) C(String, Code) C(String, Nom) C(String, Nationalite) C(String, CodeNationalite) \
  C(TypeNationaliteCerfa, NationaliteCerfa) C(String, NomPourComparaison) C(Boolean, Modifiable)
CY_DECLARER_LIGNE(TypePays);

// Names and nationality names are unique (case ignored, accents count); the
// nationality code is unique among the countries that have one, through an
// index whose rows the table chooses (IndexCodeNationalite).
#define CY_TABLE_TXiPays_Base(I, R, G)            \
  I(IndexCode, NonUnique, "", "Code")             \
  I(IndexNom, Unique, "", "Nom")                  \
  I(IndexNationalite, Unique, "", "Nationalite")  \
  I(IndexNomPourComparaison, NonUnique, "", "NomPourComparaison")

class TXiPays_Base : public TXiClientServeur<TypePays> {
  CY_CLASSE(TXiPays_Base, TXiClientServeur<TypePays>)
 public:
  TXiPays_Base();
  // The row belongs to the nationality-code index.
  virtual Boolean EstIndexable(const TypePays& ALigne) const = 0;

  CY_TABLE_TXiPays_Base(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)
  TIndexComparaison<TypePays>* IndexCodeNationalite = nullptr;

 private:
  Byte ModeIndexCodeNationalite(const TypePays& ALigne) const { return EstIndexable(ALigne) ? 1 : 0; }
};

class TXiPays : public TXiPays_Base {
  CY_CLASSE(TXiPays, TXiPays_Base)
 public:
  TXiPays() = default;

  // Only the countries that have a nationality code.
  Boolean EstIndexable(const TypePays& ALigne) const override;
  // A country nothing references.
  Boolean EstSupprimable(Cardinal ANumero) const override;

  // 0 when none.
  Cardinal NumeroArticleDeNom(const String& ANom) const;
  Cardinal NumeroArticleDeNationalite(const String& ANationalite) const;
  Cardinal NumeroArticleDeCodeNationalite(const String& ACodeNationalite) const;
  // Empty for an absent country.
  String GetNom(Cardinal ANumero) const;
  String GetNationalite(Cardinal ANumero) const;
};

}  // namespace cy
