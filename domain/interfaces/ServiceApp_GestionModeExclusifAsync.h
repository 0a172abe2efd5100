// The asynchronous part of the exclusive-mode service: a client announces itself
// with its callback and acknowledges the published base.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/runtime/EtatModeExclusif.h"

namespace cy {

#define CY_SERVICE_IServiceGestionModeExclusifAsync(M)                                                   \
  M(3, SignalerNouveauClientPourModeExclusif, void, (const, IPtr<ICallbackGestionModeExclusif>, ACallback)) \
  M(4, SignalerBonneReceptionBasePubliee, void)
CY_DECLARER_SERVICE(IServiceGestionModeExclusifAsync, "{B540D64E-2204-AA3A-8AF6-6A680F8322AA}");

}  // namespace cy
