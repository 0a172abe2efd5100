#include "domain/vocabulaire/ListeCardinalArrayOfInterval.h"

#include <algorithm>

namespace cy {

CY_DEFINIR_RECORD(TypeCardinalArrayOfTInterval)


Integer ComparerCardinalArrayOfTInterval(const TypeCardinalArrayOfTInterval& A,
                                         const TypeCardinalArrayOfTInterval& B) noexcept {
  if (A.Numero != B.Numero) return A.Numero < B.Numero ? -1 : 1;
  const std::size_t N = std::min(A.Intervals.size(), B.Intervals.size());
  for (std::size_t I = 0; I < N; ++I)
    if (const Integer R = ComparerIntervallesTotal(A.Intervals[I], B.Intervals[I])) return R;
  if (A.Intervals.size() != B.Intervals.size()) return A.Intervals.size() < B.Intervals.size() ? -1 : 1;
  return 0;
}

TArray<Cardinal> NumerosDeCardinalArrayOfTInterval(std::span<const TypeCardinalArrayOfTInterval> A) {
  TArray<Cardinal> R;
  R.reserve(A.size());
  for (const TypeCardinalArrayOfTInterval& X : A) R.push_back(X.Numero);
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

}  // namespace cy
