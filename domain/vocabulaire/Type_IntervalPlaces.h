// An interval of places of the time grid, empty unless set.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeIntervalPlaces(C) C(TypePlace, FPlaceDebut) C(TypePlace, FPlaceFin) C(Boolean, FEstSignificatif)
struct TypeIntervalPlaces {
  CY_CHAMPS_RECORD(TypeIntervalPlaces)

  // Both bounds; the interval becomes significant.
  constexpr void SetPlaces(TypePlace APlaceDebut, TypePlace APlaceFin) noexcept {
    FPlaceDebut = APlaceDebut;
    FPlaceFin = APlaceFin;
    FEstSignificatif = true;
  }
  constexpr bool EstVide() const noexcept { return !FEstSignificatif; }
  // End - start + 1 places.
  constexpr TypeDureeEnPlace Duree() const noexcept { return FPlaceFin - FPlaceDebut + 1; }
  // The bounds only.
  friend constexpr bool operator==(const TypeIntervalPlaces& A, const TypeIntervalPlaces& B) noexcept {
    return A.FPlaceDebut == B.FPlaceDebut && A.FPlaceFin == B.FPlaceFin;
  }
  // The intersection of the two intervals, each taken with its bounds in
  // order; empty when they do not meet. Significance plays no part.
  friend TypeIntervalPlaces operator*(const TypeIntervalPlaces& AGauche, const TypeIntervalPlaces& ADroite) noexcept;
};
CY_DECLARER_TYPEINFO_RECORD(TypeIntervalPlaces);

}  // namespace cy
