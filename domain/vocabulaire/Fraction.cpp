#include "domain/vocabulaire/Fraction.h"

#include "foundation/base/Exception.h"

namespace cy {

namespace detail_fraction {

using Int128 = __int128;
using UInt128 = unsigned __int128;

UInt128 PGCD128(UInt128 A, UInt128 B) noexcept {
  while (B != 0) {
    const UInt128 R = A % B;
    A = B;
    B = R;
  }
  return A;
}

}  // namespace detail_fraction

TypeFraction TypeFraction::Create(Integer ANumerateur, Integer ADenominateur) noexcept {
  TypeFraction R;
  if (ADenominateur == 0) {
    R.Numerateur = 0;
    R.Denominateur = 1;
    R.Signe = 1;
    return R;
  }
  // Through 64 bits: the absolute value of the lowest Integer does not fit in 32.
  const Int64 N = ANumerateur, D = ADenominateur;
  R.Numerateur = static_cast<UInt64>(N < 0 ? -N : N);
  R.Denominateur = static_cast<UInt64>(D < 0 ? -D : D);
  R.Signe = ((N < 0 && D > 0) || (N > 0 && D < 0)) ? -1 : 1;
  return R;
}

Double TypeFraction::Valeur() const noexcept {
  if (Denominateur == 0) return 0.0;
  return static_cast<Double>(Numerateur) / static_cast<Double>(Denominateur) * Signe;
}

UInt64 TypeFraction::PGCD(UInt64 A, UInt64 B) noexcept {
  while (B != 0) {
    const UInt64 R = A % B;
    A = B;
    B = R;
  }
  return A;
}

void TypeFraction::Reduire() noexcept {
  const UInt64 G = PGCD(Numerateur, Denominateur);
  if (G >= 2) {
    Numerateur /= G;
    Denominateur /= G;
  }
}

TypeFraction TypeFraction::Ajouter(const TypeFraction& AAutre) const {
  using namespace detail_fraction;
  // A value never made by Create (zero denominator) counts as 0.
  const UInt64 D1 = Denominateur == 0 ? 1 : Denominateur, D2 = AAutre.Denominateur == 0 ? 1 : AAutre.Denominateur;
  const UInt64 N1 = Denominateur == 0 ? 0 : Numerateur, N2 = AAutre.Denominateur == 0 ? 0 : AAutre.Numerateur;
  // Each product of two 64-bit values fits in 128 bits; the sum of two such
  // products could not, so the common denominator is the least common
  // multiple and each numerator is scaled by at most the other denominator.
  const UInt64 G = PGCD(D1, D2);
  const UInt128 LDenominateur = static_cast<UInt128>(D1 / G) * D2;
  const UInt128 LFacteur1 = D2 / G, LFacteur2 = D1 / G;
  // N1 * (D2 / G) < 2^128, and the same for the second; both below 2^127
  // unless the values are near the 64-bit limit, where the check below holds.
  const UInt128 P1 = static_cast<UInt128>(N1) * LFacteur1, P2 = static_cast<UInt128>(N2) * LFacteur2;
  constexpr UInt128 kMaxPositif = (~static_cast<UInt128>(0)) >> 1;
  if (P1 > kMaxPositif / 2 || P2 > kMaxPositif / 2) throw EIntOverflow(SDebordementFraction);
  const Int128 LNumerateur = (Signe < 0 ? -static_cast<Int128>(P1) : static_cast<Int128>(P1)) +
                             (AAutre.Signe < 0 ? -static_cast<Int128>(P2) : static_cast<Int128>(P2));
  const UInt128 LAbs = LNumerateur < 0 ? static_cast<UInt128>(-LNumerateur) : static_cast<UInt128>(LNumerateur);
  const UInt128 LG = PGCD128(LAbs, LDenominateur);
  const UInt128 NR = LG >= 2 ? LAbs / LG : LAbs, DR = LG >= 2 ? LDenominateur / LG : LDenominateur;
  constexpr UInt128 kMax64 = static_cast<UInt128>(~static_cast<UInt64>(0));
  if (NR > kMax64 || DR > kMax64) throw EIntOverflow(SDebordementFraction);
  TypeFraction R;
  R.Numerateur = static_cast<UInt64>(NR);
  R.Denominateur = static_cast<UInt64>(DR);
  R.Signe = LNumerateur < 0 ? -1 : 1;
  return R;
}

}  // namespace cy
