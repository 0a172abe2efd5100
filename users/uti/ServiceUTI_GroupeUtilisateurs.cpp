#include "users/uti/ServiceUTI_GroupeUtilisateurs.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceGroupeUtilisateurs)

}  // namespace cy
