// Notifications to the clients about application notifications.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifNotificationApplicative(M)                                                  \
  M(3, SurCreationNotificationApplicativeEnBase, void, (val, Cardinal, ANumeroNotificationApplicative)) \
  M(4, SurMarquageLuPourCible, void, (val, Cardinal, ANumeroCible))                                     \
  M(5, SurSuppressionNotification, void, (val, Cardinal, ANumeroNotificationApplicative))               \
  M(6, SurSuppressionTableauCibles, void, (ouvert, Cardinal, ANumerosCible))                            \
  M(7, SurModificationTableauCibles, void, (val, Cardinal, ANumeroNotificationApplicative),             \
    (ouvert, Cardinal, ANumerosCibleAjoutees), (ouvert, Cardinal, ANumerosCibleSupprimees))
CY_DECLARER_SERVICE(INotifNotificationApplicative, "{9B3CDE45-6F45-4812-8441-E1CBF983972A}");

}  // namespace cy
