// The product's background-picture service: the shared service's operations,
// then the creation of a background for a space of the web client.
#pragma once

#include "domain/interfaces/ServiceCP_FondEcran.h"
#include "domain/vocabulaire/Type_HttpEspace.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFondEcran(M)                                                              \
  CY_SERVICE_IServiceFondEcranCP(M)                                                                  \
  M(8, Creer, void, (val, TypeHttpEspace, AGenreEspace), (const, String, ANomFichier),               \
    (const, TBytes, AContenuFichierExterne), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE_DERIVE(IServiceFondEcran, IServiceFondEcranCP, "{7B7BA3C1-0C7C-4E36-B8A1-42F7DFBEDB91}");

}  // namespace cy
