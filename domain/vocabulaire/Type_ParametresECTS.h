// The ECTS credit parameters of an assessment: the credits, the average from
// which they are granted and the eliminating mark.
#pragma once

#include "domain/vocabulaire/Notes.h"

#define CY_CHAMPS_TypeParametresECTS(C) \
  C(Double, NombrePoints)               \
  C(TypeNote, MoyenneSeuil)             \
  C(TypeNote, NoteEliminatoire)

namespace cy {

CY_DECLARER_RECORD(TypeParametresECTS);

}  // namespace cy
