// The parameters of the absence malus: the malus per unit, the ratio of
// absences it applies to, and which absences and courses count.
#pragma once

#include "domain/vocabulaire/Notes.h"

#define CY_CHAMPS_TypeParametresMalusAbsences(C) \
  C(TypeNote, MalusUnitaire)                     \
  C(Integer, RatioAbsences)                      \
  C(Boolean, AvecAbsencesJustifiees)             \
  C(Boolean, AvecAbsencesInjustifiees)           \
  C(Boolean, UniquementCoursObligatoires)

namespace cy {

CY_DECLARER_RECORD(TypeParametresMalusAbsences);

}  // namespace cy
