// The dialogs of account securing on the client side.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionIHMSecurisationCompte, ::cy::IInterface, "{68338CC6-6366-42E7-AA40-9F31CB5E9BEA}", 1);

}  // namespace cy
