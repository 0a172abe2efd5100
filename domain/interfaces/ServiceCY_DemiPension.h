// The service interface IServiceDemiPension, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/RessourceEx.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceDemiPension(M)                                                             \
  M(3, ModifierDebut, void, (val, Integer, ADebut))                                                   \
  M(4, ModifierFin, void, (val, Integer, AFin))                                                       \
  M(5, ModifierDureeService, void, (val, Integer, ADureeService))                                     \
  M(6, ModifierGenresRessources, void, (const, TypeGenresRessourcesEx, AGenresRessourcesDemiPension)) \
  M(7, ModifierRegroupementAutourDP, void, (val, Boolean, ARegroupement))                             \
  M(8, ModifierEspacementMinimumClasse, void, (val, Integer, AEspacementMinimum))                     \
  M(9, ModifierEspacementMinimumProfesseur, void, (val, Integer, AEspacementMinimum))                 \
  M(10, ModifierPlaceDemiJournee, void, (const, TypePlace, APlaceDemiJournee))                        \
  M(11, ModifierPauseActive, void, (val, TypePause, APause), (val, Boolean, AActive))                 \
  M(12, ModifierPausePlace, void, (val, TypePause, APause), (const, TypePlace, APlace))
CY_DECLARER_SERVICE(IServiceDemiPension, "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}");

}  // namespace cy
