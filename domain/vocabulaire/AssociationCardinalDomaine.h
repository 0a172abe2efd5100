// A sorted association from article numbers to week sets: entries in storage
// slots (freed slots reused, the last freed first), an index of the slots by
// key and, optionally, one by value; a default value stands for "absent" and
// storing it removes the key; a subclass is told about values that leave.
#pragma once

#include <vector>

#include "domain/vocabulaire/Type_CardinalDomaine.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

// Walking weeks 1..62, the first week in one set and not the other decides:
// the set that holds it comes first ({1, 3} before {2}); equal sets give 0.
Integer ComparerDomainesParCycles(TypeDomaine A, TypeDomaine B) noexcept;

class TAssociationCardinalDomaine_BASE : public TObjetInterfacable {
  CY_CLASSE(TAssociationCardinalDomaine_BASE, TObjetInterfacable)
 public:
  TAssociationCardinalDomaine_BASE(TypeDomaine AValeurDefaut, Boolean AClesUniques, Boolean ANotifierElements,
                                   Boolean AAvecIndexValeurs);
  // Empties the association (with its notifications) before destruction.
  void BeforeDestruction() override;

  // Told about a value that leaves the association; nothing here.
  virtual void ElementModifie(TypeDomaine AValeur) { (void)AValeur; }

  // The default removes the key's first entry; an absent key is inserted;
  // the first entry of a present key takes the value.
  void SetValeur(Cardinal ACle, TypeDomaine AValeur);
  // The value of the key's first entry, or the default.
  TypeDomaine GetValeur(Cardinal ACle) const;
  // Adds weeks to the key's value; returns the new value.
  TypeDomaine AjouterDomaine(Cardinal ACle, TypeDomaine ADomaine);
  // Removes every entry of the key; returns how many.
  Integer SupprimerCle(Cardinal ACle);
  // Removes the weeks from every entry; entries left holding the default are
  // removed. Returns the number of entries removed.
  Integer EnleverDomaineDeTous(TypeDomaine ADomaine);
  Integer NombreCles() const;
  Integer NombreEntrees() const noexcept { return FNbAssocsIndexees; }
  Integer NombreSlots() const noexcept { return FNbAssocs; }

  // Walk of the distinct keys in ascending order; False at the end.
  Boolean PremiereCle(Cardinal& ACle);
  Boolean CleSuivante(Cardinal& ACle);
  // Walk of every entry in key order (the same cursor as the key walk).
  Boolean PremierCouple(Cardinal& ACle, TypeDomaine& AValeur);
  Boolean CoupleSuivant(Cardinal& ACle, TypeDomaine& AValeur);
  // Walk of the distinct values in value order (with the value index only).
  Boolean PremiereValeur(TypeDomaine& AValeur);
  Boolean ValeurSuivante(TypeDomaine& AValeur);

  TArray<TypeCardinalDomaine> EnTableau() const;
  void Vider();

 protected:
  struct TAssoc {
    Cardinal Cle = 0;
    TypeDomaine Valeur;
  };

 private:
  Boolean ChercherCle(Cardinal ACle, Integer& APosition) const;
  Boolean ChercherCleValeur(Cardinal ACle, TypeDomaine AValeur, Integer& APosition) const;
  Boolean ChercherValeurCle(TypeDomaine AValeur, Cardinal ACle, Integer& APosition) const;
  void Inserer(Cardinal ACle, TypeDomaine AValeur, Integer APosition);
  void SupprimerPosition(Integer APosition);
  void Remplacer(Integer APosition, TypeDomaine AValeur);
  const TAssoc& SlotCle(Integer APosition) const { return FAssocs[static_cast<std::size_t>(FIndexParCle[static_cast<std::size_t>(APosition)])]; }

  std::vector<TAssoc> FAssocs;
  std::vector<TAssoc> FASupprimer;
  std::vector<Integer> FTrous;
  std::vector<Integer> FIndexParCle;
  std::vector<Integer> FIndexParValeur;
  Integer FNbAssocs = 0;
  Integer FNbAssocsIndexees = 0;
  Integer FPositionCle = -1;
  Integer FNbASupprimer = 0;
  Integer FPositionValeur = -1;
  Boolean FClesUniques;
  Boolean FNotifierElements;
  Boolean FAvecIndexValeurs;
  TypeDomaine FValeurDefaut;
};

// The form the program creates: empty default, one entry per key, no
// notification, no value index.
class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
  CY_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
 public:
  TAssociationCardinalDomaine() : TAssociationCardinalDomaine_BASE(TypeDomaine(), true, false, false) {}
};

}  // namespace cy
