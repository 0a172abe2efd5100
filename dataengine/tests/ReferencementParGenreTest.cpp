// References whose destination table is chosen by a genre field of the row.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace test_ReferencementParGenreTest {

struct TBaseGenre {
  TTableMatieresEssaiCS Matieres;
  TTableSallesEssaiCS Salles;
  TTableReservationsEssaiCS Reservations;
  TBaseGenre() {
    TTablesXi L;
    L.Ajouter(&Matieres);
    L.Ajouter(&Salles);
    L.Ajouter(&Reservations);
    const PTypeInfo G = TypeInfo<TypeGenreRessourceEssaiCS>();
    L.Genres().Associer(G, grEssaiSalle, &Salles);
    L.Genres().Associer(G, grEssaiMatiere, &Matieres);
    L.Genres().Associer(G, grEssaiNonAutorise, &Salles);
    L.DeclarerReferencements();
  }
  TReferencementParGenre* Ref() const { return static_cast<TReferencementParGenre*>(Reservations.Referencements()[0]); }
  Cardinal Reserver(TypeGenreRessourceEssaiCS AGenre, Cardinal ARessource) {
    TypeReservationEssaiCS R;
    R.Genre = AGenre;
    R.Ressource = ARessource;
    return Reservations.Creer(R);
  }
};

}  // namespace test_ReferencementParGenreTest

using namespace test_ReferencementParGenreTest;

TEST(ReferencementParGenre, Declaration) {
  TBaseGenre B;
  ASSERT_EQ(B.Reservations.Referencements().size(), 1u);
  EXPECT_EQ(B.Ref()->ToString(), u"TTableReservationsEssaiCS : Ressource -> Table du genre Genre");
  EXPECT_EQ(B.Ref()->MaxValGenre(), 4);
  EXPECT_EQ(B.Ref()->TablesDestination(), (std::vector<TXiClientServeur_*>{&B.Salles, &B.Matieres}));
  EXPECT_EQ(B.Salles.ReferencementsEntrants().size(), 1u);
  EXPECT_EQ(B.Matieres.ReferencementsEntrants().size(), 1u);
  EXPECT_FALSE(B.Ref()->EstAutoReference());
  // Its search index: the genre, then the field.
  const auto LCle = B.Ref()->IndexRecherche()->ChampsCle();
  ASSERT_GE(LCle.size(), 2u);
  EXPECT_EQ(LCle[0]->NomChamp(), u"Genre");
  EXPECT_EQ(LCle[1]->NomChamp(), u"Ressource");
}

TEST(ReferencementParGenre, ValiditeSelonLeGenre) {
  TBaseGenre B;
  TypeSalleEssaiCS S;
  S.Nom = u"S1";
  const Cardinal NS = B.Salles.Creer(S);
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  B.Matieres.Creer(M);
  M.Nom = u"Physique";
  const Cardinal NM2 = B.Matieres.Creer(M);
  EXPECT_THROW(B.Reserver(grEssaiSalle, NM2), EExceptionReferencementInvalide);  // no second room
  EXPECT_NE(B.Reserver(grEssaiSalle, NS), 0u);
  EXPECT_NE(B.Reserver(grEssaiMatiere, NM2), 0u);
  EXPECT_NE(B.Reserver(grEssaiSansTable, 12345), 0u);  // a genre without table: valid whatever the value
  EXPECT_THROW(B.Reserver(grEssaiSalle, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(B.Reserver(grEssaiSalle, NS + 777), EExceptionReferencementInvalide);

  TypeReservationEssaiCS R;
  R.Genre = grEssaiNonAutorise;
  R.Ressource = NS;
  EXPECT_FALSE(B.Ref()->EstValide(&R));
  EXPECT_TRUE(B.Ref()->ErreurGenre());
  R.Genre = grEssaiSalle;
  EXPECT_TRUE(B.Ref()->EstValide(&R));
  EXPECT_FALSE(B.Ref()->ErreurGenre());
  R.Genre = static_cast<TypeGenreRessourceEssaiCS>(200);  // outside the enumeration
  EXPECT_FALSE(B.Ref()->EstValide(&R));
  EXPECT_TRUE(B.Ref()->ErreurGenre());
  EXPECT_EQ(B.Ref()->TableDestination(&R), nullptr);
}

TEST(ReferencementParGenre, SuppressionParTableDestination) {
  TBaseGenre B;
  TypeSalleEssaiCS S;
  S.Nom = u"S1";
  const Cardinal NS = B.Salles.Creer(S);
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  const Cardinal NM = B.Matieres.Creer(M);
  const Cardinal R1 = B.Reserver(grEssaiSalle, NS);
  EXPECT_TRUE(B.Salles.EstArticleReference(NS));
  EXPECT_EQ(B.Salles.NumerosArticlesReferencant(NS, &B.Reservations), std::vector<Cardinal>{R1});
  // The subject with the same number is not referenced: the genre tells the tables apart.
  EXPECT_FALSE(B.Matieres.EstArticleReference(NM));
  B.Matieres.Supprimer({NM});
  EXPECT_THROW(B.Salles.Supprimer({NS}), EExceptionReferencementArticleSurSuppression);
  // Changing the genre alone is a change of the reference.
  TypeReservationEssaiCS R = B.Reservations.GetValeur(R1);
  R.Genre = grEssaiSansTable;
  EXPECT_FALSE(B.Reservations.ModifierArticle(R1, &R));
  B.Reservations.Modifier(R1, R);
  B.Salles.Supprimer({NS});
}

TEST(ReferencementParGenre, GenresAutorises) {
  TBaseGenre B;
  B.Reservations.DeclarerGenresAutorises(u"Ressource", {grEssaiMatiere});
  EXPECT_TRUE(B.Salles.ReferencementsEntrants().empty());
  EXPECT_EQ(B.Matieres.ReferencementsEntrants().size(), 1u);
  TypeSalleEssaiCS S;
  S.Nom = u"S1";
  const Cardinal NS = B.Salles.Creer(S);
  EXPECT_THROW(B.Reserver(grEssaiSalle, NS), EExceptionReferencementInvalide);
  try {
    B.Reservations.DeclarerGenresAutorises(u"Libelle", {grEssaiSalle});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Referencement non declare sur champ : Libelle");
  }
  try {
    B.Reservations.DeclarerGenresAutorises(u"Inconnu", {grEssaiSalle});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Reference champ invalide : Inconnu");
  }
}

// The merge of bases rewrites references through a callback; a by-genre
// reference also moves its genre to the genre whose table the callback chose.
TEST(ReferencementParGenre, TransformationDesReferences) {
  TBaseGenre B;
  TypeSalleEssaiCS S;
  S.Nom = u"S1";
  const Cardinal NS = B.Salles.Creer(S);
  TypeReservationEssaiCS R;
  R.Genre = grEssaiSalle;
  R.Ressource = NS;
  std::vector<TTransformationReference> LVus;
  B.Reservations.TransformerReferences(
      &R,
      [&](const TTransformationReference& T) {
        LVus.push_back(T);
        EXPECT_TRUE(T.Referencement->TableCompatible(&TTableSallesEssaiCS::ClassInfo(),
                                                     &TTableMatieresEssaiCS::ClassInfo()));
        return Cardinal(42);
      },
      true);
  ASSERT_EQ(LVus.size(), 1u);
  EXPECT_EQ(LVus[0].NomChamp, u"Ressource");
  EXPECT_EQ(LVus[0].Table, &B.Salles);
  EXPECT_EQ(LVus[0].Valeur, NS);
  EXPECT_FALSE(LVus[0].ParIdent);
  EXPECT_FALSE(LVus[0].NullAutorise);
  EXPECT_EQ(R.Ressource, 42u);
  EXPECT_EQ(R.Genre, grEssaiMatiere);
  // Invalid now (no subject 42): checked first when asked.
  EXPECT_THROW(B.Reservations.TransformerReferences(&R, [](const TTransformationReference& T) { return T.Valeur; }, true),
               EExceptionReferencementInvalide);
  // A genre without table: nothing to rewrite.
  R.Genre = grEssaiSansTable;
  int LAppels = 0;
  B.Reservations.TransformerReferences(&R, [&](const TTransformationReference&) { ++LAppels; return Cardinal(1); }, false);
  EXPECT_EQ(LAppels, 0);
  EXPECT_EQ(R.Ressource, 42u);
}

// Search masks: a genre error passes only with its library option.
TEST(ReferencementParGenre, MasqueDeRechercheEtErreurDeGenre) {
  TBaseGenre B;
  TypeSalleEssaiCS S;
  S.Nom = u"S1";
  const Cardinal NS = B.Salles.Creer(S);
  TypeReservationEssaiCS R;
  R.Genre = grEssaiNonAutorise;
  R.Ressource = NS;
  EXPECT_FALSE(B.Reservations.VerifierValeursChamps(&R, 0));
  bool& LOption = OptionsLibrairies().xi.autoriseErreurGenreDansMasqueRecherche;
  const bool LAvant = LOption;
  LOption = true;
  EXPECT_TRUE(B.Reservations.VerifierValeursChamps(&R, 0));
  R.Genre = grEssaiSalle;
  R.Ressource = NS + 70;  // not a genre error
  EXPECT_FALSE(B.Reservations.VerifierValeursChamps(&R, 0));
  LOption = LAvant;
}

// A name that designates several fields declares a reference on each.
TEST(ReferencementParGenre, ReferenceSurChaqueCaseDUnTableau) {
  TTableSallesEssaiCS Salles;
  TTablePlanningsEssaiCS Plannings;
  TTablesXi L;
  L.Ajouter(&Salles);
  L.Ajouter(&Plannings);
  L.DeclarerReferencements();
  ASSERT_EQ(Plannings.Referencements().size(), 4u);
  EXPECT_EQ(Plannings.Referencements()[3]->Champ()->NomChamp(), u"Salles[grEssaiNonAutorise]");
  TypeSalleEssaiCS S;
  S.Nom = u"S1";
  const Cardinal NS = Salles.Creer(S);
  TypePlanningEssaiCS P;
  P.Salles[grEssaiMatiere] = NS;
  Plannings.Creer(P);
  P.Salles[grEssaiSalle] = NS + 5;
  EXPECT_THROW(Plannings.Creer(P), EExceptionReferencementInvalide);
  EXPECT_THROW(Salles.Supprimer({NS}), EExceptionReferencementArticleSurSuppression);
}

// The association of genres stays with the tables once the list that built
// the base is gone.
TEST(ReferencementParGenre, AssociationGardeeParLesTables) {
  TBaseGenre B;  // its list of tables was local to its constructor
  TReferencement* R = B.Reservations.DeclarerReferencementParGenre(TypeInfo<TypeGenreRessourceEssaiCS>(), false,
                                                                   u"Ressource", u"Genre", true);
  // Every genre allowed: the two tables, each once (two genres lead to the rooms).
  EXPECT_EQ(R->TablesDestination(), (std::vector<TXiClientServeur_*>{&B.Salles, &B.Matieres}));
  EXPECT_EQ(B.Salles.ReferencementsEntrants().size(), 2u);
  try {
    B.Reservations.DeclarerReferencementParGenre(TypeInfo<TypeGenreRessourceEssaiCS>(), false, u"Ressource",
                                                 u"Libelle", true);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Reference champ invalide : Libelle");
  }
}
