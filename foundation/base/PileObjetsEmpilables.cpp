#include "foundation/base/PileObjetsEmpilables.h"

#include "foundation/base/Exception.h"

namespace cy {

TPileObjetsEmpilables::~TPileObjetsEmpilables() {
  if (!EstVide()) Vider(true);
}

void TPileObjetsEmpilables::Empiler(TObjetEmpilable* AObjetEmpilable) {
  if (!AObjetEmpilable) return;
  // An object still linked belongs to another queue: appending it would join
  // the two chains.
  if (AObjetEmpilable->FSuivant || AObjetEmpilable == FDernierObjetEmpilable)
    throw EArgumentException(SArgumentInvalid);
  if (FDernierObjetEmpilable) FDernierObjetEmpilable->FSuivant = AObjetEmpilable;
  else FPremierObjetEmpilable = AObjetEmpilable;
  FDernierObjetEmpilable = AObjetEmpilable;
}

bool TPileObjetsEmpilables::TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui) {
  TObjetEmpilable* LPremier = FPremierObjetEmpilable;
  if (!LPremier || LPremier == APasLui) return false;
  FPremierObjetEmpilable = LPremier->FSuivant;
  if (!FPremierObjetEmpilable) FDernierObjetEmpilable = nullptr;
  LPremier->FSuivant = nullptr;
  AObjetEmpilable = LPremier;
  return true;
}

void TPileObjetsEmpilables::Vider(bool ADetruireObjets) {
  TObjetEmpilable* LObjet = FPremierObjetEmpilable;
  FPremierObjetEmpilable = nullptr;
  FDernierObjetEmpilable = nullptr;
  // Every object leaves detached, so that it can be queued again.
  while (LObjet) {
    TObjetEmpilable* LSuivant = LObjet->FSuivant;
    LObjet->FSuivant = nullptr;
    if (ADetruireObjets) LObjet->Free();
    LObjet = LSuivant;
  }
}

void TPileObjetsEmpilables::TransfererDepuis(TPileObjetsEmpilables& APile) {
  // A queue moved into itself would close its chain into a ring.
  if (&APile == this || APile.EstVide()) return;
  if (FDernierObjetEmpilable) FDernierObjetEmpilable->FSuivant = APile.FPremierObjetEmpilable;
  else FPremierObjetEmpilable = APile.FPremierObjetEmpilable;
  FDernierObjetEmpilable = APile.FDernierObjetEmpilable;
  APile.FPremierObjetEmpilable = nullptr;
  APile.FDernierObjetEmpilable = nullptr;
}

}  // namespace cy
