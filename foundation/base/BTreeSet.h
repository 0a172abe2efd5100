// BTreeSet: an ordered set of unsigned 32-bit numbers held in a B+ tree whose
// nodes know their subtree sizes (n-th element and rank in logarithmic time),
// with changes journalled for nested transactions.
#pragma once

#include <memory>

#include "foundation/base/AllocateurParBloc.h"
#include "foundation/base/JournalRollback.h"
#include "foundation/base/Types.h"

namespace cy {

// Compares two values: negative, zero or positive. Without a method the set
// compares the numbers as unsigned values.
struct NodeComparer {
  Integer (*Methode)(void* AContexte, Cardinal A, Cardinal B) = nullptr;
  void* Contexte = nullptr;
};

// The record at the start of each node's memory; the keys follow it, then,
// for an inner node, its child pointers.
struct Node {
  Node** children;  // none for a leaf
  Integer size;     // elements in the subtree
  Integer keysCount;
  Node* pParent;
  Node* pLeft;
  Node* pRight;

  bool isLeaf() const noexcept { return children == nullptr; }
  Cardinal* keys() noexcept { return reinterpret_cast<Cardinal*>(reinterpret_cast<Byte*>(this) + sizeof(Node)); }
  const Cardinal* keys() const noexcept {
    return reinterpret_cast<const Cardinal*>(reinterpret_cast<const Byte*>(this) + sizeof(Node));
  }
};
static_assert(sizeof(Node) == 40);

// A position in the leaves.
struct LeafNodeRef {
  Node* node = nullptr;
  Integer index = -1;
  Boolean found = false;

  // The key at the position, 0 outside the leaf's keys.
  Cardinal Value() const noexcept { return IsValid() ? node->keys()[index] : 0; }
  Boolean IsValid() const noexcept { return node && index >= 0 && index < node->keysCount; }
  // The next element (moving to the right neighbour past the end of a leaf);
  // False past the last one.
  Boolean Next() noexcept;
  // A position just past the last key of a leaf moves to the next leaf.
  void NextRealRef() noexcept;
  // 1-based rank of the position in a set of ACount elements.
  Integer GetOrder(Integer ACount) const noexcept;
  Boolean AfterLastElemFromInnerNode() const noexcept { return node->pRight && index >= node->keysCount; }
  Boolean IsMaxElem() const noexcept { return !node->pRight && index >= node->keysCount; }
};

class BTreeSet {
 public:
  explicit BTreeSet(Integer degree = 32, NodeComparer AComparer = {});
  BTreeSet(const BTreeSet&) = delete;
  BTreeSet& operator=(const BTreeSet&) = delete;
  virtual ~BTreeSet();

  // Called before every change.
  virtual void AvantModification() {}

  Integer GetCount() const noexcept { return root->size; }
  Boolean Contains(Cardinal AVal) const;
  Boolean Add(Cardinal AVal);
  // Adds a value that the caller knows to sort after every element, without
  // searching (bulk loads of values already in order). The nodes it fills
  // stay full: only the right edge of the tree holds fewer keys than a node's
  // minimum.
  void AjouterALaFin(Cardinal AVal);
  Boolean Remove(Cardinal AVal);
  void Clear();
  TArray<Cardinal> GetItems() const;
  // The N-th element (1-based); 0 outside 1 .. count.
  Cardinal FindNThElement(Integer N) const;
  LeafNodeRef FindNodeRef(Cardinal ASearchVal) const;
  LeafNodeRef FindNThElementNodeRef(Integer N) const;
  // The position after the last element.
  LeafNodeRef FindLastRefForInsert() const;
  // The first element (index -1 when the set is empty).
  LeafNodeRef Premier() const;
  Cardinal GetMin() const;
  Cardinal GetMax() const;
  // Rank (1-based) of a present value, 0 when absent.
  Integer Rang(Cardinal AVal) const;

  // Nested transactions: the journal exists while one is open.
  void InitTrans();
  void Commit();
  void Rollback();
  Integer NbTransactions() const noexcept { return FJournal ? FJournal->NbTrans() : 0; }
  const TJournalRollbackTree* Journal() const noexcept { return FJournal.get(); }

  Integer Degree() const noexcept { return FDegree; }
  Integer MinKeys() const noexcept { return FMinKeys; }
  Integer MaxKeys() const noexcept { return FMaxKeys; }
  const Node* Root() const noexcept { return root; }
  // Bytes held by the node allocators.
  UInt64 OctetsReserves() const noexcept { return FAllocInner.OctetsReserves() + FAllocLeaf.OctetsReserves(); }

 private:
  Integer Comparer(Cardinal A, Cardinal B) const noexcept {
    if (FComparer.Methode) return FComparer.Methode(FComparer.Contexte, A, B);
    return A < B ? -1 : (A > B ? 1 : 0);
  }
  Boolean Search(const Node* N, Cardinal AVal, Integer& APos) const noexcept;
  Node* NouvelleFeuille();
  Node* NouveauNoeudInterne();
  void ReleaseNode(Node* N);
  void LibererArbre(Node* N);
  static void LibererArbreMemFree(void* AContexte, void* ARacine);

  // ALaFin: the value is appended after every element (the right edge fills up).
  void InsererEnFeuille(Node* ALeaf, Integer APos, Cardinal AVal, Boolean ALaFin = false);
  void SupprimerEnFeuille(Node* ALeaf, Integer APos);
  void SplitChild(Node* AParent, Integer APos, Boolean ALaFin);
  void MergeChildren(Node* AParent, Integer APos);
  void Reequilibrer(Node* N);
  void MajSeparateur(Node* ALeaf);
  void ReduireRacine();
  LeafNodeRef FindNThRefForInsert(Integer N) const;
  Node* FeuilleGauche(Node* N) const;
  Node* FeuilleDroite(Node* N) const;

  Node* root = nullptr;
  TAllocateurParBloc FAllocInner;
  TAllocateurParBloc FAllocLeaf;
  NodeComparer FComparer;
  Integer FDegree;
  Integer FMinKeys;
  Integer FMaxKeys;
  Integer FInnerSize;
  Integer FLeafSize;
  std::unique_ptr<TJournalRollbackTree> FJournal;
};

}  // namespace cy
