// Notifications of the user base to its clients: synchronisation needs, server
// states and login tokens.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"

namespace cy {

#define CY_SERVICE_INotifieurCSBesoinSynchroUTIBaseProduit(M) \
  M(3, SurBesoinSynchroUtilisateurs, void)                    \
  M(4, SurBesoinSynchroGroupeUtilisateurs, void)              \
  M(5, SurBesoinSynchroAffectationUtilisateur, void)          \
  M(6, SurBesoinSynchroFamille, void)                         \
  M(7, SurBesoinSynchroSousFamille, void)                     \
  M(8, SurBesoinSynchroRelationFamille, void)
CY_DECLARER_SERVICE(INotifieurCSBesoinSynchroUTIBaseProduit, "{669359C3-F0D9-49B0-AD1F-B0BCB71780FD}");

// Its first slot belongs to a withdrawn operation and stays occupied.
#define CY_SERVICE_INotifieurCSGestionJetonsUTI(M)                                                           \
  CY_SVC_RESERVEE(M, 3)                                                                                      \
  M(4, SurChangementEtatServeurDonnees, void, (constref, TGUID, AIdInterlocuteurLocal),                      \
    (constref, TGUID, AIdInterlocuteurDistant), (const, String, AGUIDServeurDonnees), (val, TypeEtatServeur, AEtat)) \
  M(5, SurChangementEtatServeurSecondaire, void, (constref, TGUID, AIdInterlocuteurLocal),                   \
    (constref, TGUID, AIdInterlocuteurDistant), (val, TypeEtatServeur, AEtat))
CY_DECLARER_SERVICE(INotifieurCSGestionJetonsUTI, "{E9B8E5C0-2D72-4757-BDA0-ACCD7334A235}");

#define CY_SERVICE_INotifieurCSModificationDonneesRAMUTI(M)                                                   \
  M(3, SurModificationEtatServeurDonnees, void, (val, Cardinal, ANumeroServeurDonnees), (val, TypeEtatServeur, AEtat), \
    (const, TBytes, AUtilisePar))                                                                             \
  M(4, SurModificationEtatServeurSecondaire, void, (val, Cardinal, ANumeroServeurSecondaire),                \
    (val, TypeEtatServeur, AEtat), (const, TBytes, AUtilisePar))
CY_DECLARER_SERVICE(INotifieurCSModificationDonneesRAMUTI, "{FCC3F918-EAC3-400E-BCF5-EBDC47F39E50}");

#define CY_SERVICE_INotifieurCSChangementEtatServeursUTI(M) M(3, SurChangementEtatServeursUTI, void)
CY_DECLARER_SERVICE(INotifieurCSChangementEtatServeursUTI, "{358FF820-E4A8-4A5F-ADDC-2ECE02745CD2}");

}  // namespace cy
