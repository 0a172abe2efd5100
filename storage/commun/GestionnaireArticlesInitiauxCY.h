// The base of the product's initial-articles managers: it keeps the product
// base, runs the steps of a table's built-in articles in their order, and
// traces what a manager raises before the base swallows it (so that a base
// still opens, and the failure is recorded somewhere).
#pragma once

#include <functional>

#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "foundation/base/ResourceString.h"

namespace cy {

class TBaseXi;
class TBaseXiCY;

CY_RESOURCESTRING(GestionnaireArticlesInitiauxCY, SEchecGestionnaireArticlesInitiaux,
                  u"Articles initiaux de %s : %s a échoué (%s)");

class TGestionnaireArticlesInitiauxCY : public TGestionnaireArticlesInitiaux {
  CY_CLASSE(TGestionnaireArticlesInitiauxCY, TGestionnaireArticlesInitiaux)
 public:
  // ABaseXi must be the product base (invalid-cast error otherwise).
  explicit TGestionnaireArticlesInitiauxCY(TBaseXi* ABaseXi, TClass AClasseXi = nullptr);

  // ---- The steps, in order (empty here) ----------------------------------------------------------
  virtual void AvantArticlesInitiaux(Boolean AFlag) { (void)AFlag; }
  virtual void CreerArticlesPermanents(Boolean AFlag) { (void)AFlag; }
  // Only when AFlag is False; ANombreArticles: the articles before the run.
  virtual void CreerArticlesParDefaut(Cardinal ANombreArticles) { (void)ANombreArticles; }
  // The empty operation that no manager fills in.
  virtual void CrochetVide() {}

  // ---- The engine's run ----------------------------------------------------------------------------
  // A new base: before, permanent, then default articles from none.
  void CreerArticlesInitiaux(Boolean ANouvelleBase) override;
  void CompleterArticlesInitiaux(Boolean ANouvelleBase) override;
  // An existing base: the default articles, with the count before the run.
  void ApresArticlesInitiaux(Cardinal ANombreAvant) override;

  TBaseXiCY* GetBaseXiCY() const noexcept { return FBaseXiCY; }

  // Where the failures of managers go (tests); the default writes them to
  // the trace "ArticlesInitiaux". Nil restores the default.
  static void SetTraceurEchecs(std::function<void(const String&)> ATraceur);

 protected:
  // The condition under which no default article is made. Nothing in this
  // program derives it from the base's states: always False.
  Boolean FFlag = false;
  TBaseXiCY* FBaseXiCY;
  TClass FClasseXi;

 private:
  // Runs one step; what it raises is traced, then passed on to the base.
  template <class F>
  void Executer(const char16_t* AEtape, F&& AEtapeAFaire);
};

}  // namespace cy
