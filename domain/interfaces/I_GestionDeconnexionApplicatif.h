// The local handler of a disconnection asked by the application.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionDeconnexionApplicatif, ::cy::IInterface, "{0C43B79B-5126-47E0-9DD0-6815B91E8C85}", 1);

}  // namespace cy
