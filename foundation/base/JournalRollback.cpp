#include "foundation/base/JournalRollback.h"

#include <cstdlib>

namespace cy {

Boolean TypeOpRollback::ReleaseBackup(const TMemFree& AMemFree) {
  if (CompteSauve() == -1) return false;
  void* LContenu = ContenuSauve();
  SetSauvegarde(-1, nullptr);
  if (AMemFree)
    AMemFree(LContenu);
  else
    std::free(LContenu);
  return true;
}

TJournalRollback::TJournalRollback(Integer ATailleMaxAuxData) : TAllocateurParBloc(16 + ATailleMaxAuxData, 3) {}

TJournalRollback::~TJournalRollback() {
  while (FTransactionCourante) FinirTransaction();
  // Saved contents of operations left in the chain (none are left after a
  // full commit or rollback, but a journal freed early must not leak them).
  for (TOpRollback LOp = FOp; LOp; LOp = LOp->Next)
    if (LOp->Genre == TypeGenreRollback::opRestore && LOp->ReleaseBackup(FBackupMemFree)) --FNbBackups;
}

void TJournalRollback::InitNewTrans() {
  auto* LTrans = new TTransaction;
  LTrans->Next = FTransactionCourante;
  LTrans->PrevOp = FOp;
  FTransactionCourante = LTrans;
  ++FNbTrans;
}

void TJournalRollback::LibererOpsApresSauvegarde() {
  if (!FTransactionCourante || !FTransactionCourante->FullBackup) return;
  const TOpRollback LBackup = FTransactionCourante->FullBackup;
  while (FOp != LBackup) {
    TOpRollback LOp = FOp;
    FOp = LOp->Next;
    ReleaseOp(LOp);
  }
}

void TJournalRollback::FinirTransaction() {
  TTransaction* LTrans = FTransactionCourante;
  if (!LTrans) return;
  if (LTrans->FullBackup && LTrans->FullBackup->ReleaseBackup(FBackupMemFree)) --FNbBackups;
  FTransactionCourante = LTrans->Next;
  delete LTrans;
  --FNbTrans;
}

void TJournalRollback::ValiderTransactionInterne() {
  TTransaction* LTrans = FTransactionCourante;
  if (!LTrans) return;
  if (LTrans->FullBackup) {
    if (LTrans->Next && LTrans->Next->FullBackup) {
      if (LTrans->FullBackup->ReleaseBackup(FBackupMemFree)) --FNbBackups;
    } else if (LTrans->Next) {
      LTrans->Next->FullBackup = LTrans->FullBackup;
    }
  }
  LTrans->FullBackup = nullptr;
  FinirTransaction();
}

void TJournalRollback::BackupRepris(TOpRollback AOp) {
  AOp->SetSauvegarde(-1, nullptr);
  --FNbBackups;
  if (FTransactionCourante && FTransactionCourante->FullBackup == AOp) FTransactionCourante->FullBackup = nullptr;
}

void TJournalRollbackCollection::AddRestore(Integer& ACount, Integer& ACapacity, void*& AData, Integer AItemSize) {
  if (!FTransactionCourante) return;
  if (!FTransactionCourante->FullBackup) {
    void* LContenu;
    if (AItemSize != 0) {
      const std::size_t LTaille = std::size_t(ACount) * std::size_t(AItemSize);
      LContenu = std::malloc(LTaille ? LTaille : 1);
      if (!LContenu) throw std::bad_alloc();
      if (LTaille) std::memcpy(LContenu, AData, LTaille);
    } else {
      LContenu = AData;
    }
    TOpRollback LOp = NouvelleOp(TypeGenreRollback::opRestore);
    LOp->SetSauvegarde(ACount, LContenu);
    FTransactionCourante->FullBackup = LOp;
    ++FNbBackups;
  } else if (AItemSize == 0) {
    // The older backup already describes the state to restore.
    std::free(AData);
  }
  if (AItemSize == 0) {
    ACount = 0;
    ACapacity = 0;
    AData = nullptr;
  }
}

Boolean TJournalRollbackTree::AddClearRestore(void* ARoot, Integer ACount) {
  if (!FTransactionCourante || FTransactionCourante->FullBackup) return true;
  TOpRollback LOp = NouvelleOp(TypeGenreRollback::opRestore);
  LOp->SetSauvegarde(ACount, ARoot);
  FTransactionCourante->FullBackup = LOp;
  ++FNbBackups;
  return false;
}

}  // namespace cy
