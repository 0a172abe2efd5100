// The service interfaces of this family expanded once: client proxies,
// server-side dispatch and descriptions.
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "tables/ressources/ServiceCY_CopieGroupeUtilisateur.h"
#include "tables/ressources/ServiceCY_CopieUtilisateur.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceCopieGroupeUtilisateur)
CY_IMPLEMENTER_SERVICE(IServiceCopieUtilisateur)

}  // namespace cy
