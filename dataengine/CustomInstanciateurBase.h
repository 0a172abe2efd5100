// The common behaviour of base instantiators: building one kind of base, the
// customisation its NetBase calls back into (serialisation context, work
// session, opening modes, connection after reading, disconnection when
// emptied, closed or destroyed), and the publication of at most one NetBase
// on the client-server network by linking its interlocutor with the
// instantiator's own. Also the two-way connection of interlocutors, in the
// in-process form that the channel completes.
#pragma once

#include "dataengine/InstanciateurBase.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/NetBase.h"

namespace cy {

struct IAfficheurTrace;
struct IInformationApplication;

// What an interlocutor offers to be linked with another one in this process.
// An interlocutor without it cannot be linked yet (the channel brings it).
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IInterlocuteurConnectable".
struct IInterlocuteurConnectable : virtual IInterface {
  CY_INTERFACE(IInterlocuteurConnectable, "{260CAA62-B732-5EBB-BE5E-84AF07B90BF2}")
  // Adds AInterlocuteur to the connected interlocutors (after the others).
  virtual void AjouterInterlocuteurConnecte(IInterlocuteur* AInterlocuteur) = 0;
  virtual void RetirerInterlocuteurConnecte(IInterlocuteur* AInterlocuteur) = 0;
  // Records and forgets the identifier of an interlocutor reached through it.
  virtual void AjouterIdentifiantPair(const TGUID& AIdentifiant) = 0;
  virtual void RetirerIdentifiantPair(const TGUID& AIdentifiant) = 0;
};

// Each adds the other, when both are given; when the second half fails, the
// first is undone before the failure goes on.
void ConnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B);
// Each removes the other.
void DeconnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B);

CY_RESOURCESTRING(CustomInstanciateurBase, SInterlocuteurNonConnectable,
                  u"liaison des interlocuteurs dans ce programme");

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IInstanciateurBase,
                                 public virtual IPersonnalisationNetBase {
  CY_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
  CY_INTERFACES(IInstanciateurBase, IPersonnalisationNetBase)
 public:
  // Freed with its last interface reference; publishes no base yet.
  TCustomInstanciateurBase(IInformationApplication* AInformationApplication, IAfficheurTrace* AAfficheurTrace);
  // Out of line: the two interfaces held below are only declared here, and a
  // derived instantiator need not know them to be destroyed.
  ~TCustomInstanciateurBase() override;

  // ---- IInstanciateurBase ----
  TNetBase* GetNetBase() override { return FNetBasePubliee; }
  void PublierNetBase(TNetBase* ANetBase, Boolean AConnecter) override;
  void SuspendreAfficheurTrace() override;
  void ReprendreAfficheurTrace() override;

  // ---- IPersonnalisationNetBase, as the NetBase calls it ----
  IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ANetBase) override;
  IPtr<IFichierNetBase> CreerFichier(TNetBase* ANetBase) override = 0;
  void GetModesOuverture(std::vector<Byte>& AModes, TNetBase* ANetBase) override;
  IPtr<ISessionDeTravail> CreerSignalModification(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                  TNetBase* ANetBase) override;
  IPtr<IInterface> GetPatcheurs(TNetBase*) override { return nullptr; }
  void AjouterProxies(TNetBase* ANetBase) override { ActiverNetBase(ANetBase); }
  void ApresChargementDepuisFlux(TNetBase* ANetBase, Boolean) override { ConnecterNetBase(ANetBase); }
  void RetirerProxies(TNetBase* ANetBase) override { DeconnecterNetBase(ANetBase); }
  void AvantFermeture(TNetBase* ANetBase) override { SurFermetureNetBase(ANetBase); }
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override;
  TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
  Boolean AvecVerificateur() override { return true; }
  void PreparerProxies(TNetBase* ANetBase) override { AvantVidageNetBase(ANetBase); }
  IPtr<IObservateurFichierNetBase> GetObservateurFichier() override;
  void ApresVerrouillageMAJ(TNetBase* ANetBase) override { ReconnecterNetBase(ANetBase); }

  // ---- The instantiator's own operations ----
  // Switches the NetBase's own interlocutor on.
  virtual void ActiverNetBase(TNetBase* ANetBase);
  // For the base of number 0: the first interlocutor connected to the
  // instantiator's whose roles meet those of the base's own interlocutor
  // becomes the base's peer (given its context and its identifier).
  virtual void ConnecterNetBase(TNetBase* ANetBase);
  // Unpublishes the base when it is the published one, gives the peer up and
  // switches the base's own interlocutor off.
  virtual void DeconnecterNetBase(TNetBase* ANetBase);
  virtual void SurFermetureNetBase(TNetBase*) {}
  // Nil: the NetBase uses its default formatters.
  virtual IPtr<IListeNetFormatterClass> GetListeNetFormatterClass();
  virtual void AvantVidageNetBase(TNetBase*) {}
  virtual IPtr<IObservateurFichierNetBase> GetComplementFichier();
  // Only gives the peer the base's serialisation context again.
  virtual void ReconnecterNetBase(TNetBase* ANetBase);
  // The instantiator's interlocutor (nil when it has none).
  virtual IPtr<IInterlocuteur> GetInterlocuteur() = 0;

 protected:
  const IPtr<IInformationApplication>& GetInformationApplication() const noexcept { return FInformationApplication; }
  const IPtr<IAfficheurTrace>& GetAfficheurTrace() const noexcept { return FAfficheurTrace; }

 private:
  // Steps 1 and 2 of the connection: the peer of the base's own interlocutor.
  IPtr<IInterlocuteur> ChercherPair(TNetBase* ANetBase);

  TNetBase* FNetBasePubliee = nullptr;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IAfficheurTrace> FAfficheurTrace;
};

}  // namespace cy
