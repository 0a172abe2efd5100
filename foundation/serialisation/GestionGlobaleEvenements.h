// Notifications across the channel and through the whole process: the
// batched-invoker manager of a channel, which ties each notification proxy to
// the invoker of its interface (received notifications spread to the local
// subscribers, or local ones forwarded to the peer); the base of the classes
// that declare the notification proxies of a feature; and the process's
// shared manager of its events.
#pragma once

#include "foundation/serialisation/InvocateurMultiple.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

CY_ENUM(TypeAssocProxyInvocateurMultiple, apiProxyDelencheInvocateur, apiInvocateurDelencheProxy);

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
 public:
  TGestionnaireInvocateursMultiplesCS() : TGestionnaireInvocateursMultiples(geiAbandonner) {}
  ~TGestionnaireInvocateursMultiplesCS() override { ViderListeProxies(); }

  // Registers the proxy (replacing one of the same GUID) and associates it.
  void AjouterProxy(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
  TArray<IPtr<IProxyServiceInvocable>> TableauProxies(Cardinal ATypeDeClient) const {
    return FListeProxies.TableauProxies(ATypeDeClient);
  }
  TBytes InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode, const TBytes& AParametres,
                         const TBytes& ADonneesAnnexes, IGestionDonneesAnnexes* AGestion,
                         IContexteSerialisation* AContexte, Integer AAutorisations) {
    return FListeProxies.InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AGestion,
                                         AContexte, AAutorisations);
  }
  void ViderListeProxies();
  void AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre, TypeAssocProxyInvocateurMultiple AAssoc);
  void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre);
  TListeProxiesServicesInvocables& ListeProxies() { return FListeProxies; }

 private:
  void Associer(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
  void Dissocier(IProxyServiceInvocable* AProxy);
  IPtr<IInvocateurMultiple> InvocateurDuProxy(IProxyServiceInvocable* AProxy);

  TListeProxiesServicesInvocables FListeProxies;
};

// Declares the notification proxies of one feature on a channel: derive,
// override DefinirProxies (AjouterProxy for each), and call Declarer<T>.
class TDeclProxyNotification {
 public:
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, IInvocateurService* AInvocateur)
      : FGestInvocateursCS(AGestInvocateursCS), FInvocateurService(AInvocateur) {}
  virtual ~TDeclProxyNotification() = default;

  // The whole act of declaring: the object is created, declares, and goes.
  template <class T>
  static void Declarer(TGestionnaireInvocateursMultiplesCS* AGest, IInvocateurService* AInvocateur) {
    T LDeclaration(AGest, AInvocateur);
    static_cast<TDeclProxyNotification&>(LDeclaration).DefinirProxies();
  }

 protected:
  virtual void DefinirProxies() = 0;
  // Gives the proxy the channel's invoker; local calls of the interface then reach the peer.
  void AjouterProxy(IProxyServiceInvocable* AProxy);

  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;
  IPtr<IInvocateurService> FInvocateurService;
};

struct IGestionGlobaleEvenements : virtual IInterface {
  CY_INTERFACE(IGestionGlobaleEvenements, "{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}")
  virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() = 0;
};

class TGestionGlobaleEvenements : public TObjetInterfacable, public virtual IGestionGlobaleEvenements {
  CY_CLASSE(TGestionGlobaleEvenements, TObjetInterfacable)
  CY_INTERFACES(IGestionGlobaleEvenements)
 public:
  TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return &FGestionnaire; }

 private:
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
};

}  // namespace cy
