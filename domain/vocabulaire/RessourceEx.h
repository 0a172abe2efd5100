// Extended resource references: a kind of resource with an article number,
// and their sorted set (by kind, then number) used wherever resources of
// several kinds are gathered.
#pragma once

#include "foundation/base/Ensemble.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, ResponsableEx,
        PersonnelEx, MatiereEx, PartitionEx, MaterielEx, ClassePrevEx, InvalideEx);
// Two bytes, bit i for value i.
using TypeGenresRessourcesEx = TSet<TypeGenreRessourceEx>;
static_assert(sizeof(TypeGenresRessourcesEx) == 2);

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = ProfesseurEx;
  Cardinal Numero = 0;

  static constexpr TypeRessourceEx Init(TypeGenreRessourceEx AGenre, Cardinal ANumero) noexcept {
    TypeRessourceEx R;
    R.Genre = AGenre;
    R.Numero = ANumero;
    return R;
  }
  static constexpr TypeRessourceEx InitInvalide() noexcept { return Init(InvalideEx, 0); }

  friend constexpr bool operator==(const TypeRessourceEx& A, const TypeRessourceEx& B) noexcept {
    return A.Genre == B.Genre && A.Numero == B.Numero;
  }
  // By kind, then by number (unsigned).
  friend constexpr bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B) noexcept {
    return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeRessourceEx);

namespace detail_conteneurs {
// Sets and lists of resources compare kind then number, never the padding bytes.
template <class Tag>
struct TComparaisonInstallee<Tag, TypeRessourceEx> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeRessourceEx& A, const TypeRessourceEx& B) noexcept {
    return A < B ? -1 : (B < A ? 1 : 0);
  }
};
}  // namespace detail_conteneurs

extern template class TypeEnsemble<TypeRessourceEx>;

// Sorted by kind then number, without repeats; copies share their items.
using TypeEnsembleRessourceEx = TypeEnsemble<TypeRessourceEx>;

struct TMethodesGenresRessources {
  // The two bytes of the set as the low 16 bits.
  static constexpr Cardinal GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AValeur) noexcept {
    return static_cast<Cardinal>(AValeur.Octets[0]) | (static_cast<Cardinal>(AValeur.Octets[1]) << 8);
  }
  // The set of the low 16 bits (bits beyond the last kind are dropped).
  static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(Cardinal AValeur) noexcept;
};

}  // namespace cy
