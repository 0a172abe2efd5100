// The contract of a base transaction: the transaction itself, the door of the
// base through which transactions start, the information a service attaches
// to a transaction to hear of its outcome, and the work run after a commit.
// The in-memory base holds the door; the NetBase implements it.
#pragma once

#include <vector>

#include "foundation/base/Classe.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

class TGestionnaireInvocateursMultiples;

// Whether a rolled-back transaction belonged to a simulation.
CY_ENUM(TypeCasSimuRollback, cRollbackHorsSimu, cRollbackRestantSimu, cRollBackSortieSimu);
CY_ENUM(TypeEvenementTransaction, evtTransactionDebut, evtTransactionCommit, evtTransactionRollback);

// Information attached to a transaction and told its outcome; the transaction frees it.
class TInfosTransactionSupplementaire : public TObject {
  CY_CLASSE(TInfosTransactionSupplementaire, TObject)
 public:
  explicit TInfosTransactionSupplementaire(String ANom) : FNom(std::move(ANom)) {}
  const String& Nom() const noexcept { return FNom; }
  virtual void Rollback(TypeCasSimuRollback AEtaitSimulation) = 0;
  virtual void Commit() {}

 protected:
  String FNom;
};

// Work to run after a successful commit; the transaction frees it.
class TTraitementPostCommit : public TObject {
  CY_CLASSE(TTraitementPostCommit, TObject)
 public:
  explicit TTraitementPostCommit(String ANom) : FNom(std::move(ANom)) {}
  const String& Nom() const noexcept { return FNom; }
  virtual void Traiter() = 0;

 protected:
  String FNom;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:ITransactionBase" under the URL namespace.
struct ITransactionBase : virtual IInterface {
  CY_INTERFACE(ITransactionBase, "{DC34902A-01C9-5DF2-9568-5A727078CBF5}")
  // 0 for an outermost transaction, parent level + 1 otherwise.
  virtual Integer GetNiveau() = 0;
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  // A nested, non-simulation transaction through the base's door.
  virtual IPtr<ITransactionBase> DemarrerTransaction() = 0;
  virtual void AjouterInfosSupplementaires(const std::vector<TInfosTransactionSupplementaire*>& AInfos) = 0;
  // Exact name; nil when none.
  virtual TInfosTransactionSupplementaire* ChercherInfoSupplementaire(const String& ANom) = 0;
  virtual void AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) = 0;
  virtual TTraitementPostCommit* ChercherTraitementPostCommit(const String& ANom) = 0;
  virtual IPtr<ITransactionBase> GetTransactionParente() = 0;
  virtual Boolean EstSimulation() = 0;
};

// The door of a base to its transactions. No GUID is given for it by the
// system: the name-based (version 5) GUID of "cy:IBaseTrans" under the URL namespace.
struct IBaseTrans : virtual IInterface {
  CY_INTERFACE(IBaseTrans, "{13DA7C34-7FDC-5743-9AD7-5068A7E11ABB}")
  // Nested in the current transaction when there is one.
  virtual IPtr<ITransactionBase> DemarrerTransaction(Boolean ASimulation) = 0;
  // The innermost open transaction, nil when none.
  virtual IPtr<ITransactionBase> GetTransactionEnCours() = 0;
  virtual void SetTransactionEnCours(ITransactionBase* ATransaction) = 0;
  // The base is in the state in which its publisher publishes no table or
  // parameter event.
  virtual Boolean TransactionEnCours() = 0;
  // The subscribers told of starts, commits and rollbacks.
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
};

// The subscribers of a base's transaction events: told of each start, commit
// and rollback through the manager of GetGestionnaireEvenements. The event is a
// method of an object in the system; it travels through the manager of
// invokers as a one-operation interface, which needs a GUID: the name-based
// (version 5) GUID of "cy:INotifEvenementTransaction".
#define CY_SERVICE_INotifEvenementTransaction(M)                                     \
  M(3, SurEvenementTransaction, void, (val, IPtr<ITransactionBase>, ATrans), \
    (val, TypeEvenementTransaction, AEvenement))
CY_DECLARER_SERVICE(INotifEvenementTransaction, "{481B81A0-05D1-5EC5-B3FC-721D0EFD6CB9}");
using TEvenementTransaction = INotifEvenementTransaction;

}  // namespace cy
