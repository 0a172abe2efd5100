// The extension of the data module of the product's clients.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IExtensionModuleClientDonneesCY, ::cy::IInterface, "{0E1E5B08-C3C5-4835-B321-DCCE8427C989}", 7);

}  // namespace cy
