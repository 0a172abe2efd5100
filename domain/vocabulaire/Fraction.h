// A fraction of two whole numbers with its sign apart, used to add up the
// partial scores of a quiz without the rounding of floating point.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(Fraction, SDebordementFraction, u"Débordement d'entier");

struct TypeFraction {
  UInt64 Numerateur = 0;    // absolute value of the numerator
  UInt64 Denominateur = 0;  // absolute value of the denominator; 0 only in a value never made by Create
  Integer Signe = 1;        // 1 or -1

  // A zero denominator gives 0/1; otherwise the absolute values, negative
  // exactly when one of the two is negative and the other positive.
  static TypeFraction Create(Integer ANumerateur, Integer ADenominateur) noexcept;
  // 0 for a zero denominator.
  Double Valeur() const noexcept;
  // The exact sum, reduced. The products are taken on the full values (not
  // cut to 32 bits), so that large scores add up right; a sum whose reduced
  // form does not fit in 64 bits raises EIntOverflow rather than giving a
  // wrong value.
  TypeFraction Ajouter(const TypeFraction& AAutre) const;
  // Divides numerator and denominator by their greatest common divisor.
  void Reduire() noexcept;
  static UInt64 PGCD(UInt64 A, UInt64 B) noexcept;

  friend bool operator==(const TypeFraction&, const TypeFraction&) = default;
};

}  // namespace cy
