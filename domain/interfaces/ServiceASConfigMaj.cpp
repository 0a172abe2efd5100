#include "domain/interfaces/ServiceASConfigMaj.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceASConfigMaj)

}  // namespace cy
