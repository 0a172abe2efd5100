#include "domain/vocabulaire/Type_IntervalPlaces.h"

#include <algorithm>

namespace cy {

CY_DEFINIR_RECORD(TypeIntervalPlaces)

TypeIntervalPlaces operator*(const TypeIntervalPlaces& AGauche, const TypeIntervalPlaces& ADroite) noexcept {
  TypeIntervalPlaces R;
  const TypePlace LDebutG = std::min(AGauche.FPlaceDebut, AGauche.FPlaceFin);
  const TypePlace LFinG = std::max(AGauche.FPlaceDebut, AGauche.FPlaceFin);
  const TypePlace LDebutD = std::min(ADroite.FPlaceDebut, ADroite.FPlaceFin);
  const TypePlace LFinD = std::max(ADroite.FPlaceDebut, ADroite.FPlaceFin);
  if (LFinG < LDebutD || LFinD < LDebutG) return R;
  R.SetPlaces(std::max(LDebutG, LDebutD), std::min(LFinG, LFinD));
  return R;
}

}  // namespace cy
