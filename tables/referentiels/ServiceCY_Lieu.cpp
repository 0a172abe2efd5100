// IServiceLieu expanded once: client proxy, server-side dispatch and description.
#include "tables/referentiels/ServiceCY_Lieu.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceLieu)

}  // namespace cy
