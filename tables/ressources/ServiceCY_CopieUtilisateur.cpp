#include "tables/ressources/ServiceCY_CopieUtilisateur.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceCopieUtilisateur)

}  // namespace cy
