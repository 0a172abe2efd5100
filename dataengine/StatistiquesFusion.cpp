#include "dataengine/StatistiquesFusion.h"

#include <algorithm>

#include "dataengine/SelectionArticlesFusion.h"
#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/Logger.h"

namespace cy {

CY_RESOURCESTRING(StatistiquesFusion, SStatistiques, u"STATISTIQUES");
CY_RESOURCESTRING(StatistiquesFusion, SStatistiquesIncompletes, u"STATISTIQUES INCOMPLETES CAR IMPORT INTERROMPU");
CY_RESOURCESTRING(StatistiquesFusion, SLigneStatistiques,
                  u"  %-30s : %3d créés, %3d modifiés, %3d existaient déjà, %3d non importés");
CY_RESOURCESTRING(StatistiquesFusion, SPseudosCrees, u", %3d pseudos créés");

void TypeStatistiqueTable::InitVide() {
  ArticlesCrees.Clear();
  ArticlesModifies.Clear();
  ArticlesSourcesNonImportables.Clear();
  ArticlesInchanges.Clear();
  ArticlesPseudosCrees.Clear();
}

Boolean TypeStatistiqueTable::EstVide() const {
  return ArticlesCrees.IsEmpty() && ArticlesModifies.IsEmpty() && ArticlesSourcesNonImportables.IsEmpty() &&
         ArticlesInchanges.IsEmpty() && ArticlesPseudosCrees.IsEmpty();
}

TStatistiquesMergeurStd::TStatistiquesMergeurStd(Boolean AAfficherALaFin) : FAfficherALaFin(AAfficherALaFin) {}
TStatistiquesMergeurStd::~TStatistiquesMergeurStd() = default;

TypeStatistiqueTable TStatistiquesMergeurStd::GetStatistique(TClassXiCS AClass) const {
  auto It = FStatistiques.find(AClass);
  return It == FStatistiques.end() ? TypeStatistiqueTable{} : It->second;
}

std::vector<TClassXiCS> TStatistiquesMergeurStd::GetTables() const {
  std::vector<TClassXiCS> R;
  for (const auto& [C, S] : FStatistiques) R.push_back(C);
  return R;
}

void TStatistiquesMergeurStd::DebutTable(TClassXiCS AClass, Integer ANombre) {
  if (!AClass) {
    FInterrompu = false;
    FStatistiques.clear();
  } else if (ANombre > 0 && !FStatistiques.count(AClass)) {
    FStatistiques[AClass].InitVide();
  }
}

void TStatistiquesMergeurStd::ResultatArticle(TClassXiCS AClass, Cardinal S, Cardinal C,
                                              TypeResultatMergeArticle AGenre) {
  TypeStatistiqueTable& T = FStatistiques[AClass];
  switch (AGenre) {
    case rmaCreation:
      if (C != 0) {
        T.ArticlesCrees.Add(C);
        T.ArticlesSourcesNonImportables.Remove(S);
      } else {
        T.ArticlesSourcesNonImportables.Add(S);
      }
      break;
    case rmaExistantInchange:
    case rmaArticleVide:
      T.ArticlesInchanges.Add(C);
      break;
    case rmaExistantMisAJour:
      if (C != 0) {
        T.ArticlesModifies.Add(C);
        T.ArticlesSourcesNonImportables.Remove(S);
      } else {
        T.ArticlesSourcesNonImportables.Add(S);
        T.ArticlesInchanges.Add(C);
      }
      break;
    case rmaTraitementSpecial:
      if (FDistinguerPseudosCrees &&
          std::find(FTablesPseudosCrees.begin(), FTablesPseudosCrees.end(), AClass) != FTablesPseudosCrees.end())
        T.ArticlesPseudosCrees.Add(C);
      else
        T.ArticlesCrees.Add(C);
      break;
  }
}

Boolean TStatistiquesMergeurStd::ProblemesTranslation(TClassXiCS AClass, Cardinal S, TypeProblemesTranslation P) {
  if (P.Vide() || P.Contains(cTranslationBloquee)) return false;
  auto It = FStatistiques.find(AClass);
  if (It == FStatistiques.end()) throw EListError(STableStatistiquesIntrouvable);
  It->second.ArticlesSourcesNonImportables.Add(S);
  return false;
}

void TStatistiquesMergeurStd::EtapeImport(Byte AEtape, Integer, std::uintptr_t) {
  if (AEtape == 2 && FAfficherALaFin) LoggerStats();
}

void TStatistiquesMergeurStd::OriginesArticles(const TArticlesOrigine* AOrigines) {
  FOrigines = AOrigines ? std::make_unique<TArticlesOrigine>(*AOrigines) : nullptr;
}

void TStatistiquesMergeurStd::LoggerStats() {
  TLogger* L = TLogger::GetLogger(cNomLoggerFusion);
  if (!L) return;
  L->adln();
  L->adln();
  L->adln(LoadResString(FInterrompu ? SStatistiquesIncompletes : SStatistiques));
  std::vector<TClassXiCS> LClasses = GetTables();
  std::stable_sort(LClasses.begin(), LClasses.end(), [](TClassXiCS A, TClassXiCS B) {
    return ComparerChainesLocale(UpperCase(String(A->Nom)), UpperCase(String(B->Nom))) < 0;
  });
  for (TClassXiCS C : LClasses) {
    const TypeStatistiqueTable& T = FStatistiques[C];
    if (T.EstVide()) continue;
    String LLigne = Format(LoadResString(SLigneStatistiques), String(C->Nom), T.ArticlesCrees.Count(),
                           T.ArticlesModifies.Count(), T.ArticlesInchanges.Count(),
                           T.ArticlesSourcesNonImportables.Count());
    if (!T.ArticlesPseudosCrees.IsEmpty()) LLigne += Format(LoadResString(SPseudosCrees), T.ArticlesPseudosCrees.Count());
    L->adln(LLigne);
  }
}

}  // namespace cy
