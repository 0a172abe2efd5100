// The service interface IServiceEmargement, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/interfaces/I_CallBackEmargement.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceEmargement(M)                                                                       \
  M(3, CreerNouvelEtablissement, void, (const, String, ANouvelEtablissement),                                  \
    (const, IPtr<ICallbackEmargement_CreerNouvelEtablissement>, ACallback),                                    \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(4, ModifierEtablissement, void, (const, String, AIdEtablissement), (const, String, ANomEtablissement),     \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                        \
  M(5, RecupererEtablissements, void, (const, IPtr<ICallbackEmargement_RecupererEtablissements>, ACallback),   \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(6, CreerInstance, void, (val, Cardinal, ANumeroCours), (val, Cardinal, ASemaine),                          \
    (val, Integer, ADelaiSignatureEnJour), (const, String, AJustification),                                    \
    (val, Boolean, AOuvertureParSecretariat), (val, Boolean, AAvecNotification),                               \
    (const, IPtr<ICallbackEmargement_CreerInstance>, ACallback),                                               \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(7, RecupererInstancesEntreDeuxDates, void, (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin),       \
    (const, IPtr<ICallbackEmargement_RecupererInstances>, ACallback),                                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(8, RecupererInstancesDEleve, void, (val, Cardinal, ANumeroEleve), (val, TDateTime, ADateDebut),            \
    (val, TDateTime, ADateFin), (val, Boolean, AAvecFluxSignatureParticipant),                                 \
    (val, Boolean, AAvecFluxSignatureIntervenant), (val, Boolean, AAvecPisteAudit),                            \
    (const, IPtr<ICallbackEmargement_RecupererInstancesDeParticipant>, ACallback),                             \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(9, RecupererInstancesDeProfesseur, void, (val, Cardinal, ANumeroProfesseur), (val, TDateTime, ADateDebut), \
    (val, TDateTime, ADateFin), (val, Boolean, AAvecFluxSignatureIntervenant),                                 \
    (const, IPtr<ICallbackEmargement_RecupererInstancesDIntervenant>, ACallback),                              \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(10, RecupererEmargementInstances, void, (const, String, AIdInstance),                                      \
    (val, Boolean, AAvecFluxSignatureIntervenant), (val, Boolean, AAvecFluxSignatureParticipant),              \
    (val, Boolean, AAvecPisteAudit), (const, IPtr<ICallbackEmargement_RecupererEmargements>, ACallback),       \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(11, SupprimerInstances, void, (const, String, AIdInstance), (const, String, AJustification),               \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                        \
  M(12, RecupererListeEleves, void, (const, IPtr<ICallbackEmargement_RecupererParticipants>, ACallback),       \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(13, RecupererListeProfesseur, void, (const, IPtr<ICallbackEmargement_RecupererIntervenants>, ACallback),   \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(14, CreerSignatureProfesseur, void, (const, String, AIdInstance), (val, Cardinal, ANumeroProfesseur),      \
    (const, String, AHash), (const, TBytes, AFluxSignature),                                                   \
    (const, IPtr<ICallbackEmargement_EmargerIntervenant>, ACallback),                                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(15, InvaliderSignaturesProfesseur, void, (const, String, AIdInstance), (val, Cardinal, ANumeroProfesseur), \
    (const, String, AJustification), (val, Boolean, AAvecNotification),                                        \
    (const, IPtr<ICallbackEmargement_InvaliderSignatureIntervenant>, ACallback),                               \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(16, ChangerPresenceEleveCreerAbsencePourInstance, void, (const, String, AIdInstance),                      \
    (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (val, Cardinal, ANumeroEleve),                   \
    (const, String, AJustification), (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback), \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(17, ChangerPresenceEleveSupprimerAbsencePourInstance, void, (const, String, AIdInstance),                  \
    (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (val, Cardinal, ANumeroEleve),                   \
    (val, TDateTime, ADateHeureFinSignature), (const, String, AJustification),                                 \
    (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback),                                  \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(18, ChangerPresenceEleveCreerDispensePourInstance, void, (const, String, AIdInstance),                     \
    (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (const, String, ANomMatiere),                    \
    (val, Cardinal, ANumeroEleve), (const, String, AJustification),                                            \
    (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback),                                  \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(19, ChangerPresenceEleveSupprimerDispensePourInstance, void, (const, String, AIdInstance),                 \
    (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (const, String, ANomMatiere),                    \
    (val, Cardinal, ANumeroEleve), (const, String, AJustification),                                            \
    (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback),                                  \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(20, ChangerPresenceEleveCreerRetardPourInstance, void, (const, String, AIdInstance),                       \
    (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (val, Cardinal, ANumeroEleve),                   \
    (const, String, AJustification), (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback), \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(21, ChangerPresenceEleveSupprimerRetardPourInstance, void, (const, String, AIdInstance),                   \
    (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (val, Cardinal, ANumeroEleve),                   \
    (const, String, AJustification), (const, IPtr<ICallbackEmargement_ChangerPresenceParticipant>, ACallback), \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(22, CreerSignatureEleve, void, (const, String, AIdInstance), (val, Cardinal, ANumeroEleve),                \
    (const, String, AHash), (const, TBytes, AFluxSignature),                                                   \
    (const, IPtr<ICallbackEmargement_EmargerParticipant>, ACallback),                                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(23, ChangerVerificationInstance, void, (const, String, AIdInstance), (val, Boolean, AStatutVerification),  \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                        \
  M(24, InvaliderSignatureEleve, void, (const, String, AIdInstance), (ouvert, Cardinal, ATableauNumeroEleve),  \
    (val, Integer, ANombreDeJourProlongement), (const, String, AJustification),                                \
    (val, Boolean, AAvecNotification),                                                                         \
    (const, IPtr<ICallbackEmargement_InvaliderSignatureParticipant>, ACallback),                               \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(25, RecupererHistoriqueEleve, void, (const, String, AIdInstance), (const, String, AIdEleve),               \
    (const, IPtr<ICallbackEmargement_RecupererHistoriqueParticipant>, ACallback),                              \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(26, ProlongerEleve, void, (const, String, AIdInstance), (ouvert, Cardinal, ATableauNumeroEleve),           \
    (val, Integer, ANombreDeJourProlongement), (const, String, AJustification),                                \
    (val, Boolean, AAvecNotification),                                                                         \
    (const, IPtr<ICallbackEmargement_ProlongerSignatureParticipant>, ACallback),                               \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(27, ScannerQRCodeEleve, void, (const, String, AIdInstance), (val, Cardinal, ANumeroEleve),                 \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                        \
  M(28, RecupererPisteAudit, void, (const, String, AIdPisteAudit),                                             \
    (const, IPtr<ICallbackEmargement_RecupererPisteAudit>, ACallback),                                         \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(29, ReinitialiserLesIdentifiantsAPartirDuCoffre, void,                                                     \
    (const, IPtr<ICallbackEmargement_ReinitialiserLesIdentifiantsAPartirDuCoffre>, ACallback),                 \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(30, GetIdInstanceDeSeance, void, (val, Cardinal, ANumeroCours), (val, Cardinal, ASemaine),                 \
    (const, IPtr<ICallbackEmargement_GetIdInstanceDeSeance>, ACallback),                                       \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))                                                  \
  M(31, DeclarerAbsenceAPartirScanDepasse, void, (const, IPtr<ICallbackStatutOperation>, ACallback))           \
  M(32, RecupererEtatsParticipantsEntreDeuxDates, void, (ouvert, Cardinal, ATableauEleves),                    \
    (val, Cardinal, ASemaineDebut), (const, TypePlace, APlaceDebut), (val, Cardinal, ASemaineFin),             \
    (const, TypePlace, APlaceFin), (const, IPtr<ICallbackEmargement_RecupererEtatsParticipants>, ACallback),   \
    (const, IPtr<ICallbackStatutOperation>, ACallbackStatut))
CY_DECLARER_SERVICE(IServiceEmargement, "{482DCE8A-EA67-4C3F-BF58-053C06CAB198}");

}  // namespace cy
