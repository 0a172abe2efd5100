// The administration service of a server application: stop, labels, error reports.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceAdministrationApplicatifServeur(M)                      \
  M(3, StopperApplication, void)                                                   \
  M(4, AffecterLibelles, void, (const, String, ANom), (const, String, ADescriptif)) \
  M(5, GetConfigRapportErreur, Boolean)                                            \
  M(6, SetConfigRapportErreur, void, (val, Boolean, ActiveAuto))                   \
  M(7, GenererException, void)
CY_DECLARER_SERVICE(IServiceAdministrationApplicatifServeur, "{FC1D84A2-E778-405E-9634-58BD2834E883}");

}  // namespace cy
