// The transaction object of a base as far as its in-memory tables go: it opens
// a level on every table and transactional object of the base, keeps its place
// in the chain of nested transactions, tells the transaction subscribers of its
// start, commit and rollback, carries the supplementary information and
// post-commit treatments attached to it, and guards against transactions that
// are not ended innermost first.
#pragma once

#include <vector>

#include "dataengine/BaseXi.h"
#include "dataengine/TransactionBase.h"

namespace cy {

CY_RESOURCESTRING(TransactionBaseMemoire, SOubliFinTransaction, u"oubli de fermeture de commit ou rollback transaction %p");
CY_RESOURCESTRING(TransactionBaseMemoire, SGestionOubliFinTransaction, u"GestionOubliFinTransaction");

class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
  CY_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
  CY_INTERFACES(ITransactionBase)
 public:
  // Created through Construire, reached through ITransactionBase (freed at its
  // last release), then started by the door with Demarrer.
  TTransactionBaseMemoire(IBaseTrans* ABaseTrans, TBaseXi* ABaseXi, Boolean ASimulation);
  ~TTransactionBaseMemoire() override;
  // The transaction becomes the door's current one, nested in the one that
  // was current; every table and transactional object of the base opens its
  // level and the subscribers are told of the start. When a step raises, the
  // levels opened are closed and the parent is current again. The caller
  // holds a reference, so a failed transaction goes with it.
  virtual void Demarrer();

  // ---- ITransactionBase ---------------------------------------------------------------------
  Integer GetNiveau() override { return FNiveau; }
  // The end-order check, then the rollback step; the transaction ends in all cases.
  void Rollback() override;
  // The end-order check, then the commit and post-commit steps; the
  // transaction ends in all cases.
  void Commit() override;
  // A nested, non-simulation transaction through the base's door.
  IPtr<ITransactionBase> DemarrerTransaction() override;
  void AjouterInfosSupplementaires(const std::vector<TInfosTransactionSupplementaire*>& AInfos) override;
  TInfosTransactionSupplementaire* ChercherInfoSupplementaire(const String& ANom) override;
  void AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) override;
  TTraitementPostCommit* ChercherTraitementPostCommit(const String& ANom) override;
  IPtr<ITransactionBase> GetTransactionParente() override { return FTransactionParente; }
  Boolean EstSimulation() override { return FCasSimulation != cRollbackHorsSimu; }

  TypeCasSimuRollback GetCasSimulation() const noexcept { return FCasSimulation; }
  // Whether Commit or Rollback has ended it.
  Boolean EstTerminee() const noexcept { return FTerminee; }

 protected:
  // Tables in registration order, then transactional objects; subscribers
  // told; every supplementary information rolled back with the simulation case.
  virtual void EtapeRollback();
  // Tables, transactional objects; subscribers told; every supplementary
  // information told of the commit.
  virtual void EtapeCommit();
  // Every post-commit treatment, in attachment order.
  virtual void EtapePostCommit();
  // The parent becomes the base's current transaction.
  virtual void EtapeFin();

  const IPtr<IBaseTrans>& GetBaseTrans() const noexcept { return FBaseTrans; }

 private:
  // Passes when the base's current transaction is at this level; otherwise
  // rolls back the inner transactions (and this one when the base had a
  // current transaction), then raises "GestionOubliFinTransaction".
  void GestionOubliFinTransaction();
  void Notifier(TypeEvenementTransaction AEvenement);

  Integer FNiveau = 0;
  IPtr<IBaseTrans> FBaseTrans;
  TBaseXi* FBaseXi;
  Boolean FSimulationDemandee;
  IPtr<ITransactionBase> FTransactionParente;
  TypeTransactionBaseXi FTransactionXi;
  std::vector<TInfosTransactionSupplementaire*> FInfosSupplementaires;
  std::vector<TTraitementPostCommit*> FTraitementsPostCommit;
  TypeCasSimuRollback FCasSimulation = cRollbackHorsSimu;
  Boolean FTerminee = false;
};

}  // namespace cy
