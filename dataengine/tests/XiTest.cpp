// Numbers, holes, reads, hooks and results of the in-memory table.
#include <gtest/gtest.h>

#include "TablesEssaiXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/serialisation/SerialisateursParametres.h"

using namespace cy;

namespace test_XiTest {

// Records every question and notice it receives; refuses on demand.
class THookEspion : public THookXi {
 public:
  using THookXi::THookXi;
  Boolean AvantCreation(Cardinal N, const void*) override {
    Journal.push_back(u"AvantCreation " + IntToStr(static_cast<Integer>(N)));
    return !RefuserCreation;
  }
  void ApresCreation(Cardinal N) override { Journal.push_back(u"ApresCreation " + IntToStr(static_cast<Integer>(N))); }
  Boolean AvantModification(Cardinal N, const void*, const void*) override {
    Journal.push_back(u"AvantModification " + IntToStr(static_cast<Integer>(N)));
    return !RefuserModification;
  }
  void ApresModification(Cardinal N) override {
    Journal.push_back(u"ApresModification " + IntToStr(static_cast<Integer>(N)));
  }
  Boolean AvantSuppression(const std::vector<Cardinal>& L) override {
    Journal.push_back(u"AvantSuppression");
    Numeros.push_back(L);
    return true;
  }
  void Supprimer(const std::vector<Cardinal>& L) override {
    Journal.push_back(u"Supprimer");
    Numeros.push_back(L);
  }
  void ApresSuppression(const std::vector<Cardinal>& L) override {
    Journal.push_back(u"ApresSuppression");
    Numeros.push_back(L);
  }
  void AbandonnerCreation(Cardinal N) override {
    Journal.push_back(u"AbandonnerCreation " + IntToStr(static_cast<Integer>(N)));
  }
  std::vector<String> Journal;
  std::vector<std::vector<Cardinal>> Numeros;  // what each deletion step was given
  bool RefuserCreation = false;
  bool RefuserModification = false;
};

std::vector<Cardinal> Creer(TTableNueXi& T, int ANombre) {
  std::vector<Cardinal> R;
  for (int I = 0; I < ANombre; ++I) R.push_back(T.Creer(LigneEssaiXi(String(u"L").append(IntToStr(I)), I)));
  return R;
}

}  // namespace test_XiTest

using namespace test_XiTest;

TEST(Xi, NumerotationEtReutilisationDesTrous) {
  TTableNueXi T;
  EXPECT_EQ(Creer(T, 3), (std::vector<Cardinal>{1, 2, 3}));
  ASSERT_TRUE(T.SupprimerArticle(2));
  EXPECT_EQ(T.Trous(), std::vector<Cardinal>{2});
  EXPECT_EQ(T.ProchainNumero(), 2u);
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"x")), 2u);
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"y")), 4u);
  EXPECT_EQ(T.GetNombreArticles(), 4u);
  EXPECT_TRUE(T.Trous().empty());
}

// Each case deletes from 1..5, in calls given in order.
TEST(Xi, TrousApresSuppressions) {
  struct TCas {
    std::vector<std::vector<Cardinal>> Appels;
    Cardinal Nombre;
    std::vector<Cardinal> Trous;
    std::vector<Cardinal> Suivants;  // the numbers the next creations take
  };
  const TCas LCas[] = {
      {{{3}, {4}, {5}}, 2, {}, {3, 4}},
      {{{4, 5}}, 3, {4, 5}, {4, 5, 6}},
      {{{5, 4}}, 3, {4}, {4, 5}},
      {{{5}}, 4, {}, {5}},
      {{{1, 2, 3, 4, 5}}, 0, {1, 2, 3, 4, 5}, {1, 2}},
      {{{5, 4, 3, 2, 1}}, 0, {1, 2, 3, 4}, {1, 2}},
      {{{2}, {5}}, 3, {2}, {2, 5}},
      {{{1}, {3}, {5}, {4}}, 1, {1}, {1, 3, 4, 5}},
      // A number given twice in one call is deleted once.
      {{{2, 2}}, 4, {2}, {2, 6}},
      {{{5, 5}}, 4, {}, {5}},
      {{{4, 5, 4, 5}}, 3, {4, 5}, {4, 5, 6}},
      {{{3, 1, 3, 1, 3}}, 3, {1, 3}, {1, 3, 6}},
  };
  for (const TCas& C : LCas) {
    TTableNueXi T;
    Creer(T, 5);
    for (const auto& A : C.Appels) ASSERT_TRUE(T.SupprimerArticles(A));
    EXPECT_EQ(T.GetNombreArticles(), C.Nombre);
    EXPECT_EQ(T.Trous(), C.Trous);
    for (Cardinal N : C.Suivants) EXPECT_EQ(T.Creer(LigneEssaiXi(u"n")), N);
  }
}

TEST(Xi, LecturesDeNumerosAbsents) {
  TTableNueXi T;
  Creer(T, 3);
  T.SupprimerArticle(2);
  TypeLigneEssaiXi L = LigneEssaiXi(u"avant", 9, true);
  EXPECT_FALSE(T.Lire(0, L));
  EXPECT_EQ(L.Nom, u"");
  EXPECT_EQ(L.Valeur, 0);
  L.Nom = TChainePartagee(u"avant");
  EXPECT_FALSE(T.Lire(2, L));
  EXPECT_EQ(L.Nom, u"");
  EXPECT_TRUE(T.Lire(3, L));
  EXPECT_EQ(L.Nom, u"L2");
  EXPECT_EQ(T.GetArticle(2, 0), nullptr);
  EXPECT_EQ(T.GetArticle(2, 2), T.ArticleVide());
  EXPECT_EQ(T.GetArticle(99, 3), T.ArticleVide());
  EXPECT_THROW(T.GetArticle(2, 1), EExceptionArticleInexistant);
  EXPECT_THROW(T.Ligne(0), EExceptionArticleInexistant);
  EXPECT_THROW(T.VerifierExistenceArticle(0, false), EExceptionArticleInexistant);
  EXPECT_NO_THROW(T.VerifierExistenceArticle(0, true));
  EXPECT_TRUE(T.ExisteArticleOuNul(0));
  EXPECT_FALSE(T.ExisteArticle(0));
  EXPECT_EQ(T.NumerosArticles(), (std::vector<Cardinal>{1, 3}));
  EXPECT_EQ(T.FiltrerNumerosExistants({3, 2, 1, 3, 7}), (std::vector<Cardinal>{3, 1, 3}));
  try {
    T.GetArticle(2, 1);
  } catch (const EExceptionArticleInexistant& E) {
    EXPECT_EQ(E.Message(), u"Article inexistant");
    EXPECT_EQ(E.Numero(), 2u);
  }
}

TEST(Xi, SuppressionsRefuseesOuVides) {
  TTableNueXi T;
  Creer(T, 3);
  auto* H = new THookEspion(&T);
  T.AjouterHook(H);
  EXPECT_FALSE(T.SupprimerArticles({1, 7}));
  EXPECT_EQ(T.DernierResultat(), cXiSuppressionInexistant);
  EXPECT_EQ(T.GetNombreArticles(), 3u);
  EXPECT_TRUE(H->Journal.empty());
  EXPECT_TRUE(T.SupprimerArticles({}));
  EXPECT_EQ(T.DernierResultat(), cXiFait);
  EXPECT_TRUE(H->Journal.empty());
  EXPECT_TRUE(T.SupprimerArticles({2}));
  EXPECT_EQ(H->Journal, (std::vector<String>{u"AvantSuppression", u"Supprimer", u"ApresSuppression"}));
  // The hooks are given each number once, in the order of its first place.
  H->Numeros.clear();
  EXPECT_TRUE(T.SupprimerArticles({3, 1, 3}));
  EXPECT_EQ(H->Numeros, (std::vector<std::vector<Cardinal>>{{3, 1}, {3, 1}, {3, 1}}));
  EXPECT_EQ(T.GetNombreArticles(), 0u);
}

TEST(Xi, HooksDemandentPuisSuivent) {
  TTableNueXi T;
  auto* A = new THookEspion(&T);
  auto* B = new THookEspion(&T);
  T.AjouterHook(A);
  T.AjouterHook(B);
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"a")), 1u);
  EXPECT_EQ(A->Journal, (std::vector<String>{u"AvantCreation 1", u"ApresCreation 1"}));
  EXPECT_TRUE(T.Modifier(1, LigneEssaiXi(u"b")));
  EXPECT_EQ(T.DernierResultat(), cXiFait);
  EXPECT_EQ(B->Journal.back(), u"ApresModification 1");

  // The second hook refuses: the first takes its acceptance back.
  A->Journal.clear();
  B->RefuserCreation = true;
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"c")), 0u);
  EXPECT_EQ(T.DernierResultat(), cXiCreationRefusee);
  EXPECT_EQ(T.HookRefus(), B);
  EXPECT_EQ(A->Journal, (std::vector<String>{u"AvantCreation 2", u"AbandonnerCreation 2"}));
  EXPECT_EQ(T.ProchainNumero(), 2u);
  EXPECT_EQ(T.GetNombreArticles(), 1u);
  const TypeLigneEssaiXi D = LigneEssaiXi(u"d");
  EXPECT_EQ(T.HooksRefusantCreation(&D), std::vector<THookXi*>{B});

  B->RefuserModification = true;
  EXPECT_FALSE(T.Modifier(1, LigneEssaiXi(u"z")));
  EXPECT_EQ(T.DernierResultat(), cXiModificationRefusee);
  EXPECT_EQ(T.Ligne(1).Nom, u"b");
  EXPECT_FALSE(T.Modifier(5, LigneEssaiXi(u"z")));
  EXPECT_EQ(T.DernierResultat(), cXiModificationInexistant);

  T.EnleverHook(B);
  delete B;
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"c")), 2u);
}

TEST(Xi, OrdreDeCreationAvecTrous) {
  for (int LTrous : {0, 7, 8, 40}) {
    TTableNueXi T;
    Creer(T, 100);
    std::vector<Cardinal> LSupprimes;
    for (int I = 0; I < LTrous; ++I) LSupprimes.push_back(static_cast<Cardinal>(3 + I * 2));
    ASSERT_TRUE(T.SupprimerArticles(LSupprimes));
    ASSERT_EQ(T.Trous().size(), static_cast<std::size_t>(LTrous));
    const std::vector<Cardinal> LNumeros = T.NumerosArticles();
    const TIndexCreation_* C = T.IndexCreation();
    ASSERT_EQ(C->Nombre(), static_cast<Integer>(LNumeros.size()));
    for (std::size_t P = 0; P < LNumeros.size(); ++P) {
      EXPECT_EQ(C->NumeroAPosition(static_cast<Integer>(P + 1)), LNumeros[P]);
      EXPECT_EQ(C->PositionDeNumero(LNumeros[P]), static_cast<Integer>(P + 1));
    }
    EXPECT_EQ(C->NumeroAPosition(0), 0u);
    EXPECT_EQ(C->NumeroAPosition(C->Nombre() + 1), 0u);
    if (LTrous) {
      EXPECT_EQ(C->PositionDeNumero(3), 0);
    }
  }
}

TEST(Xi, DecalageDesNumeros) {
  TypeOptionsLibrairies& O = OptionsLibrairies();
  const TypeOptionDecalage LAvant = O.xi.decalagenumeros;
  const Cardinal LCompteur = CompteurDecalageNumeros();
  O.xi.decalagenumeros = cDecalageFixe;
  CompteurDecalageNumeros() = 0;
  {
    TTableNueXi A, B;
    EXPECT_EQ(A.Creer(LigneEssaiXi(u"a")), 11001u);
    EXPECT_EQ(B.Creer(LigneEssaiXi(u"b")), 12001u);
    EXPECT_FALSE(B.ExisteArticle(11001));
    EXPECT_FALSE(B.ExisteArticle(12000));
    EXPECT_FALSE(B.ExisteArticle(0));
    EXPECT_EQ(B.IndexCreation()->NumeroAPosition(1), 12001u);
    ASSERT_TRUE(B.SupprimerArticle(12001));
    EXPECT_EQ(B.Creer(LigneEssaiXi(u"c")), 12001u);
  }
  O.xi.decalagenumeros = cDecalageAleatoire;
  CompteurDecalageNumeros() = 0;
  {
    TTableNueXi A;
    const Cardinal N = A.Creer(LigneEssaiXi(u"a"));
    EXPECT_EQ((N - 1) % 1000, 0u);
    EXPECT_GE(N, 11001u);
    EXPECT_LE(N, 109001u);
  }
  O.xi.decalagenumeros = LAvant;
  CompteurDecalageNumeros() = LCompteur;
}

TEST(Xi, ViderHorsTransaction) {
  TTableNueXi T;
  Creer(T, 5);
  T.SupprimerArticle(2);
  T.Vider();
  EXPECT_EQ(T.GetNombreArticles(), 0u);
  EXPECT_TRUE(T.Trous().empty());
  EXPECT_TRUE(T.NumerosArticles().empty());
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"a")), 1u);
}

TEST(Xi, ChampsComparateursEtSerialisateur) {
  TTableNueXi T;
  EXPECT_EQ(T.GetNomsChamps(), (std::vector<String>{u"Ident", u"Nom", u"Valeur", u"Actif"}));
  const TypeLigneEssaiXi A = LigneEssaiXi(u"a", 2), B = LigneEssaiXi(u"a", 1);
  EXPECT_GT(T.CreerComparateurChamps({u"Nom", u"Valeur"})->ComparerArticles(&A, &B), 0);
  EXPECT_LT(T.CreerComparateurChamps({u"Nom", u"!Valeur"})->ComparerArticles(&A, &B), 0);
  EXPECT_THROW(T.CreerComparateurChamps({u"Nom", u"Valeurs"}), EExceptionErreurCreationIndex);
  ASSERT_TRUE(T.GetSerialisateur());
  EXPECT_EQ(T.GetSerialisateur().get(), T.GetSerialisateur().get());
  EXPECT_TRUE(T.VerifierValeursChamps(&A, 0));

  void* LTmp = T.AllouerContenuTmp(true);
  T.CopierContenu(&A, LTmp);
  EXPECT_EQ(static_cast<TypeLigneEssaiXi*>(LTmp)->Nom, u"a");
  T.LibererContenuTmp(LTmp, true);
  T.LibererContenuTmp(nullptr, true);
}

// A large table reserves little beyond what its articles use: its blocks
// stop growing, and an article costs its row and one bit (no slot pointer).
TEST(Xi, MemoireReserveeProcheDeLaMemoireUtilisee) {
  TTableNueXi T;
  const TypeLigneEssaiXi L = LigneEssaiXi(u"x");
  for (int I = 0; I < 300000; ++I) T.Creer(L);
  const double LUtilises = static_cast<double>(T.OctetsUtilises());
  EXPECT_EQ(T.OctetsUtilises(), 300000u * ((sizeof(TypeLigneEssaiXi) + 7) / 8 * 8) + (300000u + 63) / 64 * 8);
  EXPECT_LE(static_cast<double>(T.OctetsOccupes()), LUtilises * 1.04 + 2 * 65536.0);
  // Emptied and filled again, the same holds.
  T.Vider();
  for (int I = 0; I < 1000; ++I) T.Creer(L);
  EXPECT_LE(static_cast<double>(T.OctetsOccupes()), 1000 * 48 * 1.5 + 2 * 65536.0);
}

TEST(Xi, TextesDeDebogage) {
  TTableNueXi T;
  T.Creer(LigneEssaiXi(u"Alpha", 3, true));
  T.Creer(LigneEssaiXi(u"Beta", -1));
  T.Creer(LigneEssaiXi(u"Gamma", 7));
  T.SupprimerArticle(2);
  EXPECT_EQ(T.TexteNomsChamps(), u"Ident; Nom; Valeur; Actif");
  EXPECT_EQ(T.TexteArticle(1), u"Numero 1 = 0; Alpha; 3; True");
  EXPECT_EQ(T.TexteArticle(2), u"Numero 2 = NIL");
  EXPECT_EQ(T.TexteArticle(0), u"Numero 0 = NIL");
  EXPECT_EQ(T.TraceContenu(),
            u"Trace du contenu de la table TTableNueXi\r\nIdent; Nom; Valeur; Actif\r\n"
            u"Numero 1 = 0; Alpha; 3; True\r\nNumero 3 = 0; Gamma; 7; False\r\n");
  EXPECT_EQ(T.TraceContenu(1),
            u"Trace du contenu de la table TTableNueXi\r\nIdent; Nom; Valeur; Actif\r\n"
            u"Numero 1 = 0; Alpha; 3; True\r\n...\r\n");
}

TEST(Xi, DeclarationMalOrthographieeEchoueALaConstruction) {
  EXPECT_THROW(TTableMalDeclareeXi(), EExceptionErreurCreationIndex);
  EXPECT_THROW(TTableFiltreMalDeclareXi(), EExceptionErreurCreationIndex);
  try {
    TTableMalDeclareeXi T;
  } catch (const EExceptionErreurCreationIndex& E) {
    EXPECT_NE(E.Message().find(u"\"Nomm\""), String::npos);
  }
  TTableEssaiXi T;
  EXPECT_EQ(T.Hooks().size(), 3u);
  EXPECT_EQ(T.ClassName(), u"TTableEssaiXi");
}
