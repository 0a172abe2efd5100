// The expansion of the test service interfaces: proxy, dispatch, description.
#include "ServiceEssai.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_DEFINIR_RECORD(TypeFicheEssai)

CY_IMPLEMENTER_SERVICE(IServiceEssai)
CY_IMPLEMENTER_SERVICE(INotificationEssai)

namespace {
const bool sDeclarations = [] {
  TSectionCritiqueMetaInfo L;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TObjetEssaiService::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&EServiceEssai::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy
