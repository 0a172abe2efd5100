#include "domain/vocabulaire/SubstitutionParDomaine.h"

namespace cy {

void TSubstitutionParDomaine::Substituer(Cardinal ACle, TypeDomaine ADomaine, Cardinal AValeur) {
  // Only the weeks 1 to 62 have a place in a vector.
  const TypeDomaine LSemaines = ADomaine * FDomaineReference * TypeDomaine(TypeDomaine::CMasqueSemaines);
  if (LSemaines.EstVide()) return;
  FValeurs[ACle].SetValeurs(LSemaines, AValeur);
}

bool TSubstitutionParDomaine::TryGetValue(Cardinal ACle, TVecteurCycleCardinal& AValeurs) const {
  const auto It = FValeurs.find(ACle);
  if (It == FValeurs.end()) {
    AValeurs.Vider();
    return false;
  }
  AValeurs = It->second;
  return true;
}

}  // namespace cy
