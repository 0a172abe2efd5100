// Selection of the articles to merge: roots closed over their referencing
// articles, the articles they reference and the bounce, with the origin of
// each pulled article, the tables to merge in the base's order, and the
// origins handed to the observer in target numbers.
#include <gtest/gtest.h>

#include "FusionEssai.h"

namespace cy {
namespace test_SelectionArticlesFusionTest {

TClassXiCS Cat() { return &TXiCategoriesFusionEssai::ClassInfo(); }
TClassXiCS Noe() { return &TXiNoeudsFusionEssai::ClassInfo(); }
TClassXiCS Fic() { return &TXiFichesFusionEssai::ClassInfo(); }

std::vector<Cardinal> Numeros(const TArticlesBase& A, const TXiClientServeur_* T) {
  std::vector<Cardinal> R;
  if (const TypeEnsemble<Cardinal>* E = A.Numeros(T))
    for (Cardinal N : *E) R.push_back(N);
  return R;
}

TEST(SelectionArticlesFusion, SansRacineToutEstFusionne) {
  auto B = NouvelleBaseFusionEssai(1);
  TOrdonnanceurXis O(B.get());
  const TArticlesOrigine* LOrigines = reinterpret_cast<const TArticlesOrigine*>(1);
  EXPECT_EQ(O.GetArticlesATraiter(LOrigines), nullptr);
  EXPECT_EQ(LOrigines, nullptr);
  EXPECT_EQ(O.GetXisOrdonnees(), (std::vector<TXiClientServeur_*>{B->Categories, B->Noeuds, B->Fiches}));
}

TEST(SelectionArticlesFusion, UneRacineIsoleeResteSeule) {
  auto B = NouvelleBaseFusionEssai(1);
  B->Categorie(u"a");
  const Cardinal N = B->Noeud(u"seul");
  TLoggerFusionEnregistre LLog;
  TOrdonnanceurXis O(B.get());
  O.AjouterArticlesRacines(B->Noeuds, {N});
  const TArticlesOrigine* LOrigines = nullptr;
  const TArticlesBase* S = O.GetArticlesATraiter(LOrigines);
  ASSERT_NE(S, nullptr);
  ASSERT_NE(LOrigines, nullptr);
  EXPECT_EQ(Numeros(*S, B->Noeuds), std::vector<Cardinal>{N});
  EXPECT_FALSE(S->Contient(B->Categories));
  EXPECT_EQ(O.GetXisOrdonnees(), std::vector<TXiClientServeur_*>{B->Noeuds});
  EXPECT_EQ(LLog.Lignes(), (std::vector<String>{u"... (remontée aux articles référençants)",
                                                u"... (redescente aux articles référencés, avec rebonds sur référençants)",
                                                u"... (redescente après rebonds)",
                                                u"... (redescente finale de précaution)"}));
  TypeArticleFusion LOrigine;
  ASSERT_TRUE(LOrigines->Origine({Noe(), N}, LOrigine));
  EXPECT_EQ(LOrigine, (TypeArticleFusion{Noe(), N}));
}

TEST(SelectionArticlesFusion, RemonteeRedescenteEtRebond) {
  auto B = NouvelleBaseFusionEssai(1);
  const Cardinal C1 = B->Categorie(u"c1");
  const Cardinal C2 = B->Categorie(u"c2");
  B->Categorie(u"c3");  // never pulled
  const Cardinal N1 = B->Noeud(u"n1", 0, C1);
  const Cardinal N2 = B->Noeud(u"n2", 0, C2);
  const Cardinal F1 = B->Fiche(u"f1", u"", C1, u"", N2);
  TLoggerFusionEnregistre LLog;
  TOrdonnanceurXis O(B.get());
  O.AjouterArticlesRacines(B->Fiches, {F1});
  const TArticlesOrigine* LOrigines = nullptr;
  const TArticlesBase* S = O.GetArticlesATraiter(LOrigines);
  ASSERT_NE(S, nullptr);
  // Downwards: the record's category and node; bounce: the other node of
  // that category; then the node's own category.
  EXPECT_EQ(Numeros(*S, B->Fiches), std::vector<Cardinal>{F1});
  EXPECT_EQ(Numeros(*S, B->Noeuds), (std::vector<Cardinal>{N1, N2}));
  EXPECT_EQ(Numeros(*S, B->Categories), (std::vector<Cardinal>{C1, C2}));
  EXPECT_EQ(O.GetXisOrdonnees(), (std::vector<TXiClientServeur_*>{B->Categories, B->Noeuds, B->Fiches}));
  EXPECT_EQ(LLog.Lignes(),
            (std::vector<String>{
                u"... (remontée aux articles référençants)",
                u"... (redescente aux articles référencés, avec rebonds sur référençants)",
                u"... TXiCategoriesFusionEssai tirée car référencée par TXiFichesFusionEssai ",
                u"... TXiNoeudsFusionEssai tirée car requise pour référencer TXiCategoriesFusionEssai",
                u"... (redescente après rebonds)", u"... (redescente finale de précaution)"}));
  for (const TypeArticleFusion& A : {TypeArticleFusion{Cat(), C1}, TypeArticleFusion{Cat(), C2},
                                     TypeArticleFusion{Noe(), N1}, TypeArticleFusion{Noe(), N2}}) {
    TypeArticleFusion LOrigine;
    ASSERT_TRUE(LOrigines->Origine(A, LOrigine));
    EXPECT_EQ(LOrigine, (TypeArticleFusion{Fic(), F1}));
  }
}

TEST(SelectionArticlesFusion, RemonteeAuxReferencantsEtFiltres) {
  auto B = NouvelleBaseFusionEssai(1);
  const Cardinal C1 = B->Categorie(u"c1");
  const Cardinal N1 = B->Noeud(u"n1", 0, C1);
  const Cardinal F1 = B->Fiche(u"f1", u"", C1);
  {
    TLoggerFusionEnregistre LLog;
    TOrdonnanceurXis O(B.get());
    O.AjouterArticlesRacines(B->Categories, {C1});
    const TArticlesOrigine* LOrigines = nullptr;
    const TArticlesBase* S = O.GetArticlesATraiter(LOrigines);
    EXPECT_EQ(Numeros(*S, B->Noeuds), std::vector<Cardinal>{N1});
    EXPECT_EQ(Numeros(*S, B->Fiches), std::vector<Cardinal>{F1});
    EXPECT_EQ(LLog.Lignes()[1], u"... TXiNoeudsFusionEssai tirée car requise pour référencer TXiCategoriesFusionEssai");
    EXPECT_EQ(LLog.Lignes()[2], u"... TXiFichesFusionEssai tirée car requise pour référencer TXiCategoriesFusionEssai");
  }
  // A filter that refuses the records: only the nodes come up.
  TOrdonnanceurXis O(B.get());
  O.SetFiltres([&](TXiClientServeur_* R, TXiClientServeur_*, Cardinal) { return R != B->Fiches; }, nullptr);
  O.AjouterArticlesRacines(B->Categories, {C1});
  const TArticlesOrigine* LOrigines = nullptr;
  const TArticlesBase* S = O.GetArticlesATraiter(LOrigines);
  EXPECT_FALSE(S->Contient(B->Fiches));
  EXPECT_EQ(Numeros(*S, B->Noeuds), std::vector<Cardinal>{N1});
}

TEST(SelectionArticlesFusion, OriginesLaPremiereResteEtLaMarcheSArreteA100Pas) {
  const TClassXiCS T = Cat();
  TArticlesOrigine O;
  O.Affecter({T, 1}, {T, 1});
  O.AjouterOrigine({T, 2}, {T, 1});
  O.AjouterOrigine({T, 2}, {T, 9});  // the first origin stays
  TypeArticleFusion R;
  ASSERT_TRUE(O.Origine({T, 2}, R));
  EXPECT_EQ(R, (TypeArticleFusion{T, 1}));
  // A chain of 150 articles, each the origin of the next: the walk from the
  // last one stops after 100 steps.
  TArticlesOrigine L;
  L.Affecter({T, 1000}, {T, 1000});
  for (Cardinal I = 1001; I <= 1150; ++I) L.Affecter({T, I}, {T, I - 1});
  L.AjouterOrigine({T, 1}, {T, 1150});
  ASSERT_TRUE(L.Origine({T, 1}, R));
  EXPECT_EQ(R, (TypeArticleFusion{T, 1050}));
  L.AjouterOrigine({T, 2}, {T, 1020});
  ASSERT_TRUE(L.Origine({T, 2}, R));
  EXPECT_EQ(R, (TypeArticleFusion{T, 1000}));
}

TEST(SelectionArticlesFusion, ArticlesBase) {
  auto B = NouvelleBaseFusionEssai(1);
  TArticlesBase A;
  EXPECT_EQ(A.AjouterNumero(B->Noeuds, 5), 0);
  EXPECT_EQ(A.AjouterNumero(B->Noeuds, 3), 1);
  EXPECT_EQ(A.AjouterNumero(B->Noeuds, 5), 2);
  std::vector<Cardinal> LNouveaux;
  EXPECT_FALSE(A.AjouterNumerosNouveaux(B->Noeuds, {3, 7, 1}, LNouveaux));
  EXPECT_EQ(LNouveaux, (std::vector<Cardinal>{7, 1}));
  EXPECT_TRUE(A.AjouterNumerosNouveaux(B->Fiches, {2}, LNouveaux));
  EXPECT_EQ(LNouveaux, std::vector<Cardinal>{2});
  EXPECT_EQ(Numeros(A, B->Noeuds), (std::vector<Cardinal>{1, 3, 5, 7}));
}

// A merge of one root: the origins reach the observer in target numbers.
TEST(SelectionArticlesFusion, LaFusionDesRacinesDonneLesOriginesEnNumerosCible) {
  auto S = NouvelleBaseFusionEssai(1);
  auto C = NouvelleBaseFusionEssai(2);
  C->Categorie(u"déjà là");
  const Cardinal C1 = S->Categorie(u"c1");
  S->Categorie(u"autre");
  const Cardinal F1 = S->Fiche(u"f1", u"", C1);
  TTranslateurReference LTranslateur(false);
  TOutilFusionEssai O(S.get(), C.get(), &LTranslateur);
  O.Editeurs = [](TBaseXi* B) {
    std::vector<std::unique_ptr<TTraiteurXi_>> R;
    R.push_back(std::make_unique<TEditeurFusionEssai<TypeCategorieFusionEssai>>(Cat(), B));
    R.push_back(std::make_unique<TEditeurFusionEssai<TypeFicheFusionEssai>>(Fic(), B));
    return R;
  };
  O.Initialiser();
  O.AjouterArticlesRacines(Fic(), {F1});
  IPtr<TProgressionFusionEssai> P(Construire<TProgressionFusionEssai>());
  TMergeurBase M(&O);
  M.Progress = IPtr<IProgressionImport>(static_cast<IProgressionImport*>(P.get()));
  M.TraiterBaseSource();
  EXPECT_EQ(P->Lignes, (std::vector<String>{u"Debut nil 2", u"Debut TXiCategoriesFusionEssai 1",
                                            u"TXiCategoriesFusionEssai 1 -> 2 rmaCreation",
                                            u"Fin TXiCategoriesFusionEssai", u"Debut TXiFichesFusionEssai 1",
                                            u"TXiFichesFusionEssai 1 -> 1 rmaCreation", u"Fin TXiFichesFusionEssai",
                                            u"Origines"}));
  const std::vector<std::pair<TypeArticleFusion, TypeArticleFusion>> LAttendu{
      {{Fic(), 1}, {Fic(), 1}}, {{Cat(), 2}, {Fic(), 1}}};
  EXPECT_EQ(P->Origines, LAttendu);
  EXPECT_EQ(C->Categories->GetNombreArticles(), 2u);
}


// A record that enters only through the bounce of the second pass has its
// node pulled in the pass after the bounce.
TEST(SelectionArticlesFusion, UnArticleDuRebondEstRedescenduEnsuite) {
  auto B = NouvelleBaseFusionEssai(1);
  const Cardinal C1 = B->Categorie(u"c1");
  const Cardinal N5 = B->Noeud(u"n5");
  const Cardinal F1 = B->Fiche(u"f1", u"", C1);
  const Cardinal F2 = B->Fiche(u"f2", u"", C1, u"", N5);
  TLoggerFusionEnregistre LLog;
  TOrdonnanceurXis O(B.get());
  O.AjouterArticlesRacines(B->Fiches, {F1});
  const TArticlesOrigine* LOrigines = nullptr;
  const TArticlesBase* S = O.GetArticlesATraiter(LOrigines);
  EXPECT_EQ(Numeros(*S, B->Fiches), (std::vector<Cardinal>{F1, F2}));
  EXPECT_EQ(Numeros(*S, B->Noeuds), std::vector<Cardinal>{N5});
  EXPECT_EQ(LLog.Lignes(),
            (std::vector<String>{
                u"... (remontée aux articles référençants)",
                u"... (redescente aux articles référencés, avec rebonds sur référençants)",
                u"... TXiCategoriesFusionEssai tirée car référencée par TXiFichesFusionEssai ",
                u"... (redescente après rebonds)",
                u"... TXiNoeudsFusionEssai tirée car référencée par TXiFichesFusionEssai (rebond descente)",
                u"... (redescente finale de précaution)"}));
  TypeArticleFusion LOrigine;
  ASSERT_TRUE(LOrigines->Origine({Noe(), N5}, LOrigine));
  EXPECT_EQ(LOrigine, (TypeArticleFusion{Fic(), F1}));
}

}  // namespace test_SelectionArticlesFusionTest
}  // namespace cy
