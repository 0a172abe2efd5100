// Row records and tables shared by the tests of the in-memory tables.
#pragma once

#include "dataengine/DeclarationTable.h"

namespace cy {

#define CY_CHAMPS_TypeLigneEssaiXi(C) \
  C(Cardinal, Ident)                  \
  C(String, Nom)                      \
  C(Integer, Valeur)                  \
  C(Boolean, Actif)
CY_DECLARER_LIGNE(TypeLigneEssaiXi);

// A unique index on the name, a descending non-unique one on the value, and
// one over the active rows only.
#define CY_INDEX_TTableEssaiXi(I)                 \
  I(IndexNom, Unique, "", "Nom")                  \
  I(IndexValeur, NonUnique, "", "!Valeur", "Nom") \
  I(IndexActifs, NonUnique, "Actif", "Valeur")
CY_DECLARER_TABLE(TTableEssaiXi, TypeLigneEssaiXi);

// The same row type without any index.
#define CY_INDEX_TTableNueXi(I)
CY_DECLARER_TABLE(TTableNueXi, TypeLigneEssaiXi);

// An index over a field the row type does not have.
#define CY_INDEX_TTableMalDeclareeXi(I) I(IndexNom, Unique, "", "Nomm")
CY_DECLARER_TABLE(TTableMalDeclareeXi, TypeLigneEssaiXi);

// A filter over a field the row type does not have.
#define CY_INDEX_TTableFiltreMalDeclareXi(I) I(IndexNom, NonUnique, "Actf", "Nom")
CY_DECLARER_TABLE(TTableFiltreMalDeclareXi, TypeLigneEssaiXi);

inline TypeLigneEssaiXi LigneEssaiXi(const String& ANom, Integer AValeur = 0, Boolean AActif = false) {
  TypeLigneEssaiXi R;
  R.Nom = TChainePartagee(ANom);
  R.Valeur = AValeur;
  R.Actif = AActif;
  return R;
}

}  // namespace cy
