// The duration-format manager: the shared duration tool under its own GUID.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/I_OutilDureeCP.h"

namespace cy {

CY_DECLARER_INTERFACE_LOCALE(IGestionFormatDuree, IOutilDureeCP, "{C077FFEB-BDBD-4773-8FE8-0AFA5267C7D6}", 0);

}  // namespace cy
