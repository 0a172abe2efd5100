#include <gtest/gtest.h>

#include "domain/vocabulaire/Type_GenreRessource.h"
#include "domain/vocabulaire/Type_Places.h"

using namespace cy;

namespace test_PlacesEtGenresRessourceTest {

TArray<Integer> ElementsPgr(const TypeEnsemble<Integer>& E) { return E.Items(); }

TypeEnsembleEspacePublie EnsemblePgr(Word V) { return EnsembleEspacePublieDeValeur(V); }

}  // namespace test_PlacesEtGenresRessourceTest

using namespace test_PlacesEtGenresRessourceTest;

TEST(PlacesParSemaine, InitialiseFillAndAdd) {
  TPlacesParSemaineDynArray T;
  EXPECT_EQ(NombreSemainesPlaces(T), 0);
  InitialiserPlacesParSemaine(T, 0);
  ASSERT_EQ(T.size(), 1u);
  EXPECT_EQ(NombreSemainesPlaces(T), 0);
  const Integer LPlaces[] = {4, 2, 4, 9};
  AffecterPlacesATouteSemaine(T, LPlaces);
  EXPECT_TRUE(T[0].IsEmpty());

  InitialiserPlacesParSemaine(T, 3);
  EXPECT_EQ(NombreSemainesPlaces(T), 3);
  AffecterPlacesATouteSemaine(T, LPlaces);
  EXPECT_TRUE(T[0].IsEmpty());
  for (std::size_t S = 1; S <= 3; ++S) EXPECT_EQ(ElementsPgr(T[S]), (TArray<Integer>{2, 4, 9})) << S;
  const Integer LAutres[] = {9, 1};
  AjouterPlacesATouteSemaine(T, LAutres);
  EXPECT_TRUE(T[0].IsEmpty());
  EXPECT_EQ(ElementsPgr(T[2]), (TArray<Integer>{1, 2, 4, 9}));
  // Places already there, or none: unchanged.
  AjouterPlacesATouteSemaine(T, LAutres);
  AjouterPlacesATouteSemaine(T, std::span<const Integer>());
  EXPECT_EQ(ElementsPgr(T[3]), (TArray<Integer>{1, 2, 4, 9}));
  // Re-initialising empties every week, entry 0 included.
  T[0].Add(5);
  InitialiserPlacesParSemaine(T, 2);
  ASSERT_EQ(T.size(), 3u);
  for (const auto& E : T) EXPECT_TRUE(E.IsEmpty());
}

TEST(GenreRessource, KindsCodesAndTexts) {
  struct Cas {
    TypeGenreRessource Genre;
    TypeGenreRessourceEx Ex;
    const char16_t* Code;
    const char16_t* Libelle;
    TypeGenreCoutHoraire Cout;
    TypeGenreDonneeAPublier Donnee;
  };
  for (const Cas& C : {Cas{Professeur, ProfesseurEx, u"Professeur", u"Enseignants", gch_Prof, GDAP_Professeur},
                       Cas{Groupe, GroupeEx, u"Groupe", u"Regroupements", gch_Prof, GDAP_Professeur},
                       Cas{Classe, ClasseEx, u"Classe", u"Promotions", gch_Prof, GDAP_Classe},
                       Cas{TD, PartieEx, u"TD", u"TD", gch_Prof, GDAP_Classe},
                       Cas{Option, PartieEx, u"Option", u"Options", gch_Prof, GDAP_Classe},
                       Cas{Salle, SalleEx, u"Salle", u"Salles", gch_Salle, GDAP_Salle}}) {
    SCOPED_TRACE(static_cast<int>(C.Genre));
    EXPECT_EQ(GenreRessourceEnGenreRessourceEx(C.Genre), C.Ex);
    EXPECT_EQ(CodeGenreRessource(C.Genre), C.Code);
    EXPECT_EQ(LibelleGenreRessource(C.Genre), C.Libelle);
    EXPECT_EQ(GenreCoutHoraireDeGenreRessource(C.Genre), C.Cout);
    EXPECT_EQ(GenreDonneeAPublierDeGenreRessource(C.Genre), C.Donnee);
  }
  const auto LHors = static_cast<TypeGenreRessource>(6);
  EXPECT_EQ(GenreRessourceEnGenreRessourceEx(LHors), InvalideEx);
  EXPECT_EQ(CodeGenreRessource(LHors), u"");
  EXPECT_EQ(LibelleGenreRessource(LHors), u"");
  EXPECT_EQ(sizeof(TypeListeGenreRessource), 1u);
  EXPECT_EQ(TexteFormeNom(Salle), u"Salle");
  EXPECT_EQ(TexteFormeNom(gch_Salle), u"Salle");
}

TEST(EspacePublie, SetsTextsAndValidity) {
  EXPECT_EQ(sizeof(TypeEnsembleEspacePublie), 2u);
  const TypeEnsembleEspacePublie LTous{EP_Enseignant, EP_Parent, EP_Entreprise, EP_ZIR, EP_PanneauLumineux,
                                       EP_Etudiant, EP_Invite, EP_Secretariat, EP_Appariteur};
  EXPECT_EQ(ValeurEnsembleEspacePublie(LTous), 511);
  EXPECT_EQ(ValeurEnsembleEspacePublie(TypeEnsembleEspacePublie{EP_Secretariat, EP_Appariteur}), 384);
  EXPECT_EQ(ValeurEnsembleEspacePublie(TypeEnsembleEspacePublie(LTous).Exclude(EP_Invite)), 447);
  EXPECT_EQ(ValeurEnsembleEspacePublie(TypeEnsembleEspacePublie(LTous).Exclude(EP_Parent).Exclude(EP_Etudiant)), 477);
  EXPECT_EQ(EnsemblePgr(511), LTous);

  using M = TMethodesEnsembleEspacePublie;
  EXPECT_EQ(M::TexteAssocie(EnsemblePgr(511)), u"Publié sur tous les Espaces");
  EXPECT_EQ(M::TexteAssocie(EnsemblePgr(384)), u"Publié uniquement sur les Espaces Secrétariat et Appariteurs");
  EXPECT_EQ(M::TexteAssocie(EnsemblePgr(447)), u"Publié sauf sur l'Espace Invités");
  EXPECT_EQ(M::TexteAssocie(EnsemblePgr(477)), u"Publié sauf sur l'Espace Etudiants");
  EXPECT_EQ(M::TexteAssocie(TypeEnsembleEspacePublie(LTous).Exclude(EP_Entreprise)), u"");
  EXPECT_EQ(M::TexteAssocie(EnsemblePgr(0)), u"");

  struct Cas {
    TypeGenreDonneeAPublier Genre;
    bool V511, V384, V447, V477;
  };
  for (const Cas& C : {Cas{GDAP_Matiere, true, true, true, false}, Cas{GDAP_Professeur, true, true, false, false},
                       Cas{GDAP_Classe, true, true, true, false}, Cas{GDAP_Salle, true, true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(C.Genre));
    EXPECT_EQ(M::LaPublicationEstValidePour(EnsemblePgr(511), C.Genre), C.V511);
    EXPECT_EQ(M::LaPublicationEstValidePour(EnsemblePgr(384), C.Genre), C.V384);
    EXPECT_EQ(M::LaPublicationEstValidePour(EnsemblePgr(447), C.Genre), C.V447);
    EXPECT_EQ(M::LaPublicationEstValidePour(EnsemblePgr(477), C.Genre), C.V477);
    EXPECT_FALSE(M::LaPublicationEstValidePour(EnsemblePgr(0), C.Genre));
    EXPECT_FALSE(M::LaPublicationEstValidePour(EnsemblePgr(510), C.Genre));
  }
  EXPECT_FALSE(M::LaPublicationEstValidePour(EnsemblePgr(511), static_cast<TypeGenreDonneeAPublier>(4)));
}
