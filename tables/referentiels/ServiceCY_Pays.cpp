// IServicePays expanded once: client proxy, server-side dispatch and description.
#include "tables/referentiels/ServiceCY_Pays.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServicePays)

}  // namespace cy
