#include "domain/base/ParametresCompetences.h"

#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresObjetsBaseImpl.h"

namespace cy {

CY_DEFINIR_PARAMETRES(Competences)

TParametresCompetences::TParametresCompetences(TParametresConfiguration* AParametresConfiguration) {
  FValeurs.GestionDesCompetences = AParametresConfiguration && AParametresConfiguration->GetGestionParEleves();
  FValeurs.SymboleNiveauEvaluation = SN_PastillesCouleur;
  FValeurs.SeuilDecision = TypeNote(33);
}

}  // namespace cy
