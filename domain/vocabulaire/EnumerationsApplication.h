// The enumerations of the program's own setting: the maker's products and
// the distribution country, processes, clients and secondary servers, logins,
// protocols and their errors, tokens and delegation, user functions and
// rights, sessions and disconnection reasons, file and XML states, archiving,
// password policies, placement-diagnosis symptoms and colour themes; with
// their texts, codes, conversions and the small records that go with them.
#pragma once

#include <array>

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "foundation/base/Guid.h"
#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/security/GenresSession.h"
#include "foundation/system/Version.h"

// The catalogue, in the order of the modules. The product, the distribution
// country, the data sensitivity and the cipher strategy are declared by the
// foundation, which needs them first; the catalogue gives them their module.
#define CY_ENUMERATIONS_APPLICATION(E, N, X, S) \
  X(Type_PaysDistribution, TypePaysDistribution, "")                                                           \
  S(TypePaysDistributions, TypePaysDistribution)                                                               \
  X(Type_ProduitBrenva, TypeProduitBrenva, "PBV_")                                                             \
  S(TypeProduitsBrenva, TypeProduitBrenva)                                                                     \
  E(Type_ProduitBrenva, TypeProduitBrenvaAvantMer2021, "PBV_AvantMer2021_", PBV_AvantMer2021_NONASSIGNE,       \
      PBV_AvantMer2021_MERIDA, PBV_AvantMer2021_HORALIS, PBV_AvantMer2021_TABULA, PBV_AvantMer2021_CY,         \
      PBV_AvantMer2021_BASECOMPTES, PBV_AvantMer2021_SRVESSAI, PBV_AvantMer2021_GARDIEN,                       \
      PBV_AvantMer2021_ATELIER, PBV_AvantMer2021_CONSOLEHEBCY, PBV_AvantMer2021_CONSOLEHEBTAB,                 \
      PBV_AvantMer2021_TABULAPRIM, PBV_AvantMer2021_CONSOLEHEBTABPRIM, PBV_AvantMer2021_PASSERELLESUPPORT,     \
      PBV_AvantMer2021_MASQUEUR, PBV_AvantMer2021_INSTALLATEURBV)                                              \
  S(TypeProduitsBrenvaAvantMer2021, TypeProduitBrenvaAvantMer2021)                                             \
  E(TypeJeuCouleur, TypeEnumFlagCouleurs, "", fcClaire, fcMoyen, fcFoncee)                                     \
  E(Type_MethodeDeLogin, TypeMethodeDeLogin, "ML_", ML_Standard, ML_ServiceAuto, ML_ReloginAuto)               \
  E(Type_GenreClientBrenva, TypeGenreClientBrenva, "GCI_", GCI_EmployeBrenva, GCI_ClientBrenva,                \
      GCI_TestBrenva)                                                                                          \
  E(Type_GenreProcess, TypeGenreProcess, "GP_", GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client,              \
      GP_ServeurHttp, GP_Relais, GP_ServiceWeb, GP_AdminClientControleur, GP_ClientEchangeData)                \
  E(Type_ModeOuvertureFichier, TypeModeOuvertureFichier, "GOF_", GOF_Aucun, GOF_LectureSeule,                  \
      GOF_LectureEcriture, GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive)                            \
  E(Type_ProtocoleLogin, TypeProtocoleLogin, "PL_", PL_Brenva, PL_CAS, PL_WsFed, PL_BrenvaJetonSAV,            \
      PL_ViaServeurHttp, PL_ViaServiceWeb, PL_ApiRest, PL_SAML)                                                \
  X(Type_StrategieCertificatChiffrement, TypeStrategieCertificatChiffrement, "SCC_")                           \
  E(Types_TokenAuthentification, TypeGenreTokenAuth, "GTA_", GTA_TokenSAV, GTA_ApplicationMobile,              \
      GTA_TokenSSO, GTA_TokenSAVApplicatif, GTA_TokenRelogin)                                                  \
  E(Types_TokenAuthentification, TypeStatutTokenAuth, "STA_", STA_Ok, STA_Inconnu, STA_GenreErrone,            \
      STA_Perime, STA_Obsolete)                                                                                \
  E(Type_ErreurAuthentification, TypeErreurAuthentification, "", eCAS_IdentifiantSujet, eCAS_IdentifiantSAML,  \
      eCAS_AttributsSAML, eCAS_FormatSAML_Result, eCAS_FormatSAML_Namespace, eCAS_samlValidate_Statut,         \
      eCAS_samlValidate_Message, eCAS_serviceValidate_Statut, eCAS_serviceValidate_Message,                    \
      eCAS_TicketManquant, eCAS_MethodeValidation, eCAS_AucunTrouve_IdCAS_sansSAML,                            \
      eCAS_AucunTrouve_IdCAS_avecSAML, eCAS_AucunTrouve_Identite, eCAS_AucunTrouve_Identite_errIdCAS,          \
      eCAS_AucunTrouve_IdTabula, eCAS_AucunTrouve_URLEspace, eCAS_AucunTrouve_AccesRefuse, eCAS_Conf_RNE,      \
      eCAS_Conf_URLServeurCAS, eCAS_Conf_Autres, eCAS_Conf_Certificat_NonDefini,                               \
      eCAS_Conf_URLService_NonDefini, eCAS_Conf_Certificat_errService, eCAS_Plusieurs_IdCAS,                   \
      eCAS_Plusieurs_Identite_Espaces, eCAS_Plusieurs_Identite_Homonymes, eCAS_Plusieurs_Identite_CP_Espaces,  \
      eCAS_Plusieurs_Identite_CP_Homonymes, eCAS_Plusieurs_IdTabula, eCAS_PersonnelVSEtDirection,              \
      eEduConnect_Academie, eEduConnect_Etablissement, eEduConnect_NonTrouve, eEduConnect_Responsabilite,      \
      eEduConnect_VecteurIdentiteIncorrect, eEduConnect_ErreurBrenva, eCAS_ErreurFormatDateNaissance)          \
  E(Type_OptionsErreur, TypeOptionErreur, "OE_", OE_FormatageEnHTML, OE_NePasAfficherMessage,                  \
      OE_NePasContextualiserMessage)                                                                           \
  S(TypeOptionsErreur, TypeOptionErreur)                                                                       \
  E(Type_ResultatReponseLogin, TypeDemandeJeton, "DJ_", DJ_Oui, DJ_Non, DJ_Forcee)                             \
  E(Type_ResultatReponseLogin, TypeResultatReponseLogin, "RRL_", RRL_LoginOk, RRL_LoginInconnu,                \
      RRL_MotDePasseIncorrect, RRL_DroitsInsuffisants, RRL_GroupeInconnu, RRL_DemandeIncompatibleAvecGroupe,   \
      RRL_LimiteAtteinte, RRL_Reserve7, RRL_Reserve8, RRL_Reserve9, RRL_ConnexionRefusee,                      \
      RRL_GenreClientNonAutorise, RRL_Reserve12, RRL_ErreurCas, RRL_UtilisateurNonRapproche,                   \
      RRL_TokenAuthExpire, RRL_ClientEnAvance, RRL_AnnulationUtilisateur, RRL_UtilisateurDesactive)            \
  E(Type_ThemeCouleur, TypeThemeCouleur, "", Bordeaux, Jaune, Bleu, Turquoise, Vert, Violet, Corail)           \
  E(Type_XmlEtatNoeud, TypeXmlEtatNoeud, "XmlEtatNoeud_", XmlEtatNoeud_Aucun, XmlEtatNoeud_Creation,           \
      XmlEtatNoeud_Modification, XmlEtatNoeud_Suppression, XmlEtatNoeud_FilsModification)                      \
  S(ListeXmlEtatNoeud, TypeXmlEtatNoeud)                                                                       \
  E(Type_StatutAuthentification, TypeStatutAuthentification, "sa_", sa_tous, sa_authentifie,                   \
      sa_nonAuthentifie)                                                                                       \
  E(Types_BaseUtilisateurs, TypeEtatServeur, "ES_", ES_Arrete, ES_Lance, ES_EnService)                         \
  E(Types_BaseUtilisateurs, TypeGenreServeurSecondaire, "GSS_", GSS_ServeurHttp, GSS_ServeurServiceWeb,        \
      GSS_Relais, GSS_ClientEchangeData)                                                                       \
  E(Type_FonctionUtilisateur, TypeFonctionUtilisateur, "FU_", FU_UtilisateurBase, FU_AdministrateurReseau,     \
      FU_AdminBasePotentiel, FU_Enseignant, FU_Directeur, FU_Supprime, FU_SuperAdministrateur,                 \
      FU_SPRHistorique)                                                                                        \
  S(TypeFonctionsUtilisateur, TypeFonctionUtilisateur)                                                         \
  E(Type_GenreAutorisation, TypeGenreAutorisation, "GA_", GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)  \
  E(Type_GenreContexteNotifApp, TypeGenreContexteNotifApp, "GContexteNotif_", GContexteNotif_Utilisateur)      \
  E(Type_GenreUtilisateur, TypeGenreUtilisateur, "GU_", GU_BaseUti, GU_ServeurDonnees)                         \
  E(Type_OrigineCreationGroupeUtilisateur, TypeOrigineCreationGroupeUtilisateur, "OCGU_", OCGU_Utilisateur,    \
      OCGU_Admin, OCGU_CPE, OCGU_Surveillant, OCGU_Conseiller, OCGU_Encadrement, OCGU_Infirmerie,              \
      OCGU_Medecin, OCGU_ConseildeClasse, OCGU_Mairie)                                                         \
  E(Type_SrcIdentifiant, TypeSrcIdentifiant, "SI_", SI_WsFed, SI_Cas, SI_LDap, SI_BaseHeberge, SI_Saml)        \
  E(Type_ParametresArchivage, TypeOptionArchivage, "", oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)  \
  S(TypeOptionsArchivage, TypeOptionArchivage)                                                                 \
  E(Type_EncodageFichier, TypeEncodageFichier, "TEF_", TEF_Utf8, TEF_Unicode, TEF_ANSI)                        \
  X(Types_SessionUtilisateur, TypeGenreSession, "")                                                           \
  E(Type_Acces, TypeAcces, "", Nul, Modification, Consultation)                                                \
  E(Type_ModeDeconnexionApplicatif, TypeModeDeconnexionApplicatif, "MDA_", MDA_Aucun,                          \
      MDA_DeconnexionParAdministrateur, MDA_Reserve2, MDA_ArretFonctionServeur,                                \
      MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee,                                         \
      MDA_DeconnexionParAdministrateurAvantRedemarrage, MDA_Reserve7, MDA_Reserve8,                            \
      MDA_ServeurNonConnecteAuControleur, MDA_Reserve10)                                                       \
  E(Type_ParcoursExtraction, TypeParcoursExtraction, "TPE_", TPE_PourAnalyseCoherence, TPE_PourExtraction,     \
      TPE_PourMiseTags, TPE_PourSimulation)                                                                    \
  E(Type_DroitFonctionnelElever, TypeDroitFonctionnelElever, "dfe_", dfe_ModificationDeCoursAutorisee,         \
      dfe_SuppressionDeCoursAutorisee, dfe_ModificationDeEleveAutorise, dfe_AffecterFamillesAutorisee,         \
      dfe_AffecterEtudiantAPromotion, dfe_GererPanneauLumineux, dfe_SallesLibresPointNet,                      \
      dfe_GestionDeCalendrierNotationAutorisee, dfe_GererRapprochementIdentite,                                \
      dfe_ModificationInfoSondageAutorisee, dfe_GererCompetences)                                              \
  S(TypeDroitsFonctionnelsElevers, TypeDroitFonctionnelElever)                                                 \
  E(Type_GenreAuthentifiant, TypeGenreAuthentifiant, "GAut_", GAut_Net, GAut_CAS_NePlusUtiliser)               \
  E(Type_ImportBaseAuxiliaire, TypeImportBaseAuxiliaire, "IBA_", IBA_NotationMultiAnnee, IBA_Rubriques,        \
      IBA_NotationParIdent)                                                                                    \
  E(Type_JeuxCouleurPolice, TypeJeuxCouleurPolice, "jcp_", jcp_TexteFonceFondClair, jcp_TexteClairFondFonce,   \
      jcp_TexteBlancFondNoir)                                                                                  \
  E(Type_Persistance, TypePersistance, "", epBase, epLocale)                                                   \
  E(Type_ProtectionAcces, TypeProtectionAcces, "", AccesLibre, AccesProtege)                                   \
  E(Type_ProtectionAcces, TypeModificationProtectionAcces, "MPA_", MPA_AccesCoche, MPA_AccesGrise,             \
      MPA_AccesDecoche)                                                                                        \
  E(Type_ProtectionAcces, TypeGenreProtectionAcces, "GPA_", GPA_GroupeDuProprietaire, GPA_Personnalise)        \
  E(Type_TableReference, TypeTableReference, "TR_", TR_MaitreDeStage, TR_OffreDeStage, TR_Stage,               \
      TR_Utilisateur)                                                                                          \
  E(Type_OptionMiseEnConformite, TypeOptionMiseEnConformite, "OMEC_", OMEC_UniquementLiensAuto,                \
      OMEC_SimulerChangementLienAuSeinClasse, OMEC_SimulerChangementLienHorsClasse,                            \
      OMEC_SimulerRetourGestionEleve, OMEC_ArretAuPremierProbleme)                                             \
  S(TypeEnsembleOptionsMiseEnConformite, TypeOptionMiseEnConformite)                                           \
  E(Type_GenreClientMetier, TypeGenreClientMetier, "GCM_", GCM_ZIR, GCM_VIESCOLAIRE)                           \
  S(TypeGenresClientMetier, TypeGenreClientMetier)                                                             \
  E(Type_ModeDeLogin, TypeModeDeLogin, "ML_", ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire)         \
  X(Type_SensibiliteDonnees, TypeSensibiliteDonnees, "SD_")                                                    \
  E(Type_DelegationAuthentification, TypeDelegationAuthentification, "", daAucune, daCAS, daWsFed,             \
      daEduConnect, daSAML)                                                                                    \
  E(Type_GenreActionTest, TypeGenreActionTest, "", gatAucune, gatCreationMatiere, gatSuppressionMatiere,       \
      gatCreationAbscence, gatCreationDocumentCasier, gatFonctionPageAccueil, gatSaisieNavigation,             \
      gatSaisieCompte, gatDepotDocument, gatGetDocument, gatMiseEnConditionMDPsExpires)                        \
  N(_Symptome, TypeSymptome, "_", u"_DAucune, _DOccupe, _DOccupeVerrouille, _DOccupeVerrouilleSouple,          \
      _DOccupeProtege, _DGroupeSature, _DEspacementCours, _DIndispoCours, _DIndispoRessource, _DVoeuCours,     \
      _DVoeuRessource, _DMatieresIncompatibles, _DMaxHeureJourMatiere, _DMaxHeureHebdoMatiere, _DDemiPension,  \
      _DJourFerie, _DMaxHeureJourRessource, _DMaxHeureHebdoRessource, _DHorsGrille, _DSitesHeureTransition,    \
      _DSitesDureeTrajet, _DSitesNbTransitions, _DMaxJoursAnnuelsRessource, _DMaxJoursTravailles,              \
      _DMaxDemiJoursTravailles, _DPauses, _DBloqueParCoursAvant, _DBloqueParCoursApres", SYM_DAucune,          \
      SYM_DOccupe, SYM_DOccupeVerrouille, SYM_DOccupeVerrouilleSouple, SYM_DOccupeProtege, SYM_DGroupeSature,  \
      SYM_DEspacementCours, SYM_DIndispoCours, SYM_DIndispoRessource, SYM_DVoeuCours, SYM_DVoeuRessource,      \
      SYM_DMatieresIncompatibles, SYM_DMaxHeureJourMatiere, SYM_DMaxHeureHebdoMatiere, SYM_DDemiPension,       \
      SYM_DJourFerie, SYM_DMaxHeureJourRessource, SYM_DMaxHeureHebdoRessource, SYM_DHorsGrille,                \
      SYM_DSitesHeureTransition, SYM_DSitesDureeTrajet, SYM_DSitesNbTransitions,                               \
      SYM_DMaxJoursAnnuelsRessource, SYM_DMaxJoursTravailles, SYM_DMaxDemiJoursTravailles, SYM_DPauses,        \
      SYM_DBloqueParCoursAvant, SYM_DBloqueParCoursApres)                                                      \
  S(TypeSymptomes, TypeSymptome)                                                                               \
  E(Type_EspacePointNet, TypeEspacePointNet, "", AccesEspaceNet, PasAccesEspaceNet)                            \
  X(Type_GenreIndividuAuthentifiable, TypeGenreIndividuAuthentifiable, "GIAU_")                               \
  E(Type_GenreConnexion, TypeGenreConnexion, "GConnex_", GConnex_Eleve, GConnex_Appariteur,                    \
      GConnex_Professeur, GConnex_PanneauLumineux, GConnex_Responsable, GConnex_Contact)                       \
  E(Type_GenreTableHistorique, TypeGenreTableHistorique, "TH_", TH_Eleve, TH_EleveHistorique, TH_Promo,        \
      TH_PromoHistorique)                                                                                      \
  E(Type_ClientRestBase, TypeClientRest, "", crSupprime01, crDropBox, crGoogleDrive, crOneDrive, crSupprime02, \
      crDigiposte, crOneNote, crPentila, crCloudBrenva, crDigiposteCertifie, crClientNextCloud, crENEJ,        \
      crENEJGAR)                                                                                               \
  E(Type_OptionsGenerationMotDePasse, TypeOptionGenerationMotDePasse, "OGMDP_", OGMDP_AvecAuMoinsUneLettre,    \
      OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule,    \
      OGMDP_AvecControleIdentifiantDifferent)                                                                  \
  S(TypeOptionsGenerationMotDePasse, TypeOptionGenerationMotDePasse)                                           \
  E(Type_OptionsGenerationMotDePasse, TypePolitiqueChangementMotDePassePerime, "PCMPP_", PCMPP_Aucune,         \
      PCMPP_SUPPRIME, PCMPP_ForcerChangement)                                                                  \
  E(Type_OptionsGenerationMotDePasse, TypeRaisonPersonnalisationMotDePasse, "RPMDP_", RPMDP_MdpInitial,        \
      RPMDP_ForcerPersonnalisation, RPMDP_Expiration)                                                          \
  E(Type_ParamAuthCasBase, TypeProfilUtilisateurCas, "", pucInconnu, pucProfesseurs, pucEleves, pucParents,    \
      pucMaitresDeStage, pucInspecteurs, pucPersonnelsAdministratifs, pucPersonnelsTechniques)                 \
  E(Type_GenreFamilleBU, TypeGenreFamilleBU, "GFBU_", GFBU_Utilisateur, GFBU_GroupeUtilisateurs)               \
  S(TypeGenresFamillesBU, TypeGenreFamilleBU)                                                                  \
  E(Type_InformationBase, TypeIBOperation, "IBO_", IBO_NonDefini, IBO_Creation,                                \
      IBO_CreationDepuisAncienneBase, IBO_ConversionFormatBase, IBO_ConversionGrilleHoraire,                   \
      IBO_ChangementPremiereDate, IBO_ModificationNombreSemaines, IBO_ImportNotationPrecedente,                \
      IBO_ImportSuiviPluriannuel, IBO_ImportAutreDonnees, IBO_ImportNotationMultiAnnee,                        \
      IBO_ConversionFormatBaseDepuisAncienneBase)                                                              \
  E(Type_InformationBase, TypeIBResultatOperation, "IBR_", IBR_Ok, IBR_Echec)                                  \


namespace cy {

// Declared with their values by the security layer (ChaineChiffree.h,
// FluxSecurise.h); named here without pulling those headers in.
enum TypeSensibiliteDonnees : Byte;
enum TypeStrategieCertificatChiffrement : Byte;

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_APPLICATION)

// ---- Distribution country --------------------------------------------------------
// "France", "Italie", "Belgique", "Suisse", "Pays-Bas", "Allemagne",
// "Angleterre", "Maroc", "Canada", "Usa", in the caller's language.
String TextePaysDistribution(TypePaysDistribution APays);

// ---- Products --------------------------------------------------------------------
// The code is CodeProduitBrenva and the display name NomAffichageProduitBrenva
// (foundation/runtime/ProduitBrenva.h). The product whose code is ACode;
// PBV_NONASSIGNE when none is.
TypeProduitBrenva ProduitBrenvaDeCode(std::u16string_view ACode);
// The prefix of the product's file names ("CY_"); empty for most products.
String PrefixeFichierProduitBrenva(TypeProduitBrenva AProduit);
// Older forms: the product of the same ordinal, and a set member by member.
TypeProduitBrenva ConvertirProduitBrenvaAvantMer2021(TypeProduitBrenvaAvantMer2021 AProduit);
TypeProduitsBrenva ConvertirProduitsBrenvaAvantMer2021(const TypeProduitsBrenvaAvantMer2021& AProduits);

// ---- Colour sets -----------------------------------------------------------------
// Colours are 32-bit values with red in the low byte.
#define CY_CHAMPS_TJeuxCouleurs(C) \
  C(Cardinal, CouleurClaire) C(Cardinal, CouleurMoyen) C(Cardinal, CouleurFoncee) C(Cardinal, CouleurSombre) \
  C(String, Nom)
struct TJeuxCouleurs {
  CY_CHAMPS_RECORD(TJeuxCouleurs)
  // The colour of the shade the flag names.
  Cardinal GetCouleur(TypeEnumFlagCouleurs AFlag) const;
};
CY_DECLARER_TYPEINFO_RECORD(TJeuxCouleurs);

// The contrast colour sets, in their fixed order, with their names in the
// caller's language.
inline constexpr Integer kNombreJeuxCouleursContrastes = 7;
TJeuxCouleurs JeuCouleursContraste(Integer AIndice);  // 0 .. kNombreJeuxCouleursContrastes - 1

// ---- Login results and modes -----------------------------------------------------
// The text of a login result; only RRL_UtilisateurDesactive has one.
String TexteResultatReponseLogin(TypeResultatReponseLogin AResultat);
// "Administratif", "Enseignant", "Vie Scolaire"; "???" for any other value.
String CodeModeDeLogin(TypeModeDeLogin AMode);

// ---- Web space, connections ------------------------------------------------------
constexpr bool EspacePointNetEnBooleen(TypeEspacePointNet AEspace) { return AEspace == AccesEspaceNet; }
constexpr TypeEspacePointNet BooleenEnEspacePointNet(bool AOuvert) {
  return AOuvert ? AccesEspaceNet : PasAccesEspaceNet;
}
// The kind of person who authenticates through a kind of connection;
// GIAU_Administratif for any value outside the list.
TypeGenreIndividuAuthentifiable GenreConnexionEnGenreIndividuAuthentifiable(TypeGenreConnexion AGenre);

// ---- Records ---------------------------------------------------------------------
#define CY_CHAMPS_TypeNomEtGUID(C) C(String, Nom) C(TGUID, GUID)
CY_DECLARER_RECORD(TypeNomEtGUID);

#define CY_CHAMPS_TypeParametresConnexion(C) C(String, AdresseIp) C(Word, PortTcp)
CY_DECLARER_RECORD(TypeParametresConnexion);

#define CY_CHAMPS_TypeParametresArchivage(C)                                                                \
  C(Boolean, ArchivageActif) C(TypeOptionsArchivage, OptionsArchivage) C(TDateTime, HeureArchivage)        \
  C(Integer, NombreArchivesMax) C(String, RepertoireArchivage) C(TDateTime, DateProchainArchivage)         \
  C(Boolean, AvecPhoto) C(Boolean, AvecDocJoint) C(Boolean, AvecLettreEnvoyee)
CY_DECLARER_RECORD(TypeParametresArchivage);

// The archiving options as a 32-bit value and back.
struct TMethodesOptionsArchivage {
  static Cardinal EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble) { return cy::EnsembleEnCardinal(AEnsemble); }
  static TypeOptionsArchivage CardinalEnEnsemble(Cardinal AValeur) {
    return cy::CardinalEnEnsemble<TypeOptionArchivage>(AValeur);
  }
};

#define CY_CHAMPS_TypeParametresSauvegarde(C)                                                                \
  C(Boolean, SauvegardeActive) C(Integer, FrequenceSauvegarde) C(String, RepertoireSauvegarde)               \
  C(Integer, CompteurDerniereSauvegarde) C(TDateTime, DateDerniereSauvegarde)
CY_DECLARER_RECORD(TypeParametresSauvegarde);

#define CY_CHAMPS_TypeInfoHintDiagnostique(C) C(TypeSymptome, Symptome) C(Cardinal, Ressource) C(Integer, NombreGenants)
CY_DECLARER_RECORD(TypeInfoHintDiagnostique);

#define CY_CHAMPS_TypeParametresDiagnostic(C) C(TypeSymptomes, FSymptomesAcceptes) C(Boolean, TotalementLibres)
struct TypeParametresDiagnostic {
  CY_CHAMPS_RECORD(TypeParametresDiagnostic)
  // Every symptom but the occupations, the saturated group, the resource's
  // unavailability, the wishes and the outside of the grid; not totally free.
  void Clear();
  // The accepted symptoms with _DAucune and both wishes added.
  TypeSymptomes SymptomesAcceptesAvecVoeux() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeParametresDiagnostic);

#define CY_CHAMPS_TypeIBApplication(C)                                                            \
  C(TypeVersion, Version) C(String, IDNomProduit) C(TypeGenreApplicationBrenva, TypeAppli)        \
  C(TypePaysDistribution, PaysDistribution)
CY_DECLARER_RECORD(TypeIBApplication);

// Arrays indexed by the business client kind.
using TypeConnexionAutoriseeGenreClientMetier = std::array<Boolean, NombreValeurs<TypeGenreClientMetier>()>;
using TypeDroitsGenreClientMetierAvant_9_0_0 = std::array<TBytes, NombreValeurs<TypeGenreClientMetier>()>;

// Scenarios of the test actions; each derived class provides the one step.
class TUtilitaireScenarioTest {
 public:
  virtual ~TUtilitaireScenarioTest() = default;
  virtual void Executer(TypeGenreActionTest AAction) = 0;
};

}  // namespace cy
