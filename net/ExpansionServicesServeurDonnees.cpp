// The main data server's service interfaces that the base services call, and
// the notifications it sends them, expanded once: client proxies, server-side
// dispatch and descriptions.
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "net/ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.h"
#include "net/ServiceApp_GestionTransfertFlux.h"
#include "net/ServiceApp_VerificationsSynchronisationBase.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceChiffrementAsymSecretChiffrementSymetrique)
CY_IMPLEMENTER_SERVICE(IServiceGestionTransfertFlux)
CY_IMPLEMENTER_SERVICE(IServiceVerificationsSynchronisationBaseAsync)
CY_IMPLEMENTER_SERVICE(INotifieurVerificationsSynchronisationBase)
CY_IMPLEMENTER_SERVICE(INotifCSActivationFonctionnalite)

}  // namespace cy
