// The service interface IServiceIdentifiantICalSync, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceIdentifiantICalSync(M)                                                      \
  M(3, CreerIdentifiantDeRessource, void, (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), \
    (val, Cardinal, ANumeroRessource))
CY_DECLARER_SERVICE(IServiceIdentifiantICalSync, "{910EA6D2-2D06-4B52-BAEB-1B114F350AA1}");

}  // namespace cy
