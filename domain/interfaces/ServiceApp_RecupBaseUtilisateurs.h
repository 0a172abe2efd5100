// The service that hands the user base, or the profile file, to a peer.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/interfaces/I_CallbackFinFabricationFlux.h"

namespace cy {

#define CY_SERVICE_IServiceRecupBaseUtilisateurs(M)                                                      \
  M(3, RecupererBaseUtilisateurs, TBytes, (constref, TGUID, AIdCibleCommandesModification),              \
    (const, IPtr<ICallbackFinFabricationFlux>, ACallbackFinFabricationFlux))                              \
  M(4, RecupererFichierProfils, TBytes, (out, String, ANomFichier))
CY_DECLARER_SERVICE(IServiceRecupBaseUtilisateurs, "{36EB0F29-70FF-42FF-953B-CBBAC0981170}");

}  // namespace cy
