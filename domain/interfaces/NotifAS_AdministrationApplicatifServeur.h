// Notification to the clients of the administration of servers: new labels.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifieurCSAdministrationApplicatifServeur(M) \
  M(3, SurChangementsLibelles, void, (const, String, ANom), (const, String, ADescriptif))
CY_DECLARER_SERVICE(INotifieurCSAdministrationApplicatifServeur, "{8CFD7C80-73CF-43DB-AEF4-5FA976B79266}");

}  // namespace cy
