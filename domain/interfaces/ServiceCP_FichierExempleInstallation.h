// The service interface IServiceFichierExempleInstallation, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFichierExempleInstallation(M)             \
  M(3, GetFichierDeNomEtGenre, TBytes, (const, String, ANomFichier), \
    (val, TypeFichiersExemplesInstallation, AType))
CY_DECLARER_SERVICE(IServiceFichierExempleInstallation, "{6FEF9EFC-DEA1-49C6-965C-1BBD69ABE059}");

}  // namespace cy
