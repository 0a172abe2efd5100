#include "domain/vocabulaire/Type_GenreRessource.h"

#include "foundation/base/ResourceString.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_GENRERESSOURCE)

namespace detail_genreressource {

constexpr TResourceString cLibellesGenreRessource[] = {
    {u"Type_GenreRessource_Professeur", u"Enseignants"}, {u"Type_GenreRessource_Groupe", u"Regroupements"},
    {u"Type_GenreRessource_Classe", u"Promotions"},       {u"Type_GenreRessource_TD", u"TD"},
    {u"Type_GenreRessource_Option", u"Options"},          {u"Type_GenreRessource_Salle", u"Salles"}};
static_assert(std::size(cLibellesGenreRessource) == static_cast<std::size_t>(NombreValeurs<TypeGenreRessource>()));

constexpr const char16_t* cCodesGenreRessource[] = {u"Professeur", u"Groupe", u"Classe", u"TD", u"Option", u"Salle"};

CY_RESOURCESTRING(Type_EspacePublie, STousLesEspaces, u"Publié sur tous les Espaces");
CY_RESOURCESTRING(Type_EspacePublie, SSecretariatEtAppariteurs,
                  u"Publié uniquement sur les Espaces Secrétariat et Appariteurs");
CY_RESOURCESTRING(Type_EspacePublie, SSaufInvites, u"Publié sauf sur l'Espace Invités");
CY_RESOURCESTRING(Type_EspacePublie, SSaufEtudiants, u"Publié sauf sur l'Espace Etudiants");

}  // namespace detail_genreressource

namespace dgr = detail_genreressource;

TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur: return ProfesseurEx;
    case Groupe: return GroupeEx;
    case Classe: return ClasseEx;
    case TD:
    case Option: return PartieEx;
    case Salle: return SalleEx;
  }
  return InvalideEx;
}

String CodeGenreRessource(TypeGenreRessource AGenre) {
  const auto I = static_cast<std::size_t>(AGenre);
  return I < std::size(dgr::cCodesGenreRessource) ? String(dgr::cCodesGenreRessource[I]) : String();
}

String LibelleGenreRessource(TypeGenreRessource AGenre) {
  return TexteDeTable(dgr::cLibellesGenreRessource, std::size(dgr::cLibellesGenreRessource), static_cast<Int64>(AGenre));
}

TypeGenreCoutHoraire GenreCoutHoraireDeGenreRessource(TypeGenreRessource AGenre) {
  return AGenre == Salle ? gch_Salle : gch_Prof;
}

TypeGenreDonneeAPublier GenreDonneeAPublierDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
    case Groupe: return GDAP_Professeur;
    case Salle: return GDAP_Salle;
    default: return GDAP_Classe;
  }
}

Word ValeurEnsembleEspacePublie(const TypeEnsembleEspacePublie& AValeur) {
  return static_cast<Word>(AValeur.Octets[0] | (AValeur.Octets[1] << 8));
}

TypeEnsembleEspacePublie EnsembleEspacePublieDeValeur(Word AValeur) {
  TypeEnsembleEspacePublie R;
  for (int I = 0; I < NombreValeurs<TypeEspacePublie>(); ++I)
    if ((AValeur >> I) & 1) R.Include(static_cast<TypeEspacePublie>(I));
  return R;
}

String TMethodesEnsembleEspacePublie::TexteAssocie(const TypeEnsembleEspacePublie& AValeur) {
  switch (ValeurEnsembleEspacePublie(AValeur)) {
    case CTous: return LoadResString(dgr::STousLesEspaces);
    case CSecretariatEtAppariteurs: return LoadResString(dgr::SSecretariatEtAppariteurs);
    case CSaufInvites: return LoadResString(dgr::SSaufInvites);
    case CSaufParentsEtEtudiants: return LoadResString(dgr::SSaufEtudiants);
    default: return String();
  }
}

Boolean TMethodesEnsembleEspacePublie::LaPublicationEstValidePour(const TypeEnsembleEspacePublie& AValeur,
                                                                  TypeGenreDonneeAPublier AGenre) {
  const Word V = ValeurEnsembleEspacePublie(AValeur);
  const bool LCommun = V == CTous || V == CSecretariatEtAppariteurs;
  switch (AGenre) {
    case GDAP_Professeur: return LCommun;
    case GDAP_Matiere:
    case GDAP_Classe: return LCommun || V == CSaufInvites;
    case GDAP_Salle: return LCommun || V == CSaufInvites || V == CSaufParentsEtEtudiants;
  }
  return false;
}

}  // namespace cy
