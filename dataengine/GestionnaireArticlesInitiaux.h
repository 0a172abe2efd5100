// Built-in articles of tables: the manager of one table class creates and
// completes the articles every base must hold, and the run that the base
// makes of the managers when a base is created or an existing one completed.
#pragma once

#include <map>
#include <vector>

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TXiClientServeur_;
class TTablesXi;

// The context of a run. Nothing in this program supplies one: managers
// receive nil and must work with it.
struct IContexteArticlesInitiaux : virtual IInterface {
  CY_INTERFACE(IContexteArticlesInitiaux, "{3DADBE41-BB92-42A7-829A-663DCD88860A}")
  virtual void Reserve() = 0;
};

// No GUID is given for this interface by the system: it takes the name-based
// (version 5) GUID of its name under the URL namespace, "cy:IGestionnaireArticlesInitiaux".
struct IGestionnaireArticlesInitiaux : virtual IInterface {
  CY_INTERFACE(IGestionnaireArticlesInitiaux, "{0059ED34-C06A-5AF7-8810-B81591657D01}")
  // Creates the built-in articles the table lacks.
  virtual void CreerArticlesInitiaux(Boolean ANouvelleBase) = 0;
  // Completes or corrects the built-in articles.
  virtual void CompleterArticlesInitiaux(Boolean ANouvelleBase) = 0;
  // For an existing base only: how many articles the table held before the run.
  virtual void ApresArticlesInitiaux(Cardinal ANombreAvant) = 0;
  virtual void SetContexte(IContexteArticlesInitiaux* AContexte) = 0;
};

// The base of the managers: the three steps do nothing; a table class's
// manager overrides the ones it needs.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
  CY_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireArticlesInitiaux)
 public:
  TGestionnaireArticlesInitiaux() = default;
  void CreerArticlesInitiaux(Boolean) override {}
  void CompleterArticlesInitiaux(Boolean) override {}
  void ApresArticlesInitiaux(Cardinal) override {}
  void SetContexte(IContexteArticlesInitiaux* AContexte) override { FContexte = AContexte; }

 protected:
  IPtr<IContexteArticlesInitiaux> FContexte;
};

// The managers of a base, by table class, and their run.
class TGestionnairesArticlesInitiaux {
 public:
  void Enregistrer(TClass AClasseTable, IPtr<IGestionnaireArticlesInitiaux> AGestionnaire);
  IPtr<IGestionnaireArticlesInitiaux> Trouver(TClass AClasseTable) const;

  // Runs the manager of AClasseTable on the base's table of that class, or,
  // with nil, the manager of each table in the base's order. A table without
  // manager, or a class without table, is skipped; what a manager raises is
  // swallowed, so that no manager can stop the loading of a base. With
  // ATablesAgrandies, the classes of the tables that grew are appended to it.
  void Executer(const TTablesXi& ATables, TClass AClasseTable, Boolean ANouvelleBase,
                IContexteArticlesInitiaux* AContexte = nullptr,
                std::vector<TClass>* ATablesAgrandies = nullptr) const;

 private:
  void ExecuterTable(TXiClientServeur_* ATable, Boolean ANouvelleBase, IContexteArticlesInitiaux* AContexte) const;
  std::map<TClass, IPtr<IGestionnaireArticlesInitiaux>> FGestionnaires;
};

}  // namespace cy
