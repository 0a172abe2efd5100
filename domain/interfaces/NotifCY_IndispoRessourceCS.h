// Notification of a change in the unavailability of a resource.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifIndispoRessourceCS(M) \
  M(3, ApresModificationIndispoRessource, void, (val, Cardinal, AIdentRessource))
CY_DECLARER_SERVICE(INotifIndispoRessourceCS, "{469D6161-883F-494A-9514-315974F1046D}");

}  // namespace cy
