// Notification of the end of a change of the time parameters rolled back.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifParametreTemps(M)             \
  M(3, FinChangementPremiereDateAvecRollBack, void) \
  M(4, FinChangementNombreSemaineAvecRollBack, void)
CY_DECLARER_SERVICE(INotifParametreTemps, "{27987DD1-93C3-4A38-BD7E-D84549400813}");

}  // namespace cy
