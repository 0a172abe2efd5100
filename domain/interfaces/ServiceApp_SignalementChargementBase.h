// The service through which a client signals the loading and unloading of bases.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSignalementChargementBase(M) \
  M(3, SignalerDechargementBasePubliee, void)          \
  M(4, SignalerChargementBaseLocale, void)             \
  M(5, SignalerChargementBasePubliee, void, (constref, TGUID, AIdInterlocuteurCible))
CY_DECLARER_SERVICE(IServiceSignalementChargementBase, "{524B6DB2-EF1F-4DE7-92DB-CA6CC21237D5}");

}  // namespace cy
