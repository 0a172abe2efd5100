// The service interface IServiceScenarioTest, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceScenarioTest(M)                                                    \
  M(3, JouerScenario, void, (val, TypeGenreActionTest, AScenario), (const, TBytes, AContenu))
CY_DECLARER_SERVICE(IServiceScenarioTest, "{6A08E76F-65E1-4F18-B213-FD3955DFE03E}");

}  // namespace cy
