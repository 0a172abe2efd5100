// TypeDuree: the product's duration, a double-precision number of days (so
// that the difference of two date-times is a duration), with its rounding to
// whole units, its sign tests with a tolerance, and the remaps between whole
// minutes and whole hundredths of an hour used by the hours display.
#pragma once

#include <bit>
#include <concepts>

#include "foundation/base/Types.h"

namespace cy {

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

struct TypeDuree {
  Double Valeur = 0.0;

  // The empty duration: the quiet NaN of these bits (set by parsers that
  // cannot read a text, shown as an empty text).
  static constexpr UInt64 CBitsVide = 0xFFF8000000000000ULL;
  // Below this many days (a ten-millionth of a second) a duration has no sign.
  static constexpr Double CToleranceSigne = 1.1574074074074076e-12;
  static constexpr Integer CMinutesParJour = 1440;
  static constexpr Integer CSecondesParJour = 86400;
  static constexpr Integer CMillisecondesParJour = 86400000;
  static constexpr Integer CHeuresParJour = 24;

  constexpr TypeDuree() noexcept = default;
  constexpr explicit TypeDuree(Double AValeur) noexcept : Valeur(AValeur) {}
  static constexpr TypeDuree Vide() noexcept { return TypeDuree(std::bit_cast<Double>(CBitsVide)); }
  constexpr UInt64 Bits() const noexcept { return std::bit_cast<UInt64>(Valeur); }

  // The duration times AUnitesParJour.
  constexpr Double EnUnites(Integer AUnitesParJour) const noexcept { return Valeur * AUnitesParJour; }
  // The duration in units rounded half up: floor(x + 0.5 + 1e-12). A value
  // that is not a number or beyond the 64-bit range gives the lowest Int64.
  Int64 ArrondiEnUnites(Integer AUnitesParJour) const noexcept;
  // The same rounding; false (AUnites untouched) when it gives no 64-bit
  // integer, so that a display cannot take the lowest Int64 for a count.
  Boolean TryArrondiEnUnites(Integer AUnitesParJour, Int64& AUnites) const noexcept;
  // The duration := ANombre / AUnitesParJour.
  template <std::integral N>
  constexpr void AffecterEnUnites(N ANombre, Integer AUnitesParJour) noexcept {
    Valeur = static_cast<Double>(static_cast<Int64>(ANombre)) / AUnitesParJour;
  }
  constexpr void AffecterEnUnites(Double ANombre, Integer AUnitesParJour) noexcept {
    Valeur = ANombre / AUnitesParJour;
  }
  // Single precision: two durations are taken as equal when these are.
  constexpr Single EnSingle() const noexcept { return static_cast<Single>(Valeur); }

  // Beyond the tolerance; false for NaN.
  constexpr Boolean EstPositive() const noexcept { return Valeur > CToleranceSigne; }
  constexpr Boolean EstNegative() const noexcept { return Valeur < -CToleranceSigne; }
  constexpr Boolean EstIndefinie() const noexcept { return Valeur != Valeur; }
  constexpr Boolean EstInfinie() const noexcept {
    return (Bits() & 0x7FFFFFFFFFFFFFFFULL) == 0x7FF0000000000000ULL;
  }

  // Whole minutes onto whole hundredths of an hour, block of 3 minutes by
  // block (0, 1, 2, 3 minutes become 0, 2, 3, 5 hundredths); NaN and
  // durations beyond the 32-bit range of quarter-minutes are unchanged.
  TypeDuree EnDureeCentiemes() const noexcept;
  // The inverse remap; whole minutes come back exactly.
  TypeDuree DepuisDureeCentiemes() const noexcept;
};

static_assert(sizeof(TypeDuree) == 8);

// ARelation := the total order of doubles by their bits (negative NaN <
// -infinity < numbers < +infinity < positive NaN); true when it is not 0.
Boolean DureesDifferentes(TypeDuree A, TypeDuree B, Integer& ARelation) noexcept;

// The descriptor: an 8-byte real named TypeDuree.
PTypeInfo TypeInfoDe(const TypeDuree*);

}  // namespace cy
