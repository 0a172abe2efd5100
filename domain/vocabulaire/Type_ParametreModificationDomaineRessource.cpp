#include "domain/vocabulaire/Type_ParametreModificationDomaineRessource.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParamModifDomaineRessource)

void TypeParamModifDomaineRessource::Clear() {
  DRCAAjouter.Vider();
  DRCAEnlever.Vider();
  CreerSiInexistante = false;
  RemplacementRessource = false;
  SeulementRelation = 0;
  ParametresDiagnostic.Clear();
}

}  // namespace cy
