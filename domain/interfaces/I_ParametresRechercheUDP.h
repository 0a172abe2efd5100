// The settings of the UDP search for servers.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IParametresRechercheUDP, ::cy::IInterface, "{51342C3F-467A-4CB2-8A75-69018AF6CE6D}", 4);

}  // namespace cy
