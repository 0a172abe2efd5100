// The display queries of a person as a recipient.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/interfaces/I_RequetesVisuDestinataire.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IRequetesVisuIndividu, IRequetesVisuDestinataire, "{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}", 2);

}  // namespace cy
