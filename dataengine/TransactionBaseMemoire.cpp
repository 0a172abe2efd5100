#include "dataengine/TransactionBaseMemoire.h"

#include "foundation/base/Format.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(INotifEvenementTransaction)

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* ABaseTrans, TBaseXi* ABaseXi, Boolean ASimulation)
    : FBaseTrans(ABaseTrans), FBaseXi(ABaseXi), FSimulationDemandee(ASimulation) {}

void TTransactionBaseMemoire::Demarrer() {
  FTransactionParente = FBaseTrans->GetTransactionEnCours();
  if (FTransactionParente) FNiveau = FTransactionParente->GetNiveau() + 1;
  if (FTransactionParente && FTransactionParente->EstSimulation()) FCasSimulation = cRollbackRestantSimu;
  else if (FSimulationDemandee) FCasSimulation = cRollBackSortieSimu;
  else FCasSimulation = cRollbackHorsSimu;
  FBaseTrans->SetTransactionEnCours(this);
  try {
    if (FBaseXi) FTransactionXi = TSetupBaseXi::DebuterTransaction(*FBaseXi);
    Notifier(evtTransactionDebut);
  } catch (...) {
    // The transaction never existed: the levels opened are closed again.
    try {
      TSetupBaseXi::AnnulerTransaction(FTransactionXi);
    } catch (...) {
      // The start's failure is the one reported.
    }
    FTerminee = true;
    FBaseTrans->SetTransactionEnCours(FTransactionParente.get());
    throw;
  }
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
  TSetupBaseXi::LibererTransaction(FTransactionXi);
  for (TTraitementPostCommit* T : FTraitementsPostCommit) T->Free();
  for (TInfosTransactionSupplementaire* I : FInfosSupplementaires) I->Free();
}

void TTransactionBaseMemoire::Notifier(TypeEvenementTransaction AEvenement) {
  IPtr<TEvenementTransaction> L = FBaseTrans->GetGestionnaireEvenements().Invocateur<TEvenementTransaction>();
  if (L) L->SurEvenementTransaction(IPtr<ITransactionBase>(static_cast<ITransactionBase*>(this)), AEvenement);
}

void TTransactionBaseMemoire::GestionOubliFinTransaction() {
  // An ended transaction is no longer in the chain: ending it again must not
  // touch the transactions that are still open.
  if (FTerminee) throw Exception(SGestionOubliFinTransaction);
  IPtr<ITransactionBase> C = FBaseTrans->GetTransactionEnCours();
  if (C && C->GetNiveau() == FNiveau) return;
  TracerDebogueur(Format(LoadResString(SOubliFinTransaction), static_cast<const void*>(this)));
  const Boolean LAvecCourante = C != nullptr;
  for (IPtr<ITransactionBase> L = C; L && L->GetNiveau() != FNiveau;) {
    L->Rollback();
    IPtr<ITransactionBase> LSuivante = FBaseTrans->GetTransactionEnCours();
    if (LSuivante == L) break;  // a transaction that did not end: do not loop on it
    L = LSuivante;
  }
  if (LAvecCourante) {
    try {
      EtapeRollback();
    } catch (...) {
      EtapeFin();
      throw;
    }
    EtapeFin();
  }
  throw Exception(SGestionOubliFinTransaction);
}

void TTransactionBaseMemoire::Rollback() {
  IPtr<ITransactionBase> LGarde(static_cast<ITransactionBase*>(this));  // ending drops the door's reference
  GestionOubliFinTransaction();
  try {
    EtapeRollback();
  } catch (...) {
    EtapeFin();
    throw;
  }
  EtapeFin();
}

void TTransactionBaseMemoire::Commit() {
  IPtr<ITransactionBase> LGarde(static_cast<ITransactionBase*>(this));
  GestionOubliFinTransaction();
  try {
    EtapeCommit();
    EtapePostCommit();
  } catch (...) {
    EtapeFin();
    throw;
  }
  EtapeFin();
}

IPtr<ITransactionBase> TTransactionBaseMemoire::DemarrerTransaction() { return FBaseTrans->DemarrerTransaction(false); }

void TTransactionBaseMemoire::EtapeRollback() {
  TSetupBaseXi::AnnulerTransaction(FTransactionXi);
  Notifier(evtTransactionRollback);
  // A copy: a rollback may attach nothing, but the list must not move under the walk.
  const std::vector<TInfosTransactionSupplementaire*> L = FInfosSupplementaires;
  for (TInfosTransactionSupplementaire* I : L) I->Rollback(FCasSimulation);
}

void TTransactionBaseMemoire::EtapeCommit() {
  TSetupBaseXi::ValiderTransaction(FTransactionXi);
  Notifier(evtTransactionCommit);
  const std::vector<TInfosTransactionSupplementaire*> L = FInfosSupplementaires;
  for (TInfosTransactionSupplementaire* I : L) I->Commit();
}

void TTransactionBaseMemoire::EtapePostCommit() {
  const std::vector<TTraitementPostCommit*> L = FTraitementsPostCommit;
  for (TTraitementPostCommit* T : L) T->Traiter();
}

void TTransactionBaseMemoire::EtapeFin() {
  FTerminee = true;
  FBaseTrans->SetTransactionEnCours(FTransactionParente.get());
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(const std::vector<TInfosTransactionSupplementaire*>& AInfos) {
  for (TInfosTransactionSupplementaire* I : AInfos)
    if (I) FInfosSupplementaires.push_back(I);
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::ChercherInfoSupplementaire(const String& ANom) {
  for (TInfosTransactionSupplementaire* I : FInfosSupplementaires)
    if (I->Nom() == ANom) return I;
  return nullptr;
}

void TTransactionBaseMemoire::AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) {
  if (ATraitement) FTraitementsPostCommit.push_back(ATraitement);
}

TTraitementPostCommit* TTransactionBaseMemoire::ChercherTraitementPostCommit(const String& ANom) {
  for (TTraitementPostCommit* T : FTraitementsPostCommit)
    if (T->Nom() == ANom) return T;
  return nullptr;
}

}  // namespace cy
