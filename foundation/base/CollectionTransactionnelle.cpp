#include "foundation/base/CollectionTransactionnelle.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/base/Exception.h"
#include "foundation/base/Dichotomie.h"

namespace cy {

TCollection_Transactionnelle_Cardinal::~TCollection_Transactionnelle_Cardinal() {
  FJournal.reset();
  std::free(FItems);
}

void TCollection_Transactionnelle_Cardinal::VerifierPosition(Integer APos, Integer ALimite) {
  if (APos < 0 || APos >= ALimite) throw ERangeError(SRangeError);
}

void TCollection_Transactionnelle_Cardinal::InsererSansJournal(Integer APos, Cardinal AItem) {
  VerifierPosition(APos, FCount + 1);
  if (FCount == FCapacite) {
    const Integer LNouvelle = FCapacite == 0 ? 20 : FCapacite + FCapacite / 2 + 1;
    auto* LItems = static_cast<Cardinal*>(std::realloc(FItems, sizeof(Cardinal) * std::size_t(LNouvelle)));
    if (!LItems) throw std::bad_alloc();
    FItems = LItems;
    FCapacite = LNouvelle;
  }
  std::memmove(FItems + APos + 1, FItems + APos, sizeof(Cardinal) * std::size_t(FCount - APos));
  FItems[APos] = AItem;
  ++FCount;
}

Cardinal TCollection_Transactionnelle_Cardinal::SupprimerSansJournal(Integer APos) {
  VerifierPosition(APos, FCount);
  const Cardinal LItem = FItems[APos];
  std::memmove(FItems + APos, FItems + APos + 1, sizeof(Cardinal) * std::size_t(FCount - APos - 1));
  --FCount;
  FItems[FCount] = 0;
  return LItem;
}

void TCollection_Transactionnelle_Cardinal::DeplacerSansJournal(Integer ADepuis, Integer AVers) {
  VerifierPosition(ADepuis, FCount);
  VerifierPosition(AVers, FCount);
  if (ADepuis == AVers) return;
  const Cardinal LItem = FItems[ADepuis];
  if (ADepuis < AVers)
    std::memmove(FItems + ADepuis, FItems + ADepuis + 1, sizeof(Cardinal) * std::size_t(AVers - ADepuis));
  else
    std::memmove(FItems + AVers + 1, FItems + AVers, sizeof(Cardinal) * std::size_t(ADepuis - AVers));
  FItems[AVers] = LItem;
}

void TCollection_Transactionnelle_Cardinal::Inserer(Integer APos, Cardinal AItem) {
  InsererSansJournal(APos, AItem);
  if (FJournal) FJournal->AjouterOp(TypeGenreRollback::opDel, APos, static_cast<Integer>(AItem));
}

Cardinal TCollection_Transactionnelle_Cardinal::Supprimer(Integer APos) {
  const Cardinal LItem = SupprimerSansJournal(APos);
  if (FJournal) FJournal->AjouterOp(TypeGenreRollback::opInsert, APos, static_cast<Integer>(LItem));
  return LItem;
}

void TCollection_Transactionnelle_Cardinal::Deplacer(Integer ADepuis, Integer AVers) {
  if (ADepuis == AVers) {
    VerifierPosition(ADepuis, FCount);
    return;
  }
  DeplacerSansJournal(ADepuis, AVers);
  if (FJournal) FJournal->AjouterOp(TypeGenreRollback::opMove, AVers, ADepuis);
}

void TCollection_Transactionnelle_Cardinal::SetItem(Integer APos, Cardinal AValeur) {
  VerifierPosition(APos, FCount);
  const Cardinal LAncien = FItems[APos];
  FItems[APos] = AValeur;
  if (FJournal) FJournal->AjouterOp(TypeGenreRollback::opSet, APos, static_cast<Integer>(LAncien));
}

void TCollection_Transactionnelle_Cardinal::Vider() {
  if (FJournal && FJournal->NbTrans() > 0) {
    void* LData = FItems;
    FJournal->AddRestore(FCount, FCapacite, LData, 0);
    FItems = static_cast<Cardinal*>(LData);
    return;
  }
  std::free(FItems);
  FItems = nullptr;
  FCount = 0;
  FCapacite = 0;
}

void TCollection_Transactionnelle_Cardinal::AnnulerOp(TypeGenreRollback AGenre, const Byte* AData) {
  Integer LPos, LValeur;
  std::memcpy(&LPos, AData, 4);
  std::memcpy(&LValeur, AData + 4, 4);
  switch (AGenre) {
    case TypeGenreRollback::opInsert: InsererSansJournal(LPos, static_cast<Cardinal>(LValeur)); break;
    case TypeGenreRollback::opDel: SupprimerSansJournal(LPos); break;
    case TypeGenreRollback::opMove: DeplacerSansJournal(LPos, LValeur); break;
    case TypeGenreRollback::opSet:
      VerifierPosition(LPos, FCount);
      FItems[LPos] = static_cast<Cardinal>(LValeur);
      break;
    default: break;
  }
}

void TCollection_Transactionnelle_Cardinal::DebuterTransaction() {
  if (!FJournal) FJournal = std::make_unique<TJournalRollbackCollection>(16);
  FJournal->InitNewTrans();
}

void TCollection_Transactionnelle_Cardinal::ValiderTransaction() { ValiderTransactionJournal(FJournal); }

void TCollection_Transactionnelle_Cardinal::AnnulerTransaction() {
  AnnulerTransactionJournal(FJournal, [this](TOpRollback LOp, TJournalRollbackCollection& LJournal) {
    if (LOp->Genre == TypeGenreRollback::opRestore) {
      std::free(FItems);
      FCount = LOp->CompteSauve();
      FCapacite = FCount;
      FItems = static_cast<Cardinal*>(LOp->ContenuSauve());
      LJournal.BackupRepris(LOp);
    } else {
      AnnulerOp(LOp->Genre, LOp->PData());
    }
  });
}

Boolean TEnsemble_Transactionnel::Chercher(Cardinal AValeur, Integer& APos) const {
  return ChercherDichotomie(
      FCount, [&](Integer M) { return FItems[M] < AValeur ? -1 : (FItems[M] > AValeur ? 1 : 0); }, APos);
}

Boolean TEnsemble_Transactionnel::Ajouter(Cardinal AValeur) {
  Integer LPos;
  if (Chercher(AValeur, LPos)) return false;
  Inserer(LPos, AValeur);
  return true;
}

Boolean TEnsemble_Transactionnel::Enlever(Cardinal AValeur) {
  if (FCount == 0) return false;
  Integer LPos;
  if (!Chercher(AValeur, LPos)) return false;
  Supprimer(LPos);
  return true;
}

}  // namespace cy
