// The client automaton of a connection to a server, found by GUID.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IAutomateClient, ::cy::IInterface, "{2D304E6E-B410-4266-A011-768C76A222F0}", 11);

}  // namespace cy
