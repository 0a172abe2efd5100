#include "domain/base/ParametresArchivageSauvegarde.h"

namespace cy {

TParametresArchivage::TParametresArchivage(TParametresProprietes* AParametresProprietes)
    : TParametresCPArchivage(u"Archives", false), FParametresProprietes(AParametresProprietes) {}

TParametresCPArchivage* TParametresArchivage::CreerInstance() {
  return Construire<TParametresArchivage>(FParametresProprietes);
}

TParametresSauvegarde::TParametresSauvegarde(TParametresProprietes* AParametresProprietes)
    : TParametresCPSauvegarde(u"Sauvegardes", false), FParametresProprietes(AParametresProprietes) {}

TParametresCPSauvegarde* TParametresSauvegarde::CreerInstance() {
  return Construire<TParametresSauvegarde>(FParametresProprietes);
}

TParametresSauvegardeMonoposte::TParametresSauvegardeMonoposte(TParametresProprietes* AParametresProprietes)
    : TParametresCPSauvegarde(u"SauvegardesMonoposte", false), FParametresProprietes(AParametresProprietes) {}

TParametresCPSauvegarde* TParametresSauvegardeMonoposte::CreerInstance() {
  return Construire<TParametresSauvegardeMonoposte>(FParametresProprietes);
}

}  // namespace cy
