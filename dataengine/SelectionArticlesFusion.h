// Selection of the articles to merge: root articles closed over the articles
// that reference them, the articles they reference and the referencing
// articles of those (the bounce), with the origin of every pulled article and
// the order in which the tables are merged.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "dataengine/FusionBases.h"
#include "foundation/base/Ensemble.h"

namespace cy {

// Article numbers by source table.
class TArticlesBase {
 public:
  void AjouterNumeros(TXiClientServeur_* AXi, const std::vector<Cardinal>& ANumeros);
  void AjouterArticles(const TArticlesBase& AAutre);
  // 0 when the table had no entry (it has one now), 1 when the number was
  // added to an existing entry, 2 when it was already there.
  Integer AjouterNumero(TXiClientServeur_* AXi, Cardinal ANumero);
  // True when the table had no entry; ANouveaux receives the numbers that were not there.
  Boolean AjouterNumerosNouveaux(TXiClientServeur_* AXi, const std::vector<Cardinal>& ANumeros,
                                 std::vector<Cardinal>& ANouveaux);
  // Nil when the table has no entry.
  const TypeEnsemble<Cardinal>* Numeros(const TXiClientServeur_* AXi) const;
  Boolean Contient(const TXiClientServeur_* AXi) const { return Numeros(AXi) != nullptr; }
  void Vider() { FEntrees.clear(); }
  const std::map<TXiClientServeur_*, TypeEnsemble<Cardinal>>& Entrees() const noexcept { return FEntrees; }

 private:
  std::map<TXiClientServeur_*, TypeEnsemble<Cardinal>> FEntrees;
};

// An article of a merge: a table class and a number.
using TypeArticleFusion = std::pair<TClassXiCS, Cardinal>;

// The origin of each pulled article (a root is its own origin), enumerated in
// the order the articles were first recorded.
class TArticlesOrigine {
 public:
  // Adds or replaces.
  void Affecter(const TypeArticleFusion& AArticle, const TypeArticleFusion& AOrigine);
  // Nothing when the article has an origin already; otherwise the chain of
  // origins is followed from AOrigine (at most 100 steps) and the article
  // receives the one where the walk stopped.
  void AjouterOrigine(const TypeArticleFusion& AArticle, const TypeArticleFusion& AOrigine);
  Boolean Origine(const TypeArticleFusion& AArticle, TypeArticleFusion& AOrigine) const;
  Integer Nombre() const noexcept { return static_cast<Integer>(FEntrees.size()); }
  const std::vector<std::pair<TypeArticleFusion, TypeArticleFusion>>& Entrees() const noexcept { return FEntrees; }

 private:
  std::vector<std::pair<TypeArticleFusion, TypeArticleFusion>> FEntrees;
  std::map<TypeArticleFusion, std::size_t> FIndex;
};

class TOrdonnanceurXis : public TObject {
  CY_CLASSE(TOrdonnanceurXis, TObject)
 public:
  // (referencing table, referenced table, number): may that article pull the referencing articles.
  using TFiltreReferencant = std::function<Boolean(TXiClientServeur_*, TXiClientServeur_*, Cardinal)>;
  // (referencing table, referenced table, number): may the referencing article pull that one.
  using TFiltreReference = std::function<Boolean(TXiClientServeur_*, TXiClientServeur_*, Cardinal)>;

  explicit TOrdonnanceurXis(TBaseXi* ABaseSource);
  ~TOrdonnanceurXis() override;

  void SetFiltres(TFiltreReferencant AReferencant, TFiltreReference AReference);
  void AjouterArticlesRacines(TXiClientServeur_* AXi, const std::vector<Cardinal>& ANumeros);
  // Computed at the first call when there are roots; nil (and AOrigines nil) without roots.
  const TArticlesBase* GetArticlesATraiter(const TArticlesOrigine*& AOrigines);
  // Every table of the base in its order; with roots only those of the selection.
  std::vector<TXiClientServeur_*> GetXisOrdonnees();

 private:
  void CalculerSelection();
  void Remonter(TXiClientServeur_* AXi, Cardinal ANumero, TArticlesBase* ARebonds);
  void Descendre(const TArticlesBase& AW, TArticlesBase* ARebonds);

  TFiltreReferencant FFiltreReferencant;
  TBaseXi* FBaseSource;
  TFiltreReference FFiltreReference;
  std::unique_ptr<TArticlesBase> FArticlesRacines;
  std::unique_ptr<TArticlesBase> FArticlesATraiter;
  std::unique_ptr<TArticlesOrigine> FOrigines;
  std::vector<TXiClientServeur_*> FXisOrdonnees;
  Boolean FXisEnCache = false;
  Boolean FCalculee = false;
};

}  // namespace cy
