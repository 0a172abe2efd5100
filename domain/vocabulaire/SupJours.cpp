#include "domain/vocabulaire/SupJours.h"

namespace cy {

void TJours::SetValeur(TypeEnsembleJoursCY AJours) {
  if (!(AJours == FValeur)) FValeur = AJours;
}

Boolean TJours::Contient(TDateTime ADate) const noexcept {
  return Contient(static_cast<Integer>(TJourCY::JourCYDuJourDeDate(ADate).Valeur));
}

Boolean TJours::Contient(Integer AJourCY) const noexcept {
  return AJourCY >= 1 && AJourCY <= 7 && ((FValeur.Octets[0] >> AJourCY) & 1) != 0;
}

}  // namespace cy
