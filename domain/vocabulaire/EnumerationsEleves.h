// The enumerations of student records and pedagogy: quizzes and their
// execution, competences, report-card models and averages, ECTS credits,
// surveys and elections, attendance and roll call, students' personal data
// (sex, nationality, study level, social security scheme, diploma), homework,
// programmes, follow-up actions and the Italian regions and provinces; with
// their texts, codes and conversions.
#pragma once

#include <array>
#include <string_view>

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/EnumerationsMoyennes.h"
#include "foundation/serialisation/TableauStatique.h"

// The catalogue, in the order of the modules. The averages engine declares
// the kinds of averages and credits it reads; the catalogue gives them their
// module.
#define CY_ENUMERATIONS_ELEVES(E, N, X, S)                                                                    \
  E(Type_QualifChoixQCM, TypeQualifChoixQCM, "QC_", QC_Bonne, QC_Incomplete, QC_Fausse)                       \
  E(Type_DiffusionQCM, TypeDiffusionQCM, "DQCM_", DQCM_Prive, DQCM_Etablissement, DQCM_Collaboratif)          \
  E(Type_EtatExecutionQCMPourRepondant, TypeEtatExecutionQCMPourRepondant, "EQR_", EQR_EnCours, EQR_Termine,  \
    EQR_DureeMaxDepassee, EQR_ARefaire)                                                                       \
  E(Type_GenreExerciceDeQuestionnaire, TypeGenreExerciceDeQuestionnaire, "GEQ_", GEQ_Inconnu,                 \
    GEQ_SingleChoice, GEQ_MultiChoice, GEQ_TrueFalse, GEQ_NumericalAnswer, GEQ_ShortAnswer, GEQ_SpellAnswer,  \
    GEQ_Matching, GEQ_ClozeField, GEQ_ClozeFixed, GEQ_ClozeVariable, GEQ_Essay, GEQ_WordOrder)                \
  E(Type_GenresElectionP, TypeGenreElectionP, "GEP_", GEP_RepresentantsParentsDEleves)                        \
  E(Type_GenresElectionP, TypeEtatOperationElectoraleP, "EOEP_", EOEP_Init, EOEP_SupprFinal, EOEP_Gone)       \
  E(Type_GenresElectionP, TypeEtatElectionP, "EEP_", EEP_AvantScrutin, EEP_ScrutinEnCours,                    \
    EEP_ScrutinTermine, EEP_ScrutinScelle, EEP_ScelleeAvantScrutin, EEP_AvantEnvoi,                           \
    EEP_PreteScellementAvantScrutin)                                                                          \
  E(Type_GenresElectionP, TypeIdPartenaireElection, "IPE_", IPE_Voxaly, IPE_Brenva)                           \
  E(Type_GenresElectionP, TypeOptionOperationElectoraleP, "OOEP_", OOEP_AvecOTP)                              \
  S(TypeOptionsOperationElectoraleP, TypeOptionOperationElectoraleP)                                          \
  E(Type_ModeCorrectionQCM, TypeModeCorrectionQCM, "FBQ_", FBQ_CorrigeSans, FBQ_CorrigeApresQuestion,         \
    FBQ_CorrigeALaFin, FBQ_CorrigeALaDate)                                                                    \
  E(Type_ModeEditionFamille, TypeModeEditionFamille, "", mefRubrique, mefLibre)                               \
  E(Type_NationaliteCerfa, TypeNationaliteCerfa, "", Indefini, Francaise, UnionEuropeenne, EtrangerHorsUE)    \
  E(Type_NiveauEtude, TypeNiveauEtude, "", Bac5Plus, Bac34, Bac2, Bac, BacMoins, Moins)                       \
  E(Type_ParametreQCM, TypeParametreQCM, "PQCM_", PQCM_AutoriserLaNavigation, PQCM_MelangerLesQuestions,      \
    PQCM_MelangerLesChoix, PQCM_RessentiRepondant, PQCM_AccepterLesReponsesIncompletes,                       \
    PQCM_TolererDesReponsesFausses, PQCM_AppliquerCoefSurChoix, PQCM_MemeNbQuestionParNiveau,                 \
    PQCM_MelangerLesQuestionsParNiveau, PQCM_JeuQuestionFixe)                                                 \
  S(TypeParametresQCM, TypeParametreQCM)                                                                      \
  E(Type_RegimeSocial, TypeRegimeSocial, "TRS_", TRS_NonDefini, TRS_MSA, TRS_URSAFF)                          \
  E(Type_RegionsITA, TypeRegionsITA, "", Inconnu, Abruzzo, Sicilia, Basilicata, Calabria, Campania,           \
    EmiliaRomagna, FriuliVeneziaGiulia, Lazio, Liguria, Lombardia, Marche, Molise, Piemonte, Puglia,          \
    Sardegna, Toscana, TrentinoAltoAdige, Umbria, ValledAosta, Veneto)                                        \
  E(Type_ListingAbsences, TypeListingAbsence, "LA_", LA_Toutes, LA_Justifiees, LA_Injustifiees)               \
  E(Type_CategorieReferentielCompetences, TypeCategorieReferentielCompetences, "CR_", CR_RNCP, CR_RS,         \
    CR_Autre)                                                                                                 \
  E(Type_EnseignantEvaluateurCompetence, TypeEnseignantEvaluateurCompetences, "EEC_", EEC_Matieres,           \
    EEC_CoordinateurPedgogique, EEC_TuteurResponsable)                                                        \
  S(TypeEnseignantsEvaluateursCompetences, TypeEnseignantEvaluateurCompetences)                               \
  E(Type_FormatPonderationStr, TypeFormatPonderationStr, "", FPDefaut, FPHeureMinuteSeconde, FPHeureMinute,   \
    FPFraction, FPNumerateur, FPDenominateur, FPReelAvec3Decimales, FPReelAvecIndicateurApprox)               \
  E(Type_GenreApport, TypeGenreApport, "", ApportCursus, ApportModule)                                        \
  E(Type_GenreClassePrepa, TypeGenreClassePrepa, "GCP_", GCP_Sans, GCP_Scientifique, GCP_Economique,          \
    GCP_Litteraire)                                                                                           \
  E(Type_GenreCompetence, TypeGenreCompetence, "GC_", GC_Bloc, GC_Competence, GC_Item)                        \
  E(Type_GenreDefautCategorieSuiviEtudiant, TypeGenreDefautCategorieSuiviEtudiant, "GDCS_",                   \
    GDCS_Administratif, GDCS_EnEntreprise, GDCS_AutreNonDefaut)                                               \
  E(Type_GenreDiplomeBAC, TypeGenreDiplomeBAC, "GDB_", GDB_BAC_GEN, GDB_BAC_TEC, GDB_BAC_PRO, GDB_EQUIVAL,    \
    GDB_AUTRES)                                                                                               \
  E(Type_GenreDocumentPedagogique, TypeGenreDocumentPedagogique, "DocPeda_", DocPeda_DJ, DocPeda_URL)         \
  E(Type_GenreEchangeInternational, TypeGenreEchangeInternational, "GEI_", GEI_Sans, GEI_DansEtabl,           \
    GEI_HorsEtabl)                                                                                            \
  E(Type_GenreEvaluationCompetences, TypeGenreEvaluationCompetences, "GEC_", GEC_Enseignement,                \
    GEC_Entreprise, GEC_AutoEvaluation)                                                                       \
  S(TypeGenresEvaluationCompetences, TypeGenreEvaluationCompetences)                                          \
  E(Type_GenreFiltreFamilles, TypeGenreFiltreFamilles, "FF_", FF_Sans, FF_Visibilite, FF_AccesLimite)         \
  E(Type_GenreInfoSondage, TypeGenreInfoSondage, "GIS_", GIS_Information, GIS_Sondage)                        \
  E(Type_GenreMaquette, TypeGenreMaquette, "GM_", GM_Bulletin, GM_RecapECTS, GM_ReleveDeNotes,                \
    GM_BulletinMultiAnnee, GM_ReleveDeCompetences)                                                            \
  E(Type_GenreMaquette, TypeGenreMaquetteReleveDeCompetences, "GMRC_", GMRC_RelevePeriodique,                 \
    GMRC_RecapitulatifAnnuel)                                                                                 \
  E(Type_GenreMotifEmargementNumerique, TypeGenreMotifEmargementNumerique, "gmen_", gmen_Invalidation,        \
    gmen_Prolongation, gmen_OuvertureParSecretariat)                                                          \
  S(TypeGenreMotifsEmargementNumerique, TypeGenreMotifEmargementNumerique)                                    \
  E(Type_GenreProgrTAF, TypeGenreProgrTAF, "GP_", GP_TAF, GP_QCM)                                             \
  E(Type_GenreRenduTAF, TypeGenreRenduTAF, "GRTAF_", GRTAF_AucunRendu, GRTAF_RenduPapier, GRTAF_RenduCYNet,   \
    GRTAF_RenduQCM)                                                                                           \
  E(Type_GenreReponseSondage, TypeGenreReponseSondage, "GRS_", GRS_ChoixUnique, GRS_ChoixMultiple,            \
    GRS_Textuelle, GRS_SansReponse)                                                                           \
  X(Type_MethodeCalculMoyenne, TypeMethodeCalculMoyenneGenerale, "MCMG_")                                     \
  X(Type_MethodeCalculMoyenne, TypeMethodeCalculMoyenneAnnuelle, "MCMA_")                                     \
  X(Type_MethodeCalculMoyenne, TypeMethodeCalculMoyenneFinale, "MCMF_")                                       \
  E(Type_ModaliteReponseQuestionSondage, TypeModaliteReponseQuestionSondage, "MR_", MR_Echelle,               \
    MR_SaisieLibre)                                                                                           \
  E(Type_NatureActionSuiviEtudiant, TypeNatureActionSuiviEtudiant, "NAS_", NAS_Commentaire, NAS_EMail,        \
    NAS_Courrier, NAS_SMS, NAS_PublipostageODM, NAS_SignatureElectronique)                                    \
  E(Type_NatureApport, TypeNatureApport, "NA_", NA_Obligatoire, NA_AuChoix)                                   \
  X(Type_ObtentionECTS, TypeObtentionECTS, "TOECTS_")                                                         \
  E(Type_OptionAbsenceRetardEleve, TypeOptionAbsenceEleve, "TOAE_", TOAE_AvecJustifie, TOAE_AvecInjustifie,   \
    TOAE_AvecFiltrePromo, TOAE_AvecFiltreMotif, TOAE_AvecAbsAujOnly)                                          \
  S(TypeEnsOptionAbsenceEleve, TypeOptionAbsenceEleve)                                                        \
  E(Type_OptionCreationProgramme, TypeOptionCreationProgramme, "TOCP_", TOCP_AvecContenus,                    \
    TOCP_MatieresVidesAutorisees)                                                                             \
  S(TypeEnsembleOptionCreationProgramme, TypeOptionCreationProgramme)                                         \
  E(Type_OptionDuplicationPromotion, TypeOptionDuplicationPromotion, "ODP_",                                  \
    ODP_EnConservantEnseignantsDesCours, ODP_EnConservantSallesDesCours, ODP_EnDecalantLesCours,              \
    ODP_EnDupliquantLesCours, ODP_EnDuppliquantServicesNotations, ODP_EnPlacantLesCours)                      \
  S(TypeEnsembleOptionDuplicationPromotion, TypeOptionDuplicationPromotion)                                   \
  E(Type_OptionEnvoiDestinataireInfoSondage, TypeOptionEnvoiDestinataireInfoSondage, "OE_", OE_AucuneOption,  \
    OE_UnEnvoiParResponsable, OE_UnEnvoiParEleve)                                                             \
  X(Type_OptionsCalculMoyenne, TypeOptionCalculMoyenne, "TOCM_")                                              \
  E(Type_OptionSondage, TypeOptionSondage, "OS_", OS_Anonyme, OS_Biblio)                                      \
  S(TypeOptionsSondage, TypeOptionSondage)                                                                    \
  E(Type_OrigineCreationDecisionCompetence, TypeOrigineCreationDecisionCompetence, "OCDC_",                   \
    OCDC_ValideParDefaut, OCDC_NonValideParDefaut, OCDC_ArticleSupplementaire)                                \
  E(Type_OrigineCreationValidationECTS, TypeOrigineCreationValidationECTS, "OCVE_", OCVE_ValideParDefaut,     \
    OCVE_NonValideParDefaut, OCVE_ArticleSupplementaire)                                                      \
  E(Type_PeriodiciteEvaluationCompetence, TypePeriodiciteEvaluationCompetence, "PEV_", PEV_Annuelle,          \
    PEV_PeriodeNotation)                                                                                      \
  E(Type_StatusExportationTabulaAvant2024_0_3, TypeStatusExportationTabulaAvant2024_0_3, "SXT_",              \
    SXT_ExporterNotationAvant2024_0_3, SXT_ExporterZIRAvant2024_0_3, SXT_NonExporteAvant2024_0_3,             \
    SXT_ExporterSeulementNotationAvant2024_0_3)                                                               \
  E(Type_StatutEnvoiCerfaApi, TypeStatutEnvoiCerfaApi, "", NonTransmis, Transmis, EnCoursInstruction, Engage, \
    Annule, Solde, Refuse, Rupture)                                                                           \
  E(Type_SymboleNiveauEvalCompetences, TypeSymboleNiveauEvalCompetences, "SN_", SN_PastillesCouleur,          \
    SN_Codes)                                                                                                 \
  E(Type_AssiduiteEleveCours, TypeAssiduite, "A_", A_SansProbleme, A_Absent, A_EnStage, A_DispensePRequise,   \
    A_DispensePNonRequise, A_NonUniforme, A_EnAlternance)                                                     \
  E(Type_GenreCalendrierNotation, TypeGenreCalendrierNotation, "GC_", GC_CalendrierAnnuel,                    \
    GC_CalendrierMultiAnnee)                                                                                  \
  E(Type_GenreExecutionQCM, TypeGenreExecutionQCM, "EQ_", EQ_Devoir, EQ_TravailAFaire)                        \
  E(Type_PeriodePublicationSondage, TypeDebutPublicationSondage, "DES_", DES_DernierCours,                    \
    DES_AvantDernierCours, DES_PremierCours, DES_DateLibre)                                                   \
  E(Type_PeriodePublicationSondage, TypeDureePublicationSondage, "DUS_", DUS_Pendant15Jours,                  \
    DUS_AvantDernierCours, DUS_DernierCours, DUS_DateLibre)                                                   \
  E(Type_PonderationsCalculateur, TypeGenrePonderationCalculateur, "", Esthetique, Regroupement, TrouProf,    \
    TrouClasse, JourneeLibre, DemiHeureStupide, VoeuRessource, VoeuCours, RegroupementMatiere)                \
  E(Type_ReferenceExecutionQCM, TypeReferenceExecutionQCM, "TR_", TR_Devoir, TR_ServiceEnseignement,          \
    TR_ProgrammeTAF)                                                                                          \
  E(Type_ModeAppel, TypeModeAppel, "ma_", ma_ParEnseignant, ma_QRCodeTournant, ma_QRCodeFixe)                 \
  E(Type_Sexe, TypeSexe, "TS_", TS_Masculin, TS_Feminin, TS_Neutre)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_ELEVES)

// ---- Quizzes ---------------------------------------------------------------------------
// Every execution state but EQR_ARefaire.
constexpr TSet<TypeEtatExecutionQCMPourRepondant> EtatsExecutionQCMSaufARefaire() {
  return {EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee};
}

// The codes of a question kind in the quiz exchange format (up to four; the
// others empty).
using TypeCodesGenreExercice = std::array<std::u16string_view, 4>;
TypeCodesGenreExercice CodesImportGenreExercice(TypeGenreExerciceDeQuestionnaire AGenre);
// The question kind of an exchange code: the first kind, from GEQ_SingleChoice
// to GEQ_WordOrder, that has the code ("multichoice" gives GEQ_SingleChoice);
// GEQ_Inconnu for an unknown code and for the empty code (the empty entries
// of the table are free slots, not a code). A cloze question is refined by
// its second attribute: "fixed" gives GEQ_ClozeFixed, "variable"
// GEQ_ClozeVariable, anything else leaves GEQ_ClozeField.
TypeGenreExerciceDeQuestionnaire GenreExerciceDeCode(std::u16string_view ACode, std::u16string_view ASousGenre = {});
using TypeGenreExerciceDeQuestionnaireArr = TTableauStatique<TypeGenreExerciceDeQuestionnaire, Integer>;

// ---- Texts -------------------------------------------------------------------------------
// "Rubriques prédéfinies", "Rubriques libres"; ATexte unchanged for any other value.
String TexteModeEditionFamille(TypeModeEditionFamille AMode, const String& ATexte = String());
// "Bac général", "Bac technologique", "Bac professionnel", "Équivalence", "Autre".
String TexteGenreDiplomeBAC(TypeGenreDiplomeBAC AGenre);
// "Commentaire", "E-mail", "Courrier", "SMS", "Publipostage des ordres de
// missions", "Envoi signature électronique".
String TexteNatureActionSuiviEtudiant(TypeNatureActionSuiviEtudiant ANature);
// "Validé", "Non validé", empty for an added article: the names of the two
// decisions every base holds from its creation.
String TexteOrigineCreationDecisionCompetence(TypeOrigineCreationDecisionCompetence AOrigine);
// "Par l'enseignant", "QR Code tournant", "QR Code fixe".
String TexteModeAppel(TypeModeAppel AMode);
// "Masculin", "Féminin", "Neutre"; and the first letter of that text in upper case.
String TexteSexe(TypeSexe ASexe);
String LettreSexe(TypeSexe ASexe);

// The nationality texts of the forms ("A définir", "Francaise", "Union
// Européenne", "Etranger Hors UE"): a constant array filled once, on first
// use, from the string table, then read by any thread for the program's life.
using TypeTextesNationaliteCerfa = std::array<String, NombreValeurs<TypeNationaliteCerfa>()>;
const TypeTextesNationaliteCerfa& TextesNationaliteCerfa();
String TexteNationaliteCerfa(TypeNationaliteCerfa ANationalite);

// ---- Records ---------------------------------------------------------------------------
// A country of the Italian lists: its code and its name. (The field list
// takes F: the record has a field named C.)
#define CY_CHAMPS_TypePaysITA(F) F(String, C) F(String, N)
CY_DECLARER_RECORD(TypePaysITA);

// An Italian province: its code, its name and its region.
#define CY_CHAMPS_TProvinceDetailITA(F) F(String, P) F(String, A) F(TypeRegionsITA, R)
CY_DECLARER_RECORD(TProvinceDetailITA);

#define CY_CHAMPS_TypeEleveEtAssiduite(C) C(Cardinal, NumeroEleve) C(Cardinal, NumeroClasse) C(TypeAssiduite, Assiduite)
CY_DECLARER_RECORD(TypeEleveEtAssiduite);

// The weights of the placement calculator, one per criterion.
using TypePonderationsCalculateur = TTableauStatique<TypeGenrePonderationCalculateur, Integer>;

}  // namespace cy
