#include "domain/vocabulaire/Type_Places.h"

namespace cy {

Integer NombreSemainesPlaces(const TPlacesParSemaineDynArray& ATableau) {
  return ATableau.empty() ? 0 : static_cast<Integer>(ATableau.size()) - 1;
}

void InitialiserPlacesParSemaine(TPlacesParSemaineDynArray& ATableau, Integer ANombreSemaines) {
  ATableau.assign(static_cast<std::size_t>(ANombreSemaines < 0 ? 0 : ANombreSemaines) + 1, TypeEnsemble<Integer>());
}

void AffecterPlacesATouteSemaine(TPlacesParSemaineDynArray& ATableau, std::span<const Integer> APlaces) {
  const TypeEnsemble<Integer> LPlaces = TypeEnsemble<Integer>::Create(APlaces);
  for (std::size_t I = 1; I < ATableau.size(); ++I) ATableau[I] = LPlaces;
}

void AjouterPlacesATouteSemaine(TPlacesParSemaineDynArray& ATableau, std::span<const Integer> APlaces) {
  if (APlaces.empty()) return;
  const TypeEnsemble<Integer> LPlaces = TypeEnsemble<Integer>::Create(APlaces);
  for (std::size_t I = 1; I < ATableau.size(); ++I) ATableau[I].Add(LPlaces);
}

}  // namespace cy
