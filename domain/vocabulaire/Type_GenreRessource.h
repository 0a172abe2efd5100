// The kinds of resources of the timetable with their codes and plural texts,
// their mapping to the wider kinds, the kinds of hourly costs, and the web
// spaces on which a resource is published with the publication sets allowed
// per kind of data.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/RessourceEx.h"

#define CY_ENUMERATIONS_GENRERESSOURCE(E, N, X, S)                                                         \
  E(Type_GenreRessource, TypeGenreRessource, "", Professeur, Groupe, Classe, TD, Option, Salle)            \
  S(TypeListeGenreRessource, TypeGenreRessource)                                                           \
  E(Type_GenreCoutHoraire, TypeGenreCoutHoraire, "gch_", gch_Prof, gch_Salle)                              \
  E(Type_EspacePublie, TypeGenreDonneeAPublier, "GDAP_", GDAP_Matiere, GDAP_Professeur, GDAP_Classe,       \
    GDAP_Salle)                                                                                            \
  E(Type_EspacePublie, TypeEspacePublie, "EP_", EP_Enseignant, EP_Parent, EP_Entreprise, EP_ZIR,           \
    EP_PanneauLumineux, EP_Etudiant, EP_Invite, EP_Secretariat, EP_Appariteur)                             \
  S(TypeEnsembleEspacePublie, TypeEspacePublie)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_GENRERESSOURCE)

// ---- Resource kinds ----
// TD and Option are parts; any other value is invalid.
TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre);
// The fixed code ("Professeur"... "Salle"); empty for any other value.
String CodeGenreRessource(TypeGenreRessource AGenre);
// The translated plural text ("Enseignants"... "Salles"); empty for any other value.
String LibelleGenreRessource(TypeGenreRessource AGenre);

// ---- Hourly costs ----
// Rooms have the room cost, every other kind the teacher cost.
TypeGenreCoutHoraire GenreCoutHoraireDeGenreRessource(TypeGenreRessource AGenre);

// ---- Published spaces ----
TypeGenreDonneeAPublier GenreDonneeAPublierDeGenreRessource(TypeGenreRessource AGenre);
// The set as the number it is stored as (bit n for the space of ordinal n), and back.
Word ValeurEnsembleEspacePublie(const TypeEnsembleEspacePublie& AValeur);
TypeEnsembleEspacePublie EnsembleEspacePublieDeValeur(Word AValeur);

class TMethodesEnsembleEspacePublie {
 public:
  TMethodesEnsembleEspacePublie() = delete;
  // The combinations with a meaning: 511 all spaces, 384 the secretariat and
  // porters' spaces only, 447 all but the guests', 477 all but the parents'
  // and students'. Any other set has no text and is never allowed.
  static constexpr Word CTous = 511;
  static constexpr Word CSecretariatEtAppariteurs = 384;
  static constexpr Word CSaufInvites = 447;
  static constexpr Word CSaufParentsEtEtudiants = 477;

  // The translated text of a meaningful set; empty for any other.
  static String TexteAssocie(const TypeEnsembleEspacePublie& AValeur);
  static Boolean LaPublicationEstValidePour(const TypeEnsembleEspacePublie& AValeur, TypeGenreDonneeAPublier AGenre);
};

}  // namespace cy
