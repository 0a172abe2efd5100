// How the convocation hour of an oral exam is set (none, the start of the
// oral, an advance on the candidate's slot, a fixed hour) with the hour or
// the advance it uses.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/Duree.h"

#define CY_ENUMERATIONS_HEURECONVOCATIONORAL(E, N, X, S)                                                      \
  E(Type_HeureConvocationOral, TypeGenreHeureConvocationOral, "hco_", hco_Aucun, hco_DebutOral,               \
    hco_AvantHorairePassage, hco_HeureFixe)

#define CY_CHAMPS_TypeHeureConvocationOral(C)                           \
  C(TypeGenreHeureConvocationOral, GenreHeureConvocationOral, hco_Aucun) \
  C(TypeDuree, HeureConvocationOral)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_HEURECONVOCATIONORAL)
CY_DECLARER_RECORD(TypeHeureConvocationOral);

}  // namespace cy
