// The merge log (lines written per notice, problem sets, origins) and the
// broadcast of every notice to several observers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <unistd.h>

#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"

#include "FusionEssai.h"
#include "dataengine/JournalFusion.h"

namespace cy {
namespace test_JournalFusionTest {

const TClassInfo cClasseA{u"TXiEleve", nullptr, nullptr, 0};
const TClassInfo cClasseB{u"TXiEntreprise", nullptr, nullptr, 0};

TEST(JournalFusion, LignesParNotice) {
  TLoggerMemoireFusionEssai* L = Construire<TLoggerMemoireFusionEssai>();
  {
    IPtr<IProgressionImport> P(
        static_cast<IProgressionImport*>(Construire<TProgressionImportParLogger>(L, true, true)));
    P->DebutTable(nullptr, 3);
    P->DebutTable(&cClasseA, 0);
    P->DebutTable(&cClasseA, 12);
    P->ResultatArticle(&cClasseA, 1, 7, rmaCreation);
    P->ResultatArticle(&cClasseA, 2, 0, rmaCreation);
    P->ResultatArticle(&cClasseA, 3, 8, rmaExistantInchange);
    P->ResultatArticle(&cClasseA, 4, 9, rmaExistantMisAJour);
    P->ResultatArticle(&cClasseA, 5, 0, rmaExistantMisAJour);
    P->ResultatArticle(&cClasseA, 6, 1, rmaArticleVide);
    P->ResultatArticle(&cClasseA, 7, 0, rmaArticleVide);
    P->ResultatArticle(&cClasseA, 8, 0, rmaTraitementSpecial);
    EXPECT_FALSE(P->ProblemesTranslation(&cClasseA, 9,
                                         TypeProblemesTranslation{cTranslationAutoreference, cTranslationRefsInconnues}));
    EXPECT_FALSE(P->ProblemesTranslation(&cClasseA, 10, TypeProblemesTranslation{}));
    P->FinTable(&cClasseA);
    P->EtapeImport(2, 0, 0);
    EXPECT_FALSE(P->ConserverTranslationSurRefus(&cClasseA, 4, 9));
    P->MessageImport(false, u"Fin de l'import");
    P->MessageImport(true, u"Cycle dans les autoréférences entre articles");
    P->OriginesArticles(nullptr);
    TArticlesOrigine O;
    O.Affecter({&cClasseA, 7}, {&cClasseA, 7});
    O.Affecter({&cClasseB, 3}, {&cClasseA, 7});
    P->OriginesArticles(&O);
  }
  EXPECT_EQ(L->Lignes(), (std::vector<String>{u"Début import, 3 tables à traiter.",
                                             u"TXiEleve: passe de translation: 12 articles",
                                             u"TXiEleve: 1 -> 7 (création)",
                                             u"TXiEleve: 2 -> création refusée",
                                             u"TXiEleve: 3 -> 8 (existant inchangé)",
                                             u"TXiEleve: 4 -> 9 (existant mis à jour)",
                                             u"TXiEleve: 5 -> mise à jour existant refusée",
                                             u"TXiEleve: 6 -> 1 (détecté article vide)",
                                             u"TXiEleve: 7 -> détecté article vide existant, mais dont modif refusée",
                                             u"TXiEleve: 8 -> traitement spécial (équivalent création)",
                                             u"TXiEleve: 9 -> Problemes [ cTranslationRefsInconnues cTranslationAutoreference ]",
                                             u"TXiEleve: 10 -> Problemes [ ]",
                                             u"Fin de l'import",
                                             u"INTERRUPTION Cycle dans les autoréférences entre articles",
                                             u"ORIGINES:",
                                             u"  TXiEleve 7 requis par TXiEleve 7",
                                             u"  TXiEntreprise 3 requis par TXiEleve 7"}));
  L->Free();
}

TEST(JournalFusion, SansDetailNiOrigines) {
  TLoggerFusionEnregistre LMerge;
  IPtr<IProgressionImport> P = TProgressionImportParLogger::Creer(nullptr, false, false);  // the "Merge" logger
  P->ResultatArticle(&cClasseA, 1, 7, rmaCreation);
  TArticlesOrigine O;
  O.Affecter({&cClasseA, 7}, {&cClasseA, 7});
  P->OriginesArticles(&O);
  EXPECT_EQ(LMerge.Lignes(), (std::vector<String>{u"ORIGINES:", u"  (trace des origines désactivée)"}));
  EXPECT_EQ(TexteProblemesTranslation(TypeProblemesTranslation{cTranslationCorrigee, cTranslationArticleSourceInexistant}),
            u"[ cTranslationArticleSourceInexistant cTranslationCorrigee ]");
  EXPECT_EQ(CheminJournalFusion(u"/var/lib/cy"), u"/var/lib/cy/Debug/import.log");
  EXPECT_EQ(CheminJournalFusion(u"/var/lib/cy/"), u"/var/lib/cy/Debug/import.log");
}

// Records its notices in a shared list, answers chosen, may raise.
class TObservateurEssai : public TObjetInterfacable, public virtual IProgressionImport {
  CY_CLASSE(TObservateurEssai, TObjetInterfacable)
  CY_INTERFACES(IProgressionImport)
 public:
  TObservateurEssai(std::vector<String>* AJournal, String ANom, Boolean AReponse, Boolean ALever = false)
      : FJournal(AJournal), FNom(std::move(ANom)), FReponse(AReponse), FLever(ALever) {}
  void FinTable(TClassXiCS) override { Noter(u"FinTable"); }
  void DebutTable(TClassXiCS, Integer N) override { Noter(u"DebutTable " + IntToStr(N)); }
  void ResultatArticle(TClassXiCS, Cardinal S, Cardinal, TypeResultatMergeArticle) override {
    Noter(u"Resultat " + UIntToStr(S));
  }
  Boolean ProblemesTranslation(TClassXiCS, Cardinal, TypeProblemesTranslation) override {
    Noter(u"Problemes");
    return FReponse;
  }
  void MessageImport(Boolean, const String& M) override { Noter(u"Message " + M); }
  void EtapeImport(Byte E, Integer, std::uintptr_t) override { Noter(u"Etape " + IntToStr(E)); }
  void OriginesArticles(const TArticlesOrigine*) override { Noter(u"Origines"); }
  Boolean ConserverTranslationSurRefus(TClassXiCS, Cardinal, Cardinal) override {
    Noter(u"Conserver");
    return FReponse;
  }

 private:
  void Noter(const String& T) {
    FJournal->push_back(FNom + u" " + T);
    if (FLever) throw EAbort(u"arrêt");
  }
  std::vector<String>* FJournal;
  String FNom;
  Boolean FReponse;
  Boolean FLever;
};

IPtr<IProgressionImport> Observateur(std::vector<String>* J, const String& N, Boolean R, Boolean L = false) {
  return IPtr<IProgressionImport>(static_cast<IProgressionImport*>(Construire<TObservateurEssai>(J, N, R, L)));
}

TEST(JournalFusion, DiffusionATousLesObservateurs) {
  std::vector<String> J;
  IPtr<TMultiProgressionImport> M(Construire<TMultiProgressionImport>(std::vector<IPtr<IProgressionImport>>{
      Observateur(&J, u"a", false), nullptr, Observateur(&J, u"b", true), Observateur(&J, u"c", false)}));
  EXPECT_EQ(M->Observateurs().size(), 3u);
  M->DebutTable(&cClasseA, 2);
  M->ResultatArticle(&cClasseA, 5, 1, rmaCreation);
  EXPECT_TRUE(M->ProblemesTranslation(&cClasseA, 5, {}));
  EXPECT_TRUE(M->ConserverTranslationSurRefus(&cClasseA, 5, 1));
  M->MessageImport(false, u"m");
  M->EtapeImport(2, 0, 0);
  M->OriginesArticles(nullptr);
  M->FinTable(&cClasseA);
  EXPECT_EQ(J, (std::vector<String>{u"a DebutTable 2", u"b DebutTable 2", u"c DebutTable 2", u"a Resultat 5",
                                   u"b Resultat 5", u"c Resultat 5", u"a Problemes", u"b Problemes", u"c Problemes",
                                   u"a Conserver", u"b Conserver", u"c Conserver", u"a Message m", u"b Message m",
                                   u"c Message m", u"a Etape 2", u"b Etape 2", u"c Etape 2", u"a Origines",
                                   u"b Origines", u"c Origines", u"a FinTable", u"b FinTable", u"c FinTable"}));
  // None answers True: False.
  std::vector<String> K;
  IPtr<TMultiProgressionImport> N(Construire<TMultiProgressionImport>(
      std::vector<IPtr<IProgressionImport>>{Observateur(&K, u"a", false), Observateur(&K, u"b", false)}));
  EXPECT_FALSE(N->ProblemesTranslation(&cClasseA, 5, {}));
  EXPECT_FALSE(N->ConserverTranslationSurRefus(&cClasseA, 5, 1));
  // Only nil observers: nothing forwarded, False.
  IPtr<TMultiProgressionImport> V(
      Construire<TMultiProgressionImport>(std::vector<IPtr<IProgressionImport>>{nullptr, nullptr}));
  EXPECT_TRUE(V->Observateurs().empty());
  EXPECT_FALSE(V->ProblemesTranslation(&cClasseA, 5, {}));
  EXPECT_FALSE(V->ConserverTranslationSurRefus(&cClasseA, 5, 1));
  V->DebutTable(nullptr, 1);
  // An observer that raises: those after it do not receive the notice.
  std::vector<String> X;
  IPtr<TMultiProgressionImport> E(Construire<TMultiProgressionImport>(std::vector<IPtr<IProgressionImport>>{
      Observateur(&X, u"a", false, true), Observateur(&X, u"b", false)}));
  EXPECT_THROW(E->FinTable(&cClasseA), EAbort);
  EXPECT_EQ(X, std::vector<String>{u"a FinTable"});
  M->Vider();
  EXPECT_TRUE(M->Observateurs().empty());
}

// With the log alone, a translation problem stops the article and a refused
// update drops the correspondence.
TEST(JournalFusion, LeJournalSeulArreteLesArticlesAProblemes) {
  auto S = NouvelleBaseFusionEssai(1);
  auto C = NouvelleBaseFusionEssai(2);
  const Cardinal LEnfant = S->Noeud(u"enfant");
  const Cardinal LParent = S->Noeud(u"parent");
  TypeNoeudFusionEssai L = S->Noeuds->GetValeur(LEnfant);
  L.Parent = S->Noeuds->NumeroEnIdent(LParent);
  S->Noeuds->Modifier(LEnfant, L);
  TTranslateurReference T(false);
  TOutilFusionEssai O(S.get(), C.get(), &T);
  O.Editeurs = [](TBaseXi* B) {
    std::vector<std::unique_ptr<TTraiteurXi_>> R;
    R.push_back(std::make_unique<TEditeurFusionEssai<TypeNoeudFusionEssai>>(&TXiNoeudsFusionEssai::ClassInfo(), B));
    return R;
  };
  O.Initialiser();
  TLoggerFusionEnregistre LMerge;
  TMergeurBase M(&O);
  M.Progress = TProgressionImportParLogger::Creer(nullptr, true, true);
  M.TraiterBaseSource();
  EXPECT_EQ(LMerge.Lignes(), (std::vector<String>{u"Début import, 3 tables à traiter.",
                                                 u"TXiNoeudsFusionEssai: passe de translation: 2 articles",
                                                 u"TXiNoeudsFusionEssai: 1 -> Problemes [ cTranslationAutoreference ]",
                                                 u"TXiNoeudsFusionEssai: 2 -> 1 (création)",
                                                 u"TXiNoeudsFusionEssai: 1 -> 2 (création)"}));
}


TEST(JournalFusion, JournalFichierSousLeDossierDeLApplication) {
  char LModele[] = "/tmp/cy_journal_fusion_XXXXXX";
  ASSERT_NE(mkdtemp(LModele), nullptr);
  const String LDossier = AsciiToString(LModele);
  TLogger* L = OuvrirJournalFichierFusion(LDossier);
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(TLogger::GetLogger(u"MergeFile"), L);
  {
    IPtr<IProgressionImport> P = TProgressionImportParLogger::Creer(L, false, true);
    P->DebutTable(nullptr, 2);
  }
  TLogger::UnsetLogger(u"MergeFile");  // frees it: the file is complete
  EXPECT_TRUE(TFile::Exists(LDossier + u"/Debug/import.log"));
  EXPECT_TRUE(TDirectory::Delete(LDossier, true));
}

}  // namespace test_JournalFusionTest
}  // namespace cy
