#include "domain/base/essai/BaseCYEssai.h"

#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/security/ChiffreurBase.h"

namespace cy {

IPtr<IInformationApplication> InformationApplicationEssai(const String& ANom) {
  return IPtr<IInformationApplication>(Construire<TInformationApplication>(
      ANom, PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 0, 0, 0}, linux64, FRANCE, Byte(0)));
}

TBaseCYEssai::TBaseCYEssai(TOptionsBaseCYEssai AOptions)
    : FDroits(Construire<TDroitsFonctionnelsEssai>()),
      FGestionBaseUtilisateurs(Construire<TGestionSansBaseUtilisateursEssai>()),
      FInfosPublication(Construire<TInfosPublicationEssai>()),
      FAccesseur(Construire<TAccesseurSansSessionEssai>()) {
  FBase = Construire<TBaseXiCY>(
      AOptions.Rang, AOptions.Accesseur ? AOptions.Accesseur : FAccesseur.get(), nullptr, AOptions.Information,
      FDroits.get(),
      AOptions.GestionBaseUtilisateurs ? AOptions.GestionBaseUtilisateurs : FGestionBaseUtilisateurs.get(),
      FInfosPublication.get(), nullptr,
      AOptions.Fabrique ? std::move(AOptions.Fabrique) : std::make_shared<TFabriqueSansUsineEssai>());
  if (AOptions.Secret) FBase->GetChiffreurBase()->SetGestionSecret(AOptions.Secret);
}

TBaseCYEssai::~TBaseCYEssai() {
  if (FBase) FBase->Free();
}

}  // namespace cy
