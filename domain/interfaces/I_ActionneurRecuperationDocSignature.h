// The local actor that fetches the documents of an electronic signature.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IActionneurRecuperationDocSignature, ::cy::IInterface, "{022A2993-75F8-4845-A497-21EF553A48FE}", 1);

}  // namespace cy
