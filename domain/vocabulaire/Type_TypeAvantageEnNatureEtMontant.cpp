#include "domain/vocabulaire/Type_TypeAvantageEnNatureEtMontant.h"

#include <algorithm>

namespace cy {

CY_DEFINIR_RECORD(TypeAvantageEnNatureEtMontant)

TArray<Cardinal> NumerosAvantagesEnNature(const TArray<TypeAvantageEnNatureEtMontant>& AAvantages) {
  TArray<Cardinal> R;
  R.reserve(AAvantages.size());
  for (const TypeAvantageEnNatureEtMontant& A : AAvantages) R.push_back(A.NumeroAvantageEnNature);
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

}  // namespace cy
