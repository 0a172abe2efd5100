// A pair of an article number and a week set, in which the associations of
// numbers to week sets export their entries; lists and sorted sets of pairs
// order them by number, then by week set.
#pragma once

#include "foundation/base/Domaine.h"
#include "foundation/base/TableauPartage.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeCardinalDomaine(C) C(Cardinal, Numero) C(TypeDomaine, Domaine)
struct TypeCardinalDomaine {
  CY_CHAMPS_RECORD(TypeCardinalDomaine)

  static constexpr TypeCardinalDomaine Create(Cardinal ANumero, TypeDomaine ADomaine) noexcept {
    TypeCardinalDomaine R;
    R.ReInit(ANumero, ADomaine);
    return R;
  }
  constexpr void ReInit(Cardinal ANumero, TypeDomaine ADomaine) noexcept {
    Numero = ANumero;
    Domaine = ADomaine;
  }
  friend constexpr bool operator==(const TypeCardinalDomaine&, const TypeCardinalDomaine&) = default;
};
CY_DECLARER_TYPEINFO_RECORD(TypeCardinalDomaine);

// By number (unsigned), then by week set (TypeDomaine::Comparer).
constexpr Integer ComparerCardinalDomaine(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) noexcept {
  if (A.Numero != B.Numero) return A.Numero < B.Numero ? -1 : 1;
  return TypeDomaine::Comparer(A.Domaine, B.Domaine);
}

namespace detail_conteneurs {

// Installed once for lists and sorted sets of pairs: replacing it is refused.
template <>
struct TComparaisonInstallee<TTagListe, TypeCardinalDomaine> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) {
    return ComparerCardinalDomaine(A, B);
  }
};
template <>
struct TComparaisonInstallee<TTagEnsemble, TypeCardinalDomaine> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) {
    return ComparerCardinalDomaine(A, B);
  }
};

}  // namespace detail_conteneurs

}  // namespace cy
