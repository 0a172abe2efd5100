// The service interface IServiceAbsenceEleveAsync, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/interfaces/I_CallBackEmargement.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceAbsenceEleveAsync(M)                                                                 \
  M(3, AjouterPeriodeAVECImpactEmargement, void, (val, Cardinal, ANumeroEleve), (val, Cardinal, ASemaineDebut), \
    (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin), (const, TypePlace, APlaceFin),               \
    (val, Boolean, AReglee), (val, Cardinal, ANumeroMotif), (val, Cardinal, ANumeroMotifParent),                \
    (const, TypeModifiant, AModifiant), (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))               \
  M(4, AjouterPeriodeDeclarationAbsenceAVECImpactEmargement, void, (val, Cardinal, ANumeroEleve),               \
    (val, Cardinal, ASemaineDebut), (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin),              \
    (const, TypePlace, APlaceFin), (val, Cardinal, ANumeroMotifParent),                                         \
    (const, TypeChaineChiffree, AJustification), (const, TypeModifiant, AModifiant),                            \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                   \
  M(5, AjouterPeriodeDeclarationAbsenceTableauAVECImpactEmargement, void, (ouvert, Cardinal, ATableauEleves),   \
    (val, Cardinal, ASemaineDebut), (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin),              \
    (const, TypePlace, APlaceFin), (val, Cardinal, ANumeroMotifParent),                                         \
    (const, TypeChaineChiffree, AJustification), (const, TypeModifiant, AModifiant),                            \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                   \
  M(6, AjouterPeriodeTableauAVECImpactEmargement, void, (ouvert, Cardinal, ATableauEleves),                     \
    (val, Cardinal, ASemaineDebut), (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin),              \
    (const, TypePlace, APlaceFin), (val, Boolean, AReglee), (val, Cardinal, ANumeroMotif),                      \
    (const, TypeModifiant, AModifiant), (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))               \
  M(7, SupprimerPeriodeAVECImpactEmargement, void, (val, Cardinal, ANumeroEleve),                               \
    (val, Cardinal, ASemaineDebut), (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin),              \
    (const, TypePlace, APlaceFin), (const, TypeModifiant, AModifiant),                                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                   \
  M(8, SupprimerPeriodeTableauAVECImpactEmargement, void, (ouvert, Cardinal, ATableauEleves),                   \
    (val, Cardinal, ASemaineDebut), (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin),              \
    (const, TypePlace, APlaceFin), (const, TypeModifiant, AModifiant),                                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                   \
  M(9, RecupererEtatsParticipantsDesAbsences, void, (ouvert, Cardinal, ATableauAbsences),                       \
    (const, IPtr<ICallbackEmargement_RecupererEtatsParticipants>, ACallback),                                   \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                   \
  M(10, SupprimerAVECImpactEmargement, void, (val, Cardinal, ANumeroAbsenceEleve),                              \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                   \
  M(11, SupprimerTableauAVECImpactEmargement, void, (ouvert, Cardinal, ATableauAbsences),                       \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))
CY_DECLARER_SERVICE(IServiceAbsenceEleveAsync, "{0F0BE5F1-7413-41F4-97D5-719D55B11AA8}");

}  // namespace cy
