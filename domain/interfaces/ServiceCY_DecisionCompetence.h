// The service interface IServiceDecisionCompetence, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceDecisionCompetence(M)                                                        \
  M(3, Creer, void, (const, String, ALibelle), (out, Cardinal, ANumeroCree))                            \
  M(4, CreerArticlesInitiaux, void)                                                                     \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroDecisionCompetence), (const, String, ALibelle))    \
  M(6, ModifierAvecDate, void, (val, Cardinal, ANumeroDecisionCompetence), (const, Boolean, AAvecDate)) \
  M(7, Supprimer, void, (ouvert, Cardinal, AListeDecisionsCompetence))
CY_DECLARER_SERVICE(IServiceDecisionCompetence, "{ADE8410D-BA85-46FD-AC34-37A87B245486}");

}  // namespace cy
