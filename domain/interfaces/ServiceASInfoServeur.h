// The information a server gives the administration of servers about itself.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/system/Version.h"

namespace cy {

#define CY_CHAMPS_TypeInfosServeur(C) C(String, Nom) C(String, Descriptif) C(String, GUID) C(TypeVersion, Version)
CY_DECLARER_RECORD(TypeInfosServeur);

#define CY_SERVICE_IServiceASInfoServeur(M) M(3, GetInformations, TypeInfosServeur)
CY_DECLARER_SERVICE(IServiceASInfoServeur, "{A3BB5FF4-5780-4E48-A64F-BD3ECF94C40D}");

}  // namespace cy
