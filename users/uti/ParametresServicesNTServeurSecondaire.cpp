#include "users/uti/ParametresServicesNTServeurSecondaire.h"

namespace cy {

namespace detail_ParametresServicesNTServeurSecondaire {
CY_ENREGISTRER_CLASSE(TParametresServicesNTServeurSecondaire);
}  // namespace detail_ParametresServicesNTServeurSecondaire

TArray<String> DependancesUniteSysteme(const TArray<String>& ADependances) {
  TArray<String> R;
  for (const String& D : ADependances)
    if (D != u"HTTP") R.push_back(D);
  return R;
}

TParametresServicesNTServeurSecondaire::TParametresServicesNTServeurSecondaire(
    IInformationApplication* AInformation, IGestionArretApp* AGestionArret, IInterface* AAccesBaseUtilisateurs,
    const String& ANomServeur, const String& APrefixe, const String& ATitreProduit, const String& ADescription,
    const String& AExecutable, const TArray<String>& ADependances, Integer ANombre, const TypeLoginOffusque& ALogin,
    const TypeMotDePasseOffusque& AMotDePasse, const String& ANomExplicite)
    : TParametresServicesNTMultiServeur(AInformation, AGestionArret, ANomServeur, APrefixe, ATitreProduit, ADescription,
                                        AExecutable, DependancesUniteSysteme(ADependances), ALogin, AMotDePasse),
      FAccesBaseUtilisateurs(AAccesBaseUtilisateurs),
      FNomServeur(ANomServeur),
      FNomExplicite(ANomExplicite),
      FDependancesDeclarees(ADependances),
      FNombre(ANombre) {}

String TParametresServicesNTServeurSecondaire::GetLibelleServeur() {
  return FNomExplicite.empty() ? FNomServeur : FNomExplicite;
}

}  // namespace cy
