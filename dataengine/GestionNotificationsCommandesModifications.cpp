#include "dataengine/GestionNotificationsCommandesModifications.h"

#include "dataengine/BaseXi.h"
#include "dataengine/HoteNetBaseTrans.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"

namespace cy {

TLectureEcritureCommandesModifications* LecteurCommandesDe(TNetBase* ANetBase) {
  auto* H = dynamic_cast<IHoteNetBaseTrans*>(ANetBase);
  return H ? H->GetLectureEcritureCommandes() : nullptr;
}

void TRelaisNotificationsCommandesModifications::SurNotificationCommandes(const TBytes& AFluxCommandes,
                                                                          const TGUID& AIdProxiesSource) {
  if (FProprietaire) FProprietaire->SurNotificationCommandes(AFluxCommandes, AIdProxiesSource);
}

TGestionNotificationsCommandesModifications* TGestionNotificationsCommandesModifications::Creer(TNetBase* ANetBase) {
  return Construire<TGestionNotificationsCommandesModifications>(ANetBase);
}

TGestionNotificationsCommandesModifications::TGestionNotificationsCommandesModifications(TNetBase* ANetBase)
    : TObjetInterfacable(false), FNetBase(ANetBase), FBaseXi(ANetBase ? ANetBase->GetBaseXi() : nullptr) {
  if (!FBaseXi) throw EInvalidOperation(SNetBaseSansBaseXi);
  FRelais = IPtr<TRelaisNotificationsCommandesModifications>(
      Construire<TRelaisNotificationsCommandesModifications>(this));
  if (TGestionnaireInvocateursMultiplesCS* G = FBaseXi->GetInvocateurs())
    FInvocateur = G->GetInvocateur<INotifieurCSCommandesModifications>();
  // Registered before listening: a refused registration leaves nothing subscribed.
  FBaseXi->EnregistrerObjet(&ClassInfo(), this, true);
  if (FInvocateur) {
    INotifieurCSCommandesModifications* LRelais = FRelais.get();
    FInvocateur->Abonner(LRelais, false);
  }
  FNetBase->AjouterEvenement(
      TEvenementNetBase::De<TGestionNotificationsCommandesModifications,
                            &TGestionNotificationsCommandesModifications::SurEvenementNetBase>(this));
}

TGestionNotificationsCommandesModifications::~TGestionNotificationsCommandesModifications() {
  if (FNetBase)
    FNetBase->EnleverEvenement(
        TEvenementNetBase::De<TGestionNotificationsCommandesModifications,
                              &TGestionNotificationsCommandesModifications::SurEvenementNetBase>(this));
  Detacher();
}

void TGestionNotificationsCommandesModifications::Detacher() {
  if (FInvocateur && FRelais) {
    INotifieurCSCommandesModifications* LRelais = FRelais.get();
    FInvocateur->Desabonner(LRelais);
  }
  FInvocateur = nullptr;
  if (FRelais) FRelais->Oublier();
  FNetBase = nullptr;
}

void TGestionNotificationsCommandesModifications::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_DestructionBase) Detacher();
}

void TGestionNotificationsCommandesModifications::SurNotificationCommandes(const TBytes& AFluxCommandes,
                                                                          const TGUID& AIdProxiesSource) {
  if (!FNetBase || AFluxCommandes.empty()) return;
  TLectureEcritureCommandesModifications* L = LecteurCommandesDe(FNetBase);
  if (!L) return;
  // The stream holds this client's own changes when they were sent through
  // the proxies of its link to the main server.
  const IPtr<IInterlocuteur>& LPair = FNetBase->GetInterlocuteurSecondaire();
  const Boolean LEmetteur = LPair && LPair->GetIdentifiant() == AIdProxiesSource;
  L->LireCommandes(AFluxCommandes, FBaseXi->GetInvocateurs(), LEmetteur);
}

}  // namespace cy
