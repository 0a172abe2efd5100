#include "domain/vocabulaire/Type_ParametreModificationExistenceCours.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParamModifExistenceCours)

void TypeParamModifExistenceCours::Clear() {
  for (TypeDomaine* D : {&DPAAjouter, &DPAEnlever, &DCAAjouter, &DCAEnlever, &DomaineModelePourRelationCours})
    D->Vider();
  RemplacementPeriode = false;
  LeVerrouillageEstActif = false;
  PlacementSurJourFerie = false;
  OnForcePlacementCours = false;
  NouvNbSeances = 0;
  PlaceFutur = 0;
  ParametresDiagnostic.Clear();
}

}  // namespace cy
