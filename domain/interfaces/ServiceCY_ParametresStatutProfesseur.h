// The service interface IServiceParametresStatutProfesseur, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/Duree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresStatutProfesseur(M)       \
  M(3, ModifierNbMoisParDefaut, void, (val, Integer, ANbMois)) \
  M(4, ModifierT3MinParDefaut, void, (val, TypeDuree, AT3Min)) \
  M(5, ModifierCycleT1, void, (val, Integer, ACycleT1))        \
  M(6, ModifierSeuilHSS, void, (val, TypeDuree, ASeuil))       \
  M(7, ModifierMaxHSS, void, (val, TypeDuree, ASeuil))         \
  M(8, ModifierSeuilHSA, void, (val, TypeDuree, ASeuil))       \
  M(9, ModifierMaxHSA, void, (val, TypeDuree, ASeuil))
CY_DECLARER_SERVICE(IServiceParametresStatutProfesseur, "{D389DDD2-2D42-5743-93B8-4011DB200ADE}");

}  // namespace cy
