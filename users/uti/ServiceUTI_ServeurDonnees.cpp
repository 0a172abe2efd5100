#include "users/uti/ServiceUTI_ServeurDonnees.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceServeurDonnees)

}  // namespace cy
