#include "dataengine/GestionnaireArticlesInitiaux.h"

#include <exception>

#include "dataengine/XiClientServeur.h"

namespace cy {

void TGestionnairesArticlesInitiaux::Enregistrer(TClass AClasseTable,
                                                 IPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
  FGestionnaires[AClasseTable] = std::move(AGestionnaire);
}

IPtr<IGestionnaireArticlesInitiaux> TGestionnairesArticlesInitiaux::Trouver(TClass AClasseTable) const {
  const auto I = FGestionnaires.find(AClasseTable);
  return I == FGestionnaires.end() ? IPtr<IGestionnaireArticlesInitiaux>() : I->second;
}

void TGestionnairesArticlesInitiaux::ExecuterTable(TXiClientServeur_* ATable, Boolean ANouvelleBase,
                                                   IContexteArticlesInitiaux* AContexte) const {
  if (!ATable) return;
  const IPtr<IGestionnaireArticlesInitiaux> G = Trouver(ATable->ClassType());
  if (!G) return;
  const Cardinal LAvant = ATable->GetNombreArticles();
  try {
    G->SetContexte(AContexte);
    G->CreerArticlesInitiaux(ANouvelleBase);
    G->CompleterArticlesInitiaux(ANouvelleBase);
    if (!ANouvelleBase) G->ApresArticlesInitiaux(LAvant);
  } catch (const std::exception&) {
    // A manager that fails leaves what it created; the run goes on.
  }
}

void TGestionnairesArticlesInitiaux::Executer(const TTablesXi& ATables, TClass AClasseTable, Boolean ANouvelleBase,
                                              IContexteArticlesInitiaux* AContexte,
                                              std::vector<TClass>* ATablesAgrandies) const {
  std::vector<Cardinal> LNombres;
  if (ATablesAgrandies)
    for (const TXiClientServeur_* T : ATables.Tables()) LNombres.push_back(T->GetNombreArticles());
  if (AClasseTable)
    ExecuterTable(ATables.Trouver(AClasseTable), ANouvelleBase, AContexte);
  else
    for (TXiClientServeur_* T : ATables.Tables()) ExecuterTable(T, ANouvelleBase, AContexte);
  if (ATablesAgrandies)
    for (std::size_t I = 0; I < ATables.Tables().size(); ++I)
      if (ATables.Tables()[I]->GetNombreArticles() > LNombres[I])
        ATablesAgrandies->push_back(ATables.Tables()[I]->ClassType());
}

}  // namespace cy
