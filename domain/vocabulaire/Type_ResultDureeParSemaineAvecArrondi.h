// Durations of a resource week by week, with the sessions not placed on a
// movable grid counted apart; and a duration with a companion value.
#pragma once

#include <array>

#include "domain/vocabulaire/ArrayOfDureeParCycle.h"

namespace cy {

struct TypeResultDureeParSemaineAvecArrondi {
  TypeFixedArrayOfDureeParCycle DureeParSemaine;
  TypeFixedArrayOfDureeParCycle DureeParSemaineNonPlaceMobile;
  // Entries 0 to 62.
  std::array<Integer, 63> NombreSeanceParSemaineNonPlaceMobile{};
  bool AvecArrondi = false;

  void Init() noexcept;
  // The sessions of weeks 1..62 of the set.
  Integer NombreSeanceNonPlaceMobileSurDomaine(TypeDomaine ADomaine) const noexcept;
  // The durations of both arrays added week by week.
  TypeFixedArrayOfDureeParCycle DureeParSemaineTotal() const noexcept;
};

// A duration with an 8-byte value carried unchanged (the occupation cache
// returns a resource's cumulated duration in it).
struct TypeDureeAvecValeur {
  TypeDuree Duree;
  UInt64 Valeur = 0;
  TypeDureeAvecValeur(TypeDuree ADuree, UInt64 AValeur) noexcept : Duree(ADuree), Valeur(AValeur) {}
};

}  // namespace cy
