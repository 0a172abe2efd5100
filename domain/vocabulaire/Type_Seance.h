// A session of a course: the course in one week; its stored form, arrays and
// sorted sets of sessions.
#pragma once

#include "foundation/base/Domaine.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeSeance(C) C(TypeNumeroCycle, Semaine) C(Cardinal, NumeroCours)
struct TypeSeance {
  CY_CHAMPS_RECORD(TypeSeance)

  static constexpr TypeSeance Create(Cardinal ANumero, TypeNumeroCycle ASemaine) noexcept {
    TypeSeance S;
    S.Init(ANumero, ASemaine);
    return S;
  }
  constexpr void Init(Cardinal ANumero, TypeNumeroCycle ASemaine) noexcept {
    NumeroCours = ANumero;
    Semaine = ASemaine;
  }
  friend constexpr bool operator==(const TypeSeance& A, const TypeSeance& B) noexcept {
    return A.Semaine == B.Semaine && A.NumeroCours == B.NumeroCours;
  }
  // By course, then by week.
  friend constexpr bool operator<(const TypeSeance& A, const TypeSeance& B) noexcept {
    return A.NumeroCours != B.NumeroCours ? A.NumeroCours < B.NumeroCours : A.Semaine < B.Semaine;
  }
  static constexpr Integer Comparer(const TypeSeance& A, const TypeSeance& B) noexcept {
    return A == B ? 0 : (A < B ? -1 : 1);
  }
  // Course × 256 + week, on 32 bits.
  constexpr Cardinal Hash() const noexcept { return NumeroCours * 256u + Semaine; }
};
CY_DECLARER_TYPEINFO_RECORD(TypeSeance);

// The stored form.
#define CY_CHAMPS_TypeNetSeance(C) C(TypeNumeroCycle, Semaine) C(Cardinal, IdentCours)
CY_DECLARER_RECORD(TypeNetSeance);

using TypeSeanceDynArray = TArray<TypeSeance>;

namespace detail_conteneurs {
template <class Tag>
struct TComparaisonInstallee<Tag, TypeSeance> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeSeance& A, const TypeSeance& B) noexcept { return TypeSeance::Comparer(A, B); }
};
}  // namespace detail_conteneurs

extern template class TypeEnsemble<TypeSeance>;
// Sorted by course then week, without repeats.
using TypeEnsembleSeance = TypeEnsemble<TypeSeance>;

}  // namespace cy
