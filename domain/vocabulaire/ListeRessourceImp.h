// Resources to print (a number and its printable kind) and their lists.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/ListeValeurs.h"

namespace cy {

#define CY_CHAMPS_TypeRessourceImp(C) C(Cardinal, Numero) C(TypeGenreRessourceImp, Genre)

struct TypeRessourceImp {
  CY_CHAMPS_RECORD(TypeRessourceImp)

  static constexpr TypeRessourceImp Create(Cardinal ANumero, TypeGenreRessourceImp AGenre) noexcept {
    TypeRessourceImp R;
    R.Init(ANumero, AGenre);
    return R;
  }
  constexpr void Init(Cardinal ANumero, TypeGenreRessourceImp AGenre) noexcept {
    Numero = ANumero;
    Genre = AGenre;
  }
  // Same number and same kind.
  friend constexpr bool operator==(const TypeRessourceImp& A, const TypeRessourceImp& B) noexcept {
    return A.Numero == B.Numero && A.Genre == B.Genre;
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeRessourceImp);

namespace detail_conteneurs {
// By number, then kind; never by the record's bytes, whose padding is not a value.
template <>
struct TComparaisonInstallee<TTagListe, TypeRessourceImp> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeRessourceImp& A, const TypeRessourceImp& B) noexcept {
    if (A.Numero != B.Numero) return A.Numero < B.Numero ? -1 : 1;
    if (A.Genre != B.Genre) return A.Genre < B.Genre ? -1 : 1;
    return 0;
  }
};
}  // namespace detail_conteneurs

using TypeListeRessourceImp = TypeListeValeurs<TypeRessourceImp>;

// One resource per number, all of the given kind, in input order.
TArray<TypeRessourceImp> NumerosEnRessourcesImp(std::span<const Cardinal> ANumeros, TypeGenreRessourceImp AGenre);
// The items in input order, each kept at its first occurrence only.
TArray<TypeRessourceImp> SansDoublonsRessourcesImp(std::span<const TypeRessourceImp> A);

}  // namespace cy
