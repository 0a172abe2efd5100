// The service interface IServiceJourFerie, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceJourFerie(M)                                                                   \
  M(3, Ajouter, void, (const, TDateTime, ADebut), (const, TDateTime, AFin), (out, Cardinal, ANumeroCree)) \
  M(4, Supprimer, void, (val, Cardinal, ANumeroJourFerie))                                                \
  M(5, SupprimerPeriode, void, (const, TDateTime, ADebut), (const, TDateTime, AFin))                      \
  M(6, SupprimerHorsDates, void, (const, TDateTime, ADebut), (const, TDateTime, AFin))
CY_DECLARER_SERVICE(IServiceJourFerie, "{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}");

}  // namespace cy
