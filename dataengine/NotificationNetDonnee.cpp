#include "dataengine/NotificationNetDonnee.h"

#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/Interlocuteur.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

void ExecuterCommandeNotification(TCommandeNotification& ACommande, IInterlocuteur* AEnvironnement) {
  if (!AEnvironnement) return;
  const TGUID LMoi = AEnvironnement->GetIdentifiant();
  if (std::find(ACommande.FDestinataires.begin(), ACommande.FDestinataires.end(), LMoi) ==
      ACommande.FDestinataires.end())
    return;
  if (ACommande.FFlags & cNotificationInvocation) {
    IPtr<IContexteSerialisation> LContexte = AEnvironnement->GetContexteSerialisationBase();
    try {
      AEnvironnement->GetGestionnaireInvocateurs().InvoquerService(
          ACommande.FInterface, ACommande.FNumeroMethode, ACommande.FParametres, ACommande.FDonneesAnnexes, nullptr,
          LContexte.get(), ACommande.FFlags);
    } catch (const EProxyNonRecense_GraveNePasIgnorer&) {
      // No one here serves that interface: the notification is not for this program.
    }
    return;
  }
  if (ACommande.FFlags & cNotificationNotificateur) {
    IPtr<INotificateurInterlocuteur> N;
    if (!Supports<INotificateurInterlocuteur>(AEnvironnement, N)) return;
    if (ACommande.FNumeroMethode == -1)
      N->Notifier(ACommande.FNumeroNotifie, -1, nullptr, TBytes(), 0);
    else
      N->Notifier(ACommande.FNumeroNotifie, ACommande.FNumeroMethode,
                  AEnvironnement->GetContexteSerialisationBase().get(), ACommande.FParametres, ACommande.FFlags);
  }
}

TNetDonneeNotification::TNetDonneeNotification(TNetBase* ANetBase, TBaseXi* ABaseXi, IInfosNetBase* AInfosNetBase)
    : TCustomNetDonnee(ANetBase, u"NOTIFICATIONS", AInfosNetBase), FBaseXi(ABaseXi) {}

IPtr<IResultat> TNetDonneeNotification::TraiterCommande(TCommandeModification* ACommande) {
  auto* C = dynamic_cast<TCommandeNotification*>(ACommande);
  if (!C) throw EInvalidCast(SInvalidCast);
  ExecuterCommandeNotification(*C, FBaseXi ? FBaseXi->GetInterlocuteur().get() : nullptr);
  return nullptr;
}

}  // namespace cy
