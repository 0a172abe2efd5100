#include "domain/base/ParametresProprietes.h"

#include "domain/vocabulaire/CarteIdentiteCP.h"
#include "domain/base/ParametresObjetsBaseImpl.h"
#include "foundation/base/Aleatoire.h"

namespace cy {

CY_DEFINIR_PARAMETRES(Proprietes)

void TParametresProprietes::Reinitialiser() {
  FValeurs.CarteIdentite.clear();
  FValeurs.DateDerniereModification = TDateTime();
  FValeurs.VersionHebergee = false;
  FValeurs.VerificationBaseNecessaire = true;
  FValeurs.IdentificateurBase = static_cast<Cardinal>(EntierAleatoire(65535));
}

void TParametresProprietes::AnalyserCarteIdentite(Byte AMode) {
  try {
    TCarteIdentiteCP Carte(AMode);
    Carte.LireXml(FValeurs.CarteIdentite);
    FReferenceClientConnue = Carte.ReferenceClientReelle();
  } catch (const Exception&) {
    FReferenceClientConnue = false;
  }
  FReferenceClientConnueCalculee = true;
}

}  // namespace cy
