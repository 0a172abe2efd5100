// Exclusive mode: the main data server can put itself or its clients into
// exclusive mode and lock that mode, and announces each change to the
// connected programs. This unit gives the shared vocabulary: the cause of a
// change, the interfaces that read and change the local state, the callback
// the main server calls, and TCallbackGestionModeExclusif, which applies the
// main server's announcements to the local state.
#pragma once

#include <functional>

#include "foundation/base/Guid.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

CY_ENUM(TypeActionExclusive, AE_ChangementManuelMode, AE_ChangementConnexion);

// The identifier of a client session.
using TypeIdSession = TGUID;

// A lock that a client session still holds.
#define CY_CHAMPS_TypeInfosAncienVerrous(C)                                                            \
  C(TGUID, IDSession) C(TGUID, IdInterlocuteur) C(TypeProduitBrenva, GenreProduit) C(String, VersionClient) \
  C(String, Poste) C(TDateTime, DateMiseVerrou)
CY_DECLARER_RECORD(TypeInfosAncienVerrous);
using TypeTableauInfosAnciensVerrous = TArray<TypeInfosAncienVerrous>;

// What the local state manager tells its subscribers.
using TEvenementChangementModeExclusif =
    std::function<void(bool AModeExclusif, TypeGenreApplicationBrenva AGenreApplication, bool AModificationsValidees,
                       TypeActionExclusive AAction, const TGUID& AIdInterlocuteurClientDemandeur,
                       Cardinal AIdentUtilisateurDemandeur)>;
using TEvenementChangementModeExclusifNonFiltre = std::function<void(
    bool AModeExclusif, TypeGenreApplicationBrenva AGenreApplication, bool AModificationsValidees,
    const TGUID& AIdInterlocuteurClientCible, TypeActionExclusive AAction, const TGUID& AIdInterlocuteurClientDemandeur,
    Cardinal AIdentUtilisateurDemandeur, bool AVerrouNotificationsME, bool APassageBaseChargeePossible)>;
using TEvenementChangementVerrouModeExclusif = std::function<void(
    bool AVerrouModeExclusif, TypeGenreApplicationBrenva AGenreApplication, const TGUID& AIdInterlocuteurCible)>;
using TEvenementChangementVerrouModeExclusifNonFiltre =
    std::function<void(bool AVerrouModeExclusif, TypeGenreApplicationBrenva AGenreApplication,
                       const TGUID& AIdInterlocuteurCible, bool AVerrouNotificationsME)>;
using TEvenementChangementVerrouNotificationsAppliME =
    std::function<void(bool AVerrouNotifications, bool APassageBaseChargeePossible, bool AEvenementsPendantVerrouillage)>;
using TEvenementApplicationConsequenceChangementModeExclusif = std::function<void()>;
using TNotifBasculeConsult = std::function<void(bool AbModification)>;

// Reads the local exclusive-mode state.
struct IConsultationEtatModeExclusif : virtual IInterface {
  CY_INTERFACE(IConsultationEtatModeExclusif, "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}")
  virtual bool GetModeExclusifServeur() = 0;
  virtual bool GetModeExclusifClients(const TypeIdSession& AIdSession) = 0;
  virtual bool GetModeExclusifClient() = 0;
  virtual bool GetVerrouModeExclusifServeur() = 0;
  virtual bool GetVerrouModeExclusifClients(const TypeIdSession& AIdSession) = 0;
  virtual bool GetVerrouModeExclusifClient() = 0;
  virtual TypeActionExclusive GetActionModeExclusif() = 0;
  virtual bool GetModificationsValidees() = 0;
  virtual TGUID GetIdInterlocuteurDemandeur() = 0;
  virtual Cardinal GetIdentUtilisateurDemandeur() = 0;
  virtual void ViderAbonnes() = 0;
  virtual TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime ADateLimite) = 0;
  virtual bool DeverrouillerNotificationsApplicatif() = 0;
};

// Changes the local exclusive-mode state; implemented by the state manager of
// the user base, which also provides the last two operations.
struct IManipulationEtatModeExclusif : virtual IInterface {
  CY_INTERFACE(IManipulationEtatModeExclusif, "{FE9833B7-E6DB-4998-92D9-3CCF50C0B12D}")
  // Enters or leaves exclusive mode for the clients (GAI_Client) or the data
  // server (GAI_ServeurDonnees); other kinds change nothing. True when the
  // state changed, and then the subscribers are told.
  virtual bool ChangerModeExclusif(bool AModeExclusif, TypeGenreApplicationBrenva AGenreApplication,
                                   const TGUID& AIdInterlocuteurDemandeur, const TGUID& AIdInterlocuteurCible) = 0;
  virtual bool ChangerVerrouModeExclusif(bool AVerrou, TypeGenreApplicationBrenva AGenreApplication,
                                         const TGUID& AIdInterlocuteurCible) = 0;
  virtual void SignalerDesinteretChangementModeExclusif() = 0;
  virtual void SetActionModeExclusif(TypeActionExclusive AAction) = 0;
  virtual void SetModificationsValidees(bool AValidees) = 0;
  virtual void SetIdInterlocuteurDemandeur(const TGUID& AId) = 0;
  virtual void SetIdentUtilisateurDemandeur(Cardinal AIdent) = 0;
};

// The callback the main server calls over the channel.
#define CY_SERVICE_ICallbackGestionModeExclusif(M)                                                              \
  M(3, SignalerChangementModeExclusif, void, (val, TypeGenreApplicationBrenva, AGenreApplication),             \
    (const, TGUID, AIdInterlocuteurCible), (val, Boolean, AModeExclusif), (val, Boolean, AModifsValidees),      \
    (val, TypeActionExclusive, AAction), (const, TGUID, AIdInterlocuteurDemandeur),                             \
    (val, Cardinal, AIdentUtilisateurDemandeur))                                                                \
  M(4, SignalerChangementVerrouModeExclusif, void, (val, TypeGenreApplicationBrenva, AGenreApplication),       \
    (const, TGUID, AIdInterlocuteurCible), (val, Boolean, AVerrouModeExclusif))                                 \
  M(5, SignalerDesinteretChangementModeExclusif, void)
CY_DECLARER_SERVICE(ICallbackGestionModeExclusif, "{46CB9DBB-A0FA-4315-9B91-FFB24654154E}");

// Applies each announcement to the local state in a fixed order, so that the
// state already carries the cause, the validation, the requester and the
// user when the mode change notifies the subscribers.
class TCallbackGestionModeExclusif : public TObjetInterfacable, public virtual ICallbackGestionModeExclusif {
  CY_CLASSE(TCallbackGestionModeExclusif, TObjetInterfacable)
  CY_INTERFACES(ICallbackGestionModeExclusif)
 public:
  explicit TCallbackGestionModeExclusif(IManipulationEtatModeExclusif* AEtat) : FEtat(AEtat) {}
  void SignalerChangementModeExclusif(TypeGenreApplicationBrenva AGenreApplication, const TGUID& AIdInterlocuteurCible,
                                      Boolean AModeExclusif, Boolean AModifsValidees, TypeActionExclusive AAction,
                                      const TGUID& AIdInterlocuteurDemandeur, Cardinal AIdentUtilisateurDemandeur) override;
  void SignalerChangementVerrouModeExclusif(TypeGenreApplicationBrenva AGenreApplication,
                                            const TGUID& AIdInterlocuteurCible, Boolean AVerrouModeExclusif) override;
  void SignalerDesinteretChangementModeExclusif() override;

 private:
  IPtr<IManipulationEtatModeExclusif> FEtat;
};

}  // namespace cy
