// The service interface IServiceDerniereAnneeClasseSuivie, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceDerniereAnneeClasseSuivie(M)                                              \
  M(3, Creer, void, (const, String, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceDerniereAnneeClasseSuivie, "{60489741-1CB8-4DD8-87A0-4EA236316BF3}");

}  // namespace cy
