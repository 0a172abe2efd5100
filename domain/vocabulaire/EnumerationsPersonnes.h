// The vocabulary of people, families and visibility: kinds of families with
// their identifiers and texts, kinds of restricted visibility and the family
// kinds and filter modes they map to, the authors of an entry grouped by kind,
// the trend of an average with its tolerance, and the level-and-value pairs
// of placement constraints.
#pragma once

#include "foundation/serialisation/TableauStatique.h"

#include <array>

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "domain/vocabulaire/Notes.h"
#include "foundation/base/Ensemble.h"

#define CY_ENUMERATIONS_PERSONNES(E, N, X, S)                                                                   \
  E(Type_GenreFamilleOuSousFamille, TypeGenreFamilleOuSousFamille, "FOSF_", FOSF_Famille, FOSF_SousFamille)      \
  E(Type_GenreAffichageCouleurCours, TypeGenreAffichageCouleurCours, "ACP_", ACP_Matiere, ACP_Typologie,         \
    ACP_Classe, ACP_Professeur, ACP_Site)                                                                        \
  E(Type_GenreCoordonnees, TypeGenreCoordonnees, "GC_", GC_Eleve, GC_Ressource, GC_Contact, GC_Responsable,      \
    GC_Entreprise, GC_Organisme, GC_Appariteur)                                                                  \
  E(Type_PartieCoordonnees, TypePartieCoordonnees, "PC_", PC_PortableInd, PC_PortableNum, PC_AvecReceptionSMS,  \
    PC_FixeInd, PC_FixeNum, PC_BureauInd, PC_BureauNum, PC_FaxInd, PC_FaxNum, PC_Adresse1, PC_Adresse2,          \
    PC_Adresse3, PC_Adresse4, PC_CodePostal, PC_Ville, PC_CodeVille, PC_Pays, PC_Departement, PC_Province,       \
    PC_CodeProvince, PC_Coordonnees_X, PC_Coordonnees_Y)                                                         \
  S(TypePartiesCoordonnees, TypePartieCoordonnees)                                                               \
  E(Type_GenreDestinataireSuiviEtudiant, TypeGenreDestinataireSuiviEtudiant, "GDS_", GDS_Enseignant,            \
    GDS_Etudiant, GDS_Parent, GDS_EnseignantTuteur, GDS_ContactEntreprise)                                       \
  S(TypeGenresDestinataireSuiviEtudiant, TypeGenreDestinataireSuiviEtudiant)                                     \
  E(Type_GenreDevoirFacultatif, TypeGenreDevoirFacultatif, "GDF_", GDF_Obligatoire, GDF_Bonus, GDF_Note,         \
    GDF_Seuil)                                                                                                   \
  E(Type_ModeFiltreVisibilite, TypeModeFiltreVisibilite, "MF_", MF_Oeil, MF_AccesLimiteFamille)                  \
  S(TypeModesFiltreVisibilite, TypeModeFiltreVisibilite)                                                         \
  E(Type_GenreFamilles, TypeGenreFamilles, "GF_", GF_Matieres, GF_Professeurs, GF_Classes, GF_Groupes,           \
    GF_Eleves, GF_Salles, GF_Cursus, GF_Modules, GF_Cours, GF_Entreprises, GF_Contacts, GF_PeriodesNotation,     \
    GF_PanneauLumineux, GF_CalendriersNotation, GF_Calendriers, GF_TypologiesCours, GF_Appariteurs, GF_Stage,    \
    GF_Alternance, GF_Utilisateurs, GF_GroupeUtilisateurs)                                                       \
  S(TypeGenresFamilles, TypeGenreFamilles)                                                                       \
  E(Type_GenreVisibilite, TypeGenreVisibilite, "GV_", GV_Matiere, GV_Module, GV_Cursus, GV_PanneauLumineux,     \
    GV_Ressource, GV_Eleve, GV_ModeleCours, GV_Famille, GV_Calendrier, GV_Entreprise, GV_Contact,                \
    GV_PeriodeNotation, GV_CalendrierNotation, GV_TypologieCours, GV_Cours, GV_Appariteur, GV_StageAlternance)   \
  E(Type_ModeAttributionEvolution, TypeModeAttributionEvolution, "MAE_", MAE_ASaisir, MAE_MoyenneEtudiant,       \
    MAE_MoyennePromotion)                                                                                        \
  E(Type_EvolutionMoyenne, TypeEvolutionMoyenne, "EM_", EM_NonRenseigne, EM_EnHausse, EM_Stable, EM_EnBaisse)    \
  E(Type_GenreIndividuAuteur, TypeGenreIndividuAuteur, "GIA_", GIA_Enseignant, GIA_Etudiant, GIA_Parent,         \
    GIA_Personnel, GIA_ResponsableEntreprise, GIA_MaitreDeStage, GIA_Utilisateur)                                \
  S(TypeGenresIndividuAuteur, TypeGenreIndividuAuteur)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_PERSONNES)

// ---- Kinds of families --------------------------------------------------------------------
// The display text ("Matières" ... "Profils d'utilisation"); empty outside the values.
String TexteGenreFamilles(TypeGenreFamilles AGenre);
// The identifier ("GF_Matieres" ... "GF_GroupeUtilisateurs"); empty outside the values.
String IdentifiantGenreFamilles(TypeGenreFamilles AGenre);
// The value of an identifier, compared exactly; GF_Matieres for any other text.
TypeGenreFamilles GenreFamilleDepuisChaine(const String& AIdentifiant);
// True when the identifier names a kind: the value found is not GF_Matieres,
// or the text is "GF_Matieres" itself.
bool TryGenreFamilleDepuisChaine(const String& AIdentifiant, TypeGenreFamilles& AGenre);
// Every kind but GF_Cours and GF_Appariteurs to GF_GroupeUtilisateurs.
TypeGenresFamilles GenresFamillesStandards();
// GFBU_GroupeUtilisateurs for GF_GroupeUtilisateurs, GFBU_Utilisateur for any
// other kind (GF_Utilisateurs included).
TypeGenreFamilleBU GenreFamilleUtilisateur(TypeGenreFamilles AGenre);
// The values above of the members of AGenres among GF_Utilisateurs and GF_GroupeUtilisateurs.
TypeGenresFamillesBU GenresFamillesUtilisateurs(const TypeGenresFamilles& AGenres);

// ---- Restricted visibility ------------------------------------------------------------------
// The family kinds of a visibility kind; false with GF_Matieres alone for the
// kinds that have none (GV_ModeleCours, GV_Famille, GV_PeriodeNotation).
bool GenresFamillesDeVisibilite(TypeGenreVisibilite AGenre, TypeGenresFamilles& AGenres);
// MF_Oeil alone for course models and families, MF_AccesLimiteFamille alone
// for courses, ushers and internships, both for the others.
TypeModesFiltreVisibilite ModesFiltreVisibilite(TypeGenreVisibilite AGenre);

// ---- Trend of an average ---------------------------------------------------------------------
// "Aucune", "En hausse", "Stable", "En Baisse".
String TexteEvolutionMoyenne(TypeEvolutionMoyenne AEvolution);

#define CY_CHAMPS_TypeParamsEvolutionMoyenne(C) C(TypeNote, FTolerance) C(TypeModeAttributionEvolution, ModeAttribution)
struct TypeParamsEvolutionMoyenne {
  CY_CHAMPS_RECORD(TypeParamsEvolutionMoyenne)
  // A value not above 0 (special marks included) becomes 0, one of 50 or more 50.
  void SetTolerance(TypeNote AValeur) noexcept;
  TypeNote GetTolerance() const noexcept { return FTolerance; }
};
CY_DECLARER_TYPEINFO_RECORD(TypeParamsEvolutionMoyenne);

// ---- Authors of an entry --------------------------------------------------------------------
#define CY_CHAMPS_TypeIndividuAuteur(C) C(TypeGenreIndividuAuteur, Genre) C(Cardinal, Numero)
struct TypeIndividuAuteur {
  CY_CHAMPS_RECORD(TypeIndividuAuteur)
  static TypeIndividuAuteur Create(TypeGenreIndividuAuteur AGenre, Cardinal ANumero) noexcept { return {AGenre, ANumero}; }
  friend bool operator==(const TypeIndividuAuteur&, const TypeIndividuAuteur&) = default;
};
CY_DECLARER_TYPEINFO_RECORD(TypeIndividuAuteur);

inline constexpr std::size_t CNombreGenresIndividuAuteur = NombreValeurs<TypeGenreIndividuAuteur>();
// One array of numbers per kind of author (with its type information, so that
// notifications can carry it).
using TypeTableauIndividusAuteur = TTableauStatique<TypeGenreIndividuAuteur, TArray<Cardinal>>;

// One set of numbers per kind of author.
struct TypeTableauEnsemblesIndividusAuteur {
  std::array<TypeEnsemble<Cardinal>, CNombreGenresIndividuAuteur> FEnsembles;

  void AjouterIndividu(const TypeIndividuAuteur& AIndividu);
  void AjouterIndividu(TypeGenreIndividuAuteur AGenre, Cardinal ANumero);
  void UnionAvec(const TypeTableauIndividusAuteur& ATableau);
  // Per kind, the sorted numbers of its set.
  TypeTableauIndividusAuteur VersTableau() const;
};

// The members of the set in ascending order.
TArray<TypeGenreIndividuAuteur> GenresEnTableau(const TypeGenresIndividuAuteur& AGenres);

// ---- Level and value of placement constraints ---------------------------------------------
struct TypeNiveauEtValeur {
  Byte Niveau = 0;
  Integer Valeur = 0;
  friend bool operator==(const TypeNiveauEtValeur&, const TypeNiveauEtValeur&) = default;
};
// A higher level in the source wins with its value; at an equal level the
// greater value wins; otherwise the target stays.
void MaximiserNiveau(TypeNiveauEtValeur& ACible, const TypeNiveauEtValeur& ASource) noexcept;

}  // namespace cy
