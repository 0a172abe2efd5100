// The enumerations of the timetable: days and grid positions, course states,
// kinds and relations, cancellations and make-up sessions, room reservations,
// display panels, time slots, printable resource kinds, administered groups
// and users, duplication and shifting of courses, splitting of students into
// groups, oral exams, teaching services, and the rights of teachers by
// connection mode with their older stored forms; with their texts and codes.
#pragma once

#include <vector>

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "foundation/serialisation/TableauStatique.h"

// The days of the week, first: the day subrange below is built on them.
#define CY_ENUMERATIONS_JOURS(E, N, X, S)                                                                     \
  E(Type_JourCY, TypeJourCY_Base, "CY_", CY_Bidon, CY_Lundi, CY_Mardi, CY_Mercredi, CY_Jeudi, CY_Vendredi,  \
    CY_Samedi, CY_Dimanche)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_JOURS)

// A day of the week, 1 (Monday) to 7 (Sunday): the values CY_Lundi to
// CY_Dimanche of TypeJourCY_Base, one byte. It converts to and from
// TypeJourCY_Base freely, as a subrange does; its type information knows only
// the seven days, so formatters refuse CY_Bidon. The default is Monday, the
// lowest value, so that an untouched field is still a day.
struct TypeJourCY {
  TypeJourCY_Base Valeur = CY_Lundi;

  constexpr TypeJourCY() = default;
  constexpr TypeJourCY(TypeJourCY_Base AValeur) : Valeur(AValeur) {}
  constexpr operator TypeJourCY_Base() const { return Valeur; }
};
static_assert(sizeof(TypeJourCY) == 1);
PTypeInfo TypeInfoDe(const TypeJourCY*);
// The highest day; sets of days lay out bit n for day n (bit 0 is never used).
constexpr int MaxEnumeration(const TypeJourCY*) { return CY_Dimanche; }
inline constexpr TypeJourCY_Base kPremierJourCY = CY_Lundi;
inline constexpr TypeJourCY_Base kDernierJourCY = CY_Dimanche;

}  // namespace cy

// The catalogue, in the order of the modules.
#define CY_ENUMERATIONS_COURS(E, N, X, S)                                                                     \
  E(Type_ModeNomEtPrenom, TypeModeNomEtPrenom, "MNP_", MNP_Nom, MNP_Civ_Nom, MNP_Nom_PrenomNaissance,          \
    MNP_Nom_Prenom, MNP_Civ_Nom_PrenomNaissance, MNP_Civ_Nom_Prenom, MNP_Nom_IPrenomNaissance,                 \
    MNP_Nom_IPrenom, MNP_Civ_Nom_IPrenomNaissance, MNP_Civ_Nom_IPrenom, MNP_IPrenomNaissance, MNP_IPrenom,     \
    MNP_IPrenomNaissance_Nom, MNP_IPrenom_Nom, MNP_Civ_IPrenomNaissance_Nom, MNP_Civ_IPrenom_Nom,              \
    MNP_PrenomNaissance_Nom, MNP_Prenom_Nom, MNP_Civ_PrenomNaissance_Nom, MNP_Civ_Prenom_Nom, MNP_1er_Prenom,  \
    MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenom, MNP_Prenoms, MNP_Nom_Prenoms, MNP_Civ_Nom_Prenoms, MNP_Civ)  \
  E(Type_ParametresSite, TypeGenreActivation, "", Aucune, ToutMoment, SurPauses, SurRecreations)               \
  E(Type_ParametresSite, TypeGenrePauseSite, "", gpsPause1, gpsPause2, gpsPause3)                              \
  E(Type_ParametresSite, TypeGenreRessourceSite, "", grsProfesseur, grsEleve)                                  \
  E(Type_GenreRessourceImp, TypeGenreRessourceImp, "", ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp,  \
    PartieImp, SalleImp, EleveImp, ParentImp, PersonnelImp, RespEntrepriseImp, MaitreDeStageImp,               \
    ParticipantConseilImp, ResponsableImp, PresidentImp, AutreImp, MatiereImp, PartitionImp, AucunImp,         \
    MaterielImp, UtilisateurImp, InspecteurImp, EntrepriseImp, CoursImp, DemandeInscriptionImp,                \
    PostulantRespImp, OrganismeImp)                                                                            \
  E(Type_AffichageStageSurZIR, TypeAffichageStageSurZIR, "TAS_", TAS_ToutLeStage, TAS_ParDemiJournee)          \
  E(Type_AutorisationIndividu, TypeAutorisationIndividu, "AI_", AI_DiffusionPhotoAutorisee)                    \
  S(TypeAutorisationsIndividu, TypeAutorisationIndividu)                                                       \
  E(Type_AutorisationModeProfesseur, TypeModeConnectionProfesseur, "MCP_", MCP_CY, MCP_Net)                    \
  E(Type_CalendrierPeriodesFormation, TypeCalendrierPeriodesFormation, "TCPF_", TCPF_CoursPlaces,              \
    TCPF_PeriodesCalendrier)                                                                                   \
  E(Type_ConservationDureeDesCours, TypeConservationDureeDesCours, "cdc_", cdc_EnNombreDeSequences,            \
    cdc_EnNombredHeure)                                                                                        \
  E(Type_DefinitionService, TypeDefinitionService, "TDS_", TDS_MemeMatiereMemesPublicsMemesProfs,              \
    TDS_MemeMatiereMemesPublicsPeuImporteProf)                                                                 \
  E(Type_EtatCours, TypeEtatCours, "", EnEchec, Impose, TjsPose, Pose, APoser)                                 \
  E(Type_EtatDemandeReservation, TypeEtatDemandeReservation, "", tdrDemandeAttente, tdrDemandeAnnulee,         \
    tdrDemandeValidee, tdrDemandeRefusee)                                                                      \
  E(Type_EtatDemandeReservation, TypeEtatNotifDemandeReservation, "", tdrNotifSans, tdrNotifAEnvoyer,          \
    tdrNotifCreationErr, tdrNotifEnvoyee)                                                                      \
  E(Type_EtatRessourceDemande, TypeEtatRessourceDemande, "erd_", erd_InitialLibre, erd_InitialProblemes)       \
  E(Type_GenreAdministre, TypeGenreAdministre, "", Grp, User)                                                  \
  E(Type_GenreAffichageVolumeRestant, TypeGenreAffichageVolumeRestant, "", VolumeRestantProgramme,             \
    VolumeRestantTheorique, VolumeRestantTheoriqueNonProgramme)                                                \
  E(Type_GenreAffichePanneau, TypeGenreAffichePanneau, "gap_", gap_Salle, gap_SalleCode, gap_SalleNom,         \
    gap_Matiere, gap_MatiereCouleur, gap_MatiereCode, gap_MatiereLibelle, gap_EnseignantNom,                   \
    gap_EnseignantPrenom, gap_EnseignantCivilite, gap_Public, gap_PublicCouleur, gap_PublicCode,               \
    gap_PublicNom, gap_PublicPromotion, gap_Site, gap_Type, gap_MatiereLibelleLong, gap_Enseignant)            \
  E(Type_GenreAnnulation, TypeGenreAnnulation, "ga_", ga_Annulation, ga_RemplacementProf)                      \
  E(Type_GenreCompactabilite, TypeGenreCompactabilite, "", NonIdentique, NonCompactable, NonEvaluable)         \
  S(TypeEnsembleCompactabilite, TypeGenreCompactabilite)                                                       \
  E(Type_GenreDisponibilite, TypeGenreDisponibilite, "", GRVoeu, GRDisponibilite)                              \
  E(Type_GenreFractionnement, TypeGenreFractionnement, "", NonFractionnable, SansSuperposition, Superposable)  \
  E(Type_GenreLibelleGrille, TypeGenreLibelleGrille, "glg_", glg_Horaire, glg_Sequence)                        \
  E(Type_GenrePlageHoraire, TypeGenrePlageHoraire, "PH_", PH_Custom, PH_Matin, PH_ApresMidi, PH_Journee)       \
  E(Type_GenrePlageHorairePanneauLumineux, TypeGenrePlageHorairePanneauLumineux, "phpl_", phpl_EnHeure,        \
    phpl_EnJour)                                                                                               \
  E(Type_GenreRattrapage, TypeGenreRattrapage, "GR_", GR_Devoir_Meilleure, GR_Devoir_Rattrapage,               \
    GR_Devoir_Moyenne, GR_Service_Rattrapage)                                                                  \
  E(Type_GenreTypologiePeriode, TypeGenreTypologiePeriode, "TP_", TP_Autre, TP_Entreprise, TP_Formation,       \
    TP_Examen)                                                                                                 \
  E(Type_HttpAffichageZIR, TypeHttpAffichageZIR, "HttpAffichageZIR_", HttpAffichageZIR_EnGrille,               \
    HttpAffichageZIR_EnListe, HttpAffichageZIR_EnPlanning, HttpAffichageZIR_EnPlanningGeneral)                 \
  E(Type_MobiliteCours, TypeMobiliteCours, "", Determine, Mobile, Cumulable)                                   \
  E(Type_ModeCalculHS, TypeModeCalculHS, "", AvecT3Min, CalculReel)                                            \
  E(Type_ModeDecompteDecharge, TypeModeDecompteDecharge, "MDD_", MDD_Annuel, MDD_Hebdomadaire)                 \
  E(Type_Modifiant, TypeGenreModifiant, "", dmUtilisateur, dmRessource, dmContact, dmParent, dmEtudiant)       \
  E(Type_NatureCours, TypeNatureCours, "nc_", nc_Cours, nc_CoursAnnule)                                        \
  S(TypeEnsembleNatureCours, TypeNatureCours)                                                                  \
  E(Type_NatureRelationServiceEnseignementRessource, TypeNatureRelationServiceEnseignementRessource, "NRSER_", \
    NRSER_Obligatoire, NRSER_Occasionnel)                                                                      \
  E(Type_NatureSuccessionCours, TypeNatureSuccessionCours, "nsc_", nsc_Cours1AvantCours2,                      \
    nsc_PremiereSeanceCours1AvantPremiereSeanceCours2)                                                         \
  E(Type_OptionsChangementPremiereDate, TypeOptionChangementPremiereDate, "OCPD_",                             \
    OCPD_SupprimerCoursEtServices, OCPD_DepositionnerCours, OCPD_SupprimerCoursAnnules, OCPD_SupprimerStages,  \
    OCPD_ConserverEtudiant, OCPD_ConserverEtudiantAvecAppartenance, OCPD_ConserverProgressions,                \
    OCPD_SupprimerPJInutilisees, OCPD_ArchiverNotesPourBulletinMA)                                             \
  S(TypeOptionsChangementPremiereDate, TypeOptionChangementPremiereDate)                                       \
  E(Type_OptionsChangementPremiereDate, TypeGenreChangementPremiereDate, "GCPD_", GCPD_SurBaseCourante,        \
    GCPD_PourCreationBaseAPartirDUneAncienne)                                                                  \
  E(Type_OptionsDesaffectation, TypeOptionDesaffectation, "TOD_", TOD_SuppressionPartielle,                    \
    TOD_SupprimerLesNotes, TOD_SupprimerLesAffectationsAuxParties)                                             \
  S(TypeEnsembleOptionsDesaffectation, TypeOptionDesaffectation)                                               \
  E(Type_OptionsServiceEnseignement, TypeOptionServiceEnseignement, "TOSE_", TOSE_PeuImporteEnseignant)        \
  S(TypeOptionsServiceEnseignement, TypeOptionServiceEnseignement)                                             \
  E(Type_OrigineConstruction, TypeOrigineConstruction, "OC_", OC_NouvelleBase, OC_AUTRE)                       \
  E(Type_OrigineCreationAutorisationProfesseur, TypeOrigineCreationAutorisationProfesseur, "OCAPr_",           \
    OCAPr_Utilisateur, OCAPr_Pre_Profil1)                                                                      \
  E(Type_ParenteCours, TypeParenteCours, "", CoursPere, CoursFils, CoursSimple)                                \
  E(Type_PourcentDe, TypePourcentDe, "", NonRenseignee, SMIC, SMC)                                             \
  E(Type_ReaffectabiliteSalle, TypeReaffectabiliteSalle, "TRS_", TRS_ValeurNeutreAutreGenre,                   \
    TRS_ReaffectableRepartition, TRS_ReaffectableOptimisation)                                                 \
  E(Type_RepartitionEtudiantDansTD, TypeOptionCreationParties, "OCP_", OCP_PartitionACreer, OCP_TDsACreer,     \
    OCP_NombreEtudiantsMax, OCP_NombreTDsACreer, OCP_CodePrefixeParCodePromo, OCP_NomPrefixeParNomPromo,       \
    OCP_NomPrefixeParNomPartition)                                                                             \
  S(TypeEnsembleOptionsCreationParties, TypeOptionCreationParties)                                             \
  E(Type_RepartitionEtudiantDansTD, TypeOptionRepartitionEtudiant, "ORE_", ORE_TDAuNomDeLEtudiant,             \
    ORE_OptionAuNomDeLEtudiant, ORE_RepartitionAlphabetique, ORE_RepartitionAleatoire,                         \
    ORE_RepartitionAleatoireEquilibreParGenre)                                                                 \
  E(Type_RepartitionOral, TypeRepartitionOral, "ro_", ro_alphabetique, ro_aleatoire)                           \
  E(Type_ResultDuplicationEtDecalage, TypeResultDecalage, "rde_", rde_CoursNonDecalable, rde_CoursSupprime,    \
    rde_DecalageComplet, rde_DecalagePartielDejaCumulable, rde_DecalagePartielRenduCumulable)                  \
  E(Type_ResultDuplicationEtDecalage, TypeResultDuplicationOrigine, "rduo_", rduo_OriginePlace,                \
    rduo_OrigineNonPlace)                                                                                      \
  E(Type_ResultDuplicationEtDecalage, TypeResultDuplicationFinal, "rduf_", rduf_DupliquePlace,                 \
    rduf_DupliqueNonPlace, rduf_DupliqueRenduCumulable, rduf_DupliqueDejaCumulable, rduf_DupliqueSupprimer)    \
  E(Type_ResultDuplicationEtDecalage, TypeResultDuplicationFusion, "rduu_", rduu_NonFusionner,                 \
    rduu_Fusionner)                                                                                            \
  E(Type_StrLibelleHeure, TypePositionPlage, "H_", H_Debut, H_Fin)                                             \
  E(Type_NomJoursSemaine, TypeNomJoursSemaine, "tjs_", tjs_Lundi, tjs_Mardi, tjs_Mercredi, tjs_Jeudi,          \
    tjs_Vendredi, tjs_Samedi, tjs_Dimanche)                                                                    \
  S(TypesNomJoursSemaine, TypeNomJoursSemaine)                                                                 \
  E(Type_PeriodeJournee, TypePeriodeJournee, "", tpjMatin, tpjApresMidi, tpjSoir)                              \
  X(Type_JourCY, TypeJourCY, "CY_")                                                                           \
  S(TypeEnsembleJoursCY, TypeJourCY)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_COURS)

// ---- Printable resource kinds -------------------------------------------------------
// "Professeur", "Groupe"... "Cours" for ProfesseurImp to CoursImp, in the
// caller's language; empty from DemandeInscriptionImp on.
String TexteGenreRessourceImp(TypeGenreRessourceImp AGenre);

// ---- Course states, durations in places --------------------------------------------------
// The priority of a course state: EnEchec 5, Impose 1, TjsPose 2, Pose 3, APoser 4.
Integer PrioriteEtatCours(TypeEtatCours AEtat);
// The first state when its priority is strictly higher, else the second.
TypeEtatCours CombinerEtatsCours(TypeEtatCours APremier, TypeEtatCours ASecond);

// A duration counted in places of the time grid.
using TypeDureeEnPlace = Integer;
// True when bits 2 to 11 of the value are all zero.
constexpr bool TesterDureeEnPlace(TypeDureeEnPlace ADuree) {
  return (static_cast<Cardinal>(ADuree) & 0xFFCu) == 0;
}

// Small integer ranges of the grid, in the width of stored data.
using TypeJourGrille = Byte;                 // 0 to 6
using TypePause = Byte;                      // 1 to 4
using TypePlaceLibelleHeure = Word;          // 0 to 288
using TypePlaceLibelleSequence = Byte;       // 0 to 23

// ---- Codes and texts -----------------------------------------------------------------
// The code of a display-panel item ("gap_SalleLibelle" for gap_SalleNom,
// the value name otherwise) written into ACode; a value outside the list
// leaves ACode unchanged.
void CodeGenreAffichePanneau(TypeGenreAffichePanneau AGenre, String& ACode);
// "De", "Matin", "Après-midi", "Journée".
String TexteGenrePlageHoraire(TypeGenrePlageHoraire AGenre);
// "Annuel", "Hebdomadaire"; empty for any other value.
String CodeModeDecompteDecharge(TypeModeDecompteDecharge AMode);
// "CoursPere", "CoursFils", "CoursSimple"; empty for any other value.
String CodeParenteCours(TypeParenteCours AParente);
// The short ("Ap. Midi") and long ("Après-midi") names of a part of the day,
// from the shared internship glossary; empty for any other value.
String TexteCourtPeriodeJournee(TypePeriodeJournee APeriode);
String TexteLongPeriodeJournee(TypePeriodeJournee APeriode);

// ---- Occupation ----------------------------------------------------------------------
// One list of integers per row.
using TypeOccupation = std::vector<std::vector<Integer>>;
// ANombreLignes + 1 rows of ANombreColonnes zeros.
void InitialiserOccupation(TypeOccupation& AOccupation, Integer ANombreLignes, Integer ANombreColonnes);

// ---- Records -----------------------------------------------------------------------
#define CY_CHAMPS_TypeAutorisationProfesseurAccueil(C) \
  C(Boolean, Afficher)
CY_DECLARER_RECORD(TypeAutorisationProfesseurAccueil);

#define CY_CHAMPS_TypeAutorisationProfesseurCours(C) \
  C(Boolean, AutoriserCreationCours) C(Boolean, AutoriserModificationCours) \
  C(Boolean, AutoriserModificationCoursUniquementCreateur) \
  C(Boolean, AutoriserModificationCoursUniquementMemo) C(Boolean, AutoriserSuppressionCours) \
  C(Boolean, AutoriserSuppressionCoursUniquementCreateur) C(Boolean, AutoriserAnnulationCours) \
  C(Boolean, AutoriserAnnulationUniquementApresFinCours) C(Boolean, AutoriserPoseCoursNonPlace) \
  C(Boolean, AutoriserDemandeSalle) C(Boolean, SaisieCommentaireSalle) C(Boolean, SaisieSalleOccupee) \
  C(Boolean, ConsulterHistoriqueDemande) C(Boolean, AutoriserSaisieJoursFeries) \
  C(Boolean, AutoriserSaisiePlagesIndisponibles) C(Boolean, AutoriserEDTICal) \
  C(Boolean, ConsulterRecapitulatifCours) C(Boolean, ConsulterCoursAnnules) \
  C(Boolean, AutoriserSaisieIndisponibilites) C(Boolean, LimiterSaisieIndisponibilites) \
  C(Cardinal, LimiterSaisieIndisponibilitesNombreSemaines) \
  C(Boolean, AutoriserSaisieIndisponibilitesDemiJournee) \
  C(Boolean, AutoriserSaisieIndisponibiliteVoeuPasHoraire) C(Boolean, AutoriserSaisieOraux)
CY_DECLARER_RECORD(TypeAutorisationProfesseurCours);

#define CY_CHAMPS_TypeAutorisationProfesseurEnseignements(C) \
  C(Boolean, SaisirProgressions) C(Cardinal, TailleMaxPieceJointe) \
  C(Boolean, AutoriserConsultationEvaluations)
CY_DECLARER_RECORD(TypeAutorisationProfesseurEnseignements);

#define CY_CHAMPS_TypeAutorisationProfesseurInfoPerso(C) \
  C(Boolean, ModifierInfosPerso) C(Boolean, ModifierPhoto)
CY_DECLARER_RECORD(TypeAutorisationProfesseurInfoPerso);

#define CY_CHAMPS_TypeAutorisationProfesseurNotation(C) \
  C(Boolean, CreerSousServices) C(Boolean, ModifierCoefficientServices) \
  C(Boolean, ModifierParametresCalculMoyenne) C(Boolean, CreerDevoirs) C(Boolean, SaisieNotes) \
  C(Boolean, ConsulterReleveDeNotes) C(Boolean, ConsulterBulletin) C(Boolean, SaisieAppreciation) \
  C(Boolean, ConsulterResultats) C(Boolean, ConsulterSuivPluriannuel) \
  C(Boolean, AfficherTousLesServices) C(Boolean, AutoriserSaisieNotesAppreciationsCoordinateur)
CY_DECLARER_RECORD(TypeAutorisationProfesseurNotation);

#define CY_CHAMPS_TypeAutorisationProfesseurAbsence(C) \
  C(Boolean, AutoriserSaisie) C(Boolean, AutoriserSaisieAbsences) \
  C(Boolean, AutoriserSaisieMotifsAbsences) C(Boolean, AutoriserSaisieRetards) \
  C(Boolean, AutoriserSaisieMotifsRetards) C(Boolean, AutoriserSaisieDispenses) \
  C(Boolean, LimiterSaisieJoursPrecedents) C(Cardinal, NombreLimiteJoursPrecedents) \
  C(Boolean, ConsulterReleveAbsences) C(Boolean, AutoriserSaisieSurAbsenceSecretaire) \
  C(Boolean, InterdireSaisieAbsencesRetardsApresFinCours)
CY_DECLARER_RECORD(TypeAutorisationProfesseurAbsence);

#define CY_CHAMPS_TypeAutorisationProfesseurAutre(C) \
  C(Boolean, ZIRProfesseurs) C(Boolean, RecapProfesseurs) C(Boolean, ZIREtRecapClasses) \
  C(Boolean, ListeIntervenantsClasses) C(Boolean, TrombinoscopeClasses) \
  C(Boolean, TrombinoscopeEnseignants) C(Boolean, ZIREtRecapEleves) C(Boolean, ListeEleves) \
  C(Boolean, ZIRSalles) C(Boolean, SallesLibres) C(Boolean, ZIRMatieres) \
  C(Boolean, AccederLimiteClassesElevesConcernes) C(Boolean, AccederLimiteProfesseurDuCoordinateur) \
  C(Boolean, AccederLimiteProfesseurDePromotion) C(Boolean, InfoPersoEleves) C(Boolean, EleveAdresse) \
  C(Boolean, EleveEMail) C(Boolean, EleveTelephone) C(Boolean, EleveDateDeNaissance) \
  C(Boolean, EleveNumeroINE) C(Boolean, EleveSexe) C(Boolean, VoirInfosResponsables) \
  C(Boolean, VoirFichesStagesAlternances) C(Boolean, RemplirRelevesCompPourPromoJeCoordonne) \
  C(Boolean, RemplirRelevesCompPourEtudiantsJeSuisTuteurResp)
CY_DECLARER_RECORD(TypeAutorisationProfesseurAutre);

#define CY_CHAMPS_TypeAutorisationProfesseurStage(C) \
  C(Boolean, ListeStagiaires)
CY_DECLARER_RECORD(TypeAutorisationProfesseurStage);

#define CY_CHAMPS_TypeAutorisationProfesseurCommunication(C) \
  C(Boolean, ConsulterInfosSondages) C(Boolean, SaisirInfosSondages)
CY_DECLARER_RECORD(TypeAutorisationProfesseurCommunication);

#define CY_CHAMPS_TypeAutorisationProfesseurCompetence(C) \
  C(Boolean, ReleveDeCompetenceVisible)
CY_DECLARER_RECORD(TypeAutorisationProfesseurCompetence);

#define CY_CHAMPS_TypeRubriqueAutorisationProfesseur(C) \
  C(Boolean, Acces) C(TypeAutorisationProfesseurAccueil, Accueil) \
  C(TypeAutorisationProfesseurCours, Cours) C(TypeAutorisationProfesseurEnseignements, Enseignements) \
  C(TypeAutorisationProfesseurInfoPerso, InfoPerso) C(TypeAutorisationProfesseurNotation, Notation) \
  C(TypeAutorisationProfesseurAbsence, Absence) C(TypeAutorisationProfesseurAutre, Autre) \
  C(TypeAutorisationProfesseurCommunication, Communication) C(TypeAutorisationProfesseurStage, Stage) \
  C(TypeAutorisationProfesseurCompetence, Competence)
CY_DECLARER_RECORD(TypeRubriqueAutorisationProfesseur);
// One rights record per connection mode (MCP_CY the product's own client,
// MCP_Net the web spaces).
using TypeModeAutorisationProfesseur =
    TTableauStatique<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur>;


#define CY_CHAMPS_TypeAutorisationProfesseurAutre_Avant2024_0(C) \
  C(Boolean, ZIREtRecapProfesseurs) C(Boolean, ZIREtRecapClasses) C(Boolean, ListeIntervenantsClasses) \
  C(Boolean, TrombinoscopeClasses) C(Boolean, TrombinoscopeEnseignants) C(Boolean, ZIREtRecapEleves) \
  C(Boolean, ListeEleves) C(Boolean, ZIRSalles) C(Boolean, SallesLibres) C(Boolean, ZIRMatieres) \
  C(Boolean, AccederLimiteClassesElevesConcernes) C(Boolean, AccederLimiteProfesseurDuCoordinateur) \
  C(Boolean, AccederLimiteProfesseurDePromotion) C(Boolean, InfoPersoEleves) C(Boolean, EleveAdresse) \
  C(Boolean, EleveEMail) C(Boolean, EleveTelephone) C(Boolean, EleveDateDeNaissance) \
  C(Boolean, EleveNumeroINE) C(Boolean, EleveSexe) C(Boolean, VoirInfosResponsables) \
  C(Boolean, RemplirRelevesCompPourPromoJeCoordonne) \
  C(Boolean, RemplirRelevesCompPourEtudiantsJeSuisTuteurResp)
struct TypeAutorisationProfesseurAutre_Avant2024_0 {
  CY_CHAMPS_RECORD(TypeAutorisationProfesseurAutre_Avant2024_0)
  // ZIRProfesseurs and RecapProfesseurs both take ZIREtRecapProfesseurs; the
  // fields the older form lacks from InfoPersoEleves on are granted (true).
  TypeAutorisationProfesseurAutre Convert() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeAutorisationProfesseurAutre_Avant2024_0);

#define CY_CHAMPS_TypeAutorisationProfesseurAutre_Avant2025_0(C) \
  C(Boolean, ZIRProfesseurs) C(Boolean, RecapProfesseurs) C(Boolean, ZIREtRecapClasses) \
  C(Boolean, ListeIntervenantsClasses) C(Boolean, TrombinoscopeClasses) \
  C(Boolean, TrombinoscopeEnseignants) C(Boolean, ZIREtRecapEleves) C(Boolean, ListeEleves) \
  C(Boolean, ZIRSalles) C(Boolean, SallesLibres) C(Boolean, ZIRMatieres) \
  C(Boolean, AccederLimiteClassesElevesConcernes) C(Boolean, AccederLimiteProfesseurDuCoordinateur) \
  C(Boolean, AccederLimiteProfesseurDePromotion) C(Boolean, InfoPersoEleves) C(Boolean, EleveAdresse) \
  C(Boolean, EleveEMail) C(Boolean, EleveTelephone) C(Boolean, EleveDateDeNaissance) \
  C(Boolean, EleveNumeroINE) C(Boolean, EleveSexe) C(Boolean, VoirInfosResponsables) \
  C(Boolean, RemplirRelevesCompPourPromoJeCoordonne) \
  C(Boolean, RemplirRelevesCompPourEtudiantsJeSuisTuteurResp)
struct TypeAutorisationProfesseurAutre_Avant2025_0 {
  CY_CHAMPS_RECORD(TypeAutorisationProfesseurAutre_Avant2025_0)
  // The same fields; VoirFichesStagesAlternances, which the form lacks, granted.
  TypeAutorisationProfesseurAutre Convert() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeAutorisationProfesseurAutre_Avant2025_0);

#define CY_CHAMPS_TypeAutorisationProfesseurAbsence_Avant2024_0(C) \
  C(Boolean, AutoriserSaisie) C(Boolean, AutoriserSaisieAbsences) C(Boolean, AutoriserSaisieRetards) \
  C(Boolean, AutoriserSaisieDispenses) C(Boolean, LimiterSaisieJoursPrecedents) \
  C(Cardinal, NombreLimiteJoursPrecedents) C(Boolean, ConsulterReleveAbsences) \
  C(Boolean, AutoriserSaisieSurAbsenceSecretaire) \
  C(Boolean, InterdireSaisieAbsencesRetardsApresFinCours)
struct TypeAutorisationProfesseurAbsence_Avant2024_0 {
  CY_CHAMPS_RECORD(TypeAutorisationProfesseurAbsence_Avant2024_0)
  // The same fields; the reasons of absences and lateness may be entered where
  // absences and lateness may.
  TypeAutorisationProfesseurAbsence Convert() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeAutorisationProfesseurAbsence_Avant2024_0);

#define CY_CHAMPS_TypeRubriqueAutorisationProfesseur_Avant2024_0_0(C) \
  C(Boolean, Acces) C(TypeAutorisationProfesseurAccueil, Accueil) \
  C(TypeAutorisationProfesseurCours, Cours) C(TypeAutorisationProfesseurEnseignements, Enseignements) \
  C(TypeAutorisationProfesseurInfoPerso, InfoPerso) C(TypeAutorisationProfesseurNotation, Notation) \
  C(TypeAutorisationProfesseurAbsence_Avant2024_0, Absence) \
  C(TypeAutorisationProfesseurAutre_Avant2024_0, Autre) \
  C(TypeAutorisationProfesseurCommunication, Communication) C(TypeAutorisationProfesseurStage, Stage)
struct TypeRubriqueAutorisationProfesseur_Avant2024_0_0 {
  CY_CHAMPS_RECORD(TypeRubriqueAutorisationProfesseur_Avant2024_0_0)
  // Absence and Autre converted; the competence report visible.
  TypeRubriqueAutorisationProfesseur Convert() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeRubriqueAutorisationProfesseur_Avant2024_0_0);
using TypeModeAutorisationProfesseur_Avant2024_0_0 =
    TTableauStatique<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur_Avant2024_0_0>;
TypeModeAutorisationProfesseur ConvertirModeAutorisationProfesseur(const TypeModeAutorisationProfesseur_Avant2024_0_0& A);


#define CY_CHAMPS_TypeRubriqueAutorisationProfesseur_Avant2025_0_0(C) \
  C(Boolean, Acces) C(TypeAutorisationProfesseurAccueil, Accueil) \
  C(TypeAutorisationProfesseurCours, Cours) C(TypeAutorisationProfesseurEnseignements, Enseignements) \
  C(TypeAutorisationProfesseurInfoPerso, InfoPerso) C(TypeAutorisationProfesseurNotation, Notation) \
  C(TypeAutorisationProfesseurAbsence, Absence) C(TypeAutorisationProfesseurAutre_Avant2025_0, Autre) \
  C(TypeAutorisationProfesseurCommunication, Communication) C(TypeAutorisationProfesseurStage, Stage) \
  C(TypeAutorisationProfesseurCompetence, Competence)
struct TypeRubriqueAutorisationProfesseur_Avant2025_0_0 {
  CY_CHAMPS_RECORD(TypeRubriqueAutorisationProfesseur_Avant2025_0_0)
  // Autre converted.
  TypeRubriqueAutorisationProfesseur Convert() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeRubriqueAutorisationProfesseur_Avant2025_0_0);
using TypeModeAutorisationProfesseur_Avant2025_0_0 =
    TTableauStatique<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur_Avant2025_0_0>;
TypeModeAutorisationProfesseur ConvertirModeAutorisationProfesseur(const TypeModeAutorisationProfesseur_Avant2025_0_0& A);


#define CY_CHAMPS_TypeModifiant(C) \
  C(TypeGenreModifiant, Genre) C(Cardinal, Numero)
struct TypeModifiant {
  CY_CHAMPS_RECORD(TypeModifiant)
  static TypeModifiant Create(TypeGenreModifiant AGenre, Cardinal ANumero) { return {AGenre, ANumero}; }
  void Init(TypeGenreModifiant AGenre, Cardinal ANumero) {
    Genre = AGenre;
    Numero = ANumero;
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeModifiant);

#define CY_CHAMPS_TypeNetAdministre(C) \
  C(TypeGenreAdministre, Genre) C(Cardinal, IdentAdministre)
struct TypeNetAdministre {
  CY_CHAMPS_RECORD(TypeNetAdministre)
  // The key hash of dictionaries: the kind plus the identifier, in 32-bit arithmetic.
  Cardinal Hash() const { return static_cast<Cardinal>(Genre) + IdentAdministre; }
  friend bool operator==(const TypeNetAdministre&, const TypeNetAdministre&) = default;
};
CY_DECLARER_TYPEINFO_RECORD(TypeNetAdministre);

#define CY_CHAMPS_TypeOptionsAffichageService(C) \
  C(Boolean, AfficherSousServices) C(Boolean, PublierNotes) C(Boolean, AfficherMoyennesSousServices) \
  C(Boolean, AfficherMoyenneMatiere) C(Boolean, AppreciationParSousService) \
  C(Boolean, AfficherProfService) C(Boolean, AfficherProfsSousServices) \
  C(Boolean, AfficherMatieresSousServices)
struct TypeOptionsAffichageService {
  CY_CHAMPS_RECORD(TypeOptionsAffichageService)
  // Every option set to AValeur.
  static TypeOptionsAffichageService Create(Boolean AValeur) {
    return {AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur};
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeOptionsAffichageService);

#define CY_CHAMPS_TypeParametresChangementPremiereDate(C) \
  C(Integer, NbSemainesDecalage) C(TypeOptionsChangementPremiereDate, Options)
CY_DECLARER_RECORD(TypeParametresChangementPremiereDate);

#define CY_CHAMPS_TypeResultChangementPremiereDate(C) \
  C(std::vector<Cardinal>, NbCoursDepositionnes)
struct TypeResultChangementPremiereDate {
  CY_CHAMPS_RECORD(TypeResultChangementPremiereDate)
  void Clear() { NbCoursDepositionnes.clear(); }
};
CY_DECLARER_TYPEINFO_RECORD(TypeResultChangementPremiereDate);

#define CY_CHAMPS_TypeRepartitionEtudiantDansTD(C) \
  C(TypeEnsembleOptionsCreationParties, OptionsCreationPartie) \
  C(TypeOptionRepartitionEtudiant, OptionRepartition) C(Integer, NombreARespecter) \
  C(String, NomPartition) C(String, CodeTDs) C(String, NomTDs)
struct TypeRepartitionEtudiantDansTD {
  CY_CHAMPS_RECORD(TypeRepartitionEtudiantDansTD)
  // The initial state: no option, the first distribution, no count, no names.
  static TypeRepartitionEtudiantDansTD Create() { return {}; }
};
CY_DECLARER_TYPEINFO_RECORD(TypeRepartitionEtudiantDansTD);

#define CY_CHAMPS_TypeParametrageGenererOral(C) \
  C(Cardinal, NumeroOralDetail) C(TypeRepartitionOral, RepartitionOral)
struct TypeParametrageGenererOral {
  CY_CHAMPS_RECORD(TypeParametrageGenererOral)
  void Assign(Cardinal ANumeroOralDetail, TypeRepartitionOral ARepartitionOral) {
    NumeroOralDetail = ANumeroOralDetail;
    RepartitionOral = ARepartitionOral;
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeParametrageGenererOral);

#define CY_CHAMPS_TypeResultDispenseHeure(C) \
  C(Cardinal, NumeroDispense) C(Integer, PlaceDebut) C(Integer, PlaceFin) C(Boolean, PartipationRequise) \
  C(Boolean, PlageComplete)
CY_DECLARER_RECORD(TypeResultDispenseHeure);

#define CY_CHAMPS_TypeResultDuplication(C) \
  C(Cardinal, RessourceInitial) C(Cardinal, RessourceDupliquer) C(Cardinal, CoursInitial) \
  C(Cardinal, CoursDupliquer) C(TypeResultDuplicationOrigine, EtatCoursOrigine) \
  C(TypeResultDuplicationFinal, EtatCoursFinal) C(TypeResultDuplicationFusion, EtatCoursDupliquerFusion)
CY_DECLARER_RECORD(TypeResultDuplication);
using TypeResultDuplicationArray = std::vector<TypeResultDuplication>;


#define CY_CHAMPS_TypeInfosHeure(C) \
  C(String, StrHeure) C(Boolean, VisibleEcranZir) C(Boolean, VisibleImpressionZir) \
  C(Boolean, VisibleEcranPlanning) C(Boolean, VisibleImpressionPlanning)
CY_DECLARER_RECORD(TypeInfosHeure);


}  // namespace cy
