// The service interface IServiceModeContractuelApprentissage, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceModeContractuelApprentissage(M)                                           \
  M(3, Creer, void, (const, String, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceModeContractuelApprentissage, "{70744A3D-C78A-4EFF-9F70-61C41543227E}");

}  // namespace cy
