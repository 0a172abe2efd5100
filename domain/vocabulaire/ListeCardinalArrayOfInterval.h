// Numbered arrays of date-time intervals (a resource number with its
// periods) and their lists.
#pragma once

#include "domain/vocabulaire/ListeValeurs.h"
#include "domain/vocabulaire/Type_IntervalDateTime.h"

namespace cy {

#define CY_CHAMPS_TypeCardinalArrayOfTInterval(C) C(Cardinal, Numero) C(TIntervalDatetimeDynArray, Intervals)

struct TypeCardinalArrayOfTInterval {
  CY_CHAMPS_RECORD(TypeCardinalArrayOfTInterval)

  static TypeCardinalArrayOfTInterval Create(Cardinal ANumero, TSpanIntervalles AIntervals) {
    TypeCardinalArrayOfTInterval R;
    R.Init(ANumero, AIntervals);
    return R;
  }
  void Init(Cardinal ANumero, TSpanIntervalles AIntervals) {
    Numero = ANumero;
    Intervals.assign(AIntervals.begin(), AIntervals.end());
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeCardinalArrayOfTInterval);

// By number, then by the intervals in order.
Integer ComparerCardinalArrayOfTInterval(const TypeCardinalArrayOfTInterval& A,
                                         const TypeCardinalArrayOfTInterval& B) noexcept;

namespace detail_conteneurs {
template <>
struct TComparaisonInstallee<TTagListe, TypeCardinalArrayOfTInterval> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeCardinalArrayOfTInterval& A, const TypeCardinalArrayOfTInterval& B) {
    return ComparerCardinalArrayOfTInterval(A, B);
  }
};
}  // namespace detail_conteneurs

using TypeListeCardinalArrayOfInterval = TypeListeValeurs<TypeCardinalArrayOfTInterval>;

// The distinct numbers of the items, ascending.
TArray<Cardinal> NumerosDeCardinalArrayOfTInterval(std::span<const TypeCardinalArrayOfTInterval> A);

}  // namespace cy
