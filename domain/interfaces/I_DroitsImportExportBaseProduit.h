// The rights to import and export the product base, held in a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitsImportExportBaseProduit, ::cy::IInterface, "{A64C83D2-9F19-40AC-A989-4996E7CB7097}", 5);

}  // namespace cy
