// The right to manage application notifications, held in a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitGestionNotifsApplicatives, ::cy::IInterface, "{701CD231-8E63-4CC7-A45C-79817769F54C}", 4);

}  // namespace cy
