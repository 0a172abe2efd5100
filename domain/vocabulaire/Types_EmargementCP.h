// The vocabulary of the digital sign-in of sessions with the outside
// attendance-signing service: its states and events (exchanged as text in
// the name form, value name without prefix), the records that describe a
// session, a teacher and a student to it, and the texts of the refusals.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "foundation/base/Domaine.h"
#include "foundation/base/ResourceString.h"

#define CY_ENUMERATIONS_EMARGEMENT(E, N, X, S) \
  E(Types_EmargementCP, TypeStatutPresence, "sp_", sp_Absent, sp_Dispense, sp_EnRetard, sp_Inconnue, sp_Present) \
  E(Types_EmargementCP, TypeDroitSignature, "ds_", ds_DoitFlasher, ds_DoitSigner, ds_NeSignePas, ds_PeutSigner) \
  E(Types_EmargementCP, TypeEtatInstance, "ei_", ei_AucunProf, ei_Complet, ei_HorsDelai, ei_OuvertParProf, \
    ei_OuvertParSecretariat, ei_Prolonge, ei_Verifiee) \
  E(Types_EmargementCP, TypeEtatParticipant, "ep_", ep_Absent, ep_DispencePresenceNonObligatoire, ep_EnAttente, \
    ep_EnAttenteDeScan, ep_HorsDelai, ep_Invalide, ep_NonEmargeur, ep_Prolonge, ep_ScanDepasse, ep_Signe, \
    ep_Present, ep_EnRetard) \
  E(Types_EmargementCP, TypeEtatIntervenant, "ein_", ein_EnAttente, ein_Invalide, ein_NeDoitPlusSigner, \
    ein_NonSignataire, ein_Signe) \
  E(Types_EmargementCP, TypeStatutChangerPresenceParticipant, "scpp_", scpp_Absence, \
    scpp_DispensePresenceNonObligatoire, scpp_NonRetard, scpp_Presence, scpp_Retard, \
    scpp_SupprDispensePresenceNonObligatoire) \
  E(Types_EmargementCP, TypeEvenement, "evt_", evt_CreationInstance, evt_DeclareAbsent, evt_DeclareDispense, \
    evt_DeclareEnRetard, evt_DeclarePresent, evt_DeverificationInstance, evt_Invalide, \
    evt_ModificiationInstance, evt_Prolonge, evt_ScanAutorise, evt_ScanQrCode, evt_Signe, \
    evt_SuppressionDispense, evt_SuppressionInstance, evt_SuppressionRetard, evt_VerificationInstance) \

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_EMARGEMENT)

#define CY_CHAMPS_TypeIdentifiantSeanceEMARG(C) \
  C(Cardinal, NumeroCours) C(TypeNumeroCycle, Semaine)
CY_DECLARER_RECORD(TypeIdentifiantSeanceEMARG);

#define CY_CHAMPS_TypeSeanceEMARG(C) \
  C(TDateTime, DateHeureDebutSeance) C(TDateTime, DateHeureFinSeance) C(TDateTime, DateLimiteScan) \
  C(TDateTime, DateLimiteEmargement) C(String, IdentifiantCours)
CY_DECLARER_RECORD(TypeSeanceEMARG);

#define CY_CHAMPS_TypeProfesseurEMARG(C) \
  C(String, IdProfesseurProduit) C(TypeDroitSignature, DroitSignature) C(String, Civilite) \
  C(String, NomProfesseur) C(String, PrenomProfesseur) C(TypeStatutPresence, StatutInitial) \
  C(String, MetaData1) C(String, MetaData2) C(String, MetaData3) C(String, IdEmargement)
CY_DECLARER_RECORD(TypeProfesseurEMARG);

#define CY_CHAMPS_TypeEleveEMARG(C) \
  C(String, IdEleveProduit) C(String, NomEleve) C(String, PrenomEleve) C(TDateTime, DateNaissance) \
  C(Boolean, Emargeur) C(TypeDroitSignature, DroitSignature) C(String, Civilite) C(String, MetaData1) \
  C(String, MetaData2) C(String, MetaData3) C(TDateTime, DateHeureFinEmargement) \
  C(TypeStatutPresence, StatutInitial) C(String, IdEmargement)
CY_DECLARER_RECORD(TypeEleveEMARG);

CY_RESOURCESTRING(Types_EmargementCP, SCodeEtablissementEmargementAbsent,
                  u"Le code établissement pour l'émargement numérique n'est pas renseigné.");
CY_RESOURCESTRING(Types_EmargementCP, SEmargementNonActif, u"L'émargement numérique n'est pas actif.");
CY_RESOURCESTRING(Types_EmargementCP, SEmargementModeUsageExclusif,
                  u"L'émargement numérique n'est pas disponible en mode usage exclusif");
CY_RESOURCESTRING(Types_EmargementCP, SEmargementElementAbsent, u"Erreur Interne : %s Absent");

}  // namespace cy
