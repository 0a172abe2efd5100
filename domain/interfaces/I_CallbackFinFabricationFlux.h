// The callback a server calls when it has finished producing a stream.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_ICallbackFinFabricationFlux(M) M(3, SurFinTraitementServeur, void)
CY_DECLARER_SERVICE(ICallbackFinFabricationFlux, "{39E23D1A-CB80-4114-A944-4D86A67AE2D3}");

}  // namespace cy
