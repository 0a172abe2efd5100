// The features that the main data server reports as active: while the server
// of the subscribed role is connected, its notifications replace the set of
// active features that the rest of the program reads.
#pragma once

#include "foundation/base/UtilitairesBase.h"
#include "net/AbonnementsInterlocuteur.h"
#include "net/ServiceApp_VerificationsSynchronisationBase.h"

namespace cy {

class TActivationFonctionnaliteClient;

// Subscribes to the connected server's feature notifications and applies them.
class TAbonneActivationFonctionnaliteClient : public TAbonneNotifCS, public virtual INotifCSActivationFonctionnalite {
  CY_CLASSE(TAbonneActivationFonctionnaliteClient, TAbonneNotifCS)
  CY_INTERFACES(INotifCSActivationFonctionnalite)
 public:
  // AClient is not counted: it detaches this subscriber before it goes.
  explicit TAbonneActivationFonctionnaliteClient(TActivationFonctionnaliteClient* AClient) : FClient(AClient) {}
  void SurModification(const TArray<String>& AFonctionnalitesActives) override;
  // Leaves the invoker of the interlocutor it follows and forgets the client.
  void Detacher();

 protected:
  void SurChangementConnexion(Boolean AConnecte, IInterlocuteur* AInterlocuteur) override;

 private:
  TActivationFonctionnaliteClient* FClient;
};

class TActivationFonctionnaliteClient : public TActivationFonctionnalite {
  CY_CLASSE(TActivationFonctionnaliteClient, TActivationFonctionnalite)
 public:
  // Subscribes under ARole (through ARoleSecours); the web service uses 8 and 4.
  TActivationFonctionnaliteClient(IAbonneurInterlocuteur* AAbonneur, Integer ARole, Integer ARoleSecours);
  // Unsubscribes under the role it subscribed with.
  ~TActivationFonctionnaliteClient() override;

  // The active features become exactly the names given.
  void RemplacerFonctionnalitesActives(const TArray<String>& ANoms);
  Integer GetRole() const noexcept { return FRole; }

 private:
  IPtr<IAbonneurInterlocuteur> FAbonneur;
  IPtr<TAbonneActivationFonctionnaliteClient> FAbonne;
  Integer FRole;
  TArray<String> FActives;
};

}  // namespace cy
