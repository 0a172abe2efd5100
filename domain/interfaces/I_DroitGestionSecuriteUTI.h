// The right to manage the security of the user base, held in a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitGestionSecuriteUTI, ::cy::IInterface, "{C1E4043C-15CC-4E09-AEE4-AC0EC6D9633C}", 6);

}  // namespace cy
