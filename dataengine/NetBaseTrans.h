// The transaction side of a NetBase: the door through which the in-memory
// base starts its transactions (TNetBaseTrans), the NetBase transaction
// (TNetTransaction) whose serialised modification commands climb to its parent
// at each commit and leave at the outermost commit, simulation transactions,
// the refusal of ordinary transactions on a copy attached to the main server,
// and the replay, once the outermost transaction has ended, of the command
// streams that arrived while it was open.
#pragma once

#include <vector>

#include "dataengine/HoteNetBaseTrans.h"
#include "dataengine/TransactionBaseMemoire.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

struct TypeCommandeSerialisee;

CY_RESOURCESTRING(NetBaseTrans, STransactionBaseDistante,
                  u"Il est impossible de démarrer une transaction sur une base distante.");

// The first receiver of the committed command lists (GUID given by the system).
struct IEcrivainDirectCommandesModifications : virtual IInterface {
  CY_INTERFACE(IEcrivainDirectCommandesModifications, "{5C12FF20-A786-4B67-9AF5-ECB627732248}")
  virtual void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) = 0;
};

// The second receiver, given the first interlocutor's identifier with each list.
struct INotifiantCommandesModifications : virtual IInterface {
  CY_INTERFACE(INotifiantCommandesModifications, "{FED4F31E-5F9A-4CA7-BDE9-6B8236477824}")
  virtual void NotifierCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, const TGUID& AIdentifiant) = 0;
};

// A NetBase transaction. No GUID is given for it by the system: the
// name-based (version 5) GUID of "cy:ITransactionNetBase".
struct ITransactionNetBase : virtual ITransactionBase {
  CY_INTERFACE(ITransactionNetBase, "{8AE6F58F-F756-5BA9-959B-A8982A276879}")
  // Appends commands to the transaction's list, keeping their order.
  virtual void AjouterCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) = 0;
  // A command from the main server was refused while this transaction was open.
  virtual void MarquerCommandeRefusee() = 0;
};

// The door of a NetBase. No GUID is given for it by the system: the
// name-based (version 5) GUID of "cy:INetBaseTrans".
struct INetBaseTrans : virtual IBaseTrans {
  CY_INTERFACE(INetBaseTrans, "{FD637430-4437-5656-9EF9-97210A1640F8}")
  // One simulation transaction more / fewer (never below 0).
  virtual void DebuterSimulation() = 0;
  virtual void TerminerSimulation() = 0;
  // Hands a committed command list to the command receivers.
  virtual void TransmettreCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, Boolean AForcer) = 0;
  // Saves the base; the result is dropped.
  virtual void Enregistrer() = 0;
  // Replays the command streams kept back while a transaction was open.
  virtual void RejouerCommandesEnAttente() = 0;
};

// What the command player and the transactional table bindings ask of the
// door about commands from the main server. Our own interface: the
// name-based (version 5) GUID of "cy:IGardeCommandesTransaction".
struct IGardeCommandesTransaction : virtual IInterface {
  CY_INTERFACE(IGardeCommandesTransaction, "{B7CC1047-9B4D-5BF6-9097-875340ADAB79}")
  // A base transaction is open (the transaction in which a stream is played
  // does not count).
  virtual Boolean ExisteTransaction() = 0;
  // Marks the outermost open transaction: its end replays the kept-back streams.
  virtual void MarquerCommandeRefusee() = 0;
  // Opens the transaction in which one stream is played as one unit (nil when
  // the NetBase holds no in-memory base).
  virtual IPtr<ITransactionBase> DemarrerTransactionFlux() = 0;
};

class TNetBaseTrans;

class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
  CY_CLASSE(TNetTransaction, TTransactionBaseMemoire)
  CY_INTERFACES(ITransactionBase, ITransactionNetBase)
 public:
  TNetTransaction(TNetBaseTrans* ANetBaseTrans, TBaseXi* ABaseXi, Boolean ASimulation);
  ~TNetTransaction() override;
  // Then the simulation counter counts it when it is part of a simulation.
  void Demarrer() override;

  void AjouterCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) override;
  void MarquerCommandeRefusee() override { FCommandeRefusee = true; }
  Boolean GetCommandeRefusee() const noexcept { return FCommandeRefusee; }
  // The transaction in which one stream from the main server is played: it
  // does not count as an open transaction for the stream's own commands.
  void MarquerFlux() noexcept { FEstFlux = true; }
  Boolean EstFlux() const noexcept { return FEstFlux; }
  const std::vector<TypeCommandeSerialisee>& GetCommandes() const noexcept { return FCommandes; }

 protected:
  // The in-memory rollback, then the list emptied (never transmitted).
  void EtapeRollback() override;
  // The in-memory commit, then the list handed to the parent, or transmitted
  // by an outermost transaction.
  void EtapeCommit() override;
  // The parent current again, the simulation counted down, then the
  // kept-back streams replayed when a command was refused meanwhile.
  void EtapeFin() override;

 private:
  void RejouerSiRefusee();

  IPtr<INetBaseTrans> FNetBaseTrans;
  Boolean FCommandeRefusee = false;
  std::vector<TypeCommandeSerialisee> FCommandes;
  Boolean FSimulationComptee = false;
  Boolean FEstFlux = false;
};

// The door of a NetBase's transactions, created by the NetBase over its host
// interface (the host is not counted: the NetBase outlives its door) and
// freed at its last release; the in-memory base, the parameter blocks and
// the open transactions hold it. The
// NetBase forwards to it its transaction state (ExisteTransaction,
// TransactionEnCours), the end of its writing (TerminerEcriture) and the
// change of its in-memory base (ChangerBaseXi).
class TNetBaseTrans : public TObjetInterfacable,
                      public virtual INetBaseTrans,
                      public virtual IGestionNetModifParametreBase,
                      public virtual IGardeCommandesTransaction {
  CY_CLASSE(TNetBaseTrans, TObjetInterfacable)
  CY_INTERFACES(IBaseTrans, INetBaseTrans, IGestionNetModifParametreBase, IGardeCommandesTransaction)
 public:
  explicit TNetBaseTrans(IHoteNetBaseTrans* AHote);
  ~TNetBaseTrans() override;
  void BeforeDestruction() override;

  // ---- IBaseTrans -----------------------------------------------------------------------------
  // A non-simulation transaction while the in-memory base's interlocutor
  // stands for a remote party raises "Il est impossible de démarrer une
  // transaction sur une base distante."; a simulation is always allowed.
  IPtr<ITransactionBase> DemarrerTransaction(Boolean ASimulation) override;
  IPtr<ITransactionBase> GetTransactionEnCours() override;
  // A transaction that is not a NetBase transaction counts as none.
  void SetTransactionEnCours(ITransactionBase* ATransaction) override;
  // The NetBase's own test, or a current transaction that is a simulation.
  Boolean TransactionEnCours() override;
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FEvenements; }

  // ---- INetBaseTrans --------------------------------------------------------------------------
  void DebuterSimulation() override;
  void TerminerSimulation() override;
  void TransmettreCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, Boolean AForcer) override;
  void Enregistrer() override;
  // The streams kept aside because of a transaction, then those held back.
  void RejouerCommandesEnAttente() override;

  // ---- Commands from the main server ------------------------------------------------------------
  Boolean ExisteTransaction() override;
  void MarquerCommandeRefusee() override;
  IPtr<ITransactionBase> DemarrerTransactionFlux() override;

  // Parameter modifications of a local base: dropped (no receiver sends them on).
  void ModifierParametre(const String&, Integer, const TDictionnaireParametres&, Integer) override {}

  // ---- What the NetBase forwards ----------------------------------------------------------------
  void DefinirRecepteursCommandes(IPtr<IEcrivainDirectCommandesModifications> ARecepteur,
                                  IPtr<INotifiantCommandesModifications> ARecepteurSecondaire);
  // Unless the NetBase is detached: AAncienne loses the door, ANouvelle receives it.
  void DetacherBaseXi(TBaseXi* AAncienne);
  void AttacherBaseXi(TBaseXi* ANouvelle);
  // Every open transaction rolled back, innermost first.
  void TerminerEcriture();
  Integer GetCompteurSimulation() const noexcept { return FCompteurSimulation; }
  IHoteNetBaseTrans* GetHote() const noexcept { return FHote; }

 protected:
  virtual IPtr<ITransactionBase> CreerTransaction(Boolean ASimulation);

 private:
  friend class TNetTransaction;
  IPtr<INetBaseTrans> Moi();

  IHoteNetBaseTrans* FHote;
  IPtr<IEcrivainDirectCommandesModifications> FRecepteurCommandes;
  IPtr<INotifiantCommandesModifications> FRecepteurCommandesSecondaire;
  IPtr<ITransactionNetBase> FTransactionEnCours;
  Integer FCompteurSimulation = 0;
  TGestionnaireInvocateursMultiples FEvenements;
};

}  // namespace cy
