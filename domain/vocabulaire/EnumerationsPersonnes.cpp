#include "domain/vocabulaire/EnumerationsPersonnes.h"

#include <algorithm>

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_PERSONNES)
CY_DEFINIR_RECORD(TypeParamsEvolutionMoyenne)
CY_DEFINIR_RECORD(TypeIndividuAuteur)

namespace detail_enumerationspersonnes {

constexpr TResourceString cTextesGenreFamilles[] = {
    {u"Type_GenreFamilles_Matieres", u"Matières"},
    {u"Type_GenreFamilles_Professeurs", u"Enseignants"},
    {u"Type_GenreFamilles_Classes", u"Promotions"},
    {u"Type_GenreFamilles_Groupes", u"Regroupements"},
    {u"Type_GenreFamilles_Eleves", u"Étudiants"},
    {u"Type_GenreFamilles_Salles", u"Salles"},
    {u"Type_GenreFamilles_Cursus", u"Cursus"},
    {u"Type_GenreFamilles_Modules", u"Modules"},
    {u"Type_GenreFamilles_Cours", u"Cours"},
    {u"Type_GenreFamilles_Entreprises", u"Entreprises"},
    {u"Type_GenreFamilles_Contacts", u"Contacts"},
    {u"Type_GenreFamilles_PeriodesNotation", u"Périodes de notation"},
    {u"Type_GenreFamilles_PanneauLumineux", u"Panneaux lumineux"},
    {u"Type_GenreFamilles_CalendriersNotation", u"Calendriers de notation"},
    {u"Type_GenreFamilles_Calendriers", u"Calendriers"},
    {u"Type_GenreFamilles_TypologiesCours", u"Types de cours"},
    {u"Type_GenreFamilles_Appariteurs", u"Appariteurs"},
    {u"Type_GenreFamilles_Stage", u"Stage"},
    {u"Type_GenreFamilles_Alternance", u"Alternance"},
    {u"Type_GenreFamilles_Utilisateurs", u"Utilisateurs"},
    {u"Type_GenreFamilles_GroupeUtilisateurs", u"Profils d'utilisation"}};
static_assert(std::size(cTextesGenreFamilles) == static_cast<std::size_t>(NombreValeurs<TypeGenreFamilles>()));

// Identifiers are exchanged names: never translated.
constexpr const char16_t* cIdentifiantsGenreFamilles[] = {
    u"GF_Matieres",         u"GF_Professeurs",         u"GF_Classes",        u"GF_Groupes",
    u"GF_Eleves",           u"GF_Salles",              u"GF_Cursus",         u"GF_Modules",
    u"GF_Cours",            u"GF_Entreprises",         u"GF_Contacts",       u"GF_PeriodesNotation",
    u"GF_PanneauLumineux",  u"GF_CalendriersNotation", u"GF_Calendriers",    u"GF_TypologiesCours",
    u"GF_Appariteurs",      u"GF_Stage",               u"GF_Alternance",     u"GF_Utilisateurs",
    u"GF_GroupeUtilisateurs"};
static_assert(std::size(cIdentifiantsGenreFamilles) == static_cast<std::size_t>(NombreValeurs<TypeGenreFamilles>()));

constexpr TResourceString cTextesEvolutionMoyenne[] = {{u"Type_EvolutionMoyenne_NonRenseigne", u"Aucune"},
                                                       {u"Type_EvolutionMoyenne_EnHausse", u"En hausse"},
                                                       {u"Type_EvolutionMoyenne_Stable", u"Stable"},
                                                       {u"Type_EvolutionMoyenne_EnBaisse", u"En Baisse"}};
static_assert(std::size(cTextesEvolutionMoyenne) == static_cast<std::size_t>(NombreValeurs<TypeEvolutionMoyenne>()));

}  // namespace detail_enumerationspersonnes

String TexteGenreFamilles(TypeGenreFamilles AGenre) {
  namespace D = detail_enumerationspersonnes;
  return TexteDeTable(D::cTextesGenreFamilles, std::size(D::cTextesGenreFamilles), AGenre);
}

String IdentifiantGenreFamilles(TypeGenreFamilles AGenre) {
  namespace D = detail_enumerationspersonnes;
  const auto I = static_cast<std::size_t>(AGenre);
  return I < std::size(D::cIdentifiantsGenreFamilles) ? String(D::cIdentifiantsGenreFamilles[I]) : String();
}

TypeGenreFamilles GenreFamilleDepuisChaine(const String& AIdentifiant) {
  return ValeurParScan<TypeGenreFamilles>([](TypeGenreFamilles G) { return IdentifiantGenreFamilles(G); },
                                          AIdentifiant);
}

bool TryGenreFamilleDepuisChaine(const String& AIdentifiant, TypeGenreFamilles& AGenre) {
  AGenre = GenreFamilleDepuisChaine(AIdentifiant);
  return AGenre != GF_Matieres || AIdentifiant == u"GF_Matieres";
}

TypeGenresFamilles GenresFamillesStandards() {
  TypeGenresFamilles R;
  for (int I = GF_Matieres; I <= GF_TypologiesCours; ++I)
    if (I != GF_Cours) R.Include(static_cast<TypeGenreFamilles>(I));
  return R;
}

TypeGenreFamilleBU GenreFamilleUtilisateur(TypeGenreFamilles AGenre) {
  return AGenre == GF_GroupeUtilisateurs ? GFBU_GroupeUtilisateurs : GFBU_Utilisateur;
}

TypeGenresFamillesBU GenresFamillesUtilisateurs(const TypeGenresFamilles& AGenres) {
  TypeGenresFamillesBU R;
  for (TypeGenreFamilles G : {GF_Utilisateurs, GF_GroupeUtilisateurs})
    if (AGenres.Contains(G)) R.Include(GenreFamilleUtilisateur(G));
  return R;
}

bool GenresFamillesDeVisibilite(TypeGenreVisibilite AGenre, TypeGenresFamilles& AGenres) {
  switch (AGenre) {
    case GV_Matiere: AGenres = {GF_Matieres}; return true;
    case GV_Module: AGenres = {GF_Modules}; return true;
    case GV_Cursus: AGenres = {GF_Cursus}; return true;
    case GV_PanneauLumineux: AGenres = {GF_PanneauLumineux}; return true;
    case GV_Ressource: AGenres = {GF_Professeurs, GF_Classes, GF_Groupes, GF_Salles}; return true;
    case GV_Eleve: AGenres = {GF_Eleves}; return true;
    case GV_Calendrier: AGenres = {GF_Calendriers}; return true;
    case GV_Entreprise: AGenres = {GF_Entreprises}; return true;
    case GV_Contact: AGenres = {GF_Contacts}; return true;
    case GV_CalendrierNotation: AGenres = {GF_CalendriersNotation}; return true;
    case GV_TypologieCours: AGenres = {GF_TypologiesCours}; return true;
    case GV_Cours: AGenres = {GF_Cours}; return true;
    case GV_Appariteur: AGenres = {GF_Appariteurs}; return true;
    case GV_StageAlternance: AGenres = {GF_Stage, GF_Alternance}; return true;
    default: AGenres = {GF_Matieres}; return false;
  }
}

TypeModesFiltreVisibilite ModesFiltreVisibilite(TypeGenreVisibilite AGenre) {
  switch (AGenre) {
    case GV_ModeleCours:
    case GV_Famille: return {MF_Oeil};
    case GV_Cours:
    case GV_Appariteur:
    case GV_StageAlternance: return {MF_AccesLimiteFamille};
    default: return {MF_Oeil, MF_AccesLimiteFamille};
  }
}

String TexteEvolutionMoyenne(TypeEvolutionMoyenne AEvolution) {
  namespace D = detail_enumerationspersonnes;
  return TexteDeTable(D::cTextesEvolutionMoyenne, std::size(D::cTextesEvolutionMoyenne), AEvolution);
}

void TypeParamsEvolutionMoyenne::SetTolerance(TypeNote AValeur) noexcept {
  if (!(AValeur.Valeur > 0.0))
    FTolerance = TypeNote(0.0);
  else if (AValeur.Valeur >= 50.0)
    FTolerance = TypeNote(50.0);
  else
    FTolerance = AValeur;
}

void TypeTableauEnsemblesIndividusAuteur::AjouterIndividu(TypeGenreIndividuAuteur AGenre, Cardinal ANumero) {
  const auto I = static_cast<std::size_t>(AGenre);
  if (I < FEnsembles.size()) FEnsembles[I].Add(ANumero);
}

void TypeTableauEnsemblesIndividusAuteur::AjouterIndividu(const TypeIndividuAuteur& AIndividu) {
  AjouterIndividu(AIndividu.Genre, AIndividu.Numero);
}

void TypeTableauEnsemblesIndividusAuteur::UnionAvec(const TypeTableauIndividusAuteur& ATableau) {
  for (std::size_t I = 0; I < FEnsembles.size(); ++I)
    for (const Cardinal N : ATableau[static_cast<TypeGenreIndividuAuteur>(I)]) FEnsembles[I].Add(N);
}

TypeTableauIndividusAuteur TypeTableauEnsemblesIndividusAuteur::VersTableau() const {
  TypeTableauIndividusAuteur R;
  for (std::size_t I = 0; I < FEnsembles.size(); ++I) R[static_cast<TypeGenreIndividuAuteur>(I)] = FEnsembles[I].Items();
  return R;
}

TArray<TypeGenreIndividuAuteur> GenresEnTableau(const TypeGenresIndividuAuteur& AGenres) {
  TArray<TypeGenreIndividuAuteur> R;
  for (int I = 0; I < NombreValeurs<TypeGenreIndividuAuteur>(); ++I)
    if (AGenres.Contains(static_cast<TypeGenreIndividuAuteur>(I))) R.push_back(static_cast<TypeGenreIndividuAuteur>(I));
  return R;
}

void MaximiserNiveau(TypeNiveauEtValeur& ACible, const TypeNiveauEtValeur& ASource) noexcept {
  if (ASource.Niveau > ACible.Niveau)
    ACible = ASource;
  else if (ASource.Niveau == ACible.Niveau && ASource.Valeur > ACible.Valeur)
    ACible.Valeur = ASource.Valeur;
}

}  // namespace cy
