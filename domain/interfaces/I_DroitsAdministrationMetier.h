// The business administration rights of a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitsAdministrationMetier, ::cy::IInterface, "{C90C7ADC-436D-4B0C-B726-9BF0AE5FF4D4}", 1);

}  // namespace cy
