// The manager of the right of users to change their password.
// Its operations come with the code that implements it; the declaration
// fixes its identity and the number of its operations.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionnaireDroitModifMdPUtilisateur, ::cy::IInterface, "{63B0050F-3FB3-4958-9862-F79541D927A8}", 1);

}  // namespace cy
