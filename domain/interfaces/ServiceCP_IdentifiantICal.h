// The service interface IServiceIdentifiantICalCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceIdentifiantICalCP(M)                                                             \
  M(3, PreparerIdentifiantsDeRessources, void, (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), \
    (const, String, APremiereLettre), (const, IPtr<ICallbackStatutOperation>, ACallback))
CY_DECLARER_SERVICE(IServiceIdentifiantICalCP, "{1EDD029D-D2FC-4B7E-8C39-EA43FAB0378A}");

}  // namespace cy
