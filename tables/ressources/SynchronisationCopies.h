// What the two copy tables (users, user groups) share: the choice among
// copies of one name, and the recomputation of the user-base numbers from the
// stable Idents. Included by the two tables' .cpp files only.
#pragma once

#include <vector>

#include "dataengine/XiClientServeur.h"

namespace cy {

// ANumeros in ascending article number (a non-unique index keeps equal keys
// in article order): the first copy still linked to the user base, else the
// last one read; 0 when there is none.
template <class TTable>
Cardinal PremiereCopieLiee(const TTable& ACopies, const std::vector<Cardinal>& ANumeros) {
  for (const Cardinal N : ANumeros)
    if (ACopies.Ligne(N).NoOriginal != 0) return N;
  return ANumeros.empty() ? 0 : ANumeros.back();
}

// In ascending article number, each copy's NoOriginal becomes the number of
// its IdentOriginal in AOriginaux (0 when that table no longer has it). A row
// already right is not written: reloading an unchanged user base costs no
// write, and the stored binding sees only real changes.
template <class TTable>
void SynchroniserCopies(TTable& ACopies, TXiClientServeur_& AOriginaux) {
  for (Cardinal N = ACopies.NumeroSuivant(0); N != 0; N = ACopies.NumeroSuivant(N)) {
    const auto& LActuelle = ACopies.Ligne(N);
    const Cardinal LNoOriginal = LActuelle.IdentOriginal ? AOriginaux.IdentEnNumero(LActuelle.IdentOriginal) : 0;
    if (LNoOriginal == LActuelle.NoOriginal) continue;
    auto LLigne = LActuelle;
    LLigne.NoOriginal = LNoOriginal;
    ACopies.Modifier(N, LLigne);
  }
}

}  // namespace cy
