#include "domain/vocabulaire/EnumerationsDocuments.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_DOCUMENTS)

namespace {

// Kinds of the predefined mail templates, by ordinal; the announcement and
// the notification of one change share their text.
constexpr TResourceString cUtilisateur{u"Type_OrigineCreationMailType_Utilisateur", u"Utilisateur"};
constexpr TResourceString cCoursDeplace{u"Type_OrigineCreationMailType_CoursDeplace", u"Cours déplacé"};
constexpr TResourceString cSalleModifiee{u"Type_OrigineCreationMailType_SalleModifiee", u"Salle modifiée"};
constexpr TResourceString cEnseignantModifie{u"Type_OrigineCreationMailType_EnseignantModifie", u"Enseignant modifié"};
constexpr TResourceString cSalleEtEnseignant{u"Type_OrigineCreationMailType_SalleEtEnseignantModifies",
                                             u"Salle et enseignant modifiés"};
constexpr TResourceString cHoraires{u"Type_OrigineCreationMailType_HorairesModifies", u"Horaires modifiés"};
constexpr TResourceString cSondage{u"Type_OrigineCreationMailType_NotificationSondage", u"Notification de sondage"};
constexpr TResourceString cRattrapage{u"Type_OrigineCreationMailType_SeanceRattrapage",
                                      u"Séance de rattrapage d'un cours sur une semaine"};
constexpr TResourceString cCoursAnnule{u"Type_OrigineCreationMailType_CoursAnnule", u"Cours annulé"};
constexpr TResourceString cDossierAlternance{u"Type_OrigineCreationMailType_DossierAlternance",
                                             u"Dossier d'alternance saissable"};
constexpr TResourceString cDossierStage{u"Type_OrigineCreationMailType_DossierStage", u"Dossier de stage saissable"};
constexpr TResourceString cAnnulationRattrape{u"Type_OrigineCreationMailType_AnnulationRattrape",
                                              u"Annulation d'un cours sur une semaine"};
constexpr TResourceString cRattrapages{u"Type_OrigineCreationMailType_SeancesRattrapage",
                                       u"Séances de rattrapage d'un cours sur plusieurs semaines"};
constexpr TResourceString cAnnulationsRattrapees{u"Type_OrigineCreationMailType_AnnulationsRattrapees",
                                                 u"Annulation d'un cours sur plusieurs semaines"};
constexpr TResourceString cNouveauDocument{u"Type_OrigineCreationMailType_NouveauDocument",
                                           u"Nouveau document disponible"};
constexpr TResourceString cDevoirCreation{u"Type_OrigineCreationMailType_DevoirCreation", u"Programmation d'un devoir"};
constexpr TResourceString cDevoirNotes{u"Type_OrigineCreationMailType_DevoirSaisieNotes",
                                       u"Demande de saisie des notes d'un devoir"};
constexpr TResourceString cCollecte{u"Type_OrigineCreationMailType_CollecteDocument", u"Demande de document à fournir"};
constexpr TResourceString cEmargementOuverture{u"Type_OrigineCreationMailType_EmargementOuverture",
                                               u"Ouverture de l'émargement par la Vie Scolaire"};
constexpr TResourceString cEmargementProlongation{u"Type_OrigineCreationMailType_EmargementProlongation",
                                                  u"Prolongation du délai de l'émargement"};
constexpr TResourceString cEmargementInvalidation{u"Type_OrigineCreationMailType_EmargementInvalidation",
                                                  u"Invalidation de la signature"};

constexpr const TResourceString* cTextesOrigineMailType[] = {
    &cUtilisateur,        &cCoursDeplace,      &cSalleModifiee,     &cEnseignantModifie, &cSalleEtEnseignant,
    &cHoraires,           &cSondage,           &cCoursDeplace,      &cSalleModifiee,     &cEnseignantModifie,
    &cSalleEtEnseignant,  &cHoraires,          &cRattrapage,        &cRattrapage,        &cCoursAnnule,
    &cCoursAnnule,        &cDossierAlternance, &cDossierStage,      &cAnnulationRattrape, &cAnnulationRattrape,
    &cRattrapages,        &cRattrapages,       &cAnnulationsRattrapees, &cAnnulationsRattrapees, &cNouveauDocument,
    &cDevoirCreation,     &cDevoirNotes,       &cCollecte,          &cCollecte,          &cSondage,
    &cEmargementOuverture, &cEmargementProlongation, &cEmargementInvalidation};
static_assert(std::size(cTextesOrigineMailType) == static_cast<std::size_t>(NombreValeurs<TypeOrigineCreationMailType>()));

constexpr TResourceString cTextesModeleBanniere[] = {
    {nullptr, nullptr},
    {u"Type_OrigineCreationModeleBanniere_Entete", u"En-tête bulletin"},
    {u"Type_OrigineCreationModeleBanniere_PiedDePage", u"Bannière horizontale"},
    {u"Type_OrigineCreationModeleBanniere_EnteteVerticale", u"Bannière verticale"}};
static_assert(std::size(cTextesModeleBanniere) ==
              static_cast<std::size_t>(NombreValeurs<TypeOrigineCreationModeleBanniere>()));

}  // namespace

Integer NombreRapportsImportConserves(TypeSourceImport ASource) {
  switch (ASource) {
    case tsiStandard:
    case tsiLettreType:
    case tsiAPIRest: return 20;
    default: return 1;
  }
}

String CodeMailAUtiliser(TypeMailAUtiliser AMail) {
  switch (AMail) {
    case mau_Aucun: return u"Aucun";
    case mau_Mail1: return u"EMail1";
    case mau_Mail2: return u"EMail2";
  }
  return String();
}

TypeEtatSMS EtatSMSDeCodeService(Integer ACode) {
  switch (ACode) {
    case -3: return ES_Inconnu;
    case 0: return ES_NonEnvoye;
    case 1: return ES_SMSEnAttente;
    case 2: return ES_SMSEnvoye;
    case 3: return ES_SMSRecu;
    case 4: return ES_SMSInconnu;
    case 5: return ES_SMSRejeteAvantEnvoi;
    case 6: return ES_SMSAbandonne;
    case 7: return ES_DestinataireInjoignable;
    case 8: return ES_EnErreur;
    case 100: return ES_SMSServeurProduit;
    case 101: return ES_SMSServeurRetente;
    case 102: return ES_SMSFinPersistance;
    case 103: return ES_SMSServeurEchec;
    default: return ES_ErreurInconnue;
  }
}

String TexteOrigineCreationMailType(TypeOrigineCreationMailType AOrigine) {
  const auto I = static_cast<std::size_t>(AOrigine);
  return I < std::size(cTextesOrigineMailType) ? LoadResString(*cTextesOrigineMailType[I]) : String();
}

String TexteOrigineCreationModeleBanniere(TypeOrigineCreationModeleBanniere AOrigine) {
  return TexteDeTable(cTextesModeleBanniere, std::size(cTextesModeleBanniere), AOrigine);
}

String NomFichierModeleBanniere(TypeOrigineCreationModeleBanniere AOrigine) {
  switch (AOrigine) {
    case OCMB_Entete: return u"ENTETEIMP.BAN";
    case OCMB_PiedDePage: return u"PIEDDEPAGE.BAN";
    case OCMB_EnteteVerticale: return u"ENTETEVERT.BAN";
    default: return String();
  }
}

#define CY_CHAMPS_TypeNetChaineChiffree(C) C(TBytes, FValeurChiffree)
CY_DEFINIR_RECORD(TypeNetChaineChiffree)

CY_DEFINIR_RECORD(TypeDeclencheurTacheAuto)
CY_DEFINIR_RECORD(TypeRessourceInformationsExpediteur)
CY_DEFINIR_RECORD(TypeDestinataireDocument)
CY_DEFINIR_RECORD(TypeContextePublipostage)
CY_DEFINIR_RECORD(TypeNetConfigurationEDICP)
CY_DEFINIR_RECORD(TypeAffectationIdSourceIdentifiantDUnGenre)

}  // namespace cy
