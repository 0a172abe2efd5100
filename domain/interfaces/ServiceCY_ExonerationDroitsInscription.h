// The service interface IServiceExonerationDroitsInscription, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceExonerationDroitsInscription(M)                                                     \
  M(3, Creer, void, (const, String, ALibelle), (const, String, ACode), (out, Cardinal, ANumeroCree))           \
  M(4, CreerArticlesExemples, void)                                                                            \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroExonerationDroitsInscription), (const, String, ALibelle)) \
  M(6, ModifierCode, void, (val, Cardinal, ANumeroExonerationDroitsInscription), (const, String, ACode))       \
  M(7, Supprimer, void, (ouvert, Cardinal, AListeExonerationsDroitsInscription))
CY_DECLARER_SERVICE(IServiceExonerationDroitsInscription, "{F9D5F9ED-C29B-4A81-BA15-E3549B59CD1F}");

}  // namespace cy
