#include "foundation/serialisation/GestionGlobaleEvenements.h"

#include "foundation/serialisation/ExceptionSerialisable.h"

namespace cy {

namespace {
// The proxy as the subscriber that stands for its implementation of the interface.
IInterface* IdentiteProxy(IProxyServiceInvocable* AProxy) { return static_cast<IInterface*>(AProxy); }
}  // namespace

IPtr<IInvocateurMultiple> TGestionnaireInvocateursMultiplesCS::InvocateurDuProxy(IProxyServiceInvocable* AProxy) {
  IPtr<IAvecInfoServiceInvocable> A;
  if (!Supports<IAvecInfoServiceInvocable>(AProxy, A)) throw EInvalidCast(SInvalidCast);
  return GetInvocateurDeInfo(A->GetInfoServiceInvocable().get());
}

void TGestionnaireInvocateursMultiplesCS::Associer(IProxyServiceInvocable* AProxy,
                                                   TypeAssocProxyInvocateurMultiple AAssoc) {
  const IPtr<IInvocateurMultiple> I = InvocateurDuProxy(AProxy);
  if (AAssoc == apiProxyDelencheInvocateur)
    AProxy->SetService(I->GetInvocateur().get());
  else
    I->Abonner(IdentiteProxy(AProxy), false);
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(IProxyServiceInvocable* AProxy) {
  if (AProxy->GetService()) {
    AProxy->SetService(nullptr);
    return;
  }
  InvocateurDuProxy(AProxy)->Desabonner(IdentiteProxy(AProxy));
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(IProxyServiceInvocable* AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssoc) {
  FListeProxies.AjouterProxy(AProxy);
  Associer(AProxy, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
  for (const auto& P : FListeProxies.TableauProxies(0xFFFFFFFFu)) Dissocier(P.get());
  FListeProxies.Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre,
                                                         TypeAssocProxyInvocateurMultiple AAssoc) {
  for (const auto& P : AAutre.FListeProxies.TableauProxies(0xFFFFFFFFu)) Associer(P.get(), AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre) {
  for (const auto& P : AAutre.FListeProxies.TableauProxies(0xFFFFFFFFu)) Dissocier(P.get());
}

void TDeclProxyNotification::AjouterProxy(IProxyServiceInvocable* AProxy) {
  AProxy->SetInvocateurService(FInvocateurService.get());
  FGestInvocateursCS->AjouterProxy(AProxy, apiInvocateurDelencheProxy);
}

}  // namespace cy
