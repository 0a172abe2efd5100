// Lists of date-time intervals, and the merging and comparison of arrays of
// intervals as sets of periods.
#pragma once

#include "domain/vocabulaire/ListeValeurs.h"
#include "domain/vocabulaire/Type_IntervalDateTime.h"

namespace cy {

using TypeListeIntervalDatetime = TypeListeValeurs<TypeIntervalDateTime>;

// The normal form: disjoint intervals more than a day apart, ascending.
TIntervalDatetimeDynArray FusionnerIntervallesDateTime(TSpanIntervalles AIntervalles);
// The same without the intervals whose end is before their start.
TIntervalDatetimeDynArray FusionnerIntervallesValides(TSpanIntervalles AIntervalles);
// Same length and, once both are sorted, equal at every position.
Boolean IntervallesEquivalents(TSpanIntervalles A, TSpanIntervalles B);
// The one interval [ADebut, AFin].
TIntervalDatetimeDynArray IntervalleEnTableau(TDateTime ADebut, TDateTime AFin);

}  // namespace cy
