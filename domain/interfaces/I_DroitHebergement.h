// The right of hosted installations, held in a user session.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IDroitHebergement, ::cy::IInterface, "{951B6418-A962-4C93-9981-A8329BE84D7D}", 1);

}  // namespace cy
