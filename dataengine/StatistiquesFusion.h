// Statistics of a merge: per table, the sets of target articles created,
// modified and left as they were, of source articles not imported and of
// special handlings, with a summary written to the "Merge" logger at the end
// of the import.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "dataengine/FusionBases.h"
#include "foundation/base/Ensemble.h"

namespace cy {

CY_RESOURCESTRING(StatistiquesFusion, STableStatistiquesIntrouvable, u"Élément introuvable");

struct TypeStatistiqueTable {
  TypeEnsemble<Cardinal> ArticlesCrees;
  TypeEnsemble<Cardinal> ArticlesModifies;
  TypeEnsemble<Cardinal> ArticlesSourcesNonImportables;
  TypeEnsemble<Cardinal> ArticlesInchanges;
  TypeEnsemble<Cardinal> ArticlesPseudosCrees;
  void InitVide();
  Boolean EstVide() const;
};

class TStatistiquesMergeurStd : public TObjetInterfacable, public virtual IProgressionImport {
  CY_CLASSE(TStatistiquesMergeurStd, TObjetInterfacable)
  CY_INTERFACES(IProgressionImport)
 public:
  explicit TStatistiquesMergeurStd(Boolean AAfficherALaFin);
  ~TStatistiquesMergeurStd() override;

  // Five empty sets for a table without statistics.
  TypeStatistiqueTable GetStatistique(TClassXiCS AClass) const;
  std::vector<TClassXiCS> GetTables() const;
  // Writes the summary to the "Merge" logger, when one is registered.
  void LoggerStats();
  Boolean Interrompu() const noexcept { return FInterrompu; }
  const TArticlesOrigine* Origines() const noexcept { return FOrigines.get(); }

  void FinTable(TClassXiCS) override {}
  void DebutTable(TClassXiCS AClass, Integer ANombre) override;
  void ResultatArticle(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible,
                       TypeResultatMergeArticle AGenre) override;
  // Raises EListError "Élément introuvable" for a table never started.
  Boolean ProblemesTranslation(TClassXiCS AClass, Cardinal ANumeroSource, TypeProblemesTranslation AProblemes) override;
  void MessageImport(Boolean AInterruption, const String&) override { FInterrompu = AInterruption; }
  void EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) override;
  void OriginesArticles(const TArticlesOrigine* AOrigines) override;
  Boolean ConserverTranslationSurRefus(TClassXiCS, Cardinal, Cardinal) override { return false; }

 protected:
  Boolean FInterrompu = false;
  std::map<TClassXiCS, TypeStatistiqueTable> FStatistiques;
  std::unique_ptr<TArticlesOrigine> FOrigines;
  Boolean FDistinguerPseudosCrees = false;
  std::vector<TClassXiCS> FTablesPseudosCrees;
  Boolean FAfficherALaFin;
};

}  // namespace cy
