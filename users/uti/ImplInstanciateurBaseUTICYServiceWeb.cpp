#include "users/uti/ImplInstanciateurBaseUTICYServiceWeb.h"

#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Format.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/GestionnaireDroitModifMdPUtilisateurCY.h"
#include "users/uti/ParametresServicesNTServeurSecondaire.h"

namespace cy {

void GetGestionDroitsFonctionnelsBase(IPtr<IGestionDroitsFonctionnelsBase>& AGestion, Boolean AAutoriserNil) {
  AGestion = TSingletonDictionnaireExtensions::Get<IGestionDroitsFonctionnelsBase>(AAutoriserNil);
}

void TInstanciateurBaseUTICYServiceWeb::Instancier(Integer ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  TInstanciateurBaseUTICYClient::Instancier(ANumeroBase, ABaseXi, ANetBase);
  try {
    IPtr<IGestionDroitsFonctionnelsBase> LDroits;
    GetGestionDroitsFonctionnelsBase(LDroits, false);
    IPtr<IGestionnaireDroitModifMdPUtilisateur> LRegle(
        Construire<TGestionnaireDroitModifMdPUtilisateurCY>(LDroits.get()));
    ABaseXi->Extensions().AjouterExtension(IGestionnaireDroitModifMdPUtilisateur::IID, LRegle.get());
  } catch (...) {
    ANetBase->Free();
    ABaseXi->Free();
    ANetBase = nullptr;
    ABaseXi = nullptr;
    throw;
  }
}

IPtr<IParametresServicesNT> CreerParametresServiceNTServiceWeb(
    IInformationApplication* AInformation, IGestionArretApp* AGestionArret, IInterface* AAccesBaseUtilisateurs,
    const String& ANomInstance, const String& ANomServeur, const String& AExecutable, const TypeLoginOffusque& ALogin,
    const TypeMotDePasseOffusque& AMotDePasse, const String& ANomExplicite) {
  const String LDescription = ANomInstance.empty()
                                  ? LoadResString(SDescriptionServiceWeb)
                                  : Format(LoadResString(SDescriptionServiceWebInstance), ANomInstance, ANomServeur);
  return IPtr<IParametresServicesNT>(Construire<TParametresServicesNTServeurSecondaire>(
      AInformation, AGestionArret, AAccesBaseUtilisateurs, ANomServeur, String(cPrefixeServiceWeb),
      String(cTitreServiceWeb), LDescription, AExecutable, TArray<String>{String(cDependanceServiceWeb)}, 0, ALogin,
      AMotDePasse, ANomExplicite));
}

}  // namespace cy
