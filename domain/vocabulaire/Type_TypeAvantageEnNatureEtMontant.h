// A benefit in kind with its amount.
#pragma once

#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeAvantageEnNatureEtMontant(C) C(Cardinal, NumeroAvantageEnNature) C(Double, Montant)
CY_DECLARER_RECORD(TypeAvantageEnNatureEtMontant);

// The distinct benefit numbers, in increasing order.
TArray<Cardinal> NumerosAvantagesEnNature(const TArray<TypeAvantageEnNatureEtMontant>& AAvantages);

}  // namespace cy
