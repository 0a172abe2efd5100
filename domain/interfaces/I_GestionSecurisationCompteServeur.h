// The account securing of the server side.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionSecurisationCompteServeur, ::cy::IInterface, "{59EB816C-3A10-4683-80D3-A209BC038500}", 31);

}  // namespace cy
