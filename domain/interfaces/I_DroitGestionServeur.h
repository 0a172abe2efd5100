// The right to manage a server, held in a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitGestionServeur, ::cy::IInterface, "{5703DEC5-7F40-49E4-A69D-1D51D2933776}", 5);

}  // namespace cy
