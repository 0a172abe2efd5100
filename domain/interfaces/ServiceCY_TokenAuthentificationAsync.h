// The service interface IServiceTokenAuthentificationAsync, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceTokenAuthentificationAsync(M) \
  M(3, PurgerObsoletes, void)
CY_DECLARER_SERVICE(IServiceTokenAuthentificationAsync, "{1F43F844-1978-4B4E-845A-049D88C2C812}");

}  // namespace cy
