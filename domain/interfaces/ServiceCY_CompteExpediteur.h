// The service interface IServiceCompteExpediteur, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceCompteExpediteur(M)                                                       \
  M(3, ModifierNom, void, (val, Cardinal, ANumeroCompteExpediteur), (const, String, ANomExpediteur))
CY_DECLARER_SERVICE(IServiceCompteExpediteur, "{913656A9-06F0-4C2A-BA41-C9BC75EA4917}");

}  // namespace cy
