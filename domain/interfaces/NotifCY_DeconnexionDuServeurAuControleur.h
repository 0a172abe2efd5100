// Notification of the loss and return of the server's connection to its controller.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifCYDeconnexionDuServeurAuControleur(M)                          \
  M(3, SignalerPerteConnexionAuControleur, void, (val, Cardinal, ADelaiAvantArretEnMinutes)) \
  M(4, SignalerRetablissementConnexionAuControleur, void)
CY_DECLARER_SERVICE(INotifCYDeconnexionDuServeurAuControleur, "{8D61C038-8B0F-4136-8C5E-0B2F17B810A9}");

}  // namespace cy
