// The provider of the service identifier a client announces when it connects.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IFournisseurIdentService, ::cy::IInterface, "{22535715-C280-405F-AF91-939546723468}", 1);

}  // namespace cy
