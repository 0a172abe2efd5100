// The service interface IServiceTypeContrat, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsStages.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceTypeContrat(M)                                    \
  M(3, Creer, void, (const, Cardinal, ACode), (const, String, ALibelle),     \
    (const, TypeContratCategorie, ACategorie), (out, Cardinal, ANumeroCree)) \
  M(4, CreerArticlesExemples, void)
CY_DECLARER_SERVICE(IServiceTypeContrat, "{5028DFD0-F08D-43EA-B7EE-816EF82C86DD}");

}  // namespace cy
