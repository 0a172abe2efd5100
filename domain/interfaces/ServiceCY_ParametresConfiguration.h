// The service interface IServiceParametresConfiguration, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/EnumerationsStages.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresConfiguration(M)                                                           \
  M(3, ModifierLienSelonElevesAutresClasses, void, (val, Boolean, ALiensSelonElevesAutresClasses))              \
  M(4, ModifierActivationModuleEtCursus, void, (val, Boolean, AModulesEtCursusActives))                         \
  M(5, ModifierActivationQCM, void, (val, Boolean, AQCMActifs))                                                 \
  M(6, ModifierSuiviModificationPageHTML, void, (val, Boolean, ASuiviModificationPageHTML))                     \
  M(7, ModifierActivationCFA, void, (val, Boolean, AActivationCFA))                                             \
  M(8, ModifierFichierRacineHTML, void, (const, String, AFichierRacineHTML))                                    \
  M(9, ModifierGestionParEleves, void, (val, Boolean, AGestionParEleves))                                       \
  M(10, ModifierGestionDesStages, void, (val, Boolean, AGestionDesStages))                                      \
  M(11, ModifierGestionDesAlternances, void, (val, Boolean, AGestionDesAlternances))                            \
  M(12, ModifierGestionDesParents, void, (val, Boolean, AGestionDesParents))                                    \
  M(13, ModifierGestionEffectif, void, (val, Boolean, AGestionEffectif))                                        \
  M(14, ModifierGestionEchelleNotation, void, (val, Boolean, AGestionEchelleNotation))                          \
  M(15, ModifierEchelleNotationEquivalenceNote, void, (val, Boolean, AEquivalenceNote))                         \
  M(16, ModifierEchelleNotationAvecFX, void, (val, Boolean, AAvecFX))                                           \
  M(17, ModifierEchelleNotationRattrapagePourcent, void, (val, Boolean, ARattrapagePourcent))                   \
  M(18, ModifierAbsenceOuverte, void, (val, Boolean, AAbsenceOuverte), (val, Boolean, AFusionnerAncienneAbs))   \
  M(19, ModifierConserverTrace, void, (val, Boolean, AConserverTrace))                                          \
  M(20, ModifierJoursConservationJournal, void, (val, Cardinal, ANbJoursConservations))                         \
  M(21, SupprimerLesJournauxInutiles, void)                                                                     \
  M(22, ModifierIndicatifSMSDefaut, void, (const, String, AOldIndicatifSMS), (const, String, ANewIndicatifSMS), \
    (val, Boolean, AMettreAJourNumerosExistants))                                                               \
  M(23, ModifierGenreLibelleGrille, void, (const, TypeGenreLibelleGrille, AGenreLibelleGrille))                 \
  M(24, ModifierTailleMaximalePieceJointe, void, (val, Integer, ATailleMaximalePieceJointe))                    \
  M(25, ModifierDeviseCoutHoraire, void, (val, TypeDevise, ADevise))                                            \
  M(26, ModifierGestionMailevaAffranchissementParDefaut, void, (val, Integer, AIdAffranchissement))             \
  M(27, ModifierCourrierToutArchiver, void, (val, Boolean, AToutArchiver))                                      \
  M(28, ModifierMessageAlerteSondageEtudiant, void, (const, String, AMessageAlerteSondageEtudiant))             \
  M(29, ModifierRetardDuree, void, (val, Integer, ARetardDuree))                                                \
  M(30, GetNouvelleReferenceCours, String)                                                                      \
  M(31, ModifierPrefixeReferenceCours, void, (const, String, APrefixe))                                         \
  M(32, ModifierDefinitionService, void, (val, TypeDefinitionService, ADefinitionService),                      \
    (val, Boolean, AGestionPublicOccasionnel), (val, Boolean, AAppliquerAuxServicesExistants))                  \
  M(33, ModifierDeduireAbsentsEtDispensesDeLEffectif, void, (val, Boolean, ADeduire))                           \
  M(34, ModifierDeduireStagiairesDeLEffectif, void, (val, Boolean, ADeduire))                                   \
  M(35, ModifierDeduireAlternantsDeLEffectif, void, (val, Boolean, ADeduire))                                   \
  M(36, ModifierFiltrageAccesLimiteCoursToutesRessources, void, (val, Boolean, ATtesRessources))                \
  M(37, ModifierURLAccesNet, void, (const, String, AValeur))                                                    \
  M(38, MettreAJourURLAccesNet, void, (val, Boolean, AForcerMaj))                                               \
  M(39, ModifierDeduireCalendrierPeriodesFormation, void, (const, TypeCalendrierPeriodesFormation, AValeur))    \
  M(40, ModifierNotifierDossierAlternance, void, (val, Boolean, AValeur))                                       \
  M(41, ModifierNotifierDossierStage, void, (val, Boolean, AValeur))                                            \
  M(42, ModifierAjouterDechargeAChargedeTravail, void, (val, Boolean, AValeur))                                 \
  M(43, ModifierIdentifianEtablissementEmargement, void, (const, String, AValeur))                              \
  M(44, ModifierGestionEmargement, void, (const, Boolean, AValeur))                                             \
  M(45, ModifierDelaiEmargement, void, (const, TDateTime, AValeur))
CY_DECLARER_SERVICE(IServiceParametresConfiguration, "{46F774AB-13AB-4AC8-BDFB-CC83F005BA1B}");

}  // namespace cy
