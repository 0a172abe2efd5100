// The administration service of the web service's publication: its state,
// publication and web-service settings, the request body limit, the delayed
// 401, publishing and stopping. Operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in
// ExpansionServicesAdministrationServeur.cpp.
#pragma once

#include "domain/interfaces/ServiceASPublicationServiceWeb.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "net/ParametresPublication.h"

namespace cy {

#define CY_SERVICE_IServiceASPublicationServiceWeb(M)                                                   \
  M(3, GetInfos, void, (out, TypeInfosEtatServiceWeb, AInfosEtatServiceWeb),                            \
    (out, TypeParametresPublication, AParametresPublication),                                           \
    (out, TypeParametresServiceWeb, AParametresServiceWeb))                                             \
  M(4, SetTailleLimite, void, (const, Integer, ATailleLimite))                                          \
  M(5, SetAppliquerTailleLimite, void, (const, Boolean, AAppliquerTailleLimite))                        \
  M(6, SetDiffererErreur401, void, (const, Boolean, ADiffererErreur401))                                \
  M(7, Publier, void)                                                                                   \
  M(8, ArreterPublication, void)
// No GUID is given for this interface: the name-based one (docs/GUIDS.md).
CY_DECLARER_SERVICE(IServiceASPublicationServiceWeb, "{09551FD2-9214-5312-9A42-4412A8F4860F}");

}  // namespace cy
