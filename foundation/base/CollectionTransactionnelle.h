// Growable arrays of unsigned 32-bit numbers whose changes are recorded in
// an undo journal while transactions are open, and the sorted-set variant.
#pragma once

#include <memory>

#include "foundation/base/JournalRollback.h"
#include "foundation/base/Types.h"

namespace cy {

class TCollection_Transactionnelle_Cardinal {
 public:
  TCollection_Transactionnelle_Cardinal() = default;
  TCollection_Transactionnelle_Cardinal(const TCollection_Transactionnelle_Cardinal&) = delete;
  TCollection_Transactionnelle_Cardinal& operator=(const TCollection_Transactionnelle_Cardinal&) = delete;
  virtual ~TCollection_Transactionnelle_Cardinal();

  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FCapacite; }
  // The item at a position; a position outside the items raises ERangeError.
  Cardinal Item(Integer APos) const {
    VerifierPosition(APos, FCount);
    return FItems[APos];
  }
  Cardinal operator[](Integer APos) const { return Item(APos); }

  void Inserer(Integer APos, Cardinal AItem);
  Cardinal Supprimer(Integer APos);
  void Deplacer(Integer ADepuis, Integer AVers);
  void SetItem(Integer APos, Cardinal AValeur);
  // Empties the collection; inside a transaction the journal keeps the
  // array itself as the transaction's full backup.
  void Vider();

  // Undoes one operation (positional kinds; opRestore is applied by the rollback).
  virtual void AnnulerOp(TypeGenreRollback AGenre, const Byte* AData);
  virtual Boolean SupprimerValeur(Cardinal AValeur) = 0;

  // Nested transactions: the journal exists while one is open.
  void DebuterTransaction();
  void ValiderTransaction();
  void AnnulerTransaction();
  Integer NbTransactions() const noexcept { return FJournal ? FJournal->NbTrans() : 0; }
  const TJournalRollbackCollection* Journal() const noexcept { return FJournal.get(); }

 protected:
  static void VerifierPosition(Integer APos, Integer ALimite);
  void InsererSansJournal(Integer APos, Cardinal AItem);
  Cardinal SupprimerSansJournal(Integer APos);
  void DeplacerSansJournal(Integer ADepuis, Integer AVers);

  Integer FCount = 0;
  Integer FCapacite = 0;
  Cardinal* FItems = nullptr;
  std::unique_ptr<TJournalRollbackCollection> FJournal;
};

// Items strictly increasing.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
 public:
  // True with the position of the value, else False with its insertion position.
  Boolean Chercher(Cardinal AValeur, Integer& APos) const;
  Boolean Contient(Cardinal AValeur) const {
    Integer L;
    return Chercher(AValeur, L);
  }
  Boolean Ajouter(Cardinal AValeur);
  Boolean Enlever(Cardinal AValeur);
  Boolean SupprimerValeur(Cardinal AValeur) override { return Enlever(AValeur); }
};

}  // namespace cy
