// The parameters of a change of the existence (weeks and sessions) of a course.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/base/Domaine.h"

namespace cy {

#define CY_CHAMPS_TypeParamModifExistenceCours(C)                                                          \
  C(TypeDomaine, DPAAjouter) C(TypeDomaine, DPAEnlever) C(TypeDomaine, DCAAjouter) C(TypeDomaine, DCAEnlever) \
  C(Boolean, RemplacementPeriode) C(Integer, NouvNbSeances) C(Boolean, LeVerrouillageEstActif)             \
  C(Boolean, PlacementSurJourFerie) C(Integer, PlaceFutur) C(Boolean, OnForcePlacementCours)              \
  C(TypeDomaine, DomaineModelePourRelationCours) C(TypeParametresDiagnostic, ParametresDiagnostic)
struct TypeParamModifExistenceCours {
  CY_CHAMPS_RECORD(TypeParamModifExistenceCours)
  // The five week sets empty, the four flags off, the counts 0, diagnostic parameters cleared.
  void Clear();
};
CY_DECLARER_TYPEINFO_RECORD(TypeParamModifExistenceCours);

}  // namespace cy
