// The administration services of the server that exchange the network
// layer's records (IP filter, web-service publication, remote
// administration) expanded once: client proxies, server-side dispatch and
// descriptions.
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "net/ServiceASAdministrationDistance.h"
#include "net/ServiceASFiltrageIP.h"
#include "net/ServiceASPublicationServiceWeb.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParametresAdministrationDistance)

CY_IMPLEMENTER_SERVICE(IServiceASAdministrationDistance)
CY_IMPLEMENTER_SERVICE(IServiceASFiltrageIP)
CY_IMPLEMENTER_SERVICE(IServiceASPublicationServiceWeb)

}  // namespace cy
