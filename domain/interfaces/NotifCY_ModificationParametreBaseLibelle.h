// Notification of a change of the base parameter labels.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifieurModificationParametreBaseLibelle(M) M(3, ApresModificationParametreBaseLibelle, void)
CY_DECLARER_SERVICE(INotifieurModificationParametreBaseLibelle, "{15B9574A-B549-468D-9FE1-D360B459C440}");

}  // namespace cy
