// Client proxies, server-side dispatch and descriptions of the services of the former years and
// the former students.
#include "domain/interfaces/ServiceCY_AnneeHistorique.h"
#include "domain/interfaces/ServiceCY_EleveHistorique.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceAnneeHistorique)
CY_IMPLEMENTER_SERVICE(IServiceEleveHistorique)

}  // namespace cy
