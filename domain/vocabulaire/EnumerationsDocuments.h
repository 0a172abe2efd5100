// The enumerations of the documents the product sends and keeps: e-mail,
// letter, label and banner templates and their origins, mail-merge contexts,
// recipients, attached documents, electronic-signature roles, postal-mail
// tracking, SMS states, push notifications, useful links, import and export
// tasks and filters, identifier sources of outside systems; with their texts,
// codes, conversions and the small records that go with them.
#pragma once

#include <vector>

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/TableauStatique.h"
#include "foundation/security/Offuscation.h"

// The catalogue, in the order of the modules. Where two lists of the program
// share a value name ("Aucune"), the C++ name takes a prefix and the
// exchanged name stays the list's own.
#define CY_ENUMERATIONS_DOCUMENTS(E, N, X, S) \
  E(I_GestionFichiersExemplesInstallation, TypeFichiersExemplesInstallation, "FEI_", FEI_LettreType,          \
    FEI_Banniere)                                                                                             \
  E(Types_NotificationsMPmWp, TypeGenreTokenPush, "GTP_", GTP_TokenAndroid, GTP_TokenIos, GTP_TokenWeb,       \
    GTP_TokenHuawei)                                                                                          \
  E(Types_NotificationsMPmWp, TypeCanalNotification, "CN_", CN_NonSpecifie, CN_EMail, CN_PushMobile)          \
  E(Types_VisioCP, TypeCaracteristiqueContexteVisio, "CCV_", CCV_FournisseurParticipant,                      \
    CCV_FournisseurDocument)                                                                                  \
  S(TypeCaracteristiquesContexteVisio, TypeCaracteristiqueContexteVisio)                                      \
  E(Type_ConditionImportanceRoleSignataire, TypeConditionImportanceRoleSignataire, "TCIRS_",                  \
    TCIRS_EleveMajeur, TCIRS_EleveMineur, TCRIS_NExistePas, TCIRS_UnDesResponsableASigne)                     \
  S(TypeConditionsImportanceRoleSignataire, TypeConditionImportanceRoleSignataire)                            \
  N(Type_ConfigurationEDI, TypeExportTache, "", u"Aucune, Manuel, Automatique", ETA_Aucune, ETA_Manuel,         \
    ETA_Automatique)                                                                                          \
  N(Type_ConfigurationEDI, TypeExportGenre, "", u"Aucune, ImportENT, ExportENT, ImportAscii, ExportAscii,      \
    ImportSql, ExportSql, ImportLDAP, ImportICal, ExportICal, Tabula, TabulaHeberge, SocleENTPayant,          \
    ExportIdProduitSoeur, ExportMEN, ImportSSO", EGE_Aucune, ImportENT, ExportENT, ImportAscii, ExportAscii,  \
    ImportSql, ExportSql, ImportLDAP, ImportICal, ExportICal, Tabula, TabulaHeberge, SocleENTPayant,          \
    ExportIdProduitSoeur, ExportMEN, ImportSSO)                                                               \
  E(Type_ConfigurationEDI, TypeExportDestination, "", Chemin, URL, VoirEtabPrincipal)                         \
  E(Type_ConfigurationEDI, TypeFiltreImportExport, "", Modif_Zir, Modif_Abs, Modif_Gaev, Modif_Ress,          \
    Std_ZirAnnuel, Imp_SansCreationEleve, ExpStd_CoursDuJour, ExpStd_CoursAnnule, ExpStd_DepuisDate,          \
    ExpStd_DepuisDernierExport, ExpStd_CoursPeriode, ExpStd_Extraction, ExpStd_ElevePartenaire,               \
    ExpStd_AvecNomPartition, Imp_SansCreationSite, Imp_SansCreationMatiere, Imp_SansCreationEnseignant,       \
    Imp_SansCreationPersonnel, Imp_SansCreationClasse, Imp_SansCreationGroupe, Imp_SansCreationPartie,        \
    Imp_SansCreationSalle, Imp_SansCreationResponsable, Imp_SansCreationMateriel, ExpStd_ZirOperationnel,     \
    ExpStd_AbsencesEnseignant, ExpStd_LiensRemplacement, ExpStd_PersonnalisationEleve, ExpStd_Matieres,       \
    ExpStd_Professeurs, ExpStd_Eleves, ExpStd_Responsables, ExpStd_Personnels, ExpStd_Structures,             \
    ExpStd_InscriptionsEleves, ExpStd_Salles, ExpStd_MotifsAbsences, tfie_Optionnel_1, tfie_Optionnel_2,      \
    tfie_Optionnel_3)                                                                                         \
  S(TypeFiltresImportExport, TypeFiltreImportExport)                                                          \
  E(Type_ContexteUtilisationMaquetteSignature, TypeContexteUtilisationMaquetteSignature, "TCUM_", TCUM_Stage, \
    TCUM_Responsable, TCUM_Eleve, TCUM_ImpressionPapier, TCUM_AvecPrefOuEleveMajeur, TCUM_Entreprise,         \
    TCUM_ImpressionSignatureElec)                                                                             \
  S(TypeContextesUtilisationMaquetteSignature, TypeContexteUtilisationMaquetteSignature)                      \
  E(Type_DeclencheurTacheAuto, TypeFrequenceImportExport, "FE_", FE_Fermeture, FE_Enregistrement,             \
    FE_HeureFixe, FE_IntervalleRegulier)                                                                      \
  E(Type_EtatMaileva, TypeEtatMaileva, "EM_", EM_Indefini, EM_NonEnvoye, EM_PliServeurProduit,                \
    EM_PliServeurProduitRetente, EM_PliFinPersistanceSP, EM_PliEnAttenteBrenva, EM_PliDepotMaileva,           \
    EM_PliEnPoste, EM_PliInconnuBrenva, EM_PliErreurServeurProduit, EM_PliErreurBrenva, EM_PliErreurMaileva,  \
    EM_ErreurInconnue, EM_ErreurVerificationAvantEnvoi)                                                       \
  E(Type_GenreArchiveDocument, TypeGenreArchiveDocument, "GAD_", GAD_Document, GAD_PreuvePDF, GAD_PreuveXML)  \
  E(Type_GenreChoixSignataire, TypeGenreChoixSignataire, "TGCS_", TGCS_NonPreDefini, TGCS_ParFiltre,          \
    TGCS_Nominatif)                                                                                           \
  E(Type_GenreEtatConsultation, TypeGenreEtatConsultation, "TGEC_", TGEC_Lu, TGEC_NonLu, TGEC_RemisNonLu,     \
    TGEC_MisAJourDepuisLecture)                                                                               \
  E(Type_GenreLienUtile, TypeGenreLienUtile, "LU_", LU_Statique, LU_Dynamique)                                \
  E(Type_GenreLienUtile, TypeNatureLienUtile, "tNLU_", tNLU_URL, tNLU_Telephone)                              \
  S(TypeNaturesLienUtile, TypeNatureLienUtile)                                                                \
  E(Type_GenreRessourceInformationsExpediteur, TypeGenreRessourceIE, "GRIE_", GRIE_Personnel,                 \
    GRIE_Professeur, GRIE_Utilisateur)                                                                        \
  E(Type_GenreSourceIdentifiant, TypeGenreSourceIdentifiant, "", gsiInconnu, gsiDelegationAuthentification,   \
    gsiPartenaire, gsiAnneeAnterieure, gsiGraineInternePourPartenaire, gsiServicesCloud, gsiServeurIdentite,  \
    gsiServiceEmargement)                                                                                     \
  E(Type_ImportanceRoleSignataire, TypeImportanceRoleSignataire, "TIRS_", TIRS_Optionnel, TIRS_Obligatoire,   \
    TIRS_OptionnelSousCondition)                                                                              \
  E(Type_ImportExportRapport, TypeGenreExport, "", tgeTexte, tgeICAL, tgeEStar, tgeBase, tgeXMLEnt, tgeSISE,  \
    tgeMEN, tgeAPIPartenaire, tgeSIUF)                                                                        \
  E(Type_ImportExportRapport, TypeGenreRapportImportExport, "", tgrieRapportImportDetaille,                   \
    tgrieRapportImportArchive, tgrieRapportExport)                                                            \
  E(Type_ImportSource, TypeSourceImport, "", tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL,           \
    tsiBaseBrenva, tsiStandard, tsiLettreType, tsiAPIRest)                                                    \
  E(Type_OptionDocumentMaileva, TypeOptionDocumentMaileva, "ODM_", ODM_EnCouleur, ODM_PrintDuplex,            \
    ODM_UseLeaf, ODM_OrientationPaysage, ODM_Reduction, ODM_Archivage)                                        \
  S(TypeOptionsDocumentMaileva, TypeOptionDocumentMaileva)                                                    \
  E(Type_OrigineCreationCategorieDocument, TypeOrigineCreationCategorieDocument, "OCCD_", OCCD_Utilisateur,   \
    OCCD_Administration, OCCD_Pedagogie)                                                                      \
  E(Type_OrigineCreationEntete, TypeOrigineCreationEntete, "OCE_", OCE_Utilisateur, OCE_Pre_Principal,        \
    OCE_Prive)                                                                                                \
  E(Type_ParametreImportExport, TypeParametreImportExport, "", tpieTexte, tpieSQL, tpieLDAP)                  \
  E(Type_TagModeleDocument, TypeTagModeleDocument, "TMDOC_", TMDOC_Nouveaute, TMDOC_SignatureElectronique)    \
  S(TypeTagsModeleDocument, TypeTagModeleDocument)                                                            \
  E(Type_TagPublicationDocSign, TypeTagPublicationDocSign, "TPDS_", TPDS_PublicationConcerne,                 \
    TPDS_PublicationRespDesConcerne, TPDS_PublicationDestinataire, TPDS_PublierPourLesSignataires)            \
  S(TypeTagsPublicationDocSign, TypeTagPublicationDocSign)                                                    \
  E(Type_MediaMessage, TypeMediaMessage, "MM_", MM_SMS, MM_Etiquette, MM_Banniere, MM_Document)               \
  S(TypeMediasMessage, TypeMediaMessage)                                                                      \
  E(Type_OptionsEmail, TypeEmailDestinataire, "ED_", ED_Eleve, ED_Responsable, ED_Professeur, ED_Autre,       \
    ED_Personnel, ED_RespSalle, ED_MaitreDeStage, ED_EleveMajeur, ED_Etablissement, ED_Aucun, ED_Inspecteur,  \
    ED_ContactEntreprise, ED_Utilisateur, ED_Promotion, ED_AutreEnseignant, ED_Referent, ED_Tuteur,           \
    ED_Coordinateur, ED_Demandeur, ED_AutreAppariteur, ED_AutrePersonnel, ED_Entreprise, ED_EtabOrigine,      \
    ED_GestMateriel, ED_AutreGestMateriel, ED_RespEntreprise, ED_ResponsableElevePostulant,                   \
    ED_ProfesseurPrincipal, ED_TuteurPedagogique, ED_AccompagnantEleve, ED_OrganismeFinancement,              \
    ED_ResponsableAlternance, ED_ChargeContrat)                                                               \
  E(Type_AlignementLogo, TypeAlignementLogo, "", alGauche, alCentre, alDroit)                                 \
  E(Type_ContextePublipostageCY, TypeGenreContextePublipostage, "CtxPbPst_", CtxPbPst_SansContexte,           \
    CtxPbPst_Absence, CtxPbPst_Alternance, CtxPbPst_Appel, CtxPbPst_Cours, CtxPbPst_DetailOral,               \
    CtxPbPst_Dispence, CtxPbPst_Notation, CtxPbPst_Retard, CtxPbPst_ServicesEns, CtxPbPst_Stage,              \
    CtxPbPst_SuiviStage, CtxPbPst_SuiviAlternance)                                                            \
  E(Type_GenreDestinataireLettreType, TypeGenreDestinataireLettreType, "GDLT_", GDLT_Etudiant, GDLT_Parent,   \
    GDLT_MaitreDeStage, GDLT_Tuteur, GDLT_ResponsableDeStage)                                                 \
  E(Type_GenreDocumentConsultable, TypeGenreDocumentConsultable, "GDCONS_", GDCONS_BulletinMultiAnnees,       \
    GDCONS_Bulletin, GDCONS_RecapECTS, GDCONS_Signature, GDCONS_ModeleDocument)                               \
  E(Type_GenreDocumentJoint, TypeGenreDocJoint, "", DocJointRessource, DocJointMatiere, DocJointAbsence,      \
    DocJointSuiviEtudiant, DocJointRetard, DocJointDispense, DocJointDevoir, DocJointMemoCours,               \
    DocJointFicheProf, DocJointProgramme, DocJointDevoirSujet, DocJointRenduTAFEleve,                         \
    DocJointISContenuInformation, DocJointISContenuSondage, DocJointActionSuiviEtudiant, DocJointEntreprise,  \
    DocJointPedagogique)                                                                                      \
  E(Type_GenreElementAPubliposter, TypeGenreElementAPubliposter, "GLT_", GLT_AbsenceEleve, GLT_RetardEleve,   \
    GLT_Oral, GLT_DispenseEleve)                                                                              \
  E(Type_GenreFiltreChoixSignataire, TypeGenreFiltreChoixSignataire, "TGFCS_", TGFCS_Aucun,                   \
    TGFCS_EnsCoordinateurPromotion, TGFCS_ParentLePremier, TGFCS_ParentAuMoinsUn, TGFCS_ParentLesDeux)        \
  E(Type_GenreFormatImpression, TypeGenreFormatImpression, "GFI_", GFI_Modele, GFI_FormatPerso)               \
  E(Type_GenreNotifMPmWp, TypeGenreNotification, "GN_", GN_DemandeReservation, GN_ServiceSondage,             \
    GN_ModifCours, GN_Securite, GN_InfoSondage, GN_DossierStage, GN_ModeleDocument, GN_CollecteDocument,      \
    GN_EmargementNumerique, GN_SignatureElectronique)                                                         \
  E(Type_GenreSourceCommDifferee, TypeGenreSourceCommDifferee, "GSCD_", GSCD_Devoir, GSCD_CollecteDocuments)  \
  E(Type_GenresSignatureCY, TypeGenreContexteSeanceSignature, "GCMDS_", GCMDS_Aucun)                          \
  E(Type_MailAUtiliser, TypeMailAUtiliser, "mau_", mau_Aucun, mau_Mail1, mau_Mail2)                           \
  E(Type_OptionVisibiliteMessage, TypeOptionVisibiliteMessage, "OVM_", OVM_Etudiants, OVM_Client)             \
  S(TypeOptionsVisibiliteMessage, TypeOptionVisibiliteMessage)                                                \
  E(Type_PublicationMultiAnnee, TypePublicationMultiAnnee, "PMA_", PMA_NePasPublier, PMA_PublierALaDate,      \
    PMA_PublierALaFinPeriode)                                                                                 \
  E(Type_EtatSMS, TypeEtatSMS, "ES_", ES_Inconnu, ES_NonEnvoye, ES_SMSEnAttente, ES_SMSEnvoye, ES_SMSRecu,    \
    ES_SMSInconnu, ES_SMSRejeteAvantEnvoi, ES_SMSAbandonne, ES_DestinataireInjoignable, ES_EnErreur,          \
    ES_ErreurInconnue, ES_SMSServeurProduit, ES_SMSServeurRetente, ES_SMSFinPersistance, ES_SMSServeurEchec)  \
  E(Type_GenreRessourceSourceIdentifiant, TypeGenreRessourceSourceIdentifiant, "RP_", RP_Professeur,          \
    RP_Groupe, RP_Classe, RP_Partie, RP_Salle, RP_Eleve, RP_Responsable, RP_Personnel, RP_Matiere,            \
    RP_Partition, RP_Materiel, RP_MaitreDeStage, RP_Inspecteur, RP_EleveHistorique, RP_EntiteSync,            \
    RP_Administratif, RP_AliasAgentCollectivite, RP_DocumentSignature, RP_Signataire, RP_Inscription,         \
    RP_ServiceAnnexe, RP_Cours, RP_AbsenceEnseignant, RP_AjoutRetrait)                                        \
  S(TypeGenresRessourcesSourceIdentifiant, TypeGenreRessourceSourceIdentifiant)                               \
  E(Type_OrigineCreationRoleSignataire, TypeOrigineCreationRoleSignataire, "OCRS_", OCRS_Professeur,          \
    OCRS_Responsable, OCRS_Eleve, OCRS_ChefEtablissement, OCRS_ChefEntreprise, OCRS_MaitreDeStage,            \
    OCRS_Personnel, OCRS_ResponsableOuEleveMajeur, OCRS_Utilisateur, OCRS_ReferentStage,                      \
    OCRS_ImpVisaDirecteur, OCRS_ImpVisaEnseignant, OCRS_ImpChefEtablissement, OCRS_ImpChefEtabAdjoint,        \
    OCRS_ImpCPE, OCRS_ImpVisaFamille, OCRS_EnseignantResponsableStage, OCRS_ResponsableSecondaire)            \
  S(TypeOriginesCreationRoleSignataire, TypeOrigineCreationRoleSignataire)                                    \
  E(Type_CategorieModeleEmail, TypeCategorieModeleMail, "CMM_", CMM_FicheCours, CMM_FicheConseils,            \
    CMM_FicheCoursSemaine, CMM_Divers, CMM_Annulation, CMM_DemandeResa, CMM_FicheRencontre,                   \
    CMM_ServiceSondage, CMM_Aucune, CMM_Inscriptions, CMM_NotifModifCours, CMM_NotifCoursAnnule,              \
    CMM_NotifDocEleve, CMM_SeanceRattrapage, CMM_NotifSeanceRattrapage, CMM_NotifNouveauDoc,                  \
    CMM_FicheAbsenceClasse, CMM_NotifDocEtab, CMM_NotifDossierAlternance, CMM_NotifDossierStage,              \
    CMM_AnnulationRattrape, CMM_NotifAnnulationRattrape, CMM_NotifDevoir, CMM_NotifDocProf,                   \
    CMM_NotifEmargement)                                                                                      \
  E(Type_AffranchissementMailevaBrenva, TypeAffranchissementMailevaBrenva, "AMBV_", AMBV_LETTRE_GRAND_COMPTE, \
    AMBV_ECOPLI_GRAND_COMPTE, AMBV_LETTRE_VERTE, AMBV_ECOPLI_ECONOMIQUE, AMBV_STD_LETTRE_PRIORITAIRE)         \
  E(Type_OrigineCreationLettreType, TypeOrigineCreationLettreType, "OCLT_", OCLT_Utilisateur,                 \
    OCLT_Pre_EnsMotDePasse, OCLT_Pre_EtuReleveAbs, OCLT_Pre_ParReleveAbs, OCLT_Pre_EtuMotDePasse,             \
    OCLT_Pre_PersonnelMotDePasse, OCLT_Pre_EtuAbsenteisme, OCLT_Pre_ParAbsenteisme,                           \
    OCLT_Pre_EtuDemandeJustifAbs, OCLT_Pre_ParDemandeJustifAbs, OCLT_Pre_EtuConvocOral,                       \
    OCLT_Pre_ParMotDePasse, OCLT_Pre_ContactEntReleveAbs, OCLT_Pre_ContactEntConventionStage,                 \
    OCLT_Pre_EnsListeAppelsNonFaits, OCLT_Pre_ContactEntMotDePasse, OCLT_Pre_EtuDemandeJustifRet,             \
    OCLT_Pre_ParDemandeJustifRet, OCLT_Pre_EtuReleveDisp, OCLT_Pre_ParReleveDisp,                             \
    OCLT_Pre_EtuReleveAssiduite, OCLT_Pre_ParReleveAssiduite, OCLT_Pre_EtuResultatSousSeuil,                  \
    OCLT_Pre_ParResultatSousSeuil, OCLT_Pre_EnsOrdreDeMission, OCLT_Pre_AttestationDePresence,                \
    OCLT_Pre_EnsReleveServices, OCLT_Pre_EnsOrdrePassage, OCLT_Pre_OrgReleveAssiduite,                        \
    OCLT_Pre_AppariteurMotDePasse, OCLT_Pre_ConventionAlternanceContratPro,                                   \
    OCLT_Pre_ConventionAlternanceContratApp, OCLT_Pre_EnsOrdreDeMissionAlternance)                            \
  E(Type_OrigineCreationMailType, TypeOrigineCreationMailType, "OCMT_", OCMT_Utilisateur,                     \
    OCMT_Pre_Cours_Deplacement, OCMT_Pre_Cours_SalleModifiee, OCMT_Pre_Cours_ProfModifie,                     \
    OCMT_Pre_Cours_SalleEtProfModifies, OCMT_Pre_Cours_HorairesModifies, OCMT_Notification_ServiceSondage,    \
    OCMT_Notif_Cours_Deplacement, OCMT_Notif_Cours_SalleModifiee, OCMT_Notif_Cours_ProfModifie,               \
    OCMT_Notif_Cours_SalleEtProfModifies, OCMT_Notif_Cours_HorairesModifies, OCMT_Pre_Cours_SeanceRattrapage, \
    OCMT_Notif_Cours_SeanceRattrapage, OCMT_Pre_Cours_CoursAnnule, OCMT_Notif_Cours_CoursAnnule,              \
    OCMT_Notif_DossierAlternanceSaisissable, OCMT_Notif_DossierStageSaisissable,                              \
    OCMT_Pre_Cours_CoursAnnuleRattrape, OCMT_Notif_Cours_CoursAnnuleRattrape,                                 \
    OCMT_Pre_Cours_SeancesRattrapagesSurPlusieursSemaines,                                                    \
    OCMT_Notif_Cours_SeancesRattrapagesSurPlusieursSemaines,                                                  \
    OCMT_Pre_Cours_CoursAnnulesRattrapesSurPlusieursSemaines,                                                 \
    OCMT_Notif_Cours_CoursAnnulesRattrapesSurPlusieursSemaines, OCMT_Notif_NouveauDocumentATelecharger,       \
    OCMT_Notif_Devoir_Creation, OCMT_Notif_Devoir_SaisieNotes, OCMT_Notif_CollecteDocument,                   \
    OCMT_Notif_CollecteDocumentProfesseur, OCMT_Notif_EvaluationObligatoire,                                  \
    OCMT_Notif_Emargement_OuvertureVieScolaire, OCMT_Notif_Emargement_ProlongationSignature,                  \
    OCMT_Notif_Emargement_InvalidationSignature)                                                              \
  E(Type_OrigineCreationModeleBanniere, TypeOrigineCreationModeleBanniere, "OCMB_", OCMB_Utilisateur,         \
    OCMB_Entete, OCMB_PiedDePage, OCMB_EnteteVerticale)                                                       \
  E(Type_OrigineCreationModeleEtiquette, TypeOrigineCreationModeleEtiquette, "OCME_", OCME_Utilisateur,       \
    OCME_Pre_Ens_InfosConnexion, OCME_Pre_Ens_Adresse, OCME_Pre_Etu_InfosConnexion,                           \
    OCME_Pre_Etu_NomPrenomClasse, OCME_Pre_Etu_Adresse, OCME_Pre_Etu_CarteEtudiant,                           \
    OCME_Pre_Par_InfosConnexion, OCME_Pre_Par_Adresse, OCME_Pre_Per_InfosConnexion, OCME_Pre_Per_Adresse,     \
    OCME_Pre_Ent_Adresse, OCME_Pre_Ent_InfosConnexion, OCME_Pre_Ens_CarteVisite,                              \
    OCME_Pre_Etu_CertificatDeScolarite)                                                                       \


namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_DOCUMENTS)

// ---- Kinds stored as plain integers -----------------------------------------------
// The value an integer stored through TypeEnumereEntier holds; ERangeError
// "Valeur hors limites" when the integer is no value of E (a damaged row is
// refused rather than carried as an ordinal the enumeration does not have).
template <class E>
E ValeurDEnumereEntier(const TypeEnumereEntier& AEntier) {
  if (AEntier.Valeur() < 0 || AEntier.Valeur() >= NombreValeurs<E>()) throw ERangeError(SValeurEnumerationHorsLimites);
  return static_cast<E>(AEntier.Valeur());
}

// ---- Import and export -----------------------------------------------------------
#define CY_CHAMPS_TypeDeclencheurTacheAuto(C)                                                              \
  C(Boolean, Actif) C(TypeFrequenceImportExport, Frequence) C(TDateTime, DateOuHeure) C(Integer, Intervalle) \
  C(String, IDServiceExecution) C(Boolean, DeclenchementForce)
CY_DECLARER_RECORD(TypeDeclencheurTacheAuto);

// The number of import reports kept for a source; older ones are deleted.
Integer NombreRapportsImportConserves(TypeSourceImport ASource);

// ---- Senders, recipients, mail merge ------------------------------------------------
#define CY_CHAMPS_TypeRessourceInformationsExpediteur(C) C(TypeGenreRessourceIE, Genre) C(Cardinal, Numero)
struct TypeRessourceInformationsExpediteur {
  CY_CHAMPS_RECORD(TypeRessourceInformationsExpediteur)
  static TypeRessourceInformationsExpediteur Create(TypeGenreRessourceIE AGenre, Cardinal ANumero) {
    return {AGenre, ANumero};
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeRessourceInformationsExpediteur);

#define CY_CHAMPS_TypeDestinataireDocument(C)                                                                \
  C(TypeEmailDestinataire, Genre) C(Cardinal, NumeroDestinataire) C(String, Nom) C(String, Prenom)           \
  C(String, Civilite) C(String, Nom2) C(String, Prenom2) C(String, Civilite2) C(Boolean, EnvoyerMail)        \
  C(String, AdresseMail) C(String, Adresse1) C(String, Adresse2) C(String, Adresse3) C(String, Adresse4)     \
  C(String, CodePostal) C(String, Ville) C(String, Province) C(String, Pays) C(Integer, Rang)                \
  C(Boolean, Destinataire2AAfficherEnPremier)
CY_DECLARER_RECORD(TypeDestinataireDocument);

#define CY_CHAMPS_TypeContextePublipostage(C) C(Cardinal, Numero) C(TypeGenreContextePublipostage, Genre)
struct TypeContextePublipostage {
  CY_CHAMPS_RECORD(TypeContextePublipostage)
  static TypeContextePublipostage Create(Cardinal ANumero, TypeGenreContextePublipostage AGenre) {
    return {ANumero, AGenre};
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeContextePublipostage);

// ---- Messages ----------------------------------------------------------------------
// A menu label and the text that details it, both string-table entries read
// through the translation when shown.
struct TypeAssocSousMenuLibellePrecision {
  const TResourceString* RS = nullptr;
  const TResourceString* LibellePrecision = nullptr;
  static TypeAssocSousMenuLibellePrecision Create(const TResourceString& ARS, const TResourceString& ALibellePrecision) {
    return {&ARS, &ALibellePrecision};
  }
};

CY_RESOURCESTRING(Const_Messages, SCorpsMailPartageDocument,
                  u"Bonjour,<br />Veuillez trouver ci-joint votre document \"%s\"<br />Cordialement,<br />L'équipe de direction");
CY_RESOURCESTRING(Const_Messages, SSujetMailPartageDocument, u"Partage du document \"%s\"");
CY_RESOURCESTRING(Const_Messages, SSujetMailNouveauDocument, u"Vous avez un nouveau document à télécharger");
CY_RESOURCESTRING(Const_Messages, SCorpsMailNouveauDocument, u"Le document \"%s\" est disponible en téléchargement.");
CY_RESOURCESTRING(Const_Messages, SExpediteurSessionApplicative, u"Conversion depuis ancienne base");
CY_RESOURCESTRING(Const_Messages, SRefuseSMS, u"N'accepte pas de recevoir des SMS");
CY_RESOURCESTRING(Const_Messages, SRefuseEMails, u"N'accepte pas de recevoir des e-mails");
CY_RESOURCESTRING(Const_Messages, SRefuseLettres, u"N'accepte pas de recevoir des lettres");
CY_RESOURCESTRING(Const_Messages, SRefuseEMailsEtLettres, u"N'accepte ni de recevoir des e-mails ni les lettres");
CY_RESOURCESTRING(Const_Messages, SRefuseEMailsEtLettresEMailInvalide,
                  u"N'accepte ni de recevoir des e-mails ni les lettres et son e-mail est invalide");
CY_RESOURCESTRING(Const_Messages, SEMailInvalide, u"L'e-mail est invalide");

// The visibility options of a message as a 32-bit value and back.
struct TMethodesEnsembleOptionVisibiliteMessage {
  static Cardinal EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AEnsemble) {
    return cy::EnsembleEnCardinal(AEnsemble);
  }
  static TypeOptionsVisibiliteMessage CardinalEnEnsemble(Cardinal AValeur) {
    return cy::CardinalEnEnsemble<TypeOptionVisibiliteMessage>(AValeur);
  }
};

// ---- Mail and postage ---------------------------------------------------------------
// "Aucun", "EMail1", "EMail2"; empty for any other value.
String CodeMailAUtiliser(TypeMailAUtiliser AMail);

// The state of an SMS from the status code of the SMS sending service;
// ES_ErreurInconnue for a code the service does not document.
TypeEtatSMS EtatSMSDeCodeService(Integer ACode);
using TEtatSMSDynArray = std::vector<TypeEtatSMS>;
using TEtatMailevaDynArray = std::vector<TypeEtatMaileva>;

// The postage used when none is chosen.
constexpr TypeAffranchissementMailevaBrenva AffranchissementMailevaParDefaut() { return AMBV_LETTRE_GRAND_COMPTE; }

// ---- Templates and their origins -----------------------------------------------------
// The name of the kind of a predefined mail template, in the caller's
// language; empty for any other value.
String TexteOrigineCreationMailType(TypeOrigineCreationMailType AOrigine);
// The name of a predefined banner model ("En-tête bulletin"...), empty for a
// user's model; and the file name of the predefined model ("ENTETEIMP.BAN"...).
String TexteOrigineCreationModeleBanniere(TypeOrigineCreationModeleBanniere AOrigine);
String NomFichierModeleBanniere(TypeOrigineCreationModeleBanniere AOrigine);
// True for the document categories the system creates.
constexpr bool EstCategorieDocumentPredefinie(TypeOrigineCreationCategorieDocument AOrigine) {
  return AOrigine == OCCD_Administration || AOrigine == OCCD_Pedagogie;
}

// ---- Stored configuration of an import or export task ------------------------------------
#define CY_CHAMPS_TypeNetConfigurationEDICP(C)                                                                 \
  C(Cardinal, Ident) C(TypeExportTache, Tache) C(TypeExportGenre, Genre) C(String, Sujet)                      \
  C(Cardinal, IdentEtablissement) C(Boolean, TousEtabsEnsembles) C(TypeExportDestination, Destination)         \
  C(TypeNetChaineChiffree, Chemin) C(TypeNetChaineChiffree, URL) C(String, NomFormat)                   \
  C(TypeEncodageFichier, Encodage) C(TypeDeclencheurTacheAuto, Declencheur) C(TypeFiltresImportExport, GenreFiltres) \
  C(TDateTime, FiltreSurDateModif) C(TDateTime, FiltreSurPeriodeDebut) C(TDateTime, FiltreSurPeriodeFin)       \
  C(Cardinal, IdentOAuth2Applicatif)
CY_DECLARER_RECORD(TypeNetConfigurationEDICP);
// The descriptor of the stored form of an enciphered text (its bytes), which
// the stored configuration holds; the security layer gives none.
PTypeInfo TypeInfoDe(const TypeNetChaineChiffree*);

// ---- Identifiers of outside systems ------------------------------------------------------
#define CY_CHAMPS_TypeAffectationIdSourceIdentifiantDUnGenre(C) \
  C(Cardinal, NumeroRessource) C(TypeLoginOffusque, Identifiant)
CY_DECLARER_RECORD(TypeAffectationIdSourceIdentifiantDUnGenre);
using TypeAffectationsIdSourceIdentifiantDUnGenre = std::vector<TypeAffectationIdSourceIdentifiantDUnGenre>;
using TypeAffectationsIdParGenre =
    TTableauStatique<TypeGenreRessourceSourceIdentifiant, TypeAffectationsIdSourceIdentifiantDUnGenre>;

}  // namespace cy
