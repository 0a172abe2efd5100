// The service interface IServiceIdentifiantICal, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "domain/interfaces/ServiceCP_IdentifiantICal.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceIdentifiantICal(M)                                                          \
  CY_SERVICE_IServiceIdentifiantICalCP(M)                                                              \
  M(4, CreerIdentifiantDeRessource, void, (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), \
    (val, Cardinal, ANumeroRessource), (const, IPtr<ICallbackStatutOperation>, ACallback))
CY_DECLARER_SERVICE_DERIVE(IServiceIdentifiantICal, IServiceIdentifiantICalCP, "{3AAF1A38-ECAA-453E-A7DA-AA292049B118}");

}  // namespace cy
