#include "tables/ressources/ServiceCY_CopieGroupeUtilisateur.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceCopieGroupeUtilisateur)

}  // namespace cy
