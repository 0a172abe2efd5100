// The service interface IServiceParametresIndispoParDefaut, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/RessourceEx.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresIndispoParDefaut(M)                                 \
  M(3, ModifierIndispoParDefaut, void, (const, TypeGenreRessourceEx, AGenreRessourceEx), \
    (ouvert, TypePlace, ATableauPlacesIndispo), (ouvert, TypePlace, ATableauPlacesVoeu))
CY_DECLARER_SERVICE(IServiceParametresIndispoParDefaut, "{7405C609-49C4-4F53-82E1-6B7FEF86CA6E}");

}  // namespace cy
