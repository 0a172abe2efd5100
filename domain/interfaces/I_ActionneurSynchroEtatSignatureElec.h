// The local actor that synchronises the state of electronic signatures.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IActionneurSynchroEtatSignatureElec, ::cy::IInterface, "{3D704D46-5218-44DD-966D-458F9E09EC08}", 1);

}  // namespace cy
