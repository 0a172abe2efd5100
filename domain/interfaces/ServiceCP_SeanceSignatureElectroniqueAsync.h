// The service interface IServiceSeanceSignatureElectroniqueAsync, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSeanceSignatureElectroniqueAsync(M)                      \
  M(3, DemanderSynchroEtatSignaturesDifferee, void, (val, Integer, ANbSecondes))    \
  M(4, DemanderRecuperationDocumentFinalDifferee, void, (val, Integer, ANbMinutes))
CY_DECLARER_SERVICE(IServiceSeanceSignatureElectroniqueAsync, "{FB052EB3-7325-4529-9FD9-404144F1DF45}");

}  // namespace cy
