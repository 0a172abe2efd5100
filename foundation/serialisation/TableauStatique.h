// Static arrays of row records, with their run-time type information: indexed
// by an enumeration (TTableauStatique<TypeJour, T>) or by an integer range
// (TTableauIntervalle<1, 5, T>), and the two-dimension form. Their descriptor
// has the kind tkArray, the element type in TypeElement and one entry of
// Champs per dimension (Type: the index type; Offset: the element count).
#pragma once

#include "foundation/base/Chaine.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

namespace detail_tableau {

// An integer index type Bas..Haut.
template <Integer Bas, Integer Haut>
PTypeInfo TypeIntervalle() {
  static const PTypeInfo sInfo = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkInteger, nullptr, sizeof(Integer), false);
    R->Nom = IntToStr(Bas) + u".." + IntToStr(Haut);
    R->OrdType = otSLong;
    R->MinValue = Bas;
    R->MaxValue = Haut;
    R->Operations = detail_typeinfo::OperationsDe<Integer>();
    return R;
  }();
  return sInfo;
}

template <class TTableau, class TElement>
PTypeInfo CreerTableau(std::initializer_list<std::pair<PTypeInfo, std::size_t>> ADimensions) {
  TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkArray, nullptr, sizeof(TTableau), !std::is_trivially_copyable_v<TTableau>);
  R->TypeElement = TypeInfo<TElement>();
  String LNom = u"array[";
  bool LPremier = true;
  for (const auto& [LIndice, LNombre] : ADimensions) {
    R->Champs.push_back(TChampInfo{String(), LIndice, LNombre});
    if (!LPremier) LNom += u", ";
    LNom += LIndice->Nom;
    LPremier = false;
  }
  R->Nom = LNom + u"] of " + R->TypeElement->Nom;
  R->Operations = detail_typeinfo::OperationsDe<TTableau>();
  return R;
}

}  // namespace detail_tableau

// array[TIndice] of TElement, TIndice an enumeration declared with CY_ENUM.
template <class TIndice, class TElement>
struct TTableauStatique {
  static constexpr std::size_t Nombre = static_cast<std::size_t>(MaxEnumeration(static_cast<const TIndice*>(nullptr))) + 1;
  TElement Elements[Nombre];
  TElement& operator[](TIndice I) { return Elements[static_cast<std::size_t>(I)]; }
  const TElement& operator[](TIndice I) const { return Elements[static_cast<std::size_t>(I)]; }
};

template <class TIndice, class TElement>
PTypeInfo TypeInfoDe(const TTableauStatique<TIndice, TElement>*) {
  static const PTypeInfo sInfo = detail_tableau::CreerTableau<TTableauStatique<TIndice, TElement>, TElement>(
      {{TypeInfo<TIndice>(), TTableauStatique<TIndice, TElement>::Nombre}});
  return sInfo;
}

// array[Bas..Haut] of TElement.
template <Integer Bas, Integer Haut, class TElement>
struct TTableauIntervalle {
  static_assert(Haut >= Bas, "empty index range");
  static constexpr std::size_t Nombre = static_cast<std::size_t>(Haut - Bas) + 1;
  TElement Elements[Nombre];
  TElement& operator[](Integer I) { return Elements[static_cast<std::size_t>(I - Bas)]; }
  const TElement& operator[](Integer I) const { return Elements[static_cast<std::size_t>(I - Bas)]; }
};

template <Integer Bas, Integer Haut, class TElement>
PTypeInfo TypeInfoDe(const TTableauIntervalle<Bas, Haut, TElement>*) {
  static const PTypeInfo sInfo = detail_tableau::CreerTableau<TTableauIntervalle<Bas, Haut, TElement>, TElement>(
      {{detail_tableau::TypeIntervalle<Bas, Haut>(), TTableauIntervalle<Bas, Haut, TElement>::Nombre}});
  return sInfo;
}

// array[Bas1..Haut1, Bas2..Haut2] of TElement.
template <Integer Bas1, Integer Haut1, Integer Bas2, Integer Haut2, class TElement>
struct TTableauIntervalle2 {
  static constexpr std::size_t Nombre1 = static_cast<std::size_t>(Haut1 - Bas1) + 1;
  static constexpr std::size_t Nombre2 = static_cast<std::size_t>(Haut2 - Bas2) + 1;
  TElement Elements[Nombre1][Nombre2];
  TElement& operator()(Integer I, Integer J) {
    return Elements[static_cast<std::size_t>(I - Bas1)][static_cast<std::size_t>(J - Bas2)];
  }
};

template <Integer Bas1, Integer Haut1, Integer Bas2, Integer Haut2, class TElement>
PTypeInfo TypeInfoDe(const TTableauIntervalle2<Bas1, Haut1, Bas2, Haut2, TElement>*) {
  using T = TTableauIntervalle2<Bas1, Haut1, Bas2, Haut2, TElement>;
  static const PTypeInfo sInfo = detail_tableau::CreerTableau<T, TElement>(
      {{detail_tableau::TypeIntervalle<Bas1, Haut1>(), T::Nombre1}, {detail_tableau::TypeIntervalle<Bas2, Haut2>(), T::Nombre2}});
  return sInfo;
}

}  // namespace cy
