// Nested transaction levels of the in-memory table: lazy snapshots, article
// states, commits into the enclosing level and rollbacks.
#include <gtest/gtest.h>

#include "TablesEssaiXi.h"
#include "foundation/base/Chaine.h"

using namespace cy;

namespace test_TransactionsXiTest {

Integer Etat(const TCustomXi& T, Cardinal N) { return T.EtatArticle(N); }

void Remplir(TTableEssaiXi& T, int ANombre) {
  for (int I = 1; I <= ANombre; ++I) ASSERT_EQ(T.Creer(LigneEssaiXi(String(u"L").append(IntToStr(I)), I, I % 2 == 0)), Cardinal(I));
}

}  // namespace test_TransactionsXiTest

using namespace test_TransactionsXiTest;

TEST(TransactionsXi, NiveauxSansChangementNeLaissentRien) {
  TTableEssaiXi T;
  Remplir(T, 2);
  for (int I = 0; I < 3; ++I) T.DebuterTransaction();
  EXPECT_TRUE(T.EnTransaction());
  EXPECT_EQ(T.TransactionsEnAttente(), 3);
  EXPECT_EQ(T.Transaction(), nullptr);
  for (int I = 0; I < 3; ++I) T.ValiderTransaction();
  EXPECT_FALSE(T.EnTransaction());
  EXPECT_EQ(T.Transaction(), nullptr);
  EXPECT_THROW(T.ValiderTransaction(), EInvalidOperation);
  EXPECT_THROW(T.AnnulerTransaction(), EInvalidOperation);
}

TEST(TransactionsXi, CreationPuisModificationAnnuleeDansLeNiveauInterieur) {
  TTableEssaiXi T;
  T.DebuterTransaction();
  const Cardinal A = T.Creer(LigneEssaiXi(u"cree", 1));
  EXPECT_EQ(Etat(T, A), 4 + 1);
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(A, LigneEssaiXi(u"modifie", 2)));
  EXPECT_EQ(Etat(T, A), 8 + 2);
  T.AnnulerTransaction();
  EXPECT_EQ(T.Ligne(A).Nom, u"cree");
  EXPECT_EQ(Etat(T, A), 5);
  T.ValiderTransaction();
  EXPECT_EQ(Etat(T, A), 0);
  EXPECT_EQ(T.Ligne(A).Nom, u"cree");
  EXPECT_FALSE(T.EnTransaction());
}

TEST(TransactionsXi, ValidationInterieurePuisAnnulationExterieure) {
  TTableEssaiXi T;
  Remplir(T, 3);
  T.DebuterTransaction();
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(2, LigneEssaiXi(u"x", 20)));
  T.ValiderTransaction();
  EXPECT_EQ(T.Ligne(2).Nom, u"x");
  T.AnnulerTransaction();
  EXPECT_EQ(T.Ligne(2).Nom, u"L2");
  EXPECT_EQ(T.IndexValeur->Numeros(), (std::vector<Cardinal>{3, 2, 1}));
  EXPECT_FALSE(T.EnTransaction());
}

TEST(TransactionsXi, AnnulationInterieurePuisValidationExterieure) {
  TTableEssaiXi T;
  Remplir(T, 3);
  T.DebuterTransaction();
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(2, LigneEssaiXi(u"x", 20)));
  T.AnnulerTransaction();
  EXPECT_EQ(T.Ligne(2).Nom, u"L2");
  T.ValiderTransaction();
  EXPECT_EQ(T.Ligne(2).Nom, u"L2");
  EXPECT_FALSE(T.EnTransaction());
  EXPECT_EQ(T.TransactionsEnAttente(), 0);
}

TEST(TransactionsXi, UneSauvegardeParArticleEtParNiveau) {
  TTableEssaiXi T;
  Remplir(T, 2);
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"premier", 1)));
  ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"premier bis", 1)));
  EXPECT_EQ(T.Transaction()->Backups.size(), 1u);
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"second", 1)));
  EXPECT_EQ(T.Transaction()->Backups.size(), 1u);
  T.ValiderTransaction();
  // The inner backup was released: the outer one keeps the row from before both.
  EXPECT_EQ(T.Transaction()->Backups.size(), 1u);
  EXPECT_EQ(T.Ligne(1).Nom, u"second");
  T.AnnulerTransaction();
  EXPECT_EQ(T.Ligne(1).Nom, u"L1");
  EXPECT_EQ(Etat(T, 1), 0);
}

TEST(TransactionsXi, SuppressionAnnulee) {
  TTableEssaiXi T;
  Remplir(T, 5);
  T.DebuterTransaction();
  ASSERT_TRUE(T.SupprimerArticle(3));
  EXPECT_EQ(T.Trous(), std::vector<Cardinal>{3});
  T.AnnulerTransaction();
  EXPECT_EQ(T.GetNombreArticles(), 5u);
  EXPECT_TRUE(T.Trous().empty());
  EXPECT_EQ(T.Ligne(3).Nom, u"L3");
  EXPECT_EQ(T.IndexNom->GetPremierNumero(LigneEssaiXi(u"L3")), 3u);
  EXPECT_EQ(T.ProchainNumero(), 6u);
}

// Deleting the last article drops the holes below it; the rollback brings
// every one of them back, and the count with them.
TEST(TransactionsXi, TrousRetablisApresSuppressionDuDernierAnnulee) {
  TTableEssaiXi T;
  Remplir(T, 5);
  ASSERT_TRUE(T.SupprimerArticles({3, 4}));
  T.DebuterTransaction();
  ASSERT_TRUE(T.SupprimerArticle(5));
  EXPECT_TRUE(T.Trous().empty());
  EXPECT_EQ(T.ProchainNumero(), 3u);
  T.AnnulerTransaction();
  EXPECT_EQ(T.Trous(), (std::vector<Cardinal>{3, 4}));
  EXPECT_EQ(T.GetNombreArticles(), 3u);
  EXPECT_EQ(T.ProchainNumero(), 3u);
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"n3")), 3u);
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"n4")), 4u);
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"n6")), 6u);
}

TEST(TransactionsXi, ViderAnnule) {
  TTableEssaiXi T;
  Remplir(T, 6);
  ASSERT_TRUE(T.SupprimerArticle(2));
  T.DebuterTransaction();
  const Cardinal LCree = T.Creer(LigneEssaiXi(u"cree"));
  EXPECT_EQ(LCree, 2u);
  ASSERT_TRUE(T.Modifier(4, LigneEssaiXi(u"quatre", 40, true)));
  T.Vider();
  EXPECT_EQ(T.GetNombreArticles(), 0u);
  EXPECT_EQ(T.IndexNom->Nombre(), 0);
  T.AnnulerTransaction();
  EXPECT_EQ(T.NumerosArticles(), (std::vector<Cardinal>{1, 3, 4, 5, 6}));
  EXPECT_EQ(T.Trous(), std::vector<Cardinal>{2});
  EXPECT_EQ(T.Ligne(4).Nom, u"L4");
  EXPECT_EQ(T.IndexNom->Numeros(), (std::vector<Cardinal>{1, 3, 4, 5, 6}));
  EXPECT_EQ(T.IndexActifs->Numeros(), (std::vector<Cardinal>{4, 6}));
  EXPECT_NO_THROW(T.IndexValeur->VerifierTri());
}

TEST(TransactionsXi, ViderValideDansUnNiveauInterieur) {
  TTableEssaiXi T;
  Remplir(T, 3);
  T.DebuterTransaction();
  T.Creer(LigneEssaiXi(u"a"));
  T.DebuterTransaction();
  T.Creer(LigneEssaiXi(u"b"));
  T.Vider();
  T.Creer(LigneEssaiXi(u"c"));
  T.ValiderTransaction();
  EXPECT_EQ(T.GetNombreArticles(), 1u);
  T.AnnulerTransaction();
  EXPECT_EQ(T.NumerosArticles(), (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_EQ(T.IndexNom->Numeros(), (std::vector<Cardinal>{1, 2, 3}));
}

TEST(TransactionsXi, CreationsValideesAuNiveauLePlusExterieur) {
  TTableEssaiXi T;
  T.DebuterTransaction();
  const Cardinal A = T.Creer(LigneEssaiXi(u"a"));
  const Cardinal B = T.Creer(LigneEssaiXi(u"b"));
  EXPECT_EQ(T.Transaction()->Creees.size(), 2u);
  T.ValiderTransaction();
  EXPECT_EQ(Etat(T, A), 0);
  EXPECT_EQ(Etat(T, B), 0);
  EXPECT_EQ(T.Transaction(), nullptr);
}

// A level opened around a materialised one shares nothing with it; levels
// opened together before the first change share one snapshot.
TEST(TransactionsXi, NiveauxPartageantUnInstantane) {
  TTableEssaiXi T;
  Remplir(T, 2);
  T.DebuterTransaction();
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"a", 1)));
  EXPECT_EQ(T.Transaction()->Sauvegarde.EnAttente, 1);
  T.ValiderTransaction();  // the inner level closes into the shared snapshot
  EXPECT_TRUE(T.EnTransaction());
  ASSERT_TRUE(T.Modifier(2, LigneEssaiXi(u"b", 2)));
  T.AnnulerTransaction();  // the outer level undoes both
  EXPECT_FALSE(T.EnTransaction());
  EXPECT_EQ(T.Ligne(1).Nom, u"L1");
  EXPECT_EQ(T.Ligne(2).Nom, u"L2");

  T.DebuterTransaction();
  T.DebuterTransaction();
  ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"a", 1)));
  T.AnnulerTransaction();  // the enclosing level is pending again
  EXPECT_EQ(T.TransactionsEnAttente(), 1);
  EXPECT_EQ(T.Ligne(1).Nom, u"L1");
  T.ValiderTransaction();
  EXPECT_FALSE(T.EnTransaction());
}

// Articles created in a level and deleted in an inner one are destroyed
// exactly once whichever way the levels end.
TEST(TransactionsXi, ArticlesCreesPuisSupprimesDansDesNiveauxImbriques) {
  for (int LCas = 0; LCas < 4; ++LCas) {
    TTableEssaiXi T;
    Remplir(T, 2);
    T.DebuterTransaction();
    const Cardinal A = T.Creer(LigneEssaiXi(u"a"));
    ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"un", 1)));
    T.DebuterTransaction();
    ASSERT_TRUE(T.Modifier(A, LigneEssaiXi(u"a2")));
    ASSERT_TRUE(T.SupprimerArticles({A, 1}));
    if (LCas & 1)
      T.ValiderTransaction();
    else
      T.AnnulerTransaction();
    if (LCas & 2)
      T.ValiderTransaction();
    else
      T.AnnulerTransaction();
    const bool LGarde = LCas == 2;  // inner rolled back, outer committed
    EXPECT_EQ(T.ExisteArticle(A), LGarde) << LCas;
    EXPECT_EQ(T.ExisteArticle(1), !(LCas == 3)) << LCas;
    if (LGarde) {
      EXPECT_EQ(T.Ligne(A).Nom, u"a");
    }
    EXPECT_NO_THROW(T.IndexNom->VerifierTri());
  }
}

TEST(TransactionsXi, DestructionAnnuleLesNiveauxOuverts) {
  auto* T = new TTableEssaiXi;
  Remplir(*T, 3);
  T->DebuterTransaction();
  T->Modifier(1, LigneEssaiXi(u"x"));
  T->DebuterTransaction();
  T->SupprimerArticle(2);
  T->Creer(LigneEssaiXi(u"y"));
  delete T;  // nothing leaks nor is freed twice (checked by the sanitizer build)
}

TEST(TransactionsXi, ValidationParReferenceDeTable) {
  TTableEssaiXi T;
  TCustomXi* R = &T;
  T.DebuterTransaction();
  T.Creer(LigneEssaiXi(u"a"));
  ValiderTransactionTable(R);
  EXPECT_EQ(R, nullptr);
  EXPECT_FALSE(T.EnTransaction());
  R = &T;
  T.DebuterTransaction();
  T.Creer(LigneEssaiXi(u"b"));
  AnnulerTransactionTable(R);
  EXPECT_EQ(R, nullptr);
  EXPECT_EQ(T.GetNombreArticles(), 1u);
}
