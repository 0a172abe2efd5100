// The idle management of a client.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionIdleClient, ::cy::IInterface, "{DCADAA70-4CC8-4DE0-A5E6-5FB456AD7DC0}", 2);

}  // namespace cy
