#include "dataengine/Interlocuteur.h"

#include "foundation/base/DictionnaireExtensions.h"

namespace cy {

IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs() {
  IPtr<IGestionnaireInterlocuteurs> L = TSingletonDictionnaireExtensions::Get<IGestionnaireInterlocuteurs>(true);
  if (!L) throw EServiceNonDisponible(SServiceNonDisponible, LoadResString(SNomGestionnaireInterlocuteurs));
  return L;
}

}  // namespace cy
