// The service interface IServiceRetardEleveAsync, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/interfaces/I_CallBackEmargement.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceRetardEleveAsync(M)                                                         \
  M(3, CreerAVECImpactEmargement, void, (ouvert, Cardinal, ATableauEleves), (val, Cardinal, ASemaine), \
    (const, TypePlace, APlace), (val, Cardinal, ANumeroMotif), (const, TypeModifiant, AModifiant),     \
    (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback),                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                          \
  M(4, SupprimerTableauAVECImpactEmargement, void, (ouvert, Cardinal, ATableauRetardEleve),            \
    (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback),                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))
CY_DECLARER_SERVICE(IServiceRetardEleveAsync, "{518605A3-0311-4243-9EF0-7B004AA1BC2F}");

}  // namespace cy
