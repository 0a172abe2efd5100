// The service interface IServiceEmargementImpression, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceEmargementImpression(M) \
  M(3, GetURLOPCO, String)
CY_DECLARER_SERVICE(IServiceEmargementImpression, "{AC87BC0F-CA7B-4BB9-92D2-4696A97DFCE5}");

}  // namespace cy
