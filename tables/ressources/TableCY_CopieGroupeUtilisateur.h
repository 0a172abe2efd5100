// The product base's copies of the user base's user groups: each remembers
// the copied group by its Ident in the user base (stored) and by its article
// number there (recomputed each time a user base is loaded), so that the copy
// outlives the group and the user base's absence.
#pragma once

#include "dataengine/DeclarationTableCY.h"

namespace cy {

// NoOriginal is run-time only: the stored layouts keep IdentOriginal, and the
// synchronisation fills NoOriginal from the loaded user base (0 when that base
// has no group of that Ident).
#define CY_CHAMPS_TypeCopieGroupeUtilisateur(C) \
  C(Cardinal, Ident) C(Cardinal, IdentOriginal) C(Cardinal, NoOriginal) C(String, Nom)
CY_DECLARER_LIGNE(TypeCopieGroupeUtilisateur);

#define CY_TABLE_TXiCopieGroupeUtilisateur_Base(I, R, G) \
  I(IndexNom, NonUnique, "", "Nom")                      \
  I(IndexNoOriginal, NonUnique, "", "NoOriginal")        \
  I(IndexIdentOriginal, NonUnique, "", "IdentOriginal")
#define CY_ACCES_TXiCopieGroupeUtilisateur_Base(N, L, V) V(Nom)
CY_DECLARER_TABLE_CY(TXiCopieGroupeUtilisateur_Base, TypeCopieGroupeUtilisateur);

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  CY_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)
 public:
  TXiCopieGroupeUtilisateur() = default;

  // The group table of the loaded user base ("Extension non recensée %s"
  // without user-base management, "Base utilisateurs non assignée" when no
  // user base is loaded).
  TXiClientServeur_& GetXiGroupesUtilisateurs() const;

  // The first copy of the user-base group of that number; 0 for 0 or none.
  Cardinal NumeroArticleDeNoOriginal(Cardinal ANoOriginal) const;
  // The first copy of the user-base group of that Ident; 0 for 0 or none.
  Cardinal NumeroArticleDeIdentOriginal(Cardinal AIdentOriginal) const;
  // Among the copies of that name (case ignored), the first one still linked
  // to the user base, else the last one; 0 for an empty name or none.
  Cardinal NumeroArticleDeNom(const String& ANom) const;

  // Each copy's NoOriginal becomes the number its IdentOriginal has in the
  // loaded user base; only the rows whose number changed are written.
  void SynchroniserNumerosOriginaux();
};

}  // namespace cy
