// TServiceInvocable: the base of server-side services. A service registers,
// once constructed, the proxies of the interfaces it offers in the proxy list
// of its base or channel, through which received calls reach it.
#pragma once

#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

// Base of server-side services: once constructed, DefinirProxies declares the
// proxies of the interfaces the service offers (AjouterProxy for each).
class TServiceInvocable : public TObjetInterfacable {
  CY_CLASSE(TServiceInvocable, TObjetInterfacable)
 public:
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListe) : FListe(AListe) {}
  void AfterConstruction() override;

 protected:
  virtual void DefinirProxies() = 0;
  // Gives the proxy this service object and registers it.
  void AjouterProxy(IProxyServiceInvocable* AProxy);
  // The usual proxy of a declared interface I of this service.
  template <class I>
  void AjouterProxyGenerique(Cardinal ATypeDeClient = 0xFFFFFFFFu, bool AAsynchronePossible = false,
                             Integer AAutorisationsSpeciales = 0);
  TListeProxiesServicesInvocables* Liste() const { return FListe; }

 private:
  TListeProxiesServicesInvocables* FListe;
};

template <class I>
void TServiceInvocable::AjouterProxyGenerique(Cardinal ATypeDeClient, bool AAsynchronePossible,
                                              Integer AAutorisationsSpeciales) {
  const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<I>(AAutorisationsSpeciales);
  IPtr<IProxyServiceInvocable> LProxy(
      Construire<TProxyGeneriqueServiceInvocable>(LInfo.get(), ATypeDeClient, AAsynchronePossible));
  AjouterProxy(LProxy.get());
}

}  // namespace cy
