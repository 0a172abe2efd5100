// The service interfaces of the product and of the maker's shared products:
// identity, parent and operations of each description against the
// catalogue, parents' operations first in the derived interfaces, and
// loopback calls through proxy and dispatch for the parameter shapes they
// bring (out numbers, open arrays of numbers and of Booleans, out arrays,
// var Booleans with a result object, the local enumeration, versions).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <type_traits>

#include "domain/interfaces/ServiceCP_Archivage.h"
#include "domain/interfaces/ServiceCP_FichierExempleInstallation.h"
#include "domain/interfaces/ServiceCP_FichierExterne.h"
#include "domain/interfaces/ServiceCP_FichierExterneServeur.h"
#include "domain/interfaces/ServiceCP_FichierParametreUtilisateur.h"
#include "domain/interfaces/ServiceCP_FondEcran.h"
#include "domain/interfaces/ServiceCP_FormatImportExport.h"
#include "domain/interfaces/ServiceCP_IdentifiantICal.h"
#include "domain/interfaces/ServiceCP_JetonOAuth2.h"
#include "domain/interfaces/ServiceCP_Logo.h"
#include "domain/interfaces/ServiceCP_MailType.h"
#include "domain/interfaces/ServiceCP_RapportDImport.h"
#include "domain/interfaces/ServiceCP_RelationArchivageDocumentFichier.h"
#include "domain/interfaces/ServiceCP_RelationUtilisateurClientRestOAuth2.h"
#include "domain/interfaces/ServiceCP_Sauvegarde.h"
#include "domain/interfaces/ServiceCP_ScenarioTest.h"
#include "domain/interfaces/ServiceCP_SeanceSignatureElectroniqueAsync.h"
#include "domain/interfaces/ServiceCP_SignalementNetBaseDistante.h"
#include "domain/interfaces/ServiceCP_Signature.h"
#include "domain/interfaces/ServiceCP_SignatureEMail.h"
#include "domain/interfaces/ServiceCP_SourceIdentifiant.h"
#include "domain/interfaces/ServiceCP_SourceImportAuto.h"
#include "domain/interfaces/ServiceCY_Academie.h"
#include "domain/interfaces/ServiceCY_AdministreUtilisateur.h"
#include "domain/interfaces/ServiceCY_CompteExpediteur.h"
#include "domain/interfaces/ServiceCY_CursusParallele.h"
#include "domain/interfaces/ServiceCY_DecisionCompetence.h"
#include "domain/interfaces/ServiceCY_DerniereAnneeClasseSuivie.h"
#include "domain/interfaces/ServiceCY_DiplomeNiveau.h"
#include "domain/interfaces/ServiceCY_DiplomeTitre.h"
#include "domain/interfaces/ServiceCY_EcoleDoctorale.h"
#include "domain/interfaces/ServiceCY_EmargementImpression.h"
#include "domain/interfaces/ServiceCY_EmployeurParticulier.h"
#include "domain/interfaces/ServiceCY_EtatDeValidationCVEC.h"
#include "domain/interfaces/ServiceCY_ExonerationDroitsInscription.h"
#include "domain/interfaces/ServiceCY_FormatImpression.h"
#include "domain/interfaces/ServiceCY_IdentifiantICal.h"
#include "domain/interfaces/ServiceCY_IdentifiantICalSync.h"
#include "domain/interfaces/ServiceCY_InformationBase.h"
#include "domain/interfaces/ServiceCY_JourFerie.h"
#include "domain/interfaces/ServiceCY_LibelleSequence.h"
#include "domain/interfaces/ServiceCY_Logo.h"
#include "domain/interfaces/ServiceCY_ModeContractuelApprentissage.h"
#include "domain/interfaces/ServiceCY_ModificationTraduction.h"
#include "domain/interfaces/ServiceCY_ParametresConfiguration.h"
#include "domain/interfaces/ServiceCY_ParametresPropriete.h"
#include "domain/interfaces/ServiceCY_PartitionHistorique.h"
#include "domain/interfaces/ServiceCY_PublicationSurInternet.h"
#include "domain/interfaces/ServiceCY_SignatureEMail.h"
#include "domain/interfaces/ServiceCY_SituationAvantContrat.h"
#include "domain/interfaces/ServiceCY_SourceIdentifiant.h"
#include "domain/interfaces/ServiceCY_LangueOptionnelle.h"
#include "domain/interfaces/ServiceCY_Tests.h"
#include "domain/interfaces/ServiceCY_TokenAuthentificationAsync.h"
#include "domain/interfaces/ServiceCY_TypeContrat.h"
#include "domain/interfaces/ServiceCY_TypeDerogation.h"
#include "domain/interfaces/ServiceCY_TypeEmployeur.h"
#include "domain/interfaces/ServiceCY_TypologiePeriode.h"
#include "domain/interfaces/ServiceCY_ValidationECTS.h"
#include "OutilsServicesTest.h"
#include "domain/vocabulaire/EnumerationsPublication.h"
#include "foundation/runtime/CallbackAvecAttente.h"

namespace cy::test_ServicesProduit {

using namespace test_OutilsServices;

// Written from the catalogue: interface, GUID, parent, number of operations
// (the parent's included), first and last, then every operation in slot order.
const CasService kProduit[] = {
    CY_CAS_SERVICE(IServiceAcademie, "{A90DBD6A-6493-4631-BD8B-75F1D5D98157}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(ANom,ACode,>ANumeroCree) "
                   u"CreerArticlesExemples() "
                   u"ModifierNom(ANumeroAcademie,ANom) "
                   u"ModifierCode(ANumeroAcademie,ACode) "
                   u"Supprimer(AListeAcademies)"),
    CY_CAS_SERVICE(IServiceAdministreUtilisateur, "{D63E0EBC-3B26-4041-AE0C-B083254C80B9}", IInvokable, 6, "SynchroniserGeneral", "SynchroniserRelationsFamilles",
                   u"SynchroniserGeneral() "
                   u"SynchroniserCopieGroupeUtilisateur() "
                   u"SynchroniserCopieUtilisateur() "
                   u"SynchroniserFamilles() "
                   u"SynchroniserSousFamilles() "
                   u"SynchroniserRelationsFamilles()"),
    CY_CAS_SERVICE(IServiceCompteExpediteur, "{913656A9-06F0-4C2A-BA41-C9BC75EA4917}", IInvokable, 1, "ModifierNom", "ModifierNom",
                   u"ModifierNom(ANumeroCompteExpediteur,ANomExpediteur)"),
    CY_CAS_SERVICE(IServiceCursusParallele, "{B3BD0B35-36F6-4F47-B1A3-7E1CF81A2FE8}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(ALibelle,ACode,>ANumeroCree) "
                   u"CreerArticlesExemples() "
                   u"ModifierLibelle(ANumeroCursusParallele,ALibelle) "
                   u"ModifierCode(ANumeroCursusParallele,ACode) "
                   u"Supprimer(AListeCursusParalleles)"),
    CY_CAS_SERVICE(IServiceDecisionCompetence, "{ADE8410D-BA85-46FD-AC34-37A87B245486}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(ALibelle,>ANumeroCree) "
                   u"CreerArticlesInitiaux() "
                   u"ModifierLibelle(ANumeroDecisionCompetence,ALibelle) "
                   u"ModifierAvecDate(ANumeroDecisionCompetence,AAvecDate) "
                   u"Supprimer(AListeDecisionsCompetence)"),
    CY_CAS_SERVICE(IServiceDerniereAnneeClasseSuivie, "{60489741-1CB8-4DD8-87A0-4EA236316BF3}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceDiplomeNiveau, "{C256BE77-8504-4DE9-B521-4BE3F630A075}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceDiplomeTitre, "{187E2663-C38E-4168-8281-606956D35F81}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,ANiveauEtude,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceEcoleDoctorale, "{73D1197C-6CF9-4F88-857C-28476F81FA63}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(ALibelle,ACode,>ANumeroCree) "
                   u"CreerArticlesExemples() "
                   u"ModifierLibelle(ANumeroEcoleDoctorale,ALibelle) "
                   u"ModifierCode(ANumeroEcoleDoctorale,ACode) "
                   u"Supprimer(AListeEcolesDoctorales)"),
    CY_CAS_SERVICE(IServiceEmargementImpression, "{AC87BC0F-CA7B-4BB9-92D2-4696A97DFCE5}", IInvokable, 1, "GetURLOPCO", "GetURLOPCO",
                   u"GetURLOPCO(>Result)"),
    CY_CAS_SERVICE(IServiceEmployeurSpecifique, "{92859B71-B63F-4BEA-90E0-7D288C03DA27}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceEtatDeValidationCVEC, "{3FE29DB1-0751-4B45-A8FC-612072EC0586}", IInvokable, 3, "Creer", "GetNumFromCodeLibelleWithCreate",
                   u"Creer(ACode,ALibelle,>ANumeroCree) "
                   u"ModifierLibelle(ANumero,ALibelle) "
                   u"GetNumFromCodeLibelleWithCreate(ACode,ALibelle,>ANumeroTrouveOuCree)"),
    CY_CAS_SERVICE(IServiceExonerationDroitsInscription, "{F9D5F9ED-C29B-4A81-BA15-E3549B59CD1F}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(ALibelle,ACode,>ANumeroCree) "
                   u"CreerArticlesExemples() "
                   u"ModifierLibelle(ANumeroExonerationDroitsInscription,ALibelle) "
                   u"ModifierCode(ANumeroExonerationDroitsInscription,ACode) "
                   u"Supprimer(AListeExonerationsDroitsInscription)"),
    CY_CAS_SERVICE(IServiceJourFerie, "{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}", IInvokable, 4, "Ajouter", "SupprimerHorsDates",
                   u"Ajouter(ADebut,AFin,>ANumeroCree) "
                   u"Supprimer(ANumeroJourFerie) "
                   u"SupprimerPeriode(ADebut,AFin) "
                   u"SupprimerHorsDates(ADebut,AFin)"),
    CY_CAS_SERVICE(IServiceLibelleSequence, "{E4E52FDE-D224-4237-8BC5-9A3FE25B3EDE}", IInvokable, 10, "ModifierLibelle", "ModifierTableauVisibleImpressionPlanning",
                   u"ModifierLibelle(ASequence,ALibelle) "
                   u"ModifierVisibleEcranZir(ASequence,AVisible) "
                   u"ModifierVisibleImpressionZir(ASequence,AVisible) "
                   u"ModifierVisibleEcranPlanning(ASequence,AVisible) "
                   u"ModifierVisibleImpressionPlanning(ASequence,AVisible) "
                   u"ModifierTableauLibelle(ATableauSequence,ATableauLibelle) "
                   u"ModifierTableauVisibleEcranZir(ATableauSequence,ATableauVisibles) "
                   u"ModifierTableauVisibleImpressionZir(ATableauSequence,ATableauVisibles) "
                   u"ModifierTableauVisibleEcranPlanning(ATableauSequence,ATableauVisibles) "
                   u"ModifierTableauVisibleImpressionPlanning(ATableauSequence,ATableauVisibles)"),
    CY_CAS_SERVICE(IServiceModeContractuelApprentissage, "{70744A3D-C78A-4EFF-9F70-61C41543227E}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceModificationTraduction, "{4BF6ADD6-EA27-4D98-9172-424D0EB5368F}", IInvokable, 2, "ModifierAvecRemplacement", "ModifierOuAjouterTraductions",
                   u"ModifierAvecRemplacement(AAvecRemplacement) "
                   u"ModifierOuAjouterTraductions(AValeursDefauts,AValeursModifiees,AIdLangues)"),
    CY_CAS_SERVICE(IServiceParametresPropriete, "{1F118CE9-C360-43BB-9BE1-AA1A1385555D}", IInvokable, 3, "ModifierVersionHebergee", "ModifierIdentificateurBase",
                   u"ModifierVersionHebergee(AVersionHebergee) "
                   u"ModifierVerificationBaseNecessaire(AVerifBaseNecessaire) "
                   u"ModifierIdentificateurBase(AIdentificateur)"),
    CY_CAS_SERVICE(IServicePublicationSurInternet, "{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(AIdentPere,ANom,AIndice,AValeur,ATypeVariable,>ANumeroCree,APublie,AModifie) "
                   u"ModifierValeur(ANumeroPublicationSurInternet,AValeur,AModifie) "
                   u"ModifierIndice(ANumeroPublicationSurInternet,AIndice) "
                   u"ModifierPublie(ANumeroPublicationSurInternet,APublie,AModifie) "
                   u"Supprimer(ANumeroPublicationSurInternet)"),
    CY_CAS_SERVICE(IServiceSituationAvantContrat, "{26B569EE-721D-4A59-B9B9-AE5BEF7B49F8}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceSourceIdentifiant, "{94B0551F-C4BF-43E0-AEB8-6BCC478B2916}", IServiceSourceIdentifiantCP, 6, "Creer", "Supprimer",
                   u"Creer(ANom,AIdentifiantInterne,AGenre,>ANumeroCree) "
                   u"ChercherOuCreerPartenaireSIDI(>ANumeroCree) "
                   u"ChercherOuCreerPartenaireCloudBrenva(>ANumeroCree) "
                   u"ModifierNom(ANumero,ANom) "
                   u"ModifierIdentifiantInterne(ANumero,AIdentifiantInterne) "
                   u"Supprimer(ANumero)"),
    CY_CAS_SERVICE(IServiceSpecialiteLangue, "{501F8814-92A3-44E5-9630-9B63DC454111}", IInvokable, 5, "Creer", "Supprimer",
                   u"Creer(ALibelle,ACode,>ANumeroCree) "
                   u"CreerArticlesExemples() "
                   u"ModifierLibelle(ANumeroSpecialiteLangue,ALibelle) "
                   u"ModifierCode(ANumeroSpecialiteLangue,ACode) "
                   u"Supprimer(AListeSpecialitesLangue)"),
    CY_CAS_SERVICE(IServiceTests, "{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}", IInvokable, 1, "VerifierBase", "VerifierBase",
                   u"VerifierBase(AGenreVerification,>ATableauCoursRepares,>AResult)"),
    CY_CAS_SERVICE(IServiceTokenAuthentificationAsync, "{1F43F844-1978-4B4E-845A-049D88C2C812}", IInvokable, 1, "PurgerObsoletes", "PurgerObsoletes",
                   u"PurgerObsoletes()"),
    CY_CAS_SERVICE(IServiceTypeContrat, "{5028DFD0-F08D-43EA-B7EE-816EF82C86DD}", IInvokable, 2, "Creer", "CreerArticlesExemples",
                   u"Creer(ACode,ALibelle,ACategorie,>ANumeroCree) "
                   u"CreerArticlesExemples()"),
    CY_CAS_SERVICE(IServiceTypeDerogation, "{B5F93EA1-FAFE-4C1D-81CB-16F8B9E272B6}", IInvokable, 2, "Creer", "CreerArticlesExemples",
                   u"Creer(ACode,ALibelle,>ANumeroCree) "
                   u"CreerArticlesExemples()"),
    CY_CAS_SERVICE(IServiceTypeEmployeur, "{7A4D3FE5-8521-435D-99DF-01724D8799F9}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ACode,ALibelle,AEstPublic,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceValidationECTS, "{290CF09E-25B3-45C5-9AAC-7BC2369CFC97}", IInvokable, 7, "Creer", "Supprimer",
                   u"Creer(ALibelle,>ANumeroCree) "
                   u"CreerArticlesInitiaux() "
                   u"ModifierLibelle(ANumeroValidationECTS,ALibelle) "
                   u"ModifierLibelleInternational(ANumeroValidationECTS,ALibelleInternational) "
                   u"ModifierAvecDate(ANumeroValidationECTS,AAvecDate) "
                   u"ModifierECTSValides(ANumeroValidationECTS,AECTSValides) "
                   u"Supprimer(AListeValidationECTS)"),
    CY_CAS_SERVICE(IServiceParametresConfiguration, "{46F774AB-13AB-4AC8-BDFB-CC83F005BA1B}", IInvokable, 43, "ModifierLienSelonElevesAutresClasses", "ModifierDelaiEmargement",
                   u"ModifierLienSelonElevesAutresClasses(ALiensSelonElevesAutresClasses) "
                   u"ModifierActivationModuleEtCursus(AModulesEtCursusActives) "
                   u"ModifierActivationQCM(AQCMActifs) "
                   u"ModifierSuiviModificationPageHTML(ASuiviModificationPageHTML) "
                   u"ModifierActivationCFA(AActivationCFA) "
                   u"ModifierFichierRacineHTML(AFichierRacineHTML) "
                   u"ModifierGestionParEleves(AGestionParEleves) "
                   u"ModifierGestionDesStages(AGestionDesStages) "
                   u"ModifierGestionDesAlternances(AGestionDesAlternances) "
                   u"ModifierGestionDesParents(AGestionDesParents) "
                   u"ModifierGestionEffectif(AGestionEffectif) "
                   u"ModifierGestionEchelleNotation(AGestionEchelleNotation) "
                   u"ModifierEchelleNotationEquivalenceNote(AEquivalenceNote) "
                   u"ModifierEchelleNotationAvecFX(AAvecFX) "
                   u"ModifierEchelleNotationRattrapagePourcent(ARattrapagePourcent) "
                   u"ModifierAbsenceOuverte(AAbsenceOuverte,AFusionnerAncienneAbs) "
                   u"ModifierConserverTrace(AConserverTrace) "
                   u"ModifierJoursConservationJournal(ANbJoursConservations) "
                   u"SupprimerLesJournauxInutiles() "
                   u"ModifierIndicatifSMSDefaut(AOldIndicatifSMS,ANewIndicatifSMS,AMettreAJourNumerosExistants) "
                   u"ModifierGenreLibelleGrille(AGenreLibelleGrille) "
                   u"ModifierTailleMaximalePieceJointe(ATailleMaximalePieceJointe) "
                   u"ModifierDeviseCoutHoraire(ADevise) "
                   u"ModifierGestionMailevaAffranchissementParDefaut(AIdAffranchissement) "
                   u"ModifierCourrierToutArchiver(AToutArchiver) "
                   u"ModifierMessageAlerteSondageEtudiant(AMessageAlerteSondageEtudiant) "
                   u"ModifierRetardDuree(ARetardDuree) "
                   u"GetNouvelleReferenceCours(>Result) "
                   u"ModifierPrefixeReferenceCours(APrefixe) "
                   u"ModifierDefinitionService(ADefinitionService,AGestionPublicOccasionnel,AAppliquerAuxServicesExistants) "
                   u"ModifierDeduireAbsentsEtDispensesDeLEffectif(ADeduire) "
                   u"ModifierDeduireStagiairesDeLEffectif(ADeduire) "
                   u"ModifierDeduireAlternantsDeLEffectif(ADeduire) "
                   u"ModifierFiltrageAccesLimiteCoursToutesRessources(ATtesRessources) "
                   u"ModifierURLAccesNet(AValeur) "
                   u"MettreAJourURLAccesNet(AForcerMaj) "
                   u"ModifierDeduireCalendrierPeriodesFormation(AValeur) "
                   u"ModifierNotifierDossierAlternance(AValeur) "
                   u"ModifierNotifierDossierStage(AValeur) "
                   u"ModifierAjouterDechargeAChargedeTravail(AValeur) "
                   u"ModifierIdentifianEtablissementEmargement(AValeur) "
                   u"ModifierGestionEmargement(AValeur) "
                   u"ModifierDelaiEmargement(AValeur)"),
    CY_CAS_SERVICE(IServiceTypologiePeriode, "{F4694EB7-2156-4457-A959-45F041FB7B82}", IInvokable, 2, "Creer", "CreerArticlesExemples",
                   u"Creer(AGenreTypologiePeriode,ANom,>ANumeroCree) "
                   u"CreerArticlesExemples()"),
    CY_CAS_SERVICE(IServiceFormatImpression, "{830BFEE8-D816-4037-960A-3CF8732547AD}", IInvokable, 7, "Creer", "VerifierContenu",
                   u"Creer(ANomDuFormat,AGenreFormat,AContenu) "
                   u"ModifierNom(ANumeroFormatImpression,ANomDuFormat) "
                   u"RecupererContenu(>Result,ANumeroFormatImpression) "
                   u"ModifierContenu(ANumeroFormatImpression,AContenu) "
                   u"Supprimer(ANumeroFormatImpression) "
                   u"SupprimerArticle(ANumeroFormatImpression) "
                   u"VerifierContenu(ANumeroFormatImpression,>AFichierSynchrone)"),
    CY_CAS_SERVICE(IServiceIdentifiantICal, "{3AAF1A38-ECAA-453E-A7DA-AA292049B118}", IServiceIdentifiantICalCP, 2, "PreparerIdentifiantsDeRessources", "CreerIdentifiantDeRessource",
                   u"PreparerIdentifiantsDeRessources(AGenreRessource,APremiereLettre,ACallback) "
                   u"CreerIdentifiantDeRessource(AGenreRessource,ANumeroRessource,ACallback)"),
    CY_CAS_SERVICE(IServiceIdentifiantICalSync, "{910EA6D2-2D06-4B52-BAEB-1B114F350AA1}", IInvokable, 1, "CreerIdentifiantDeRessource", "CreerIdentifiantDeRessource",
                   u"CreerIdentifiantDeRessource(AGenreRessource,ANumeroRessource)"),
    CY_CAS_SERVICE(IServiceLogo, "{0C0086AF-90E0-41BE-A45A-0FE6F7CD7F12}", IServiceLogoCP, 4, "Creer", "Supprimer",
                   u"Creer(ALibelle,AContenu,>ANumeroCree) "
                   u"ModifierLibelle(ANumero,ALibelle) "
                   u"ModifierContenu(ANumero,AContenu) "
                   u"Supprimer(ANumeroLogo)"),
    CY_CAS_SERVICE(IServiceSignatureEMail, "{D0A1F0B0-BC59-45AD-B3D3-537212789941}", IServiceSignatureEMailCP, 10, "ModifierLibelle", "Creer",
                   u"ModifierLibelle(ANumeroSignatureEMAIL,ALibelle) "
                   u"ModifierTexte(ANumeroSignatureEMAIL,ATexte) "
                   u"ModifierNomFichier(ANumeroSignatureEMAIL,ANomFichier) "
                   u"ModifierContenu(ANumeroSignatureEMAIL,AContenu) "
                   u"RecupererContenu(>Result,ANumeroSignatureEMAIL) "
                   u"VerifierContenu(ANumeroSignatureEMAIL,>AFichierSynchrone) "
                   u"ModifierPartage(ANumeroSignatureEMAIL,ANiveauPArtage) "
                   u"ModifierDefaut(ANumeroSignatureEMAIL,AEstDefaut,ANumeroDefaut) "
                   u"Supprimer(ANumeroSignatureEmail) "
                   u"Creer(AGenre,ANumero,ALibelle,ATexte,ANomFichier,AContenu,>ANumeroCree)"),
    CY_CAS_SERVICE(IServicePartitionHistorique, "{247E34A3-BE9C-460F-A234-7C788F2950BB}", IInvokable, 2, "Creer", "AjouterTDOptionALaPartition",
                   u"Creer(ANumeroAnnee,ANom,ANumeroPromotion,AGenrePromotionHistorique,>ANumeroCree) "
                   u"AjouterTDOptionALaPartition(ANumeroTDOption,AGenreTDOptionHistorique,ANumeroPartitionHistorique,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceInformationBase, "{BB1FA42E-A9FF-4169-92BE-7D3D5495B6AE}", IInvokable, 2, "Ajouter", "AjouterAvecVersionBase",
                   u"Ajouter(AOperation,AResultatOperation) "
                   u"AjouterAvecVersionBase(AOperation,AResultatOperation,AVersionBase)"),
};

const CasService kCommunProduits[] = {
    CY_CAS_SERVICE(IServiceRelationArchivageDocumentFichierCP, "{50158228-4D15-495A-B11D-7CDB7124A115}", IInvokable, 1, "Creer", "Creer",
                   u"Creer(ANumeroArchivageDocument,ANumeroFichierExterne,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceRelationUtilisateurClientRestOAuth2CP, "{CF7C0900-01C0-48A5-B9FB-E144C85185CE}", IInvokable, 1, "Supprimer", "Supprimer",
                   u"Supprimer(ANumeroRelation)"),
    CY_CAS_SERVICE(IServiceSeanceSignatureElectroniqueAsync, "{FB052EB3-7325-4529-9FD9-404144F1DF45}", IInvokable, 2, "DemanderSynchroEtatSignaturesDifferee", "DemanderRecuperationDocumentFinalDifferee",
                   u"DemanderSynchroEtatSignaturesDifferee(ANbSecondes) "
                   u"DemanderRecuperationDocumentFinalDifferee(ANbMinutes)"),
    CY_CAS_SERVICE(IServiceSignalementNetBaseDistante, "{731A1497-B035-411A-9EC9-0CEE57956283}", IInvokable, 1, "SignalerFermeture", "SignalerFermeture",
                   u"SignalerFermeture()"),
    CY_CAS_SERVICE(IServiceSourceIdentifiantCP, "{44F6181B-1431-4270-8EDC-5910FE811E4F}", IInvokable, 6, "Creer", "Supprimer",
                   u"Creer(ANom,AIdentifiantInterne,AGenre,>ANumeroCree) "
                   u"ChercherOuCreerPartenaireSIDI(>ANumeroCree) "
                   u"ChercherOuCreerPartenaireCloudBrenva(>ANumeroCree) "
                   u"ModifierNom(ANumero,ANom) "
                   u"ModifierIdentifiantInterne(ANumero,AIdentifiantInterne) "
                   u"Supprimer(ANumero)"),
    CY_CAS_SERVICE(IServiceFichierExempleInstallation, "{6FEF9EFC-DEA1-49C6-965C-1BBD69ABE059}", IInvokable, 1, "GetFichierDeNomEtGenre", "GetFichierDeNomEtGenre",
                   u"GetFichierDeNomEtGenre(>Result,ANomFichier,AType)"),
    CY_CAS_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}", IInvokable, 19, "CreerFichier", "AuMoinsUnFichierExistantEtSynchronise",
                   u"CreerFichier(ANomFichierRelatif,AGenre,AContenu,>ANumeroCree) "
                   u"CreerEnregistrement(ANomFichierRelatif,AGenre,ATaille,ACheckSum,>ANumeroCree) "
                   u"ModifierNomFichier(ANumeroFichierExterne,ANomFichierRelatif,ARenommageFichierPhysique) "
                   u"ModifierFichier(ANumeroFichierExterne,AContenu,AFichierPhysiqueSeulement) "
                   u"ModifierEnregistrement(>Result,ANumeroFichierExterne,AContenu) "
                   u"RenommerFichierPhysique(>Result,AAncienFichierRelatif,ANouveauFichierRelatif,AGenre) "
                   u"GestionFichierPhysiqueAbsent(ANumeroFichierExterne) "
                   u"SupprimerFichier(ANumeroFichierExterne) "
                   u"SupprimerFichierPhysique(>Result,ANumeroFichierExterne) "
                   u"SupprimerArticle(ANumeroFichierExterne) "
                   u"SupprimerFichiersObsoletes() "
                   u"SupprimerRollBackInformations() "
                   u"RollBack() "
                   u"FichierExiste(>Result,ANumeroFichierExterne) "
                   u"FichierExisteSynchronise(>Result,ANumeroFichierExterne) "
                   u"GetContenu(>Result,ANumeroFichierExterne) "
                   u"SynchroniserAvecFichierPhysique() "
                   u"NombreFichiersExistantEtSynchronises(>Result,ANumerosFichierExterne) "
                   u"AuMoinsUnFichierExistantEtSynchronise(>Result,ANumerosFichierExterne)"),
    CY_CAS_SERVICE(IServiceFichierExterneServeur, "{586DBC57-E330-4A76-963C-0C97EF92B4DD}", IInvokable, 6, "FichierExisteServeur", "AuMoinsUnFichierExistantEtSynchroniseServeur",
                   u"FichierExisteServeur(>Result,ANumeroFichierExterne) "
                   u"FichierExisteSynchroniseServeur(>Result,ANumeroFichierExterne) "
                   u"GetContenuServeur(>Result,ANumeroFichierExterne) "
                   u"NombreFichiersExistantEtSynchronisesServeur(>Result,ANumerosFichierExterne) "
                   u"CorrectionTailleZeroEtChecksumVide() "
                   u"AuMoinsUnFichierExistantEtSynchroniseServeur(>Result,ANumerosFichierExterne)"),
    CY_CAS_SERVICE(IServiceFondEcranCP, "{8AA4C447-15ED-477F-B476-D91845679881}", IInvokable, 5, "ModifierFichierExterne", "GetContenu",
                   u"ModifierFichierExterne(ANumeroFondEcran,ANomFichier,AContenuFichierExterne) "
                   u"ModifierNumeroFichierExterne(ANumeroFondEcran,ANumeroFichierExterne) "
                   u"Supprimer(ANumeroFondEcran) "
                   u"VerifierContenu(ANumeroFondEcran,>AFichierSynchrone) "
                   u"GetContenu(>Result,ANumeroFondEcran)"),
    CY_CAS_SERVICE(IServiceFormatImportExport, "{E545F6A9-25DB-4438-8471-2C4EEB0F4261}", IInvokable, 8, "Creer", "VerifierContenu",
                   u"Creer(ALibelle,AFormatDImport,AGenreParametre,AModeAuto,ADate,AContenu,>ANumeroCree) "
                   u"Dupliquer(ANumeroOriginal,ALibelleCopie,>ANumeroCree) "
                   u"ModifierLibelle(ANumeroFormatImportExport,ALibelle) "
                   u"ModifierContenu(ANumeroFormatImportExport,AContenu) "
                   u"ModifierNumeroFichierExterne(ANumeroFormatImportExport,ANumeroFichierExterne) "
                   u"Supprimer(ANumeroFormatImportExport) "
                   u"RecupererContenu(>Result,ANumeroFormatImportExport) "
                   u"VerifierContenu(ANumeroFormatImportExport,>AFichierSynchrone)"),
    CY_CAS_SERVICE(IServiceLogoCP, "{95FCAF98-3CF8-46C9-AFE7-304F47487297}", IInvokable, 3, "Creer", "ModifierContenu",
                   u"Creer(ALibelle,AContenu,>ANumeroCree) "
                   u"ModifierLibelle(ANumero,ALibelle) "
                   u"ModifierContenu(ANumero,AContenu)"),
    CY_CAS_SERVICE(IServiceRapportDImport, "{A6305D13-D851-4513-B915-07D0B56EDA45}", IInvokable, 12, "CreerRapportImport", "VerifierContenu",
                   u"CreerRapportImport(AGenreImport,AModeAuto,ALibelle,ADateDebut,ADateFin,ACreateur,AEnErreur,ADescErreur,AProduitsUtilisateurs,>ANumeroCree) "
                   u"CreerRapportImportDetaille(ALibelle,ADateDebut,ADateFin,ACreateur,AContenu,AProduitsUtilisateurs,>ANumeroCree) "
                   u"CreerRapportImportArchive(AGenreImport,AModeAuto,ALibelle,ADateDebut,ADateFin,ACreateur,AContenu,ANbLignes,ANbLignesEnErreur,AProduitsUtilisateurs,>ANumeroCree) "
                   u"CreerRapportImportFichier(AGenreImport,AModeAuto,ALibelle,ADateDebut,ADateFin,ACreateur,AContenu,AGenreContenu,ANbLignes,ANbLignesEnErreur,AProduitsUtilisateurs,>ANumeroCree) "
                   u"CreerRapportExport(AGenreExport,AModeAuto,ALibelle,ADateDebut,ADateFin,ACreateur,AEnErreur,ADescErreur,AProduitsUtilisateurs,>ANumeroCree) "
                   u"CreerRapportExportAvecFichier(AGenreExport,AModeAuto,ALibelle,ADateDebut,ADateFin,ACreateur,AContenu,AEnErreur,ADescErreur,AProduitsUtilisateurs,>ANumeroCree) "
                   u"Modifier(ANumeroRapportDImport,ADateDebut,ADateFin,ACreateur,AContenu) "
                   u"ModifierAvecEtat(ANumeroRapportDImport,ADateDebut,ADateFin,ACreateur,AContenu,ANbLignes,ANbLignesEnErreur,ADescErreur) "
                   u"ModifierDescriptionErreur(ANumeroRapportDImport,ADescErreur) "
                   u"Supprimer(ANumeroRapportDImport) "
                   u"RecupererContenu(>Result,ANumeroRapportDImport) "
                   u"VerifierContenu(ANumeroRapportDImport,>AFichierSynchrone)"),
    CY_CAS_SERVICE(IServiceSignatureCP, "{A2C9D622-B412-4945-A4A3-DEA8C567CACB}", IInvokable, 4, "Creer", "ModifierLogo",
                   u"Creer(ALibelle,ALogo,>ANumeroCree) "
                   u"CreerSignaturePrivee(ALibelle,ALogo,>ANumeroCree) "
                   u"ModifierLibelle(ANumeroSignature,ALibelle) "
                   u"ModifierLogo(ANumeroSignature,ALogo)"),
    CY_CAS_SERVICE(IServiceSignatureEMailCP, "{4A64A983-35FA-4FD7-BE4B-12A675557A23}", IInvokable, 9, "ModifierLibelle", "Supprimer",
                   u"ModifierLibelle(ANumeroSignatureEMAIL,ALibelle) "
                   u"ModifierTexte(ANumeroSignatureEMAIL,ATexte) "
                   u"ModifierNomFichier(ANumeroSignatureEMAIL,ANomFichier) "
                   u"ModifierContenu(ANumeroSignatureEMAIL,AContenu) "
                   u"RecupererContenu(>Result,ANumeroSignatureEMAIL) "
                   u"VerifierContenu(ANumeroSignatureEMAIL,>AFichierSynchrone) "
                   u"ModifierPartage(ANumeroSignatureEMAIL,ANiveauPArtage) "
                   u"ModifierDefaut(ANumeroSignatureEMAIL,AEstDefaut,ANumeroDefaut) "
                   u"Supprimer(ANumeroSignatureEmail)"),
    CY_CAS_SERVICE(IServiceScenarioTest, "{6A08E76F-65E1-4F18-B213-FD3955DFE03E}", IInvokable, 1, "JouerScenario", "JouerScenario",
                   u"JouerScenario(AScenario,AContenu)"),
    CY_CAS_SERVICE(IServiceIdentifiantICalCP, "{1EDD029D-D2FC-4B7E-8C39-EA43FAB0378A}", IInvokable, 1, "PreparerIdentifiantsDeRessources", "PreparerIdentifiantsDeRessources",
                   u"PreparerIdentifiantsDeRessources(AGenreRessource,APremiereLettre,ACallback)"),
    CY_CAS_SERVICE(IServiceArchivage, "{9DF7E8D9-E303-4FB7-AA9E-FFE8091F342F}", IInvokable, 10, "ModifierArchivageActif", "ModifierParametres",
                   u"ModifierArchivageActif(AMonoposte,AArchivageActif) "
                   u"ModifierOptionsArchivage(AMonoposte,AOptionsArchivage) "
                   u"ModifierHeureArchivage(AMonoposte,AHeureArchivage) "
                   u"ModifierNombreArchivesMax(AMonoposte,ANombreArchivesMax) "
                   u"ModifierRepertoireArchivage(AMonoposte,ARepertoireArchivage) "
                   u"ModifierDateProchainArchivage(AMonoposte,ADateProchainArchivage) "
                   u"ModifierAvecPhoto(AMonoposte,AAvecPhoto) "
                   u"ModifierAvecDocJoint(AMonoposte,AAvecDocJoint) "
                   u"ModifierAvecLettreEnvoyee(AMonoposte,AAvecLettreEnvoyee) "
                   u"ModifierParametres(AMonoposte,AArchivageActif,AOptionsArchivage,AHeureArchivage,ANombreArchivesMax,ARepertoireArchivage,ADateProchainArchivage,AAvecPhoto,AAvecDocJoint,AAvecLettreEnvoyee)"),
    CY_CAS_SERVICE(IServiceFichierParametreUtilisateur, "{AB9BA197-755A-493D-8F91-BEEE1D5A671B}", IInvokable, 1, "SupprimerFichierParametreUtilisateur", "SupprimerFichierParametreUtilisateur",
                   u"SupprimerFichierParametreUtilisateur(>Result,AGenreUtilisateur,AIdentUtilisateur,AGenreClient,<>AUtilisateurConnecte,<>AFichierInexistant)"),
    CY_CAS_SERVICE(IServiceJetonOAuth2, "{F7CD71E5-24D2-4F22-BE8F-BC07FC7F5FBD}", IInvokable, 3, "Creer", "Supprimer",
                   u"Creer(AAccessToken,ARefreshToken,AFinValiditeAccessToken,>ANumeroCree) "
                   u"Modifier(ANumeroJetonOAuth2,AAccessToken,ARefreshToken,AFinValiditeAccessToken) "
                   u"Supprimer(ANumeroJetonOAuth2)"),
    CY_CAS_SERVICE(IServiceMailTypeCP, "{154740FA-D5EC-432A-9C2C-03720BC61CDE}", IInvokable, 4, "ModifierLibelle", "Supprimer",
                   u"ModifierLibelle(>Result,ANumeroMailType,ALibelle) "
                   u"ModifierObjet(>Result,ANumeroMailType,AObjet) "
                   u"ModifierTexte(>Result,ANumeroMailType,ATexte) "
                   u"Supprimer(>Result,ANumeroMailType)"),
    CY_CAS_SERVICE(IServiceSauvegarde, "{6F93243F-7BAA-4CF4-8994-43A6D5A87C6A}", IInvokable, 6, "ModifierSauvegardeActive", "ModifierParametres",
                   u"ModifierSauvegardeActive(AMonoposte,ASauvegardeActive) "
                   u"ModifierFrequenceSauvegarde(AMonoposte,AFrequenceSauvegarde) "
                   u"ModifierRepertoireSauvegarde(AMonoposte,ARepertoireSauvegarde) "
                   u"ModifierCompteurDerniereSauvegarde(AMonoposte,ACompteurDerniereSauvegarde) "
                   u"ModifierDateDerniereSauvegarde(AMonoposte,ADateDerniereSauvegarde) "
                   u"ModifierParametres(AMonoposte,ASauvegardeActive,AFrequenceSauvegarde,ARepertoireSauvegarde,ACompteurDerniereSauvegarde,ADateDerniereSauvegarde)"),
    CY_CAS_SERVICE(IServiceSourceImportAuto, "{7043D723-6B77-44BB-A771-99DF4D63C167}", IInvokable, 3, "Creer", "Supprimer",
                   u"Creer(>Result,ATypeDonnees,ADateDImport,ASansErreur,ALignesOK,ACauseErreur,ACheminFichier,ANomFichier,ADateModifFichier,AProduitsUtilisateurs,>ANumeroCree) "
                   u"SupprimerAnciennes(>Result,ATypeDonnees,ADateLimite) "
                   u"Supprimer(>Result,ANumeroSourceImportAuto)"),
};

TEST(ServicesProduit, InterfacesDuProduitDansLOrdreDuCatalogue) {
  ASSERT_EQ(std::size(kProduit), 37u);
  Integer LOperationsPropres = 0;
  for (const CasService& C : kProduit) {
    const IPtr<IInfoServiceInvocable> P = C.DescriptionParent();
    LOperationsPropres += C.NombreOperations - (P ? P->GetNombreMethodes() - 3 : 0);
  }
  EXPECT_EQ(LOperationsPropres, 145);
  VerifierCatalogue(kProduit, std::size(kProduit));
}

TEST(ServicesProduit, InterfacesCommunesDansLOrdreDuCatalogue) {
  ASSERT_EQ(std::size(kCommunProduits), 22u);
  Integer LOperations = 0;
  for (const CasService& C : kCommunProduits) LOperations += C.NombreOperations;
  EXPECT_EQ(LOperations, 107);
  VerifierCatalogue(kCommunProduits, std::size(kCommunProduits));
}

String Nombres(const TTableauOuvert<Cardinal>& A) {
  String R;
  for (Cardinal N : A) R += UIntToStr(N) + u";";
  return R;
}

// An out number and an open array of Cardinal.
class TAcademieEssai : public TServiceInvocable, public virtual IServiceAcademie {
  CY_CLASSE(TAcademieEssai, TServiceInvocable)
  CY_INTERFACES(IServiceAcademie)
 public:
  using TServiceInvocable::TServiceInvocable;
  void Creer(String const& ANom, String const& ACode, Cardinal& ANumeroCree) override {
    FTrace = ANom + u"|" + ACode + u"|" + UIntToStr(ANumeroCree);
    ANumeroCree = 0xFFFFFFFEu;
  }
  void CreerArticlesExemples() override { FTrace = u"exemples"; }
  void ModifierNom(Cardinal ANumero, String const& ANom) override { FTrace = UIntToStr(ANumero) + u"=" + ANom; }
  void ModifierCode(Cardinal, String const&) override {}
  void Supprimer(TTableauOuvert<Cardinal> const& AListe) override { FTrace = u"-" + Nombres(AListe); }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceAcademie>(); }
};

TEST(BoucleServicesProduit, NumeroCreeEtTableauOuvertDeCardinaux) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TAcademieEssai>(&LServeur);
  Boucle<IServiceAcademie> B(&LServeur);
  ASSERT_TRUE(B.Client);
  Cardinal LNumero = 12;  // an out parameter arrives empty on the serving side
  B.Client->Creer(u"Académie de Lyon", u"", LNumero);
  EXPECT_EQ(LNumero, 0xFFFFFFFEu);
  EXPECT_EQ(S->FTrace, u"Académie de Lyon||0");
  B.Client->CreerArticlesExemples();
  EXPECT_EQ(S->FTrace, u"exemples");
  B.Client->ModifierNom(7, u"Nice");
  EXPECT_EQ(S->FTrace, u"7=Nice");
  const TArray<Cardinal> LListe{1, 0, 0xFFFFFFFFu, 65536};
  B.Client->Supprimer(LListe);
  EXPECT_EQ(S->FTrace, u"-1;0;4294967295;65536;");
  B.Client->Supprimer(TTableauOuvert<Cardinal>());
  EXPECT_EQ(S->FTrace, u"-");
}

// Open arrays of Integer and of Boolean side by side.
class TLibelleSequenceEssai : public TServiceInvocable, public virtual IServiceLibelleSequence {
  CY_CLASSE(TLibelleSequenceEssai, TServiceInvocable)
  CY_INTERFACES(IServiceLibelleSequence)
 public:
  using TServiceInvocable::TServiceInvocable;
  void ModifierLibelle(Integer, String const&) override {}
  void ModifierVisibleEcranZir(Integer ASequence, Boolean AVisible) override {
    FTrace = IntToStr(ASequence) + (AVisible ? u"+" : u"-");
  }
  void ModifierVisibleImpressionZir(Integer, Boolean) override {}
  void ModifierVisibleEcranPlanning(Integer, Boolean) override {}
  void ModifierVisibleImpressionPlanning(Integer, Boolean) override {}
  void ModifierTableauLibelle(TTableauOuvert<Integer> const& ASequences, TTableauOuvert<String> const& ALibelles) override {
    FTrace.clear();
    for (std::size_t K = 0; K < ASequences.size(); ++K) FTrace += IntToStr(ASequences[K]) + u":";
    for (const String& L : ALibelles) FTrace += L + u";";
  }
  void ModifierTableauVisibleEcranZir(TTableauOuvert<Integer> const& ASequences,
                                      TTableauOuvert<Boolean> const& AVisibles) override {
    FTrace.clear();
    for (Integer N : ASequences) FTrace += IntToStr(N) + u",";
    for (Boolean V : AVisibles) FTrace += V ? u"V" : u"F";
  }
  void ModifierTableauVisibleImpressionZir(TTableauOuvert<Integer> const&, TTableauOuvert<Boolean> const&) override {}
  void ModifierTableauVisibleEcranPlanning(TTableauOuvert<Integer> const&, TTableauOuvert<Boolean> const&) override {}
  void ModifierTableauVisibleImpressionPlanning(TTableauOuvert<Integer> const&,
                                                TTableauOuvert<Boolean> const& AVisibles) override {
    FTrace = u"planning:" + IntToStr(static_cast<Integer>(AVisibles.size()));
  }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceLibelleSequence>(); }
};

TEST(BoucleServicesProduit, TableauxOuvertsDEntiersEtDeBooleens) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TLibelleSequenceEssai>(&LServeur);
  Boucle<IServiceLibelleSequence> B(&LServeur);
  const Integer LSequences[] = {-1, 0, 2147483647};
  const Boolean LVisibles[] = {true, false, true, true};
  B.Client->ModifierTableauVisibleEcranZir(TTableauOuvert<Integer>(LSequences, 3),
                                           TTableauOuvert<Boolean>(LVisibles, 4));
  EXPECT_EQ(S->FTrace, u"-1,0,2147483647,VFVV");
  const String LLibelles[] = {u"M1", u"", u"Après-midi"};
  B.Client->ModifierTableauLibelle(TTableauOuvert<Integer>(LSequences, 2), TTableauOuvert<String>(LLibelles, 3));
  EXPECT_EQ(S->FTrace, u"-1:0:M1;;Après-midi;");
  B.Client->ModifierTableauVisibleImpressionPlanning(TTableauOuvert<Integer>(), TTableauOuvert<Boolean>());
  EXPECT_EQ(S->FTrace, u"planning:0");
  B.Client->ModifierVisibleEcranZir(3, true);
  EXPECT_EQ(S->FTrace, u"3+");
}

// The module's own enumeration, an out array of numbers and an out Boolean.
class TTestsEssai : public TServiceInvocable, public virtual IServiceTests {
  CY_CLASSE(TTestsEssai, TServiceInvocable)
  CY_INTERFACES(IServiceTests)
 public:
  using TServiceInvocable::TServiceInvocable;
  void VerifierBase(TypeGenreVerification const& AGenre, TArray<Cardinal>& ACours, Boolean& AResult) override {
    FGenre = AGenre;
    FRecuVide = ACours.empty() && !AResult;
    ACours = {3, 0xFFFFFFFFu};
    AResult = AGenre == AvecReparation;
  }
  TypeGenreVerification FGenre = AvecReparation;
  bool FRecuVide = false;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceTests>(); }
};

TEST(BoucleServicesProduit, EnumerationDuModuleEtTableauEnSortie) {
  EXPECT_EQ(TypeInfo<TypeGenreVerification>()->NomValeur(0), u"AvecReparation");
  EXPECT_EQ(TypeInfo<TypeGenreVerification>()->NomValeur(1), u"AvecArret");
  EXPECT_EQ(sizeof(TypeGenreVerification), 1u);
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TTestsEssai>(&LServeur);
  Boucle<IServiceTests> B(&LServeur);
  TArray<Cardinal> LCours{9, 9, 9};
  Boolean LResultat = true;
  B.Client->VerifierBase(AvecArret, LCours, LResultat);
  EXPECT_EQ(S->FGenre, AvecArret);
  EXPECT_TRUE(S->FRecuVide);
  EXPECT_EQ(LCours, (TArray<Cardinal>{3, 0xFFFFFFFFu}));
  EXPECT_FALSE(LResultat);
  B.Client->VerifierBase(AvecReparation, LCours, LResultat);
  EXPECT_TRUE(LResultat);
}

// A result object and var Booleans that go and come back.
class TFichierParametreEssai : public TServiceInvocable, public virtual IServiceFichierParametreUtilisateur {
  CY_CLASSE(TFichierParametreEssai, TServiceInvocable)
  CY_INTERFACES(IServiceFichierParametreUtilisateur)
 public:
  using TServiceInvocable::TServiceInvocable;
  IPtr<IResultat> SupprimerFichierParametreUtilisateur(Byte AGenre, Cardinal AIdent, TypeProduitBrenva AClient,
                                                       Boolean& AConnecte, Boolean& AInexistant) override {
    FTrace = IntToStr(AGenre) + u"/" + UIntToStr(AIdent) + u"/" + IntToStr(static_cast<Integer>(AClient)) + u"/" +
             (AConnecte ? u"1" : u"0") + (AInexistant ? u"1" : u"0");
    AConnecte = !AConnecte;
    AInexistant = true;
    if (AIdent == 0) return CreerErreur(u"Utilisateur inconnu");
    return IPtr<IResultat>(static_cast<IResultat*>(Construire<TResultat>()));
  }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceFichierParametreUtilisateur>(); }
};

TEST(BoucleServicesProduit, ResultatObjetEtBooleensEnAllerRetour) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TFichierParametreEssai>(&LServeur);
  Boucle<IServiceFichierParametreUtilisateur> B(&LServeur);
  Boolean LConnecte = true, LInexistant = false;
  IPtr<IResultat> R = B.Client->SupprimerFichierParametreUtilisateur(255, 40, PBV_CY, LConnecte, LInexistant);
  EXPECT_EQ(S->FTrace, u"255/40/" + IntToStr(static_cast<Integer>(PBV_CY)) + u"/10");
  EXPECT_FALSE(LConnecte);
  EXPECT_TRUE(LInexistant);
  ASSERT_TRUE(R);
  EXPECT_FALSE(R->EstErreur());
  R = B.Client->SupprimerFichierParametreUtilisateur(1, 0, PBV_CY, LConnecte, LInexistant);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(R->GetMessage(), u"Utilisateur inconnu");
  EXPECT_TRUE(LConnecte);
}

// Enumerations by const and a version record.
class TInformationBaseEssai : public TServiceInvocable, public virtual IServiceInformationBase {
  CY_CLASSE(TInformationBaseEssai, TServiceInvocable)
  CY_INTERFACES(IServiceInformationBase)
 public:
  using TServiceInvocable::TServiceInvocable;
  void Ajouter(TypeIBOperation const& AOperation, TypeIBResultatOperation const& AResultat) override {
    FOperation = AOperation;
    FResultat = AResultat;
    FVersion = TypeVersion();
  }
  void AjouterAvecVersionBase(TypeIBOperation const& AOperation, TypeIBResultatOperation const& AResultat,
                              TypeVersion const& AVersion) override {
    Ajouter(AOperation, AResultat);
    FVersion = AVersion;
  }
  TypeIBOperation FOperation = IBO_NonDefini;
  TypeIBResultatOperation FResultat = IBR_Ok;
  TypeVersion FVersion;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceInformationBase>(); }
};

TEST(BoucleServicesProduit, EnumerationsEtVersion) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TInformationBaseEssai>(&LServeur);
  Boucle<IServiceInformationBase> B(&LServeur);
  B.Client->AjouterAvecVersionBase(IBO_ConversionFormatBase, IBR_Echec, TypeVersion{2024, 0, 3});
  EXPECT_EQ(S->FOperation, IBO_ConversionFormatBase);
  EXPECT_EQ(S->FResultat, IBR_Echec);
  EXPECT_EQ(S->FVersion.Numeros, (TArray<Cardinal>{2024, 0, 3}));
  B.Client->Ajouter(IBO_Creation, IBR_Ok);
  EXPECT_EQ(S->FOperation, IBO_Creation);
  EXPECT_TRUE(S->FVersion.Numeros.empty());
}

// A derived interface: the shared operations answer at their own slots, the
// product's one after them, through one proxy.
class TSignatureEMailEssai : public TServiceInvocable, public virtual IServiceSignatureEMail {
  CY_CLASSE(TSignatureEMailEssai, TServiceInvocable)
  CY_INTERFACES(IServiceSignatureEMailCP, IServiceSignatureEMail)
 public:
  using TServiceInvocable::TServiceInvocable;
  void ModifierLibelle(Cardinal N, String const& L) override { FTrace = u"libelle " + UIntToStr(N) + u" " + L; }
  void ModifierTexte(Cardinal, String const&) override {}
  void ModifierNomFichier(Cardinal, String const&) override {}
  void ModifierContenu(Cardinal, TBytes const&) override {}
  TBytes RecupererContenu(Cardinal N) override { return TBytes{0, static_cast<uint8_t>(N), 0xFF}; }
  void VerifierContenu(Cardinal, Boolean& ASynchrone) override { ASynchrone = true; }
  void ModifierPartage(Cardinal, Integer) override {}
  void ModifierDefaut(Cardinal, Boolean, Cardinal) override {}
  void Supprimer(Cardinal N) override { FTrace = u"supprimer " + UIntToStr(N); }
  void Creer(TypeGenreAdministre AGenre, Cardinal ANumero, String const& ALibelle, String const& ATexte,
             String const& ANomFichier, TBytes const& AContenu, Cardinal& ANumeroCree) override {
    FTrace = u"creer " + IntToStr(static_cast<Integer>(AGenre)) + u" " + UIntToStr(ANumero) + u" " + ALibelle +
             u" " + ATexte + u" " + ANomFichier + u" " + IntToStr(static_cast<Integer>(AContenu.size()));
    ANumeroCree = 501;
  }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceSignatureEMail>(); }
};

TEST(BoucleServicesProduit, InterfaceDeriveeOperationsCommunesPuisPropres) {
  static_assert(std::is_base_of_v<IServiceSignatureEMailCP, IServiceSignatureEMail>);
  static_assert(std::is_base_of_v<IServiceLogoCP, IServiceLogo>);
  static_assert(std::is_base_of_v<IServiceIdentifiantICalCP, IServiceIdentifiantICal>);
  static_assert(std::is_base_of_v<IServiceSourceIdentifiantCP, IServiceSourceIdentifiant>);
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TSignatureEMailEssai>(&LServeur);
  Boucle<IServiceSignatureEMail> B(&LServeur);
  B.Client->ModifierLibelle(4, u"Signature");
  EXPECT_EQ(S->FTrace, u"libelle 4 Signature");
  EXPECT_EQ(B.Client->RecupererContenu(7), (TBytes{0, 7, 0xFF}));
  Boolean LSynchrone = false;
  B.Client->VerifierContenu(1, LSynchrone);
  EXPECT_TRUE(LSynchrone);
  B.Client->Supprimer(9);
  EXPECT_EQ(S->FTrace, u"supprimer 9");
  Cardinal LNumero = 0;
  B.Client->Creer(static_cast<TypeGenreAdministre>(1), 33, u"L", u"T", u"f.png", TBytes(3, 1), LNumero);
  EXPECT_EQ(LNumero, 501u);
  EXPECT_EQ(S->FTrace, u"creer 1 33 L T f.png 3");

  // By slot, as the wire knows them: 11 is the shared Supprimer, 12 the product's Creer.
  const IPtr<IInfoServiceInvocable> D = Desc<IServiceSignatureEMail>();
  EXPECT_EQ(D->GetMethode(11)->Nom, u"Supprimer");
  EXPECT_EQ(D->GetMethode(12)->Nom, u"Creer");
  EXPECT_EQ(D->ChercherMethode(u"Creer"), D->GetMethode(12));
}

// An out number between inputs: the inputs after it still arrive in order.
class TPublicationEssai : public TServiceInvocable, public virtual IServicePublicationSurInternet {
  CY_CLASSE(TPublicationEssai, TServiceInvocable)
  CY_INTERFACES(IServicePublicationSurInternet)
 public:
  using TServiceInvocable::TServiceInvocable;
  void Creer(Cardinal APere, String const& ANom, Cardinal AIndice, String const& AValeur, TypeHttpVariable AType,
             Cardinal& ANumeroCree, Boolean APublie, Boolean AModifie) override {
    FTrace = UIntToStr(APere) + u"/" + ANom + u"/" + UIntToStr(AIndice) + u"/" + AValeur + u"/" +
             IntToStr(static_cast<Integer>(AType)) + u"/" + UIntToStr(ANumeroCree) + (APublie ? u"/P" : u"/-") +
             (AModifie ? u"M" : u"-");
    ANumeroCree = APere + 1;
  }
  void ModifierValeur(Cardinal, String const&, Boolean) override {}
  void ModifierIndice(Cardinal, Cardinal) override {}
  void ModifierPublie(Cardinal, Boolean, Boolean) override {}
  void Supprimer(Cardinal) override {}
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServicePublicationSurInternet>(); }
};

TEST(BoucleServicesProduit, SortieEntreDesEntrees) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TPublicationEssai>(&LServeur);
  Boucle<IServicePublicationSurInternet> B(&LServeur);
  Cardinal LNumero = 3;
  B.Client->Creer(41, u"Onglets", 2, u"Accueil", TypeHttpHtmlSafe, LNumero, false, true);
  EXPECT_EQ(LNumero, 42u);
  EXPECT_EQ(S->FTrace, u"41/Onglets/2/Accueil/27/0/-M");
}

// No service answers yet for most of these interfaces: a call to one that no
// serving object registered raises on the calling side, never succeeds silently.
TEST(BoucleServicesProduit, ServiceNonConstruitRefuse) {
  TListeProxiesServicesInvocables LServeur;
  Boucle<IServiceAcademie> A(&LServeur);
  Cardinal LNumero = 0;
  EXPECT_ANY_THROW(A.Client->Creer(u"x", u"y", LNumero));
  EXPECT_EQ(LNumero, 0u);
  Boucle<IServiceFichierExterne> F(&LServeur);
  EXPECT_ANY_THROW(F.Client->FichierExiste(1));
  Boucle<IServiceSeanceSignatureElectroniqueAsync> G(&LServeur);
  EXPECT_ANY_THROW(G.Client->DemanderSynchroEtatSignaturesDifferee(10));
}

// ---- GUIDs ------------------------------------------------------------------------------------------

// Every GUID of these interfaces is the one the catalogue gives (valid
// hexadecimal: the table does not compile otherwise), each names one interface
// only in this program, and none needed a name-based replacement. The status
// callback the shared services take carries the GUID the other parties know.
TEST(GuidsServicesProduit, UniquesEtEnregistresSousLeurNom) {
  std::map<TGUID, String> LNoms;
  auto Ajouter = [&](const CasService& C) { EXPECT_TRUE(LNoms.emplace(C.Guid, C.Nom).second) << UTF8Encode(C.Nom); };
  for (const CasService& C : kProduit) Ajouter(C);
  for (const CasService& C : kCommunProduits) Ajouter(C);
  EXPECT_EQ(LNoms.size(), 37u + 22u);
  std::map<TGUID, std::set<String>> LRegistre;
  for (const auto& E : TRegistreInterfaces::Entrees()) LRegistre[E.Guid].insert(E.Nom);
  for (const auto& [G, N] : LNoms) {
    EXPECT_EQ(LRegistre[G], std::set<String>{N}) << UTF8Encode(N);
    EXPECT_EQ(StringToGUID(GUIDToString(G)), G);
    EXPECT_NE(TRegistreInterfacesService::Chercher(G), nullptr) << UTF8Encode(N);
  }
  EXPECT_EQ(GUIDToString(ICallbackStatutOperation::IID), u"{C438C2A5-8DCD-4178-A0A9-3812DA9AC11D}");
}

// The kinds of publication settings keep their 28 ordinals; the withdrawn ones
// keep their exchanged names, leading underscore included.
TEST(ServicesProduit, GenresDeVariablesPublieesDansLeurOrdre) {
  const PTypeInfo T = TypeInfo<TypeHttpVariable>();
  EXPECT_EQ(sizeof(TypeHttpVariable), 1u);
  EXPECT_EQ(NombreValeurs<TypeHttpVariable>(), 28);
  const struct {
    TypeHttpVariable Valeur;
    Integer Ordinal;
    const char16_t* Nom;
  } LCas[] = {
      {TypeHttpCategorie, 0, u"TypeHttpCategorie"},
      {TypeHttpString, 3, u"TypeHttpString"},
      {TypeHttpEnsembleCardinal, 11, u"TypeHttpEnsembleCardinal"},
      {TypeHttpLongNote_Inutilise, 12, u"_TypeHttpLongNote_Inutilise"},
      {TypeHttpDoubleNote_Inutilise, 19, u"_TypeHttpDoubleNote_Inutilise"},
      {TypeHttpInteger, 20, u"TypeHttpInteger"},
      {TypeHttpJSON_Inutilise, 22, u"_TypeHttpJSON_Inutilise"},
      {TypeHttpHtmlSafe, 27, u"TypeHttpHtmlSafe"},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(static_cast<Integer>(C.Valeur), C.Ordinal);
    EXPECT_EQ(T->NomValeur(C.Ordinal), C.Nom);
  }
}

}  // namespace cy::test_ServicesProduit
