// The administration rights of a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitsAdministration, ::cy::IInterface, "{1857E434-45B4-4456-8F9D-8A271E0E2BD2}", 1);

}  // namespace cy
