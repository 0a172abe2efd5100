// The base classes of the server-side services that read and change an
// in-memory base: the service bound to its base with the checks that protect
// built-in default articles, and the transactional service whose operations
// change the base completely or not at all, with the loops of operations on
// arrays of articles under their array option.
#pragma once

#include <exception>
#include <vector>

#include "dataengine/ResultatBase.h"
#include "dataengine/TransactionBase.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {

class TBaseXi;
class TCustomXi;
class TXiClientServeur_;

CY_RESOURCESTRING(ServiceBase, SServiceTransactionBaseDistante,
                  u"Il est impossible de démarrer une transaction sur une base distante.");

class TServiceBase : public TServiceInvocable {
  CY_CLASSE(TServiceBase, TServiceInvocable)
 public:
  // The base is not owned.
  TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  TBaseXi* GetBase() const noexcept { return FBase; }

  // EExceptionArticleInexistant unless the article exists (0 refused); then
  // an EResultat carrying TResultatBaseArticleParDefaut when the table keeps
  // the article as a built-in default one.
  void VerifierArticleSupprimable(TCustomXi* ATable, Cardinal ANumero);
  void VerifierArticleModifiable(TCustomXi* ATable, Cardinal ANumero);

 protected:
  TBaseXi* FBase;

 private:
  [[noreturn]] void LeverArticleParDefaut(TCustomXi* ATable);
};

class TServiceBaseTransactionnel : public TServiceBase {
  CY_CLASSE(TServiceBaseTransactionnel, TServiceBase)
 public:
  using TServiceBase::TServiceBase;

  // A transaction of the base. Unless AAutoriserBaseDistante, a base that is
  // only the image of a remote one refuses; the services always pass False.
  void DemarrerTransaction(IPtr<ITransactionBase>& ATransaction, Boolean AAutoriserBaseDistante);
  // Nothing without a transaction; rolled back when the result is an error,
  // otherwise committed (a cancellation that is no error, and no result,
  // commit); the transaction is released.
  void TerminerTransaction(IPtr<ITransactionBase>& ATransaction, IResultat* AResultat);

  // The frame of an operation that changes the base: a transaction opened
  // first, the checks and changes of AOperation inside it, committed at the
  // end, rolled back on any exception, which goes on to the caller unchanged.
  template <class F>
  void ExecuterEnTransaction(F&& AOperation);

  // The loop of an operation on an array of articles: AOperation(number) is
  // run for each number in order. Under OOT_AnnulerSiErreur everything runs
  // in one transaction and the first failure raises its element's exception,
  // rolling back; otherwise each failure is recorded and the loop goes on.
  // Answers the array result as the option asks (nil when nothing to say).
  template <class F>
  IPtr<IResultat> OperationTableau(TypeOptionOperationTableau AOption, IEditionResultatOperationTableau* AResultat,
                                   TXiClientServeur_* ATable, const std::vector<Cardinal>& ANumeros, F&& AOperation);
  // The same per position: AOperation(position) answers the number of the
  // article it produced; an element that raised ends as a failure.
  template <class F>
  IPtr<IResultat> OperationTableauAvecIndices(TypeOptionOperationTableau AOption, TCustomXi* ATable, Integer ANombre,
                                              F&& AOperation);
};

// ---- Templates ----

template <class F>
void TServiceBaseTransactionnel::ExecuterEnTransaction(F&& AOperation) {
  IPtr<ITransactionBase> T;
  DemarrerTransaction(T, false);
  try {
    AOperation();
  } catch (...) {
    if (T) T->Rollback();
    throw;
  }
  T->Commit();
}

template <class F>
IPtr<IResultat> TServiceBaseTransactionnel::OperationTableau(TypeOptionOperationTableau AOption,
                                                            IEditionResultatOperationTableau* AResultat,
                                                            TXiClientServeur_* ATable,
                                                            const std::vector<Cardinal>& ANumeros, F&& AOperation) {
  IPtr<IEditionResultatOperationTableau> R(AResultat);
  IPtr<ITransactionBase> T;
  if (AOption == OOT_AnnulerSiErreur) DemarrerTransaction(T, false);
  IPtr<IResultat> LRetour;
  try {
    R->SetTable(ATable);
    const Boolean LContinuer = AOption != OOT_AnnulerSiErreur;
    for (Cardinal N : ANumeros) {
      try {
        AOperation(N);
        R->AjouterSucces(N, 0);
      } catch (const Exception& E) {
        if (!R->AjouterException(E, N, LContinuer)) throw;
      }
    }
    LRetour = R->ResultatSelonOption(AOption);
  } catch (...) {
    if (T) T->Rollback();
    throw;
  }
  if (T) T->Commit();
  return LRetour;
}

template <class F>
IPtr<IResultat> TServiceBaseTransactionnel::OperationTableauAvecIndices(TypeOptionOperationTableau AOption,
                                                                       TCustomXi* ATable, Integer ANombre,
                                                                       F&& AOperation) {
  IPtr<ICreationResultatOperationTableau> R = CreerResultatOperationTableauAvecIndices(ANombre, ATable);
  IPtr<ITransactionBase> T;
  if (AOption == OOT_AnnulerSiErreur) DemarrerTransaction(T, false);
  IPtr<IResultat> LRetour;
  try {
    const Boolean LContinuer = AOption != OOT_AnnulerSiErreur;
    for (Integer I = 0; I < ANombre; ++I) {
      try {
        const Cardinal N = AOperation(I);
        R->SetSucces(I, N);
      } catch (const Exception& E) {
        if (!R->AjouterException(E, I, LContinuer)) throw;
        R->SetEchec(I);
      }
    }
    LRetour = R->ResultatSelonOption(AOption);
  } catch (...) {
    if (T) T->Rollback();
    throw;
  }
  if (T) T->Commit();
  return LRetour;
}

}  // namespace cy
