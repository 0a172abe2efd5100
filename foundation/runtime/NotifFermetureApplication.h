// The application-closing notification: fired once by the application object
// while it finalises, to every subscriber of the process's event management.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

// A parameterless notification. Subscribers implement this one-operation
// interface and subscribe to its invoker, which the process's event
// management (IGestionGlobaleEvenements) keeps:
//   Gestion->GetGestionnaireInvocateurs()->GetInvocateur<TNotifFermetureApplication>()->Abonner(...)
#define CY_SERVICE_INotifFermetureApplication(M) M(3, FermetureApplication, void)
CY_DECLARER_SERVICE(INotifFermetureApplication, "{58751B48-A0C2-40A0-90D9-822D6154E869}");

// The name under which the application object fires it.
using TNotifFermetureApplication = INotifFermetureApplication;

}  // namespace cy
