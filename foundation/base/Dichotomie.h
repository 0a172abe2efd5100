// Binary search over a sorted range seen only through the comparison of its
// i-th element with the key: the position found, or where the key would go.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// AComparerElement(I) is < 0 when element I sorts before the key, > 0 when
// after, 0 when equal. Returns whether an equal element exists; APos is its
// index (any of several equal ones) or the insertion index.
template <class F>
inline Boolean ChercherDichotomie(Integer ANb, F&& AComparerElement, Integer& APos) {
  Integer LBas = 0, LHaut = ANb - 1;
  while (LBas <= LHaut) {
    const Integer M = LBas + ((LHaut - LBas) >> 1);
    const Integer C = AComparerElement(M);
    if (C < 0)
      LBas = M + 1;
    else if (C > 0)
      LHaut = M - 1;
    else {
      APos = M;
      return true;
    }
  }
  APos = LBas;
  return false;
}

// The sign of a comparison taken the other way round (key against element).
constexpr Integer SigneInverse(Integer C) noexcept { return C < 0 ? 1 : (C > 0 ? -1 : 0); }

}  // namespace cy
