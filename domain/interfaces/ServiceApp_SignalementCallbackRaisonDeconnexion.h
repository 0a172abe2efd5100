// The callback that tells a client why the server disconnected it, and the
// service a client hands it to.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"

namespace cy {

#define CY_SERVICE_ICallbackRaisonDeconnexion(M) \
  M(3, SurDeconnexionParLeServeur, void, (val, TypeModeDeconnexionApplicatif, AMode))
CY_DECLARER_SERVICE(ICallbackRaisonDeconnexion, "{46F9390B-08DF-4A71-9C63-614D06D18A59}");

#define CY_SERVICE_IServiceSignalementCallbackRaisonDeconnexion(M) \
  M(3, FournirCallback, void, (const, IPtr<ICallbackRaisonDeconnexion>, ACallback))
CY_DECLARER_SERVICE(IServiceSignalementCallbackRaisonDeconnexion, "{AAAAF087-42EB-4B92-91B0-DF43E91A7EAA}");

}  // namespace cy
