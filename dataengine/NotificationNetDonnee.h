// The netdonnee "NOTIFICATIONS" of a base with transactions: it stores
// nothing; it gives the "NO" commands of a command stream or of a base file's
// command sections a netdonnee to be addressed to, and delivers each one to
// the base's interlocutor when this client is among its recipients.
#pragma once

#include "dataengine/NetDonnee.h"

namespace cy {

class TBaseXi;
class TCommandeNotification;
struct IInterlocuteur;

// The notifier of an interlocutor, told the notifications flagged with bit 20.
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:INotificateurInterlocuteur".
struct INotificateurInterlocuteur : virtual IInterface {
  CY_INTERFACE(INotificateurInterlocuteur, "{8941FE98-A4C0-5E72-8DD8-EB598111D85C}")
  // A notification without method (AMethode -1): (number, -1, nil, empty, 0).
  virtual void Notifier(Integer ANumero, Integer AMethode, IContexteSerialisation* AContexte,
                        const TBytes& AParametres, Integer AFlags) = 0;
};

// Flags of a notification command.
inline constexpr Integer cNotificationInvocation = 16;        // invoke the service on this side
inline constexpr Integer cNotificationNotificateur = 1048576;  // tell the interlocutor's notifier

// Delivers the notification on this side through AEnvironnement: nothing
// unless its identifier is among the recipients; with bit 16 the service is
// invoked (a service that no proxy serves is ignored, any other failure
// passes); otherwise with bit 20 the notifier is told; neither: nothing.
void ExecuterCommandeNotification(TCommandeNotification& ACommande, IInterlocuteur* AEnvironnement);

class TNetDonneeNotification : public TCustomNetDonnee {
  CY_CLASSE(TNetDonneeNotification, TCustomNetDonnee)
 public:
  // Named "NOTIFICATIONS"; keeps the NetBase's in-memory base.
  TNetDonneeNotification(TNetBase* ANetBase, TBaseXi* ABaseXi, IInfosNetBase* AInfosNetBase = nullptr);

  // Nothing is read or written: the section has no content of its own.
  IPtr<IResultat> LireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> LireDonnee(IFormatter*, IContexteSerialisation*) override { return nullptr; }
  IPtr<IResultat> EcrireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> EcrireDonnee(IFormatter*, IContexteSerialisation*) override { return nullptr; }
  // A command of another class raises EInvalidCast.
  IPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

 private:
  TBaseXi* FBaseXi;
};

}  // namespace cy
