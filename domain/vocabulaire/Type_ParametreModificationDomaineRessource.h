// The parameters of a change of the weeks of a resource in a course.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/base/Domaine.h"

namespace cy {

#define CY_CHAMPS_TypeParamModifDomaineRessource(C)                                              \
  C(TypeDomaine, DRCAAjouter) C(TypeDomaine, DRCAEnlever) C(Boolean, CreerSiInexistante)         \
  C(Boolean, RemplacementRessource) C(TypeParametresDiagnostic, ParametresDiagnostic)            \
  C(Cardinal, SeulementRelation)
struct TypeParamModifDomaineRessource {
  CY_CHAMPS_RECORD(TypeParamModifDomaineRessource)
  // Both week sets empty, both flags off, no relation, diagnostic parameters cleared.
  void Clear();
};
CY_DECLARER_TYPEINFO_RECORD(TypeParamModifDomaineRessource);

}  // namespace cy
