// The service interface IServiceSourceIdentifiant, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/interfaces/ServiceCP_SourceIdentifiant.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSourceIdentifiant(M) \
  CY_SERVICE_IServiceSourceIdentifiantCP(M)
CY_DECLARER_SERVICE_DERIVE(IServiceSourceIdentifiant, IServiceSourceIdentifiantCP, "{94B0551F-C4BF-43E0-AEB8-6BCC478B2916}");

}  // namespace cy
