// The service interface IServiceSpecialiteLangue, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSpecialiteLangue(M)                                                       \
  M(3, Creer, void, (const, String, ALibelle), (const, String, ACode), (out, Cardinal, ANumeroCree)) \
  M(4, CreerArticlesExemples, void)                                                                  \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroSpecialiteLangue), (const, String, ALibelle))   \
  M(6, ModifierCode, void, (val, Cardinal, ANumeroSpecialiteLangue), (const, String, ACode))         \
  M(7, Supprimer, void, (ouvert, Cardinal, AListeSpecialitesLangue))
CY_DECLARER_SERVICE(IServiceSpecialiteLangue, "{501F8814-92A3-44E5-9630-9B63DC454111}");

}  // namespace cy
