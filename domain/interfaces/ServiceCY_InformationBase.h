// The service interface IServiceInformationBase, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/system/Version.h"

namespace cy {

#define CY_SERVICE_IServiceInformationBase(M)                                                 \
  M(3, Ajouter, void, (const, TypeIBOperation, AOperation),                                   \
    (const, TypeIBResultatOperation, AResultatOperation))                                     \
  M(4, AjouterAvecVersionBase, void, (const, TypeIBOperation, AOperation),                    \
    (const, TypeIBResultatOperation, AResultatOperation), (const, TypeVersion, AVersionBase))
CY_DECLARER_SERVICE(IServiceInformationBase, "{BB1FA42E-A9FF-4169-92BE-7D3D5495B6AE}");

}  // namespace cy
