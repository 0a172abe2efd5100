// The local handler of login answers, found by GUID.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionReponseLogin, ::cy::IInterface, "{2522D93A-E12C-46FE-935D-43C748058A82}", 1);

}  // namespace cy
