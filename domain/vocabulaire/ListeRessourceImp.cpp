#include "domain/vocabulaire/ListeRessourceImp.h"

#include <algorithm>

namespace cy {

CY_DEFINIR_RECORD(TypeRessourceImp)


TArray<TypeRessourceImp> NumerosEnRessourcesImp(std::span<const Cardinal> ANumeros, TypeGenreRessourceImp AGenre) {
  TArray<TypeRessourceImp> R;
  R.reserve(ANumeros.size());
  for (Cardinal N : ANumeros) R.push_back(TypeRessourceImp::Create(N, AGenre));
  return R;
}

TArray<TypeRessourceImp> SansDoublonsRessourcesImp(std::span<const TypeRessourceImp> A) {
  // Seen items kept sorted beside the result, so that long lists stay fast.
  TArray<TypeRessourceImp> R, LVus;
  auto LAvant = [](const TypeRessourceImp& X, const TypeRessourceImp& Y) {
    return detail_conteneurs::TComparaisonInstallee<detail_conteneurs::TTagListe, TypeRessourceImp>::Comparer(X, Y) < 0;
  };
  for (const TypeRessourceImp& X : A) {
    const auto P = std::lower_bound(LVus.begin(), LVus.end(), X, LAvant);
    if (P != LVus.end() && *P == X) continue;
    LVus.insert(P, X);
    R.push_back(X);
  }
  return R;
}

}  // namespace cy
