// Translation of source rows into target terms (references, Idents,
// enciphered texts) and the matchers: the first unique index, one that holds
// a self-reference, and a search index restricted to the target's articles
// that existed before the merge.
#include <gtest/gtest.h>

#include "FusionEssai.h"
#include "dataengine/IndexXi.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {
namespace test_TraductionArticlesTest {

TClassXiCS Cat() { return &TXiCategoriesFusionEssai::ClassInfo(); }
TClassXiCS Noe() { return &TXiNoeudsFusionEssai::ClassInfo(); }
TClassXiCS Fic() { return &TXiFichesFusionEssai::ClassInfo(); }

struct TDeuxBases {
  TBaseFusionEssaiTenue Source = NouvelleBaseFusionEssai(1);
  TBaseFusionEssaiTenue Cible = NouvelleBaseFusionEssai(7);
  TTranslateurReference Translateur{false};
};

TEST(TraductionArticles, ProblemesParGenreDeReference) {
  TDeuxBases B;
  const Cardinal C = B.Source->Categorie(u"c");
  const Cardinal P = B.Source->Noeud(u"p");
  const Cardinal N = B.Source->Noeud(u"n", P, C);
  const Cardinal F = B.Source->Fiche(u"f", u"s", C, u"", N);
  TMatcheurXiMinimal_ MN(Noe(), B.Source.get(), B.Cible.get());
  TMatcheurXiMinimal_ MF(Fic(), B.Source.get(), B.Cible.get());

  // Nothing translated yet: a self-reference, an optional and a required reference.
  TypeNoeudFusionEssai LN = B.Source->Noeuds->GetValeur(N);
  EXPECT_EQ(MN.TranslaterArticle(&LN, B.Translateur),
            (TypeProblemesTranslation{cTranslationAutoreference, cTranslationRefsInconnuesNullAutorise}));
  EXPECT_EQ(LN.Parent, 0u);
  EXPECT_EQ(LN.Categorie, 0u);
  TypeFicheFusionEssai LF = B.Source->Fiches->GetValeur(F);
  EXPECT_EQ(MF.TranslaterArticle(&LF, B.Translateur),
            (TypeProblemesTranslation{cTranslationRefsInconnues, cTranslationRefsInconnuesNullAutorise}));
  EXPECT_EQ(LF.Categorie, 0u);
  // Untranslated as it is, the row's texts read with the target's cipher.
  EXPECT_EQ(B.Cible->Fiches->DechiffrerChaine(LF.Nom), u"f");
  EXPECT_EQ(B.Cible->Fiches->DechiffrerChaineSensible(LF.Secret), u"s");

  // Translated: numbers, and the Ident of the target's parent for a reference by Ident.
  const Cardinal LCibleC = B.Cible->Categorie(u"c");
  // A hole in the target's numbers: the new node's Ident differs from its number.
  const Cardinal X = B.Cible->Noeud(u"x");
  B.Cible->Noeud(u"y");
  B.Cible->Noeuds->Supprimer({X});
  const Cardinal LCibleP = B.Cible->Noeud(u"p");
  B.Translateur.AjouterReference(Cat(), C, LCibleC);
  B.Translateur.AjouterReference(Noe(), P, LCibleP);
  LN = B.Source->Noeuds->GetValeur(N);
  EXPECT_TRUE(MN.TranslaterArticle(&LN, B.Translateur).Vide());
  EXPECT_EQ(LN.Parent, B.Cible->Noeuds->NumeroEnIdent(LCibleP));
  EXPECT_NE(LN.Parent, LCibleP);
  EXPECT_EQ(LN.Categorie, LCibleC);
}

TEST(TraductionArticles, UneLigneSansReferenceEstRechiffree) {
  TDeuxBases B;
  const Cardinal C = B.Source->Categorie(u"c");
  const Cardinal F = B.Source->Fiche(u"Élodie", u"", C);
  TMatcheurXiMinimal_ M(Fic(), B.Source.get(), B.Cible.get());
  B.Translateur.AjouterReference(Cat(), C, 12);
  TypeFicheFusionEssai L = B.Source->Fiches->GetValeur(F);
  EXPECT_TRUE(M.TranslaterArticle(&L, B.Translateur).Vide());
  EXPECT_EQ(L.Categorie, 12u);
  EXPECT_EQ(B.Cible->Fiches->DechiffrerChaine(L.Nom), u"Élodie");
  EXPECT_TRUE(L.Secret.IsEmpty());  // an empty value stays empty
}

// A row stored without the guarded checks, with a reference to no article:
// the translation reports it, clears it, translates the others and enciphers
// the row for the target all the same.
TEST(TraductionArticles, UneReferenceInvalideEstEffacee) {
  TDeuxBases B;
  const Cardinal C = B.Source->Categorie(u"c");
  TypeFicheFusionEssai L;
  L.Nom = B.Source->Fiches->ChiffrerChaine(u"Invalide");
  L.Categorie = C;
  L.Noeud = 99;
  const Cardinal F = B.Source->Fiches->CreerArticle(&L);
  ASSERT_NE(F, 0u);
  B.Translateur.AjouterReference(Cat(), C, 3);
  TMatcheurXiMinimal_ M(Fic(), B.Source.get(), B.Cible.get());
  TypeFicheFusionEssai R = B.Source->Fiches->GetValeur(F);
  EXPECT_EQ(M.TranslaterArticle(&R, B.Translateur), TypeProblemesTranslation{cTranslationRefsInvalides});
  EXPECT_EQ(R.Noeud, 0u);
  EXPECT_EQ(R.Categorie, 3u);
  EXPECT_EQ(B.Cible->Fiches->DechiffrerChaine(R.Nom), u"Invalide");
}

TEST(TraductionArticles, TraductionVersCertainesTablesEtCorrecteur) {
  TDeuxBases B;
  const Cardinal C = B.Source->Categorie(u"c");
  const Cardinal N = B.Source->Noeud(u"n");
  const Cardinal F = B.Source->Fiche(u"f", u"", C, u"", N);
  B.Translateur.AjouterReference(Cat(), C, 4);
  B.Translateur.AjouterReference(Noe(), N, 6);
  TMatcheurXiMinimal_ M(Fic(), B.Source.get(), B.Cible.get());
  TypeFicheFusionEssai L = B.Source->Fiches->GetValeur(F);
  EXPECT_TRUE(M.TranslaterArticleVers(&L, B.Translateur, {Cat()}).Vide());
  EXPECT_EQ(L.Categorie, 4u);
  EXPECT_EQ(L.Noeud, 0u);  // not a table of the list: cleared without problem
  L = B.Source->Fiches->GetValeur(F);
  EXPECT_TRUE(M.TranslaterArticleVers(&L, B.Translateur, {}).Vide());
  EXPECT_EQ(L.Categorie, C);  // an empty list touches no reference
  EXPECT_EQ(L.Noeud, N);
  EXPECT_EQ(B.Cible->Fiches->DechiffrerChaine(L.Nom), u"f");

  // The corrector supplies the target of a field the translator does not know.
  TTranslateurReference LVide(false);
  auto LCorrecteur = std::make_unique<TCorrecteurReference>();
  LCorrecteur->AjouterCorrection(u"Categorie", Cat(), 8);
  LCorrecteur->AjouterCorrection(u"Noeud", Cat(), 9);  // a class the reference does not accept
  M.SetCorrecteur(std::move(LCorrecteur));
  L = B.Source->Fiches->GetValeur(F);
  EXPECT_EQ(M.TranslaterArticle(&L, LVide), TypeProblemesTranslation{cTranslationRefsInconnuesNullAutorise});
  EXPECT_EQ(L.Categorie, 8u);
  EXPECT_EQ(L.Noeud, 0u);
}

TEST(TraductionArticles, IndexUniqueAvecAutoreference) {
  TDeuxBases B;
  const Cardinal LRacine = B.Source->Noeud(u"racine");
  const Cardinal LFeuille = B.Source->Noeud(u"feuille", LRacine);
  const Cardinal LCibleRacine = B.Cible->Noeud(u"racine");
  B.Cible->Noeud(u"feuille", LCibleRacine);
  TMatcheurXiMinimal_ M(Noe(), B.Source.get(), B.Cible.get());
  // The only unique index besides the Idents' holds the parent.
  ASSERT_NE(M.ComparaisonUnique(), nullptr);
  ASSERT_EQ(M.ChampsAutoReference().size(), 1u);
  EXPECT_EQ(M.ChampsAutoReference()[0]->NomChamp(), u"Parent");

  TypeNoeudFusionEssai L = B.Source->Noeuds->GetValeur(LRacine);
  ASSERT_TRUE(M.TranslaterArticle(&L, B.Translateur).Vide());
  EXPECT_EQ(M.ChercherEquivalent(LRacine, &L), LCibleRacine);
  B.Translateur.AjouterReference(Noe(), LRacine, LCibleRacine);
  // A row whose parent is set is never looked up, even when its key exists.
  L = B.Source->Noeuds->GetValeur(LFeuille);
  ASSERT_TRUE(M.TranslaterArticle(&L, B.Translateur).Vide());
  EXPECT_EQ(L.Parent, B.Cible->Noeuds->NumeroEnIdent(LCibleRacine));
  EXPECT_EQ(B.Cible->Noeuds->IndexParentCode->GetNumeros(L).size(), 1u);
  EXPECT_EQ(M.ChercherEquivalent(LFeuille, &L), 0u);
}

TEST(TraductionArticles, SansIndexUniqueToutEstCree) {
  TDeuxBases B;
  const Cardinal C = B.Source->Categorie(u"c");
  B.Source->Fiche(u"f", u"", C);
  TMatcheurXiMinimal_ M(Fic(), B.Source.get(), B.Cible.get());
  EXPECT_EQ(M.ComparaisonUnique(), nullptr);
  TypeFicheFusionEssai L = B.Source->Fiches->GetValeur(1);
  EXPECT_EQ(M.ChercherEquivalent(1, &L), 0u);
  // Categories: the unique index on the name, compared on the translated row.
  TMatcheurXiMinimal_ MC(Cat(), B.Source.get(), B.Cible.get());
  EXPECT_TRUE(MC.ChampsAutoReference().empty());
  B.Cible->Categorie(u"x");
  const Cardinal LCible = B.Cible->Categorie(u"c");
  TypeCategorieFusionEssai LC = B.Source->Categories->GetValeur(C);
  EXPECT_EQ(MC.ChercherEquivalent(C, &LC), LCible);
}

class TMatcheurParVilleEssai : public TMatcheurXiAvecRechercheParChamps_ {
 public:
  TMatcheurParVilleEssai(TBaseXi* S, TBaseXi* C) : TMatcheurXiAvecRechercheParChamps_(Fic(), S, C) {
    CreerComparaisonRecherche({u"Ville"});
  }
};

TEST(TraductionArticles, RechercheParChampsPrefereLArticlePreexistant) {
  TDeuxBases B;
  const Cardinal C = B.Cible->Categorie(u"c");
  const Cardinal LTrou = B.Cible->Fiche(u"a", u"", C, u"Lyon");
  const Cardinal LAncien = B.Cible->Fiche(u"b", u"", C, u"Paris");
  B.Cible->Fiches->Supprimer({LTrou});
  const std::size_t LHooks = B.Cible->Fiches->Hooks().size();
  {
    TMatcheurParVilleEssai M(B.Source.get(), B.Cible.get());
    EXPECT_EQ(B.Cible->Fiches->Hooks().size(), LHooks + 1);
    EXPECT_EQ(M.NumerosCibleInitiaux().Count(), 1);
    // Created during the merge, in the hole: it comes first in the index.
    const Cardinal LNouveau = B.Cible->Fiche(u"c", u"", C, u"Paris");
    ASSERT_EQ(LNouveau, LTrou);
    TypeFicheFusionEssai L;
    L.Ville = TChainePartagee(u"Paris");
    EXPECT_EQ(M.ChercherEquivalent(1, &L), LAncien);
    L.Ville = TChainePartagee(u"Lyon");
    EXPECT_EQ(M.ChercherEquivalent(1, &L), 0u);
  }
  // The search index leaves the table with its matcher.
  EXPECT_EQ(B.Cible->Fiches->Hooks().size(), LHooks);
}

}  // namespace test_TraductionArticlesTest
}  // namespace cy
