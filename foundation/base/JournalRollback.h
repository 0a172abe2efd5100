// The undo journal of nested transactions: for each change the operation
// that undoes it, newest first, grouped by transaction, or one full backup
// of the previous content per transaction for large changes.
#pragma once

#include <memory>

#include <cstring>

#include "foundation/base/AllocateurParBloc.h"

namespace cy {

enum class TypeGenreRollback : Byte {
  opInsert = 0,   // an item was removed: insert it back at its position
  opDel = 1,      // an item was inserted: remove it
  opMove = 2,     // an item was moved: move it back
  opRestore = 3,  // a whole content was replaced or emptied: put it back
  opSet = 4,      // an item was overwritten: put the old value back
};

// One undo operation, allocated from the journal's blocks; its data follow
// the 16-byte header.
struct TypeOpRollback {
  TypeGenreRollback Genre;
  TypeOpRollback* Next;  // next older operation

  Byte* PData() noexcept { return reinterpret_cast<Byte*>(this) + 16; }
  const Byte* PData() const noexcept { return reinterpret_cast<const Byte*>(this) + 16; }
  Integer Valeur(Integer AIndice) const noexcept {
    Integer L;
    std::memcpy(&L, PData() + 4 * AIndice, 4);
    return L;
  }
  void SetValeur(Integer AIndice, Integer AValeur) noexcept { std::memcpy(PData() + 4 * AIndice, &AValeur, 4); }
  // opRestore: the saved count (-1 once released) and the saved content.
  Integer CompteSauve() const noexcept { return Valeur(0); }
  void* ContenuSauve() const noexcept {
    void* L;
    std::memcpy(&L, PData() + 8, sizeof(void*));
    return L;
  }
  void SetSauvegarde(Integer ACount, void* AContenu) noexcept {
    SetValeur(0, ACount);
    std::memcpy(PData() + 8, &AContenu, sizeof(void*));
  }
  // Frees the saved content of an opRestore once; False when already released.
  Boolean ReleaseBackup(const struct TMemFree& AMemFree);
};
using TOpRollback = TypeOpRollback*;
static_assert(sizeof(TypeOpRollback) == 16);

// The method that frees a content saved by an opRestore.
struct TMemFree {
  void (*Methode)(void* AContexte, void* AContenu) = nullptr;
  void* Contexte = nullptr;
  explicit operator bool() const noexcept { return Methode != nullptr; }
  void operator()(void* AContenu) const { Methode(Contexte, AContenu); }
};

// One open transaction.
class TTransaction {
 public:
  TTransaction* Next = nullptr;        // the enclosing transaction
  TOpRollback PrevOp = nullptr;        // newest operation when it began
  TOpRollback FullBackup = nullptr;    // its opRestore, when any
};

class TJournalRollback : public TAllocateurParBloc {
 public:
  explicit TJournalRollback(Integer ATailleMaxAuxData);
  ~TJournalRollback() override;

  void InitNewTrans();
  void AjouterOp(TypeGenreRollback AGenre, Integer AValeur1, Integer AValeur2) {
    if (FTransactionCourante && FTransactionCourante->FullBackup) return;
    TOpRollback LOp = NouvelleOp(AGenre);
    LOp->SetValeur(0, AValeur1);
    LOp->SetValeur(1, AValeur2);
  }
  void ReleaseOp(TOpRollback AOp) { Restituer(AOp); }
  void LibererOpsApresSauvegarde();
  void FinirTransaction();

  // The commit of the current transaction when it is not the only one: its
  // full backup goes to the enclosing transaction (or is released when that
  // one has its own), then the transaction ends.
  void ValiderTransactionInterne();

  TOpRollback Op() const noexcept { return FOp; }
  void SetOp(TOpRollback AOp) noexcept { FOp = AOp; }
  TTransaction* TransactionCourante() const noexcept { return FTransactionCourante; }
  Integer NbTrans() const noexcept { return FNbTrans; }
  Integer NbBackups() const noexcept { return FNbBackups; }
  // The restore operation has been applied: its content belongs to the owner again.
  void BackupRepris(TOpRollback AOp);
  void SetBackupMemFree(TMemFree AMemFree) noexcept { FBackupMemFree = AMemFree; }
  const TMemFree& BackupMemFree() const noexcept { return FBackupMemFree; }

 protected:
  TOpRollback NouvelleOp(TypeGenreRollback AGenre) {
    auto* LOp = static_cast<TOpRollback>(Allouer());
    LOp->Genre = AGenre;
    LOp->Next = FOp;
    FOp = LOp;
    return LOp;
  }

  Integer FNbBackups = 0;
  TOpRollback FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  Integer FNbTrans = 0;
  TMemFree FBackupMemFree;
};

// Commit of the current transaction of a journal held by its owner: the
// outermost one takes the journal with it, an inner one hands its backup on.
template <class J>
void ValiderTransactionJournal(std::unique_ptr<J>& AJournal) {
  if (!AJournal) return;
  if (AJournal->NbTrans() <= 1)
    AJournal.reset();
  else
    AJournal->ValiderTransactionInterne();
}

// Rollback of the current transaction of a journal held by its owner: each
// operation of the transaction, newest first, goes to AAnnuler (op, journal)
// and is then released. The journal is taken from its owner meanwhile, so that
// the undo actions record nothing; it comes back unless the transaction was
// the outermost one.
template <class J, class F>
void AnnulerTransactionJournal(std::unique_ptr<J>& AJournal, F&& AAnnuler) {
  if (!AJournal) return;
  std::unique_ptr<J> LJournal = std::move(AJournal);
  LJournal->LibererOpsApresSauvegarde();
  const TOpRollback LFin = LJournal->TransactionCourante()->PrevOp;
  TOpRollback LOp = LJournal->Op();
  while (LOp != LFin) {
    const TOpRollback LSuivant = LOp->Next;
    AAnnuler(LOp, *LJournal);
    LJournal->SetOp(LSuivant);
    LJournal->ReleaseOp(LOp);
    LOp = LSuivant;
  }
  if (LJournal->NbTrans() <= 1) return;
  LJournal->SetOp(LFin);
  LJournal->FinirTransaction();
  AJournal = std::move(LJournal);
}

class TJournalRollbackCollection : public TJournalRollback {
 public:
  using TJournalRollback::TJournalRollback;
  // Records the whole content of an array before a big change; with
  // AItemSize 0 the journal takes the array itself and empties the caller's.
  void AddRestore(Integer& ACount, Integer& ACapacity, void*& AData, Integer AItemSize);
};

class TJournalRollbackTree : public TJournalRollback {
 public:
  using TJournalRollback::TJournalRollback;
  // Keeps a whole tree as the transaction's full backup. True when the
  // transaction already has one (the caller frees its tree), False when the
  // journal keeps the tree (the caller must not free it).
  Boolean AddClearRestore(void* ARoot, Integer ACount);
};

}  // namespace cy
