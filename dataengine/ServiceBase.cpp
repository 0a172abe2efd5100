#include "dataengine/ServiceBase.h"

#include "dataengine/BaseXi.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/security/ChiffreurBase.h"

namespace cy {

TServiceBase::TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceInvocable(AListeProxies), FBase(ABase) {}

void TServiceBase::LeverArticleParDefaut(TCustomXi* ATable) {
  IPtr<IPersistanceXi> LNetXi;
  if (auto* CS = dynamic_cast<TXiClientServeur_*>(ATable)) LNetXi = CS->GetPersistance();
  IPtr<IResultat> R = CreerResultat<TResultatBaseArticleParDefaut>(LNetXi.get());
  R->CreerException()->Relancer();  // raises a copy of its own class
  __builtin_unreachable();
}

void TServiceBase::VerifierArticleSupprimable(TCustomXi* ATable, Cardinal ANumero) {
  ATable->VerifierExistenceArticle(ANumero, false);
  if (!ATable->EstSupprimable(ANumero)) LeverArticleParDefaut(ATable);
}

void TServiceBase::VerifierArticleModifiable(TCustomXi* ATable, Cardinal ANumero) {
  ATable->VerifierExistenceArticle(ANumero, false);
  if (!ATable->EstModifiable(ANumero)) LeverArticleParDefaut(ATable);
}

void TServiceBaseTransactionnel::DemarrerTransaction(IPtr<ITransactionBase>& ATransaction,
                                                     Boolean AAutoriserBaseDistante) {
  ATransaction.reset();
  if (!FBase) throw EInvalidOperation(u"Service sans base");
  // While the copy stands for the main data server's base, writes belong to
  // that server: no ordinary transaction is opened here.
  const IPtr<IInterlocuteur>& LInterlocuteur = FBase->GetInterlocuteur();
  if (!AAutoriserBaseDistante && LInterlocuteur && LInterlocuteur->EstImage())
    throw Exception(SServiceTransactionBaseDistante);
  ATransaction = FBase->DemarrerTransaction(false);
  if (!ATransaction) throw EInvalidOperation(u"La base n'a pas ouvert de transaction");
}

void TServiceBaseTransactionnel::TerminerTransaction(IPtr<ITransactionBase>& ATransaction, IResultat* AResultat) {
  if (!ATransaction) return;
  IPtr<ITransactionBase> T = std::move(ATransaction);
  ATransaction.reset();
  if (AResultat && AResultat->EstErreur())
    T->Rollback();
  else
    T->Commit();
}

}  // namespace cy
