// An interlocutor of this process for the tests: its service list holds what
// is declared on it, with its roles, whether it stands for a remote party,
// its identifier and the serialisation context of its base.
#pragma once

#include "dataengine/Interlocuteur.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

// An interlocutor of this process: its service list holds what is declared
// on it; AImage says whether it stands for a remote party.
class TInterlocuteurEssai : public TObjetInterfacable, public virtual IInterlocuteur {
  CY_CLASSE(TInterlocuteurEssai, TObjetInterfacable)
  CY_INTERFACES(IInterlocuteur)
 public:
  explicit TInterlocuteurEssai(Integer ARoles = 4096, Boolean AImage = false) : FRoles(ARoles), FImage(AImage) {}
  Integer GetRoles() override { return FRoles; }
  TListeProxiesServicesInvocables& GetListeProxies() override { return FInvocateurs.ListeProxies(); }
  TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateurs() override { return FInvocateurs; }
  IPtr<IContexteSerialisation> GetContexteSerialisationBase() override { return FContexte; }
  void SetContexteSerialisationBase(IContexteSerialisation* AContexte) override {
    FContexte = IPtr<IContexteSerialisation>(AContexte);
  }
  Boolean EstActif() override { return FActif; }
  void SetActif(Boolean AActif) override { FActif = AActif; }
  Boolean EstImage() override { return FImage; }
  TGUID GetIdentifiant() override { return FIdentifiant; }
  TArray<IPtr<IInterlocuteur>> GetInterlocuteursConnectes() override { return {}; }
  Boolean AjouterAbonne(IAbonneInterlocuteur*) override { return true; }
  Boolean EnleverAbonne(IAbonneInterlocuteur*) override { return false; }
  void ConnecterServices() override {}
  void DeconnecterServices() override {}
  Boolean ServicesConnectes() override { return true; }

  TGUID FIdentifiant{};

 private:
  Integer FRoles;
  Boolean FImage;
  Boolean FActif = true;
  IPtr<IContexteSerialisation> FContexte;
  TGestionnaireInvocateursMultiplesCS FInvocateurs;
};

}  // namespace cy
