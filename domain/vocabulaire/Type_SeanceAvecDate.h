// A session with its date and time, and sorted sets of them (by date).
#pragma once

#include "foundation/base/Ensemble.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeSeanceAvecDate(C) C(TDateTime, DateEtHeure) C(Cardinal, NumeroCours) C(Integer, NumeroSemaine)
struct TypeSeanceAvecDate {
  CY_CHAMPS_RECORD(TypeSeanceAvecDate)
  // -1, 0 or 1 as A's date-time is before, equal to or after B's.
  static constexpr Integer ComparerDates(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B) noexcept {
    return A.DateEtHeure.Valeur < B.DateEtHeure.Valeur ? -1 : (A.DateEtHeure.Valeur > B.DateEtHeure.Valeur ? 1 : 0);
  }
  // The order of the sets: by date, then course, then week.
  static constexpr Integer Comparer(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B) noexcept {
    if (const Integer C = ComparerDates(A, B)) return C;
    if (A.NumeroCours != B.NumeroCours) return A.NumeroCours < B.NumeroCours ? -1 : 1;
    return A.NumeroSemaine == B.NumeroSemaine ? 0 : (A.NumeroSemaine < B.NumeroSemaine ? -1 : 1);
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeSeanceAvecDate);

namespace detail_conteneurs {
template <class Tag>
struct TComparaisonInstallee<Tag, TypeSeanceAvecDate> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B) noexcept {
    return TypeSeanceAvecDate::Comparer(A, B);
  }
};
}  // namespace detail_conteneurs

extern template class TypeEnsemble<TypeSeanceAvecDate>;
using TypeEnsembleSeanceAvecDate = TypeEnsemble<TypeSeanceAvecDate>;

}  // namespace cy
