// The service interface IServiceTypeDerogation, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceTypeDerogation(M)                                                           \
  M(3, Creer, void, (const, Cardinal, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree)) \
  M(4, CreerArticlesExemples, void)
CY_DECLARER_SERVICE(IServiceTypeDerogation, "{B5F93EA1-FAFE-4C1D-81CB-16F8B9E272B6}");

}  // namespace cy
