// The duration tool shared by the maker's products; its GUID is the name-based
// one of docs/GUIDS.md (none is given).
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IOutilDureeCP, ::cy::IInterface, "{160CD51B-2AF0-56E2-98C1-881EED77EBDB}", 3);

}  // namespace cy
