// The display queries of the recipients of a message.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IRequetesVisuDestinataire, ::cy::IInterface, "{614F5A15-4A17-4711-B894-5D03648AACA4}", 10);

}  // namespace cy
