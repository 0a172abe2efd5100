// The service interface IServiceDiplomeNiveau, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceDiplomeNiveau(M)                                                            \
  M(3, Creer, void, (const, Cardinal, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceDiplomeNiveau, "{C256BE77-8504-4DE9-B521-4BE3F630A075}");

}  // namespace cy
