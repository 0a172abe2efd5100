// Places of the week in the time grid (numbered day after day from 0 over the
// working days; -1 for an unplaced course) and the per-week sets of places.
#pragma once

#include <span>

#include "foundation/base/Ensemble.h"
#include "foundation/base/Types.h"

namespace cy {

using TypePlace = Integer;
using TypePlaceJour = Integer;

// One set of places per week number: entry 0 exists and stays empty, entries
// 1 to N are the weeks.
using TPlacesParSemaineDynArray = TArray<TypeEnsemble<Integer>>;

// The number of weeks: the length minus 1 (0 for an empty array).
Integer NombreSemainesPlaces(const TPlacesParSemaineDynArray& ATableau);
// Length ANombreSemaines + 1, every entry emptied (a negative count gives one entry).
void InitialiserPlacesParSemaine(TPlacesParSemaineDynArray& ATableau, Integer ANombreSemaines);
// Every week 1 to N receives the set of the given places.
void AffecterPlacesATouteSemaine(TPlacesParSemaineDynArray& ATableau, std::span<const Integer> APlaces);
// Every week 1 to N receives the union of its set and the given places.
void AjouterPlacesATouteSemaine(TPlacesParSemaineDynArray& ATableau, std::span<const Integer> APlaces);

}  // namespace cy
