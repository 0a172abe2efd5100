#include "users/uti/ImplInstanciateurBaseUTICYClient.h"

#include "users/uti/BaseXiUTI.h"
#include "users/uti/GestionnairesArticlesInitiauxCY.h"
#include "users/uti/NetBaseUTI.h"

namespace cy {

void TInstanciateurBaseUTICYClient::Instancier(Integer ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  TInstanciateurBaseUTIClient::Instancier(ANumeroBase, ABaseXi, ANetBase);
  try {
    auto* LNetBase = static_cast<TNetBaseUTI*>(ANetBase);
    auto* LBase = static_cast<TBaseXiUTI*>(ABaseXi);
    LNetBase->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
    LNetBase->SetGestionnaireServeursDonnees(IPtr<IGestionnaireArticlesInitiaux>(
        Construire<TGestionnaireServeursDonneesInitiauxMonoServeur>(LBase)));
    // The built-in user is created.
    LNetBase->SetGestionnaireUtilisateurs(
        IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireUtilisateursInitiaux>(LBase, 1)));
    if (IPtr<IGestionnaireArticlesInitiaux> G = CreerGestionnaireGroupes(LBase)) LNetBase->SetGestionnaireGroupes(G);
    if (IPtr<IGestionnaireArticlesInitiaux> P = CreerGestionnairePolitiqueSecurite(LBase))
      LNetBase->SetGestionnairePolitiqueSecurite(P);
  } catch (...) {
    ANetBase->Free();
    ABaseXi->Free();
    ANetBase = nullptr;
    ABaseXi = nullptr;
    throw;
  }
}

IPtr<IGestionnaireArticlesInitiaux> TInstanciateurBaseUTICYClient::CreerGestionnaireGroupes(TBaseXiUTI* ABaseXi) {
  return IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireGroupesUtilisateursInitiauxCY>(ABaseXi));
}

IPtr<IGestionnaireArticlesInitiaux> TInstanciateurBaseUTICYClient::CreerGestionnairePolitiqueSecurite(TBaseXiUTI* ABaseXi) {
  return IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnairePolitiqueSecuriteCY>(ABaseXi));
}

}  // namespace cy
