// The merge driver on two small bases with different ciphers: creations,
// equivalents found through the first unique index, self-references resolved
// in a later pass or stopping the merge as a cycle, articles translated
// beforehand, source-priority updates with each outcome, special handlings,
// the undeletable article used as equivalent, and the plug-in registration.
#include <gtest/gtest.h>

#include "FusionEssai.h"
#include "dataengine/IndexXi.h"

namespace cy {
namespace test_FusionBasesTest {

using TCat = TXiCategoriesFusionEssai;
using TNoe = TXiNoeudsFusionEssai;
using TFic = TXiFichesFusionEssai;

TClassXiCS Cat() { return &TCat::ClassInfo(); }
TClassXiCS Noe() { return &TNoe::ClassInfo(); }
TClassXiCS Fic() { return &TFic::ClassInfo(); }

std::vector<std::unique_ptr<TTraiteurXi_>> EditeursStd(TBaseXi* ABase) {
  std::vector<std::unique_ptr<TTraiteurXi_>> R;
  R.push_back(std::make_unique<TEditeurFusionEssai<TypeCategorieFusionEssai>>(Cat(), ABase));
  R.push_back(std::make_unique<TEditeurFusionEssai<TypeNoeudFusionEssai>>(Noe(), ABase));
  R.push_back(std::make_unique<TEditeurFusionEssai<TypeFicheFusionEssai>>(Fic(), ABase));
  return R;
}

// Two bases of different ciphers, a translator, a tool and an observer.
struct TFusion {
  TBaseFusionEssaiTenue Source = NouvelleBaseFusionEssai(1);
  TBaseFusionEssaiTenue Cible = NouvelleBaseFusionEssai(5);
  TTranslateurReference Translateur{false};
  std::unique_ptr<TOutilFusionEssai> Outil;
  IPtr<TProgressionFusionEssai> Progression{Construire<TProgressionFusionEssai>()};

  TFusion() {
    Outil = std::make_unique<TOutilFusionEssai>(Source.get(), Cible.get(), &Translateur);
    Outil->Editeurs = EditeursStd;
  }
  void Fusionner(Boolean AAvecObservateur = true) {
    Outil->Initialiser();
    TMergeurBase M(Outil.get());
    if (AAvecObservateur) M.Progress = IPtr<IProgressionImport>(static_cast<IProgressionImport*>(Progression.get()));
    M.TraiterBaseSource();
  }
  Cardinal Cible_(TClassXiCS C, Cardinal N) const {
    Cardinal M = 0;
    return Translateur.GetReference(C, N, M) ? M : 0;
  }
  const std::vector<String>& Lignes() const { return Progression->Lignes; }
};

TEST(FusionBases, CreationsEtEquivalentsParLePremierIndexUnique) {
  TFusion F;
  const Cardinal LSrcA = F.Source->Categorie(u"Alpha", 1);
  const Cardinal LSrcB = F.Source->Categorie(u"Beta", 2);
  F.Source->Fiche(u"Dupont", u"s1", LSrcA);
  F.Source->Fiche(u"Martin", u"s2", LSrcB);
  F.Cible->Categorie(u"Zeta");
  F.Cible->Categorie(u"Eta");
  const Cardinal LCibleB = F.Cible->Categorie(u"Beta", 9);
  ASSERT_NE(LSrcB, LCibleB);
  F.Fusionner();

  EXPECT_EQ(F.Lignes(),
            (std::vector<String>{u"Debut nil 3", u"Debut TXiCategoriesFusionEssai 2",
                                 u"TXiCategoriesFusionEssai 1 -> 4 rmaCreation",
                                 u"TXiCategoriesFusionEssai 2 -> 3 rmaExistantInchange", u"Fin TXiCategoriesFusionEssai",
                                 u"Debut TXiNoeudsFusionEssai 0", u"Fin TXiNoeudsFusionEssai",
                                 u"Debut TXiFichesFusionEssai 2", u"TXiFichesFusionEssai 1 -> 1 rmaCreation",
                                 u"TXiFichesFusionEssai 2 -> 2 rmaCreation", u"Fin TXiFichesFusionEssai"}));
  // The matched category is left as it was (no source priority).
  EXPECT_EQ(F.Cible->Categories->Ligne(LCibleB).Rang, 9);
  EXPECT_EQ(F.Cible_(Cat(), LSrcB), LCibleB);
  // The records refer to the target categories.
  EXPECT_EQ(F.Cible->Fiches->Ligne(1).Categorie, F.Cible_(Cat(), LSrcA));
  EXPECT_EQ(F.Cible->Fiches->Ligne(2).Categorie, LCibleB);
  EXPECT_EQ(F.Cible->Categories->Ligne(4).Nom.EnChaine(), u"Alpha");
}

TEST(FusionBases, LesTextesChiffresSeLisentAvecLeChiffreurDeLaCible) {
  TFusion F;
  const Cardinal C = F.Source->Categorie(u"Alpha");
  const Cardinal N = F.Source->Noeud(u"n");
  F.Source->Fiche(u"Dupont", u"secret 1", C);
  // This record's node gets no translation (its creation is refused): the
  // observer lets it go on without the node.
  F.Source->Fiche(u"Martin", u"secret 2", C, u"", N);
  F.Outil->SansTraitement = {Noe()};
  F.Progression->ReponseProblemes = true;
  F.Fusionner();

  EXPECT_EQ(F.Cible->Fiches->GetNombreArticles(), 2u);
  EXPECT_EQ(F.Cible->NomFiche(1), u"Dupont");
  EXPECT_EQ(F.Cible->SecretFiche(1), u"secret 1");
  EXPECT_EQ(F.Cible->NomFiche(2), u"Martin");
  EXPECT_EQ(F.Cible->SecretFiche(2), u"secret 2");
  EXPECT_EQ(F.Cible->Fiches->Ligne(2).Noeud, 0u);
  // The stored bytes are those of the target's cipher, not the source's.
  EXPECT_NE(F.Cible->Fiches->Ligne(1).Nom.FValeurChiffree, F.Source->Fiches->Ligne(1).Nom.FValeurChiffree);
  EXPECT_THROW(F.Source->Fiches->DechiffrerChaine(F.Cible->Fiches->Ligne(1).Nom), Exception);
  EXPECT_NE(std::find(F.Lignes().begin(), F.Lignes().end(),
                      u"Problemes TXiFichesFusionEssai 2 [ cTranslationRefsInconnuesNullAutorise ]"),
            F.Lignes().end());
}

TEST(FusionBases, UneAutoreferenceSeResoutAUnePasseSuivante) {
  TFusion F;
  const Cardinal LEnfant = F.Source->Noeud(u"enfant");
  const Cardinal LParent = F.Source->Noeud(u"parent");
  TypeNoeudFusionEssai L = F.Source->Noeuds->GetValeur(LEnfant);
  L.Parent = F.Source->Noeuds->NumeroEnIdent(LParent);
  F.Source->Noeuds->Modifier(LEnfant, L);
  F.Fusionner();

  EXPECT_EQ(F.Lignes(), (std::vector<String>{
                            u"Debut nil 3", u"Debut TXiCategoriesFusionEssai 0", u"Fin TXiCategoriesFusionEssai",
                            u"Debut TXiNoeudsFusionEssai 2",
                            u"Problemes TXiNoeudsFusionEssai 1 [ cTranslationAutoreference ]",
                            u"TXiNoeudsFusionEssai 2 -> 1 rmaCreation", u"TXiNoeudsFusionEssai 1 -> 2 rmaCreation",
                            u"Fin TXiNoeudsFusionEssai", u"Debut TXiFichesFusionEssai 0",
                            u"Fin TXiFichesFusionEssai"}));
  // The child refers to the parent's Ident in the target.
  EXPECT_EQ(F.Cible->Noeuds->Ligne(2).Parent, F.Cible->Noeuds->NumeroEnIdent(1));
}

TEST(FusionBases, UnCycleDAutoreferencesArreteLaFusion) {
  TFusion F;
  const Cardinal A = F.Source->Noeud(u"a");
  const Cardinal B = F.Source->Noeud(u"b", A);
  TypeNoeudFusionEssai L = F.Source->Noeuds->GetValeur(A);
  L.Parent = F.Source->Noeuds->NumeroEnIdent(B);
  F.Source->Noeuds->Modifier(A, L);
  try {
    F.Fusionner(false);
    FAIL() << "no interruption";
  } catch (const EInterruptionImport& E) {
    EXPECT_EQ(E.Message(), u"Cycle dans les autoréférences entre articles");
  }
  EXPECT_EQ(F.Cible->Noeuds->GetNombreArticles(), 0u);
}

TEST(FusionBases, UnArticleDejaTranslateNEstPasRetraite) {
  TFusion F;
  TLoggerFusionEnregistre LLog;
  F.Source->Categorie(u"Alpha");
  F.Source->Categorie(u"Beta");
  F.Translateur.AjouterReference(Cat(), 1, 7);
  F.Translateur.AjouterReference(Cat(), 2, Noe(), 4);
  F.Fusionner();
  EXPECT_EQ(LLog.Lignes(),
            (std::vector<String>{u"TXiCategoriesFusionEssai : translation existe déjà : 1 -> 7",
                                 u"TXiCategoriesFusionEssai : translation existe déjà : 2 -> 4 (TXiNoeudsFusionEssai)"}));
  EXPECT_EQ(F.Lignes()[1], u"Debut TXiCategoriesFusionEssai 2");
  EXPECT_EQ(F.Lignes()[2], u"Fin TXiCategoriesFusionEssai");
  EXPECT_EQ(F.Cible->Categories->GetNombreArticles(), 0u);
}

// An existing target category matched by name, on a table with source priority.
struct TCasPriorite {
  const char* Nom;
  Integer RangSource;
  Boolean Refuser;
  Boolean Conserver;
  const char16_t* Resultat;
  Cardinal Translation;
  Integer RangFinal;
};

TEST(FusionBases, TablesPrioritairesEtResultatsDeMiseAJour) {
  const TCasPriorite LCas[] = {
      {"modifié", 4, false, false, u"TXiCategoriesFusionEssai 1 -> 2 rmaExistantMisAJour", 2, 4},
      {"inchangé", 9, false, false, u"TXiCategoriesFusionEssai 1 -> 2 rmaExistantInchange", 2, 9},
      {"refusé", 4, true, false, u"TXiCategoriesFusionEssai 1 -> 0 rmaExistantMisAJour", 0, 9},
      {"refusé conservé", 4, true, true, u"TXiCategoriesFusionEssai 1 -> 0 rmaExistantMisAJour", 2, 9},
  };
  for (const TCasPriorite& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TFusion F;
    F.Source->Categorie(u"Beta", C.RangSource);
    F.Cible->Categorie(u"Autre");
    F.Cible->Categorie(u"Beta", 9);
    F.Outil->PrioriteSource = {Cat()};
    TEditeurFusionEssai<TypeCategorieFusionEssai>* LEditeur = nullptr;
    F.Outil->Editeurs = [&](TBaseXi* B) {
      auto R = EditeursStd(B);
      LEditeur = static_cast<TEditeurFusionEssai<TypeCategorieFusionEssai>*>(R[0].get());
      if (C.Refuser) LEditeur->Lever = [] { throw EExceptionModificationImpossible(u"non"); };
      return R;
    };
    F.Progression->ReponseConserver = C.Conserver;
    F.Fusionner();
    // A refusal first asks whether the correspondence is kept.
    EXPECT_EQ(F.Lignes()[C.Refuser ? 3 : 2], C.Resultat);
    EXPECT_EQ(F.Cible_(Cat(), 1), C.Translation);
    EXPECT_EQ(F.Cible->Categories->Ligne(2).Rang, C.RangFinal);
    const Boolean LQuestion =
        std::find(F.Lignes().begin(), F.Lignes().end(), u"Conserver TXiCategoriesFusionEssai 1 2") != F.Lignes().end();
    EXPECT_EQ(LQuestion, C.Refuser);
  }
}

// Takes every article in hand itself: no number is recorded for it.
class TTraiteurSpecialEssai : public TTraiteurXi_ {
 public:
  using TTraiteurXi_::TTraiteurXi_;
  Cardinal Creer(Cardinal, void*) override { return cNumeroTraitementSpecial; }
  TypeResultatEdition ModifierExistant(Cardinal, Cardinal, void*) override { return reInchange; }
};

TEST(FusionBases, UneCreationTraiteeAPartNEnregistreRien) {
  TFusion F;
  const Cardinal C = F.Source->Categorie(u"Alpha");
  F.Source->Fiche(u"Dupont", u"s", C);
  TTraiteurSpecialEssai LSpecial(F.Cible->Categories);
  F.Outil->ImposerTraiteur(&LSpecial);
  F.Fusionner();
  EXPECT_EQ(F.Lignes()[2], u"TXiCategoriesFusionEssai 1 -> 0 rmaTraitementSpecial");
  TClass LClasse = nullptr;
  Cardinal M = 0;
  EXPECT_FALSE(F.Translateur.GetReference(Cat(), 1, LClasse, M));
  // The record that refers to it cannot be translated.
  EXPECT_EQ(F.Lignes()[6], u"Debut TXiFichesFusionEssai 1");
  EXPECT_EQ(F.Lignes()[7], u"Problemes TXiFichesFusionEssai 1 [ cTranslationRefsInconnues ]");
  EXPECT_EQ(F.Cible->Fiches->GetNombreArticles(), 0u);
}

TEST(FusionBases, LArticleIndelebileDeLaCibleSertDEquivalent) {
  for (const Boolean LCibleAvecIndelebile : {true, false}) {
    SCOPED_TRACE(LCibleAvecIndelebile);
    TFusion F;
    F.Source->Categorie(u"Sans nom");
    F.Source->Categories->Indelebile = 1;
    F.Cible->Categorie(u"Autre");
    F.Cible->Categorie(u"Vide");
    if (LCibleAvecIndelebile) F.Cible->Categories->Indelebile = 2;
    F.Outil->SansTraitement = {Cat()};  // every creation refused
    F.Fusionner();
    if (LCibleAvecIndelebile) {
      EXPECT_EQ(F.Lignes()[2], u"TXiCategoriesFusionEssai 1 -> 2 rmaArticleVide");
      EXPECT_EQ(F.Cible_(Cat(), 1), 2u);
    } else {
      EXPECT_EQ(F.Lignes()[2], u"TXiCategoriesFusionEssai 1 -> 0 rmaCreation");
      EXPECT_EQ(F.Cible_(Cat(), 1), 0u);
    }
  }
  // Two undeletable articles: none is the empty article.
  auto B = NouvelleBaseFusionEssai(2);
  B->Categorie(u"a");
  EXPECT_EQ(ArticleVideCible(*B->Categories), 0u);
  B->Categories->Indelebile = 1;
  EXPECT_EQ(ArticleVideCible(*B->Categories), 1u);
}

TEST(FusionBases, UneReferenceObligatoireNonTraduiteEstRefuseeParLaCible) {
  TFusion F;
  const Cardinal C = F.Source->Categorie(u"Alpha");
  F.Source->Fiche(u"Dupont", u"s", C);
  F.Outil->SansTraitement = {Cat()};
  F.Progression->ReponseProblemes = true;  // let the record go on without its category
  EXPECT_THROW(F.Fusionner(), EExceptionReferencementInvalide);
  EXPECT_EQ(F.Cible->Fiches->GetNombreArticles(), 0u);
}

TEST(FusionBases, EnregistrementDesGreffons) {
  TFusion F;
  // A class listed twice among the tables without processing.
  F.Outil->SansTraitement = {Cat(), Cat()};
  EXPECT_THROW(F.Outil->Initialiser(), EListError);

  TFusion G;
  G.Outil->SansTraitement = {Noe()};
  G.Outil->Matcheurs = [](TBaseXi* S, TBaseXi* C) {
    std::vector<std::unique_ptr<TMatcheurXi_>> R;
    R.push_back(std::make_unique<TMatcheurXiMinimal_>(Fic(), S, C));
    return R;
  };
  TMatcheurXiMinimal_ LImpose(Cat(), G.Source.get(), G.Cible.get());
  G.Outil->ImposerMatcheur(&LImpose);
  EXPECT_THROW(G.Outil->ImposerMatcheur(&LImpose), EListError);
  G.Outil->Initialiser();
  // The table without processing keeps its processor that does nothing.
  EXPECT_EQ(G.Outil->GetTraiteur(Noe())->ClassType(), &TTraiteurXiNone_::ClassInfo());
  EXPECT_NE(dynamic_cast<TEditeurXi_*>(G.Outil->GetTraiteur(Fic())), nullptr);
  EXPECT_EQ(G.Outil->GetMatcheur(Cat()), &LImpose);
  EXPECT_EQ(G.Outil->GetMatcheur(Fic())->Classe(), Fic());
  // A class without plug-in gets the default ones, registered once.
  TMatcheurXi_* M = G.Outil->GetMatcheur(Noe());
  EXPECT_EQ(M->ClassType(), &TMatcheurXiMinimal_::ClassInfo());
  EXPECT_EQ(G.Outil->GetMatcheur(Noe()), M);
  EXPECT_EQ(G.Outil->GetXiSource(Cat()), G.Source->Categories);
  EXPECT_EQ(G.Outil->GetXiCible(Cat()), G.Cible->Categories);
}

}  // namespace test_FusionBasesTest
}  // namespace cy
