// The service interface IServiceSignalementNetBaseDistante, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSignalementNetBaseDistante(M) \
  M(3, SignalerFermeture, void)
CY_DECLARER_SERVICE(IServiceSignalementNetBaseDistante, "{731A1497-B035-411A-9EC9-0CEE57956283}");

}  // namespace cy
