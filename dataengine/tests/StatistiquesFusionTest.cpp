// Statistics of a merge: the sets per outcome and table, and the summary
// written at the end of the import.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FusionEssai.h"
#include "dataengine/JournalFusion.h"
#include "dataengine/RapportFusion.h"
#include "dataengine/StatistiquesFusion.h"

namespace cy {
namespace test_StatistiquesFusionTest {

const TClassInfo cEleve{u"TXiEleve", nullptr, nullptr, 0};
const TClassInfo cAbsence{u"TXiAbsence", nullptr, nullptr, 0};
const TClassInfo cVide{u"TXiVide", nullptr, nullptr, 0};
const TClassInfo cLong{u"TXiRelationRessourcePeriodeNotationLongue", nullptr, nullptr, 0};
const TClassInfo cMinuscule{u"TXiaccent", nullptr, nullptr, 0};

std::vector<Cardinal> Liste(const TypeEnsemble<Cardinal>& E) {
  std::vector<Cardinal> R;
  for (Cardinal N : E) R.push_back(N);
  return R;
}

// Counts the special handlings of students apart.
class TStatistiquesPseudosEssai : public TStatistiquesMergeurStd {
  CY_CLASSE(TStatistiquesPseudosEssai, TStatistiquesMergeurStd)
 public:
  explicit TStatistiquesPseudosEssai(Boolean A) : TStatistiquesMergeurStd(A) {
    FDistinguerPseudosCrees = true;
    FTablesPseudosCrees = {&cEleve};
  }
};

TEST(StatistiquesFusion, EnsemblesParResultat) {
  IPtr<TStatistiquesMergeurStd> S(Construire<TStatistiquesMergeurStd>(false));
  S->DebutTable(nullptr, 2);
  S->DebutTable(&cEleve, 9);
  S->ResultatArticle(&cEleve, 1, 0, rmaCreation);   // refused...
  S->ResultatArticle(&cEleve, 1, 11, rmaCreation);  // ...then created in a later pass
  S->ResultatArticle(&cEleve, 2, 12, rmaExistantInchange);
  S->ResultatArticle(&cEleve, 3, 13, rmaArticleVide);
  S->ResultatArticle(&cEleve, 4, 14, rmaExistantMisAJour);
  S->ResultatArticle(&cEleve, 5, 0, rmaExistantMisAJour);
  S->ResultatArticle(&cEleve, 6, 0, rmaTraitementSpecial);
  S->ResultatArticle(&cEleve, 7, 0, rmaTraitementSpecial);  // the same 0: one more created at most
  EXPECT_FALSE(S->ProblemesTranslation(&cEleve, 8, {cTranslationRefsInconnues}));
  EXPECT_FALSE(S->ProblemesTranslation(&cEleve, 9, {cTranslationBloquee, cTranslationRefsInconnues}));
  EXPECT_FALSE(S->ProblemesTranslation(&cEleve, 10, {}));
  const TypeStatistiqueTable T = S->GetStatistique(&cEleve);
  EXPECT_EQ(Liste(T.ArticlesCrees), (std::vector<Cardinal>{0, 11}));
  EXPECT_EQ(Liste(T.ArticlesModifies), std::vector<Cardinal>{14});
  EXPECT_EQ(Liste(T.ArticlesInchanges), (std::vector<Cardinal>{0, 12, 13}));
  EXPECT_EQ(Liste(T.ArticlesSourcesNonImportables), (std::vector<Cardinal>{5, 8}));
  EXPECT_TRUE(T.ArticlesPseudosCrees.IsEmpty());
  // A table that only met translation problems.
  S->DebutTable(&cAbsence, 2);
  S->ProblemesTranslation(&cAbsence, 1, {cTranslationAutoreference});
  S->ProblemesTranslation(&cAbsence, 1, {cTranslationRefsInconnues});
  S->ProblemesTranslation(&cAbsence, 2, {cTranslationRefsInconnues});
  const TypeStatistiqueTable A = S->GetStatistique(&cAbsence);
  EXPECT_TRUE(A.ArticlesCrees.IsEmpty());
  EXPECT_EQ(A.ArticlesSourcesNonImportables.Count(), 2);
  // A table never started.
  try {
    S->ProblemesTranslation(&cVide, 1, {cTranslationRefsInconnues});
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Élément introuvable");
  }
  EXPECT_TRUE(S->GetStatistique(&cVide).EstVide());
  // The start of a merge forgets everything.
  S->DebutTable(nullptr, 1);
  EXPECT_TRUE(S->GetTables().empty());
  // Pseudo-created articles counted apart.
  IPtr<TStatistiquesPseudosEssai> P(Construire<TStatistiquesPseudosEssai>(false));
  P->DebutTable(&cEleve, 2);
  P->ResultatArticle(&cEleve, 1, 0, rmaTraitementSpecial);
  P->ResultatArticle(&cEleve, 2, 0, rmaTraitementSpecial);
  EXPECT_EQ(P->GetStatistique(&cEleve).ArticlesPseudosCrees.Count(), 1);
  EXPECT_TRUE(P->GetStatistique(&cEleve).ArticlesCrees.IsEmpty());
}

TEST(StatistiquesFusion, Resume) {
  TLoggerFusionEnregistre LMerge;
  IPtr<TStatistiquesPseudosEssai> S(Construire<TStatistiquesPseudosEssai>(true));
  S->DebutTable(nullptr, 5);
  S->DebutTable(&cEleve, 3);
  S->ResultatArticle(&cEleve, 1, 11, rmaCreation);
  S->ResultatArticle(&cEleve, 2, 0, rmaTraitementSpecial);
  S->ResultatArticle(&cEleve, 3, 13, rmaExistantInchange);
  S->DebutTable(&cVide, 4);  // nothing recorded: left out
  S->DebutTable(&cLong, 1);
  S->ResultatArticle(&cLong, 1, 0, rmaCreation);
  S->DebutTable(&cAbsence, 2);
  S->ResultatArticle(&cAbsence, 1, 3, rmaExistantMisAJour);
  S->DebutTable(&cMinuscule, 1);
  S->ResultatArticle(&cMinuscule, 1, 3, rmaCreation);
  S->EtapeImport(0, 0, 0);
  EXPECT_TRUE(LMerge.Lignes().empty());
  S->EtapeImport(2, 0, 0);
  EXPECT_EQ(LMerge.Lignes(),
            (std::vector<String>{
                u"", u"", u"STATISTIQUES",
                u"  TXiAbsence                     :   0 créés,   1 modifiés,   0 existaient déjà,   0 non importés",
                u"  TXiaccent                      :   1 créés,   0 modifiés,   0 existaient déjà,   0 non importés",
                u"  TXiEleve                       :   1 créés,   0 modifiés,   1 existaient déjà,   0 non importés,"
                u"   1 pseudos créés",
                u"  TXiRelationRessourcePeriodeNotationLongue :   0 créés,   0 modifiés,   0 existaient déjà,   1 non "
                u"importés"}));
  // An interrupted import.
  TLoggerFusionEnregistre LAutre;
  S->MessageImport(true, u"arrêt");
  S->LoggerStats();
  EXPECT_EQ(LAutre.Lignes()[2], u"STATISTIQUES INCOMPLETES CAR IMPORT INTERROMPU");
}

TEST(StatistiquesFusion, SansLoggerRienNEstEcrit) {
  IPtr<TStatistiquesMergeurStd> S(Construire<TStatistiquesMergeurStd>(true));
  S->DebutTable(&cEleve, 1);
  S->ResultatArticle(&cEleve, 1, 1, rmaCreation);
  EXPECT_NO_THROW(S->EtapeImport(2, 0, 0));
  TArticlesOrigine O;
  O.Affecter({&cEleve, 1}, {&cEleve, 1});
  S->OriginesArticles(&O);
  O.Affecter({&cEleve, 2}, {&cEleve, 1});
  ASSERT_NE(S->Origines(), nullptr);
  EXPECT_EQ(S->Origines()->Nombre(), 1);  // a copy
}


// One merge watched by the log, the report and the statistics together.
TEST(StatistiquesFusion, UneFusionObserveeParPlusieurs) {
  auto S = NouvelleBaseFusionEssai(1);
  auto C = NouvelleBaseFusionEssai(2);
  const Cardinal LCat = S->Categorie(u"c");
  S->Categorie(u"refusée");
  S->Fiche(u"f", u"s", LCat);
  TTranslateurReference T(false);
  TOutilFusionEssai O(S.get(), C.get(), &T);
  O.Editeurs = [](TBaseXi* B) {
    std::vector<std::unique_ptr<TTraiteurXi_>> R;
    auto E = std::make_unique<TEditeurFusionEssai<TypeCategorieFusionEssai>>(&TXiCategoriesFusionEssai::ClassInfo(), B);
    // The second category's creation is refused.
    E->Lever = [LCompte = std::make_shared<Integer>(0)] {
      if (++*LCompte == 2) throw EExceptionCreationImpossible(u"non");
    };
    R.push_back(std::move(E));
    R.push_back(std::make_unique<TEditeurFusionEssai<TypeFicheFusionEssai>>(&TXiFichesFusionEssai::ClassInfo(), B));
    return R;
  };
  O.Initialiser();
  TLoggerFusionEnregistre LMerge;
  IPtr<TStatistiquesMergeurStd> LStats(Construire<TStatistiquesMergeurStd>(true));
  IPtr<TProgressionImportAutreBaseAvecInfos> LRapport(Construire<TProgressionImportAutreBaseAvecInfos>(
      C.get(), std::make_unique<TInformationsImportations>(nullptr, false)));
  TMergeurBase M(&O);
  M.Progress = IPtr<IProgressionImport>(static_cast<IProgressionImport*>(Construire<TMultiProgressionImport>(
      std::vector<IPtr<IProgressionImport>>{TProgressionImportParLogger::Creer(nullptr, false, false),
                                            IPtr<IProgressionImport>(static_cast<IProgressionImport*>(LStats.get())),
                                            IPtr<IProgressionImport>(static_cast<IProgressionImport*>(LRapport.get()))})));
  M.TraiterBaseSource();
  M.Progress->EtapeImport(2, 0, 0);
  const TClassXiCS LClasse = &TXiCategoriesFusionEssai::ClassInfo();
  EXPECT_EQ(LRapport->Informations().GetCompteurs(LClasse), (TypeCompteurParClass{1, 0, 1, 0}));
  EXPECT_EQ(LRapport->Informations().GetCompteurs(&TXiFichesFusionEssai::ClassInfo()).Creations, 1u);
  EXPECT_EQ(LStats->GetStatistique(LClasse).ArticlesCrees.Count(), 1);
  EXPECT_EQ(LStats->GetStatistique(LClasse).ArticlesSourcesNonImportables.Count(), 1);
  const std::vector<String> L = LMerge.Lignes();
  ASSERT_GE(L.size(), 3u);
  EXPECT_EQ(L.front(), u"Début import, 3 tables à traiter.");
  EXPECT_NE(std::find(L.begin(), L.end(),
                      u"  TXiFichesFusionEssai           :   1 créés,   0 modifiés,   0 existaient déjà,   0 non importés"),
            L.end());
  EXPECT_EQ(L.back(), u"*** Articles supprimés (orphelins, non complétements importés, ...)");
}

}  // namespace test_StatistiquesFusionTest
}  // namespace cy
