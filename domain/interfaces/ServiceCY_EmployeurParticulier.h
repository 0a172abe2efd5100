// The service interface IServiceEmployeurSpecifique, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceEmployeurSpecifique(M)                                                     \
  M(3, Creer, void, (const, Integer, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceEmployeurSpecifique, "{92859B71-B63F-4BEA-90E0-7D288C03DA27}");

}  // namespace cy
