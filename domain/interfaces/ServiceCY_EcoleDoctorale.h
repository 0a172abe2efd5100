// The service interface IServiceEcoleDoctorale, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceEcoleDoctorale(M)                                                         \
  M(3, Creer, void, (const, String, ALibelle), (const, String, ACode), (out, Cardinal, ANumeroCree)) \
  M(4, CreerArticlesExemples, void)                                                                  \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroEcoleDoctorale), (const, String, ALibelle))     \
  M(6, ModifierCode, void, (val, Cardinal, ANumeroEcoleDoctorale), (const, String, ACode))           \
  M(7, Supprimer, void, (ouvert, Cardinal, AListeEcolesDoctorales))
CY_DECLARER_SERVICE(IServiceEcoleDoctorale, "{73D1197C-6CF9-4F88-857C-28476F81FA63}");

}  // namespace cy
