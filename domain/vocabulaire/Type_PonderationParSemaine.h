// The weighting that applies to one week.
#pragma once

#include "foundation/base/Domaine.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypePonderationParSemaine(C) C(TypeNumeroCycle, NumeroSemaine) C(Cardinal, NumeroPonderation)
struct TypePonderationParSemaine {
  CY_CHAMPS_RECORD(TypePonderationParSemaine)
  static constexpr TypePonderationParSemaine Create(TypeNumeroCycle ANoSemaine, Cardinal ANoPonderation) noexcept {
    TypePonderationParSemaine R;
    R.NumeroSemaine = ANoSemaine;
    R.NumeroPonderation = ANoPonderation;
    return R;
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypePonderationParSemaine);

}  // namespace cy
