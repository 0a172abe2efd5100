#include "foundation/runtime/NotifFermetureApplication.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(INotifFermetureApplication)

}  // namespace cy
