// Administered users and user groups: a kind and a number, ordered groups
// first, gathered in sorted sets, split into numbers of users and of groups
// and built back from them.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/base/Ensemble.h"

namespace cy {

#define CY_CHAMPS_TypeAdministre(C) C(TypeGenreAdministre, Genre) C(Cardinal, NumeroAdministre)
struct TypeAdministre {
  CY_CHAMPS_RECORD(TypeAdministre)
  static TypeAdministre Create(TypeGenreAdministre AGenre, Cardinal ANumero) noexcept { return {AGenre, ANumero}; }
  friend bool operator==(const TypeAdministre&, const TypeAdministre&) = default;
  // By kind (groups first), then by number.
  static Integer Comparer(const TypeAdministre& A, const TypeAdministre& B) noexcept {
    if (A.Genre != B.Genre) return A.Genre < B.Genre ? -1 : 1;
    if (A.NumeroAdministre != B.NumeroAdministre) return A.NumeroAdministre < B.NumeroAdministre ? -1 : 1;
    return 0;
  }
  friend bool operator<(const TypeAdministre& A, const TypeAdministre& B) noexcept { return Comparer(A, B) < 0; }
};
CY_DECLARER_TYPEINFO_RECORD(TypeAdministre);

// The order above for the program's comparers.
class TComparerAdministre final : public IComparer<TypeAdministre> {
 public:
  Integer Compare(const TypeAdministre& A, const TypeAdministre& B) const override {
    return TypeAdministre::Comparer(A, B);
  }
  static const IComparer<TypeAdministre>& GetComparateur();
};

}  // namespace cy

namespace cy::detail_conteneurs {
// Sets of administered users follow the order by kind then number (the bytes
// of the record would order numbers by their low byte first).
template <>
struct TComparaisonInstallee<::cy::detail_conteneurs::TTagEnsemble, ::cy::TypeAdministre> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeAdministre& A, const TypeAdministre& B) { return TypeAdministre::Comparer(A, B); }
};
}  // namespace cy::detail_conteneurs

namespace cy {

using TypeEnsembleAdministre = TypeEnsemble<TypeAdministre>;

// Both sets emptied, then each number goes to the users' set when its kind is
// User, to the groups' set otherwise.
void SeparerAdministres(std::span<const TypeAdministre> AAdministres, TypeEnsemble<Cardinal>& AUtilisateurs,
                        TypeEnsemble<Cardinal>& AGroupes);
// The users and groups as one sorted array without repeats: groups first.
TArray<TypeAdministre> ConstruireAdministres(std::span<const Cardinal> AUtilisateurs,
                                             std::span<const Cardinal> AGroupes);

}  // namespace cy
