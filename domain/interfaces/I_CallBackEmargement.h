// The answers of the exchanges with the outside attendance-signing service,
// one record per exchange (field names as the service's messages give them),
// and the callbacks through which the exchange code hands each answer over.
// The callbacks are method references: called directly, never registered nor
// looked up by GUID, so they carry the null GUID.
#pragma once

#include "domain/vocabulaire/Types_EmargementCP.h"
#include "foundation/base/Guid.h"
#include "foundation/base/Interfaces.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

#define CY_ENUMERATIONS_CALLBACK_EMARGEMENT(E, N, X, S) \
  E(I_CallBackEmargement, TypeResultatRapprochementIdentite, "rri_", rri_TrouveEtInitialise, \
    rri_NonTrouveDansBaseCY, rri_trouveMiseAjourImpossible) \

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_CALLBACK_EMARGEMENT)

#define CY_CHAMPS_TypeRetour_CallbackEtablissements_CreerNouvelEtablissement(C) \
  C(String, id) C(String, nom)
CY_DECLARER_RECORD(TypeRetour_CallbackEtablissements_CreerNouvelEtablissement);

#define CY_CHAMPS_TypeRetour_CallbackEtablissements_RecupererEtablissementsUnitaire(C) \
  C(String, id) C(String, nom)
CY_DECLARER_RECORD(TypeRetour_CallbackEtablissements_RecupererEtablissementsUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackEtablissements_RecupererEtablissements(C) \
  C(TArray<TypeRetour_CallbackEtablissements_RecupererEtablissementsUnitaire>, listeEtablissement)
CY_DECLARER_RECORD(TypeRetour_CallbackEtablissements_RecupererEtablissements);

#define CY_CHAMPS_TypeRetour_CallbackInstances_CreerInstance(C) \
  C(String, id)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_CreerInstance);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererInstancesIntervenantUnitaire(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererInstancesIntervenantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererInstancesUnitaire(C) \
  C(String, id) C(String, nom) C(TDateTime, debut) C(TDateTime, fin) C(String, duree) \
  C(TypeEtatInstance, etat) C(Boolean, avecSignatureIntervenant) \
  C(TArray<TypeRetour_CallbackInstances_RecupererInstancesIntervenantUnitaire>, listeintervenant)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererInstancesUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererInstances(C) \
  C(TArray<TypeRetour_CallbackInstances_RecupererInstancesUnitaire>, listeInstances)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererInstances);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererEmargementInstance(C) \
  C(String, id) C(TDateTime, debut) C(TDateTime, fin) C(String, duree) C(TDateTime, finEmargement) \
  C(String, nom)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererEmargementInstance);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererEmargementParticipantUnitaire(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(String, datenaissance) \
  C(TBytes, paraphe) C(String, contenttype) C(TDateTime, finEmargement) C(String, justification) \
  C(String, modifiant) C(TDateTime, dateEtat) C(TypeEtatParticipant, etat) C(Boolean, enRetard)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererEmargementParticipantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererEmargementIntervenantUnitaire(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(TBytes, paraphe) C(String, contenttype) \
  C(String, justification) C(String, modifiant) C(TDateTime, dateEtat) C(TypeEtatIntervenant, etat)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererEmargementIntervenantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererEmargementPiste(C) \
  C(String, pisteAuditId) C(TDateTime, dateGeneration)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererEmargementPiste);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererEmargements(C) \
  C(TypeRetour_CallbackInstances_RecupererEmargementInstance, instance) \
  C(TArray<TypeRetour_CallbackInstances_RecupererEmargementParticipantUnitaire>, listeEmargementsParticipant) \
  C(TArray<TypeRetour_CallbackInstances_RecupererEmargementIntervenantUnitaire>, listeEmargementsIntervenant) \
  C(TypeRetour_CallbackInstances_RecupererEmargementPiste, pisteAudit)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererEmargements);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_ChangerPresenceParticipant(C) \
  C(TArray<Cardinal>, IdentEnEchec) C(TArray<Cardinal>, IdentCrees)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_ChangerPresenceParticipant);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_EmargerParticipant(C) \
  C(TDateTime, dateEmargement)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_EmargerParticipant);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_CreerNouveauIntervenant(C) \
  C(TGUID, Guid) C(String, IdintervenantProduit) C(String, id)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_CreerNouveauIntervenant);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_EmargerIntervenant(C) \
  C(TDateTime, dateEmargement)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_EmargerIntervenant);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererIntervenantUnitaire(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(String, metadata1) C(String, metadata2) \
  C(String, metadata3)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererIntervenantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererIntervenants(C) \
  C(TArray<TypeRetour_CallbackIntervenants_RecupererIntervenantUnitaire>, listeIntervenant)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererIntervenants);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantInstance(C) \
  C(String, id) C(TDateTime, debut) C(TDateTime, fin) C(String, duree) C(TDateTime, finEmargement) \
  C(String, nom)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantInstance);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantEmargementIntervenant(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(TBytes, paraphe) C(String, contenttype) \
  C(String, justification) C(String, modifiant) C(TDateTime, dateEtat) C(TypeEtatIntervenant, etat)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantEmargementIntervenant);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantUnitaire(C) \
  C(TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantInstance, instance) \
  C(TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantEmargementIntervenant, emargementintervenant)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenant(C) \
  C(TArray<TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenantUnitaire>, listeInstances)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenant);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_InvaliderSignatureIntervenant(C) \
  C(TGUID, Guid)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_InvaliderSignatureIntervenant);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_CreerNouveauParticipant(C) \
  C(TGUID, Guid) C(String, IdParticipantProduit) C(String, id)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_CreerNouveauParticipant);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererParticipantUnitaire(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(String, dateNaissance) \
  C(String, metadata1) C(String, metadata2) C(String, metadata3)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererParticipantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererParticipants(C) \
  C(TArray<TypeRetour_CallbackParticipants_RecupererParticipantUnitaire>, listeParticipants)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererParticipants);

#define CY_CHAMPS_TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantInstance(C) \
  C(String, id) C(TDateTime, debut) C(TDateTime, fin) C(String, duree) C(TDateTime, finEmargement) \
  C(String, nom)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantInstance);

#define CY_CHAMPS_TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantintervenant(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(TBytes, paraphe) C(String, contenttype)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantintervenant);

#define CY_CHAMPS_TypeRetour_CallbackIntervenants_RecupererInstancesDeParticipantEmargement(C) \
  C(Cardinal, ident) C(String, id) C(String, nom) C(String, prenom) C(String, datenaissance) \
  C(TBytes, paraphe) C(String, contenttype) C(TDateTime, finEmargement) C(String, justification) \
  C(String, modifiant) C(TDateTime, dateEtat) C(TypeEtatParticipant, etat) C(Boolean, enRetard)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenants_RecupererInstancesDeParticipantEmargement);

#define CY_CHAMPS_TypeRetour_CallbackInstances_RecupererInstancesDeParticipantPiste(C) \
  C(String, pisteAuditId) C(TDateTime, dateGeneration)
CY_DECLARER_RECORD(TypeRetour_CallbackInstances_RecupererInstancesDeParticipantPiste);

#define CY_CHAMPS_TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantUnitaire(C) \
  C(TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantInstance, instance) \
  C(TArray<TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantintervenant>, listeintervenant) \
  C(TypeRetour_CallbackIntervenants_RecupererInstancesDeParticipantEmargement, emargementparticipant) \
  C(TypeRetour_CallbackInstances_RecupererInstancesDeParticipantPiste, pisteAudit)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererInstancesDeParticipants(C) \
  C(TGUID, Guid) \
  C(TArray<TypeRetour_CallbackParticipant_RecupererInstancesDeParticipantUnitaire>, listeInstances)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererInstancesDeParticipants);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererEtatsParticipantsUnitaire(C) \
  C(Cardinal, ident) C(TArray<Integer>, etat)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererEtatsParticipantsUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererEtatsParticipants(C) \
  C(TArray<TypeRetour_CallbackParticipants_RecupererEtatsParticipantsUnitaire>, listeparticipant)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererEtatsParticipants);

#define CY_CHAMPS_TypeRetour_CallbackParticipant_RecupererHistoriqueParticipantUnitaire(C) \
  C(TypeEvenement, evenement) C(TDateTime, date) C(String, justification) C(String, modifiant)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipant_RecupererHistoriqueParticipantUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererHistoriqueParticipant(C) \
  C(TArray<TypeRetour_CallbackParticipant_RecupererHistoriqueParticipantUnitaire>, listeevenements)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererHistoriqueParticipant);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_ProlongerSignatureParticipant(C) \
  C(TGUID, Guid)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_ProlongerSignatureParticipant);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_InvaliderSignatureParticipant(C) \
  C(TGUID, Guid)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_InvaliderSignatureParticipant);

#define CY_CHAMPS_TypeRetour_CallbackParticipant_RecupererInstanceScanDepasseUnitaire(C) \
  C(String, id) C(TDateTime, debut) C(TDateTime, fin) C(TArray<String>, participantIds) \
  C(TArray<String>, intervenantIds)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipant_RecupererInstanceScanDepasseUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_RecupererInstanceScanDepasse(C) \
  C(TArray<TypeRetour_CallbackParticipant_RecupererInstanceScanDepasseUnitaire>, listeinstances)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_RecupererInstanceScanDepasse);

#define CY_CHAMPS_TypeRetour_CallbackParticipants_MiseAjourIdParticipantAPartirDuCoffreUnitaire(C) \
  C(TypeRetour_CallbackParticipants_RecupererParticipantUnitaire, Participant) \
  C(TypeResultatRapprochementIdentite, Resultat)
CY_DECLARER_RECORD(TypeRetour_CallbackParticipants_MiseAjourIdParticipantAPartirDuCoffreUnitaire);

#define CY_CHAMPS_TypeRetour_CallbackIntervenant_MiseAjourIdIntervenantAPartirDuCoffreUnitaire(C) \
  C(TypeRetour_CallbackIntervenants_RecupererIntervenantUnitaire, Intervenant) \
  C(TypeResultatRapprochementIdentite, Resultat)
CY_DECLARER_RECORD(TypeRetour_CallbackIntervenant_MiseAjourIdIntervenantAPartirDuCoffreUnitaire);

#define CY_CHAMPS_TypeRetour_Callback_ReinitialiserLesIdentifiantsAPartirDuCoffre(C) \
  C(TArray<TypeRetour_CallbackParticipants_MiseAjourIdParticipantAPartirDuCoffreUnitaire>, listeeleves) \
  C(TArray<TypeRetour_CallbackIntervenant_MiseAjourIdIntervenantAPartirDuCoffreUnitaire>, listeprofesseur)
CY_DECLARER_RECORD(TypeRetour_Callback_ReinitialiserLesIdentifiantsAPartirDuCoffre);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_EvenementInstance(C) \
  C(String, id) C(String, nom) C(TDateTime, debut) C(TDateTime, fin) C(String, duree) C(String, statut) \
  C(String, modifiant) C(String, justification) C(TDateTime, dateoperation) C(TypeEvenement, evenement)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_EvenementInstance);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_EvenementParticipant(C) \
  C(String, id) C(String, nom) C(String, prenom) C(String, dateNaissance) C(Boolean, emargeur) \
  C(TypeStatutPresence, statutPresence) C(TypeDroitSignature, droitSignature) C(String, modifiant) \
  C(String, justification) C(TDateTime, dateoperation) C(TypeEvenement, evenement)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_EvenementParticipant);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_Evenementintervenant(C) \
  C(String, id) C(String, nom) C(String, prenom) C(TypeDroitSignature, droitSignature) C(String, modifiant) \
  C(TDateTime, dateoperation) C(TypeEvenement, evenement)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_Evenementintervenant);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_EvenementintervenantTab(C) \
  C(TArray<TypeRetour_CallbackPisteAudit_Evenementintervenant>, listeIntervenant)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_EvenementintervenantTab);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_EvenementParticipantTab(C) \
  C(TArray<TypeRetour_CallbackPisteAudit_EvenementParticipant>, listeParticipant)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_EvenementParticipantTab);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_EvenementEmargement(C) \
  C(TArray<TypeRetour_CallbackPisteAudit_EvenementInstance>, EvenementInstance) \
  C(TArray<TypeRetour_CallbackPisteAudit_EvenementParticipantTab>, EvenementParticipant) \
  C(TArray<TypeRetour_CallbackPisteAudit_EvenementintervenantTab>, EvenementIntervenants)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_EvenementEmargement);

#define CY_CHAMPS_TypeRetour_CallbackPisteAudit_RecupererPisteAudit(C) \
  C(String, PisteAuditId) C(TDateTime, DateGeneration) C(String, TypePisteAudit) \
  C(TArray<TypeRetour_CallbackPisteAudit_EvenementEmargement>, EvenementEmargement)
CY_DECLARER_RECORD(TypeRetour_CallbackPisteAudit_RecupererPisteAudit);

#define CY_CHAMPS_TypeRetour_CallbackEmargement_GetIdInstanceDeSeance(C) \
  C(String, id)
CY_DECLARER_RECORD(TypeRetour_CallbackEmargement_GetIdInstanceDeSeance);

#define CY_SERVICE_ICallbackEmargement_ChangerPresenceParticipant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackParticipants_ChangerPresenceParticipant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_ChangerPresenceParticipant);
#define CY_SERVICE_ICallbackEmargement_CreerInstance(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackInstances_CreerInstance, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_CreerInstance);
#define CY_SERVICE_ICallbackEmargement_CreerNouveauIntervenant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackIntervenants_CreerNouveauIntervenant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_CreerNouveauIntervenant);
#define CY_SERVICE_ICallbackEmargement_CreerNouveauParticipant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackParticipants_CreerNouveauParticipant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_CreerNouveauParticipant);
#define CY_SERVICE_ICallbackEmargement_CreerNouvelEtablissement(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackEtablissements_CreerNouvelEtablissement, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_CreerNouvelEtablissement);
#define CY_SERVICE_ICallbackEmargement_EmargerIntervenant(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackIntervenants_EmargerIntervenant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_EmargerIntervenant);
#define CY_SERVICE_ICallbackEmargement_EmargerParticipant(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackParticipants_EmargerParticipant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_EmargerParticipant);
#define CY_SERVICE_ICallbackEmargement_GetIdInstanceDeSeance(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackEmargement_GetIdInstanceDeSeance, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_GetIdInstanceDeSeance);
#define CY_SERVICE_ICallbackEmargement_InvaliderSignatureIntervenant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackParticipants_InvaliderSignatureIntervenant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_InvaliderSignatureIntervenant);
#define CY_SERVICE_ICallbackEmargement_InvaliderSignatureParticipant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackParticipants_InvaliderSignatureParticipant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_InvaliderSignatureParticipant);
#define CY_SERVICE_ICallbackEmargement_ProlongerSignatureParticipant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackParticipants_ProlongerSignatureParticipant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_ProlongerSignatureParticipant);
#define CY_SERVICE_ICallbackEmargement_RecupererEmargements(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackInstances_RecupererEmargements, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererEmargements);
#define CY_SERVICE_ICallbackEmargement_RecupererEtablissements(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackEtablissements_RecupererEtablissements, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererEtablissements);
#define CY_SERVICE_ICallbackEmargement_RecupererEtatsParticipants(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackParticipants_RecupererEtatsParticipants, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererEtatsParticipants);
#define CY_SERVICE_ICallbackEmargement_RecupererHistoriqueParticipant(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackParticipants_RecupererHistoriqueParticipant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererHistoriqueParticipant);
#define CY_SERVICE_ICallbackEmargement_RecupererInstances(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackInstances_RecupererInstances, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererInstances);
#define CY_SERVICE_ICallbackEmargement_RecupererInstanceScanDepasse(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackParticipants_RecupererInstanceScanDepasse, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererInstanceScanDepasse);
#define CY_SERVICE_ICallbackEmargement_RecupererInstancesDeParticipant(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackParticipants_RecupererInstancesDeParticipants, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererInstancesDeParticipant);
#define CY_SERVICE_ICallbackEmargement_RecupererInstancesDIntervenant(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackIntervenants_RecupererInstancesDIntervenant, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererInstancesDIntervenant);
#define CY_SERVICE_ICallbackEmargement_RecupererIntervenants(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackIntervenants_RecupererIntervenants, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererIntervenants);
#define CY_SERVICE_ICallbackEmargement_RecupererParticipants(M) \
  M(3, Invoke, void, (const, TypeRetour_CallbackParticipants_RecupererParticipants, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererParticipants);
#define CY_SERVICE_ICallbackEmargement_RecupererPisteAudit(M) \
  M(3, Invoke, void, (constref, TypeRetour_CallbackPisteAudit_RecupererPisteAudit, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_RecupererPisteAudit);
#define CY_SERVICE_ICallbackEmargement_ReinitialiserLesIdentifiantsAPartirDuCoffre(M) \
  M(3, Invoke, void, (constref, TypeRetour_Callback_ReinitialiserLesIdentifiantsAPartirDuCoffre, ARetour))
CY_DECLARER_REFERENCE_METHODE(ICallbackEmargement_ReinitialiserLesIdentifiantsAPartirDuCoffre);

}  // namespace cy
