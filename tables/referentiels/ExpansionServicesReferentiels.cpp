// The service interfaces of the reference lists expanded once: client
// proxies, server-side dispatch and descriptions.
#include "tables/referentiels/ServiceCY_Lieu.h"
#include "tables/referentiels/ServiceCY_Pays.h"
#include "tables/referentiels/ServiceCY_Province.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServicePays)
CY_IMPLEMENTER_SERVICE(IServiceLieu)
CY_IMPLEMENTER_SERVICE(IServiceProvince)

}  // namespace cy
