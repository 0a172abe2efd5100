// The provider of the client number of the installation.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IFournisseurNumeroClient, ::cy::IInterface, "{BBFA67EE-D86B-4BFB-9C52-49E6EC616EF1}", 1);

}  // namespace cy
