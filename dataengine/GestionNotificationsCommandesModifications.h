// The receiver of the command streams that the main data server broadcasts
// for a copy of its base: each non-empty stream is handed to the NetBase's
// command player, flagged when it holds this client's own changes.
#pragma once

#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/NetBase.h"

namespace cy {

class TGestionNotificationsCommandesModifications;
struct IInvocateurMultiple;

CY_RESOURCESTRING(GestionNotificationsCommandesModifications, SNetBaseSansBaseXi,
                  u"La base ne tient aucune base en mémoire.");

// What the base's invoker calls: forwards to its owner, which the base's
// objects own (so the invoker's reference does not hold the owner).
class TRelaisNotificationsCommandesModifications : public TObjetInterfacable,
                                                   public virtual INotifieurCSCommandesModifications {
  CY_CLASSE(TRelaisNotificationsCommandesModifications, TObjetInterfacable)
  CY_INTERFACES(INotifieurCSCommandesModifications)
 public:
  explicit TRelaisNotificationsCommandesModifications(TGestionNotificationsCommandesModifications* AProprietaire)
      : FProprietaire(AProprietaire) {}
  void SurNotificationCommandes(const TBytes& AFluxCommandes, const TGUID& AIdProxiesSource) override;
  void Oublier() noexcept { FProprietaire = nullptr; }

 private:
  TGestionNotificationsCommandesModifications* FProprietaire;
};

class TGestionNotificationsCommandesModifications : public TObjetInterfacable,
                                                    public virtual INotifieurCSCommandesModifications {
  CY_CLASSE(TGestionNotificationsCommandesModifications, TObjetInterfacable)
  CY_INTERFACES(INotifieurCSCommandesModifications)
 public:
  // Created for a NetBase holding an in-memory base: registers itself, owned,
  // among the base's objects by class, and listens to the base's invoker of
  // the notification. Raises when the base already holds one.
  static TGestionNotificationsCommandesModifications* Creer(TNetBase* ANetBase);
  explicit TGestionNotificationsCommandesModifications(TNetBase* ANetBase);
  ~TGestionNotificationsCommandesModifications() override;

  // Does nothing for an empty stream or a NetBase without command player.
  void SurNotificationCommandes(const TBytes& AFluxCommandes, const TGUID& AIdProxiesSource) override;

  TNetBase* GetNetBase() const noexcept { return FNetBase; }

 private:
  // On the NetBase's destruction: stops listening and forgets it.
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  void Detacher();

  TNetBase* FNetBase;
  TBaseXi* FBaseXi;
  IPtr<TRelaisNotificationsCommandesModifications> FRelais;
  IPtr<IInvocateurMultiple> FInvocateur;
};

// The NetBase's command player, when it has one (a NetBase with transactions).
TLectureEcritureCommandesModifications* LecteurCommandesDe(TNetBase* ANetBase);

}  // namespace cy
