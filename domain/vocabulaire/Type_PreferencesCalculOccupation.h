// What an occupation figure counts, and the places it leaves out.
#pragma once

#include "domain/vocabulaire/Type_Places.h"
#include "foundation/base/Ensemble.h"

namespace cy {

struct TypePreferencesCalculOccupation {
  bool CompterCoursExtrait = false;
  bool CompterJoursFeries = false;
  bool CompterNonPlaces = false;
  TypeEnsemble<Integer> ZoneAIgnorer;

  // ANombreSemaine + 1 sets of places: entry 0 empty, each week's entry the
  // places to leave out.
  TPlacesParSemaineDynArray ZoneAIgnorerParSemaine(Integer ANombreSemaine) const;
};

}  // namespace cy
