// The service interface IServiceSituationAvantContrat, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSituationAvantContrat(M)                                                    \
  M(3, Creer, void, (const, Cardinal, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceSituationAvantContrat, "{26B569EE-721D-4A59-B9B9-AE5BEF7B49F8}");

}  // namespace cy
