// The service interface IServiceTypeEmployeur, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceTypeEmployeur(M)                                                          \
  M(3, Creer, void, (const, String, ACode), (const, String, ALibelle), (const, Boolean, AEstPublic), \
    (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceTypeEmployeur, "{7A4D3FE5-8521-435D-99DF-01724D8799F9}");

}  // namespace cy
