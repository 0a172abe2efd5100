#include "domain/vocabulaire/Type_PreferencesCalculOccupation.h"

namespace cy {

TPlacesParSemaineDynArray TypePreferencesCalculOccupation::ZoneAIgnorerParSemaine(Integer ANombreSemaine) const {
  TPlacesParSemaineDynArray R(static_cast<std::size_t>(std::max<Integer>(ANombreSemaine, 0)) + 1);
  for (std::size_t S = 1; S < R.size(); ++S) R[S] = ZoneAIgnorer;
  return R;
}

}  // namespace cy
