// The customisation of the product's headings.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IPersonnalisationRubriqueProduit, ::cy::IInterface, "{5847B753-444B-4027-A69C-45B71DDB364E}", 6);

}  // namespace cy
