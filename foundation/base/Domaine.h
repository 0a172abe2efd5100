// TypeDomaine: a set of weeks in one 64-bit word, bit n standing for week n
// (weeks 1 to 62 are used; bits 0 and 63 stay clear).
#pragma once

#include <initializer_list>

#include "foundation/base/Types.h"

namespace cy {

struct TypeDomaine {
  UInt64 Valeur = 0;

  static constexpr Byte CPremierCycle = 1;
  static constexpr Byte CDernierCycle = 62;

  // Adds the week when its number is below 64; larger numbers are ignored.
  constexpr TypeDomaine& AjouterCycle(Byte ACycle) noexcept {
    if (ACycle < 64) Valeur |= UInt64(1) << ACycle;
    return *this;
  }
  constexpr TypeDomaine& RetirerCycle(Byte ACycle) noexcept {
    if (ACycle < 64) Valeur &= ~(UInt64(1) << ACycle);
    return *this;
  }
  constexpr Boolean Contient(Byte ACycle) const noexcept { return ACycle < 64 && ((Valeur >> ACycle) & 1) != 0; }
  constexpr Boolean EstVide() const noexcept { return Valeur == 0; }
  constexpr void Vider() noexcept { Valeur = 0; }

  // The set of the given weeks.
  static constexpr TypeDomaine De(std::initializer_list<Byte> ACycles) noexcept {
    TypeDomaine D;
    for (Byte C : ACycles) D.AjouterCycle(C);
    return D;
  }

  friend constexpr bool operator==(TypeDomaine, TypeDomaine) = default;
};

}  // namespace cy
