// The places a course takes, week by week.
#pragma once

#include "domain/vocabulaire/Type_IntervalPlaces.h"

namespace cy {

#define CY_CHAMPS_TypeIntervalPlaceSemaine(C) C(Integer, Semaine) C(TypeIntervalPlaces, DureeEnPlace)
CY_DECLARER_RECORD(TypeIntervalPlaceSemaine);

using TypeIntervalPlaceSemaineDynArray = TArray<TypeIntervalPlaceSemaine>;
#define CY_CHAMPS_TypeSeanceDuree(C) C(Cardinal, NumeroCours) C(TypeIntervalPlaceSemaineDynArray, DureeEnPlaceParSemaine)
CY_DECLARER_RECORD(TypeSeanceDuree);

}  // namespace cy
