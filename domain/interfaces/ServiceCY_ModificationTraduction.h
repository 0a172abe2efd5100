// The service interface IServiceModificationTraduction, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceModificationTraduction(M)                          \
  M(3, ModifierAvecRemplacement, void, (val, Boolean, AAvecRemplacement))     \
  M(4, ModifierOuAjouterTraductions, void, (ouvert, String, AValeursDefauts), \
    (ouvert, String, AValeursModifiees), (ouvert, String, AIdLangues))
CY_DECLARER_SERVICE(IServiceModificationTraduction, "{4BF6ADD6-EA27-4D98-9172-424D0EB5368F}");

}  // namespace cy
