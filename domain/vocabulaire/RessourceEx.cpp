#include "domain/vocabulaire/RessourceEx.h"

namespace cy {

template class TypeEnsemble<TypeRessourceEx>;

PTypeInfo TypeInfoDe(const TypeRessourceEx*) {
  using TRecordDecrit_ = TypeRessourceEx;
  static const PTypeInfo s = detail_typeinfo::CreerRecord<TypeRessourceEx>(
      u"TypeRessourceEx", {TChampInfo{u"Genre", TypeInfo<TypeGenreRessourceEx>(), offsetof(TRecordDecrit_, Genre)},
                           TChampInfo{u"Numero", TypeInfo<Cardinal>(), offsetof(TRecordDecrit_, Numero)}});
  return s;
}

TypeGenresRessourcesEx TMethodesGenresRessources::CardinalEnGenresRessourcesEx(Cardinal AValeur) noexcept {
  TypeGenresRessourcesEx R;
  for (int I = 0; I <= static_cast<int>(InvalideEx); ++I)
    if (AValeur & (1u << I)) R.Include(static_cast<TypeGenreRessourceEx>(I));
  return R;
}

}  // namespace cy
