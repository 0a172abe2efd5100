// The management of the user-assistance account.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionUtilisateurAssistance, ::cy::IInterface, "{C821CAB0-2812-40E6-8845-D2E78F7847F5}", 2);

}  // namespace cy
