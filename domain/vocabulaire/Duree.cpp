#include "domain/vocabulaire/Duree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/base/TypeInfo.h"
#include "foundation/base/UtilitairesBase.h"

namespace cy {

namespace detail_duree {

constexpr Double CDecalageArrondi = 0.5;
constexpr Double CFuzzArrondi = 1e-12;
// Remap scales: quarter-minutes per day and units of 1/400 hour per day; a
// 3-minute block holds 12 of the first and 20 of the second.
constexpr Double CQuartsMinuteParJour = 5760.0;
constexpr Double CCentiemesParJour = 9600.0;
constexpr Double CLimiteEnCentiemes = 372827.02204861114;     // 2147483647 / 5760
constexpr Double CLimiteDepuisCentiemes = 223696.21322916666;  // 2147483647 / 9600

// Equal within max(min(|a|, |b|) x 1e-12, 1e-12).
bool EgauxFlou(Double A, Double B) {
  const Double LEpsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  return std::fabs(A - B) <= LEpsilon;
}
// Below the bound and not equal to it: a value equal to a bound takes the
// branch that starts at that bound.
bool InferieurFlou(Double A, Double ABorne) { return A < ABorne && !EgauxFlou(A, ABorne); }

// A count of units that a product or quotient of days left a few bits away
// from a whole number is taken as that whole number, so that whole minutes
// and whole hundredths go through the remaps without a representation error.
Double EntierSiProche(Double AUnites) {
  const Double LEntier = std::round(AUnites);
  return EgauxFlou(AUnites, LEntier) ? LEntier : AUnites;
}

}  // namespace detail_duree

using namespace detail_duree;

Boolean TypeDuree::TryArrondiEnUnites(Integer AUnitesParJour, Int64& AUnites) const noexcept {
  // Rounding down is floor, whatever the processor's rounding mode: the mode
  // is left alone (it belongs to the thread, and other code relies on it).
  const Double X = Valeur * AUnitesParJour;
  const Double F = std::floor(X + CDecalageArrondi + CFuzzArrondi);
  // Tested before converting: the conversion of a value out of range is
  // undefined in C++.
  if (!(F >= -9223372036854775808.0 && F < 9223372036854775808.0)) return false;
  AUnites = static_cast<Int64>(F);
  return true;
}

Int64 TypeDuree::ArrondiEnUnites(Integer AUnitesParJour) const noexcept {
  // What the processor's conversion gives for a value it cannot represent.
  Int64 R = std::numeric_limits<Int64>::min();
  TryArrondiEnUnites(AUnitesParJour, R);
  return R;
}

TypeDuree TypeDuree::EnDureeCentiemes() const noexcept {
  if (std::isnan(Valeur) || std::fabs(Valeur) > CLimiteEnCentiemes) return *this;
  const Double Q = EntierSiProche(Valeur * CQuartsMinuteParJour);
  const Double B = std::floor(Q / 12.0);
  const Double R = Q - 12.0 * B;
  Double R2;
  if (InferieurFlou(R, 3.0))
    R2 = R;
  else if (InferieurFlou(R, 4.0))
    R2 = 5.0 * R - 12.0;
  else if (InferieurFlou(R, 8.0))
    R2 = R + 4.0;
  else if (InferieurFlou(R, 9.0))
    R2 = 5.0 * R - 28.0;
  else
    R2 = R + 8.0;
  return TypeDuree((R2 + 20.0 * B) / CCentiemesParJour);
}

TypeDuree TypeDuree::DepuisDureeCentiemes() const noexcept {
  if (std::isnan(Valeur) || std::fabs(Valeur) > CLimiteDepuisCentiemes) return *this;
  const Double U = EntierSiProche(Valeur * CCentiemesParJour);
  const Double B = std::floor(U / 20.0);
  const Double C = U - 20.0 * B;
  Double C2;
  if (InferieurFlou(C, 3.0))
    C2 = C;
  else if (InferieurFlou(C, 8.0))
    C2 = (C + 12.0) / 5.0;
  else if (InferieurFlou(C, 12.0))
    C2 = C - 4.0;
  else if (InferieurFlou(C, 17.0))
    C2 = (C + 28.0) / 5.0;
  else
    C2 = C - 8.0;
  return TypeDuree((C2 + 12.0 * B) / CQuartsMinuteParJour);
}

Boolean DureesDifferentes(TypeDuree A, TypeDuree B, Integer& ARelation) noexcept {
  ARelation = ComparerDoubles(A.Valeur, B.Valeur);
  return ARelation != 0;
}

PTypeInfo TypeInfoDe(const TypeDuree*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkFloat, u"TypeDuree", sizeof(TypeDuree), false);
    R->FloatType = ftDouble;
    R->Operations = detail_typeinfo::OperationsDe<TypeDuree>();
    return R;
  }();
  return s;
}

}  // namespace cy
