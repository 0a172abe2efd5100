#include "domain/interfaces/ServiceCY_FondEcran.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceFondEcran)

}  // namespace cy
