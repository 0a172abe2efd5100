// The service interface IServiceLogo, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/interfaces/ServiceCP_Logo.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceLogo(M)                    \
  CY_SERVICE_IServiceLogoCP(M)                        \
  M(6, Supprimer, void, (val, Cardinal, ANumeroLogo))
CY_DECLARER_SERVICE_DERIVE(IServiceLogo, IServiceLogoCP, "{0C0086AF-90E0-41BE-A45A-0FE6F7CD7F12}");

}  // namespace cy
