#include "domain/vocabulaire/EnumerationsCours.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_JOURS)

PTypeInfo TypeInfoDe(const TypeJourCY*) {
  // The subrange keeps the names of its values and their ordinals 1 to 7.
  static const PTypeInfo sInfo = [] {
    const PTypeInfo LBase = TypeInfo<TypeJourCY_Base>();
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkEnumeration, u"TypeJourCY", sizeof(TypeJourCY), false);
    R->OrdType = otUByte;
    R->MinValue = kPremierJourCY;
    R->MaxValue = kDernierJourCY;
    for (Int64 V = R->MinValue; V <= R->MaxValue; ++V) R->NomsValeurs.push_back(LBase->NomValeur(V));
    R->Operations = detail_typeinfo::OperationsDe<Byte>();
    return R;
  }();
  return sInfo;
}

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_COURS)

namespace {

constexpr TResourceString cTextesGenreRessourceImp[] = {
    {u"Type_GenreRessourceImp_Professeur", u"Professeur"},
    {u"Type_GenreRessourceImp_Groupe", u"Groupe"},
    {u"Type_GenreRessourceImp_Classe", u"Classe"},
    {u"Type_GenreRessourceImp_TD", u"TD"},
    {u"Type_GenreRessourceImp_Option", u"Option"},
    {u"Type_GenreRessourceImp_Partie", u"Partie"},
    {u"Type_GenreRessourceImp_Salle", u"Salle"},
    {u"Type_GenreRessourceImp_Eleve", u"Élève"},
    {u"Type_GenreRessourceImp_Parent", u"Parent"},
    {u"Type_GenreRessourceImp_Personnel", u"Personnel"},
    {u"Type_GenreRessourceImp_RespEntreprise", u"Responsable Entreprise"},
    {u"Type_GenreRessourceImp_MaitreDeStage", u"Maitre de stage"},
    {u"Type_GenreRessourceImp_ParticipantConseil", u"Participant Conseil"},
    {u"Type_GenreRessourceImp_Responsable", u"Responsable"},
    {u"Type_GenreRessourceImp_President", u"Président"},
    {u"Type_GenreRessourceImp_Autre", u"Autre"},
    {u"Type_GenreRessourceImp_Matiere", u"Matière"},
    {u"Type_GenreRessourceImp_Partition", u"Partition"},
    {u"Type_GenreRessourceImp_Aucun", u"Aucun"},
    {u"Type_GenreRessourceImp_Materiel", u"Matériel"},
    {u"Type_GenreRessourceImp_Utilisateur", u"Utilisateur"},
    {u"Type_GenreRessourceImp_Inspecteur", u"Inspecteur"},
    {u"Type_GenreRessourceImp_Entreprise", u"Entreprise"},
    {u"Type_GenreRessourceImp_Cours", u"Cours"}};
static_assert(std::size(cTextesGenreRessourceImp) == CoursImp + 1u);

constexpr TResourceString cTextesGenrePlageHoraire[] = {
    {u"Type_GenrePlageHoraire_Custom", u"De"},
    {u"Type_GenrePlageHoraire_Matin", u"Matin"},
    {u"Type_GenrePlageHoraire_ApresMidi", u"Après-midi"},
    {u"Type_GenrePlageHoraire_Journee", u"Journée"}};
static_assert(std::size(cTextesGenrePlageHoraire) == static_cast<std::size_t>(NombreValeurs<TypeGenrePlageHoraire>()));

// The parts of the day take their names from the shared internship glossary.
constexpr TResourceString cTextesCourtsPeriodeJournee[] = {
    {u"GlossaireStage_Matin", u"Matin"}, {u"GlossaireStage_ApMidiCourt", u"Ap. Midi"}, {u"GlossaireStage_Soir", u"Soir"}};
constexpr TResourceString cTextesLongsPeriodeJournee[] = {
    {u"GlossaireStage_Matin", u"Matin"}, {u"GlossaireStage_ApresMidi", u"Après-midi"}, {u"GlossaireStage_Soir", u"Soir"}};
static_assert(std::size(cTextesCourtsPeriodeJournee) == static_cast<std::size_t>(NombreValeurs<TypePeriodeJournee>()));

}  // namespace

String TexteGenreRessourceImp(TypeGenreRessourceImp AGenre) {
  return TexteDeTable(cTextesGenreRessourceImp, std::size(cTextesGenreRessourceImp), AGenre);
}

Integer PrioriteEtatCours(TypeEtatCours AEtat) {
  switch (AEtat) {
    case EnEchec: return 5;
    case Impose: return 1;
    case TjsPose: return 2;
    case Pose: return 3;
    case APoser: return 4;
  }
  return 0;
}

TypeEtatCours CombinerEtatsCours(TypeEtatCours APremier, TypeEtatCours ASecond) {
  return PrioriteEtatCours(APremier) > PrioriteEtatCours(ASecond) ? APremier : ASecond;
}

void CodeGenreAffichePanneau(TypeGenreAffichePanneau AGenre, String& ACode) {
  if (AGenre == gap_SalleNom) {
    ACode = u"gap_SalleLibelle";
    return;
  }
  // The other codes are the value names.
  const String LNom = TypeInfo<TypeGenreAffichePanneau>()->NomValeur(AGenre);
  if (!LNom.empty()) ACode = LNom;
}

String TexteGenrePlageHoraire(TypeGenrePlageHoraire AGenre) {
  return TexteDeTable(cTextesGenrePlageHoraire, std::size(cTextesGenrePlageHoraire), AGenre);
}

String CodeModeDecompteDecharge(TypeModeDecompteDecharge AMode) {
  switch (AMode) {
    case MDD_Annuel: return u"Annuel";
    case MDD_Hebdomadaire: return u"Hebdomadaire";
  }
  return String();
}

String CodeParenteCours(TypeParenteCours AParente) {
  switch (AParente) {
    case CoursPere: return u"CoursPere";
    case CoursFils: return u"CoursFils";
    case CoursSimple: return u"CoursSimple";
  }
  return String();
}

String TexteCourtPeriodeJournee(TypePeriodeJournee APeriode) {
  return TexteDeTable(cTextesCourtsPeriodeJournee, std::size(cTextesCourtsPeriodeJournee), APeriode);
}

String TexteLongPeriodeJournee(TypePeriodeJournee APeriode) {
  return TexteDeTable(cTextesLongsPeriodeJournee, std::size(cTextesLongsPeriodeJournee), APeriode);
}

void InitialiserOccupation(TypeOccupation& AOccupation, Integer ANombreLignes, Integer ANombreColonnes) {
  const std::size_t LLignes = ANombreLignes < 0 ? 0 : static_cast<std::size_t>(ANombreLignes) + 1;
  const std::size_t LColonnes = ANombreColonnes < 0 ? 0 : static_cast<std::size_t>(ANombreColonnes);
  AOccupation.assign(LLignes, std::vector<Integer>(LColonnes, 0));
}

// ---- Teacher rights of older bases ---------------------------------------------------------

TypeAutorisationProfesseurAutre TypeAutorisationProfesseurAutre_Avant2024_0::Convert() const {
  TypeAutorisationProfesseurAutre R;
  R.ZIRProfesseurs = ZIREtRecapProfesseurs;
  R.RecapProfesseurs = ZIREtRecapProfesseurs;
  R.ZIREtRecapClasses = ZIREtRecapClasses;
  R.ListeIntervenantsClasses = ListeIntervenantsClasses;
  R.TrombinoscopeClasses = TrombinoscopeClasses;
  R.TrombinoscopeEnseignants = TrombinoscopeEnseignants;
  R.ZIREtRecapEleves = ZIREtRecapEleves;
  R.ListeEleves = ListeEleves;
  R.ZIRSalles = ZIRSalles;
  R.SallesLibres = SallesLibres;
  R.ZIRMatieres = ZIRMatieres;
  R.AccederLimiteClassesElevesConcernes = AccederLimiteClassesElevesConcernes;
  R.AccederLimiteProfesseurDuCoordinateur = AccederLimiteProfesseurDuCoordinateur;
  R.AccederLimiteProfesseurDePromotion = AccederLimiteProfesseurDePromotion;
  // Bases of that time had no rights on the students' personal data: granted.
  R.InfoPersoEleves = true;
  R.EleveAdresse = true;
  R.EleveEMail = true;
  R.EleveTelephone = true;
  R.EleveDateDeNaissance = true;
  R.EleveNumeroINE = true;
  R.EleveSexe = true;
  R.VoirInfosResponsables = true;
  R.VoirFichesStagesAlternances = true;
  R.RemplirRelevesCompPourPromoJeCoordonne = true;
  R.RemplirRelevesCompPourEtudiantsJeSuisTuteurResp = true;
  return R;
}

TypeAutorisationProfesseurAutre TypeAutorisationProfesseurAutre_Avant2025_0::Convert() const {
  TypeAutorisationProfesseurAutre R;
#define CY_COPIER_CHAMP(Type, Nom, ...) R.Nom = Nom;
  CY_CHAMPS_TypeAutorisationProfesseurAutre_Avant2025_0(CY_COPIER_CHAMP)
  R.VoirFichesStagesAlternances = true;
  return R;
}

TypeAutorisationProfesseurAbsence TypeAutorisationProfesseurAbsence_Avant2024_0::Convert() const {
  TypeAutorisationProfesseurAbsence R;
  CY_CHAMPS_TypeAutorisationProfesseurAbsence_Avant2024_0(CY_COPIER_CHAMP)
  R.AutoriserSaisieMotifsAbsences = AutoriserSaisieAbsences;
  R.AutoriserSaisieMotifsRetards = AutoriserSaisieRetards;
  return R;
}

TypeRubriqueAutorisationProfesseur TypeRubriqueAutorisationProfesseur_Avant2024_0_0::Convert() const {
  TypeRubriqueAutorisationProfesseur R;
  R.Acces = Acces;
  R.Accueil = Accueil;
  R.Cours = Cours;
  R.Enseignements = Enseignements;
  R.InfoPerso = InfoPerso;
  R.Notation = Notation;
  R.Absence = Absence.Convert();
  R.Autre = Autre.Convert();
  R.Communication = Communication;
  R.Stage = Stage;
  R.Competence.ReleveDeCompetenceVisible = true;
  return R;
}

TypeRubriqueAutorisationProfesseur TypeRubriqueAutorisationProfesseur_Avant2025_0_0::Convert() const {
  TypeRubriqueAutorisationProfesseur R;
  R.Acces = Acces;
  R.Accueil = Accueil;
  R.Cours = Cours;
  R.Enseignements = Enseignements;
  R.InfoPerso = InfoPerso;
  R.Notation = Notation;
  R.Absence = Absence;
  R.Autre = Autre.Convert();
  R.Communication = Communication;
  R.Stage = Stage;
  R.Competence = Competence;
  return R;
}
#undef CY_COPIER_CHAMP

TypeModeAutorisationProfesseur ConvertirModeAutorisationProfesseur(const TypeModeAutorisationProfesseur_Avant2024_0_0& A) {
  TypeModeAutorisationProfesseur R;
  for (std::size_t I = 0; I < R.Nombre; ++I) R.Elements[I] = A.Elements[I].Convert();
  return R;
}

TypeModeAutorisationProfesseur ConvertirModeAutorisationProfesseur(const TypeModeAutorisationProfesseur_Avant2025_0_0& A) {
  TypeModeAutorisationProfesseur R;
  for (std::size_t I = 0; I < R.Nombre; ++I) R.Elements[I] = A.Elements[I].Convert();
  return R;
}

CY_DEFINIR_RECORD(TypeAutorisationProfesseurAccueil)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurCours)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurEnseignements)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurInfoPerso)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurNotation)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurAbsence)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurAutre)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurStage)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurCommunication)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurCompetence)
CY_DEFINIR_RECORD(TypeRubriqueAutorisationProfesseur)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurAutre_Avant2024_0)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurAutre_Avant2025_0)
CY_DEFINIR_RECORD(TypeAutorisationProfesseurAbsence_Avant2024_0)
CY_DEFINIR_RECORD(TypeRubriqueAutorisationProfesseur_Avant2024_0_0)
CY_DEFINIR_RECORD(TypeRubriqueAutorisationProfesseur_Avant2025_0_0)
CY_DEFINIR_RECORD(TypeModifiant)
CY_DEFINIR_RECORD(TypeNetAdministre)
CY_DEFINIR_RECORD(TypeOptionsAffichageService)
CY_DEFINIR_RECORD(TypeParametresChangementPremiereDate)
CY_DEFINIR_RECORD(TypeResultChangementPremiereDate)
CY_DEFINIR_RECORD(TypeRepartitionEtudiantDansTD)
CY_DEFINIR_RECORD(TypeParametrageGenererOral)
CY_DEFINIR_RECORD(TypeResultDispenseHeure)
CY_DEFINIR_RECORD(TypeResultDuplication)
CY_DEFINIR_RECORD(TypeInfosHeure)

}  // namespace cy
