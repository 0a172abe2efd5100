#include "foundation/base/BTreeSet.h"

#include <algorithm>
#include <cstring>

#include "foundation/base/Exception.h"
#include "foundation/base/Dichotomie.h"

namespace cy {

namespace {

Integer DegreValide(Integer ADegree) { return ADegree < 2 ? 2 : ADegree; }

constexpr Integer kOctetsBlocNoeuds = 16 * 1024;

Integer IndiceEnfant(const Node* AParent, const Node* AEnfant) noexcept {
  Integer i = 0;
  while (AParent->children[i] != AEnfant) ++i;
  return i;
}

}  // namespace

// ---------------------------------------------------------------------------
// LeafNodeRef

Boolean LeafNodeRef::Next() noexcept {
  if (index < 0 || !node) return false;
  ++index;
  if (index < node->keysCount) return true;
  while (node->pRight) {
    node = node->pRight;
    index = 0;
    if (node->keysCount > 0) return true;
  }
  index = -1;
  return false;
}

void LeafNodeRef::NextRealRef() noexcept {
  if (node && node->pRight && index >= node->keysCount) {
    node = node->pRight;
    index = 0;
  }
}

Integer LeafNodeRef::GetOrder(Integer ACount) const noexcept {
  if (!node->pRight && node->pLeft) return ACount - node->keysCount + index + 1;
  Integer LRang = index + 1;
  for (const Node* N = node; N->pParent; N = N->pParent) {
    const Node* P = N->pParent;
    for (Integer i = 0; P->children[i] != N; ++i) LRang += P->children[i]->size;
  }
  return LRang;
}

// ---------------------------------------------------------------------------
// BTreeSet

BTreeSet::BTreeSet(Integer degree, NodeComparer AComparer)
    : FAllocInner(24 * DegreValide(degree) + 48, 4),
      FAllocLeaf(8 * DegreValide(degree) + 40, 16),
      FComparer(AComparer),
      FDegree(DegreValide(degree)),
      FMinKeys(FDegree - 1),
      FMaxKeys(2 * FDegree - 1),
      FInnerSize(24 * FDegree + 48),
      FLeafSize(8 * FDegree + 40) {
  // Node blocks stop growing at about 16 KiB: a large set then reserves at
  // most one such block beyond its nodes instead of up to a third of them.
  // An inner node stands for dozens of leaves, hence its small first block.
  FAllocInner.LimiterTailleBlocs(std::max(4, kOctetsBlocNoeuds / FInnerSize));
  FAllocLeaf.LimiterTailleBlocs(std::max(16, kOctetsBlocNoeuds / FLeafSize));
  root = NouvelleFeuille();
}

BTreeSet::~BTreeSet() {
  // The journal frees the trees it kept; the node allocators then free
  // every block at once.
  FJournal.reset();
}

Node* BTreeSet::NouvelleFeuille() {
  void* LMem = FAllocLeaf.Allouer();
  std::memset(LMem, 0, static_cast<std::size_t>(FLeafSize));
  return static_cast<Node*>(LMem);
}

Node* BTreeSet::NouveauNoeudInterne() {
  void* LMem = FAllocInner.Allouer();
  std::memset(LMem, 0, static_cast<std::size_t>(FInnerSize));
  auto* N = static_cast<Node*>(LMem);
  N->children = reinterpret_cast<Node**>(reinterpret_cast<Byte*>(LMem) + sizeof(Node) + 8 * FDegree);
  return N;
}

void BTreeSet::ReleaseNode(Node* N) {
  if (N->isLeaf())
    FAllocLeaf.Restituer(N);
  else
    FAllocInner.Restituer(N);
}

void BTreeSet::LibererArbre(Node* N) {
  if (!N) return;
  if (!N->isLeaf())
    for (Integer i = 0; i <= N->keysCount; ++i) LibererArbre(N->children[i]);
  ReleaseNode(N);
}

void BTreeSet::LibererArbreMemFree(void* AContexte, void* ARacine) {
  static_cast<BTreeSet*>(AContexte)->LibererArbre(static_cast<Node*>(ARacine));
}

Boolean BTreeSet::Search(const Node* N, Cardinal AVal, Integer& APos) const noexcept {
  const Cardinal* K = N->keys();
  const Integer LNb = N->keysCount;
  if (!FComparer.Methode)
    return ChercherDichotomie(LNb, [&](Integer M) { return K[M] < AVal ? -1 : (K[M] > AVal ? 1 : 0); }, APos);
  return ChercherDichotomie(
      LNb, [&](Integer M) { return FComparer.Methode(FComparer.Contexte, K[M], AVal); }, APos);
}

Node* BTreeSet::FeuilleGauche(Node* N) const {
  while (!N->isLeaf()) N = N->children[0];
  return N;
}

Node* BTreeSet::FeuilleDroite(Node* N) const {
  while (!N->isLeaf()) N = N->children[N->keysCount];
  return N;
}

Boolean BTreeSet::Contains(Cardinal AVal) const {
  const Node* N = root;
  for (;;) {
    Integer LPos;
    if (Search(N, AVal, LPos)) return true;
    if (N->isLeaf()) return false;
    N = N->children[LPos];
  }
}

LeafNodeRef BTreeSet::FindNodeRef(Cardinal ASearchVal) const {
  Node* N = root;
  for (;;) {
    Integer LPos;
    const Boolean LTrouve = Search(N, ASearchVal, LPos);
    if (N->isLeaf()) return {N, LPos, LTrouve};
    if (LTrouve) return {FeuilleGauche(N->children[LPos + 1]), 0, true};
    N = N->children[LPos];
  }
}

LeafNodeRef BTreeSet::FindNThElementNodeRef(Integer N) const {
  Node* LNoeud = root;
  if (N > LNoeud->size) {
    Node* LDerniere = FeuilleDroite(LNoeud);
    return {LDerniere, N + LDerniere->size - LNoeud->size - 1, false};
  }
  if (N < 1) return {FeuilleGauche(LNoeud), -1, false};
  Integer t = N - 1;
  while (!LNoeud->isLeaf()) {
    Integer i = 0;
    while (t >= LNoeud->children[i]->size) {
      t -= LNoeud->children[i]->size;
      ++i;
    }
    LNoeud = LNoeud->children[i];
  }
  return {LNoeud, t, true};
}

LeafNodeRef BTreeSet::FindNThRefForInsert(Integer N) const {
  if (N <= 1) return {FeuilleGauche(root), 0, false};
  LeafNodeRef LRef = FindNThElementNodeRef(N - 1);
  ++LRef.index;
  LRef.found = false;
  return LRef;
}

Cardinal BTreeSet::FindNThElement(Integer N) const {
  if (N < 1 || N > root->size) return 0;
  return FindNThElementNodeRef(N).Value();
}

LeafNodeRef BTreeSet::FindLastRefForInsert() const {
  Node* L = FeuilleDroite(root);
  return {L, L->keysCount, false};
}

LeafNodeRef BTreeSet::Premier() const {
  Node* L = FeuilleGauche(root);
  return {L, L->keysCount > 0 ? 0 : -1, L->keysCount > 0};
}

Cardinal BTreeSet::GetMin() const {
  const Node* L = FeuilleGauche(root);
  return L->keysCount ? L->keys()[0] : 0;
}

Cardinal BTreeSet::GetMax() const {
  const Node* L = FeuilleDroite(root);
  return L->keysCount ? L->keys()[L->keysCount - 1] : 0;
}

Integer BTreeSet::Rang(Cardinal AVal) const {
  const LeafNodeRef LRef = FindNodeRef(AVal);
  return LRef.found ? LRef.GetOrder(GetCount()) : 0;
}

TArray<Cardinal> BTreeSet::GetItems() const {
  TArray<Cardinal> LItems(static_cast<std::size_t>(root->size));
  std::size_t i = 0;
  if (LItems.empty()) return LItems;
  for (const Node* L = FeuilleGauche(root); L; L = L->pRight) {
    std::memcpy(LItems.data() + i, L->keys(), sizeof(Cardinal) * std::size_t(L->keysCount));
    i += std::size_t(L->keysCount);
  }
  return LItems;
}

// The separator that stands for a leaf's first element: in the first
// ancestor reached by a path that is not a first child.
void BTreeSet::MajSeparateur(Node* ALeaf) {
  if (ALeaf->keysCount == 0) return;
  Node* N = ALeaf;
  while (N->pParent && N->pParent->children[0] == N) N = N->pParent;
  if (!N->pParent) return;
  Node* P = N->pParent;
  P->keys()[IndiceEnfant(P, N) - 1] = ALeaf->keys()[0];
}

void BTreeSet::InsererEnFeuille(Node* ALeaf, Integer APos, Cardinal AVal, Boolean ALaFin) {
  Cardinal* K = ALeaf->keys();
  std::memmove(K + APos + 1, K + APos, sizeof(Cardinal) * std::size_t(ALeaf->keysCount - APos));
  K[APos] = AVal;
  ++ALeaf->keysCount;
  for (Node* N = ALeaf; N; N = N->pParent) ++N->size;
  if (APos == 0 && ALeaf->pParent) MajSeparateur(ALeaf);
  Node* N = ALeaf;
  while (N->keysCount > FMaxKeys) {
    if (!N->pParent) {
      Node* LRacine = NouveauNoeudInterne();
      LRacine->children[0] = N;
      LRacine->size = N->size;
      N->pParent = LRacine;
      root = LRacine;
    }
    Node* P = N->pParent;
    SplitChild(P, IndiceEnfant(P, N), ALaFin);
    N = P;
  }
}

// A node is split in two halves, except on the right edge while values are
// appended in order: the left node then stays full and the right one starts
// with one key (one separator and two children for an inner node), so that a
// tree built by appends fills its nodes instead of leaving them half empty.
// Only the nodes of the right edge may then hold fewer keys than the minimum,
// which the rebalancing of removals accepts (it borrows or merges as for any
// node short of keys).
void BTreeSet::SplitChild(Node* AParent, Integer APos, Boolean ALaFin) {
  Node* P = AParent->children[APos];
  const Integer d = ALaFin && !P->pRight ? (P->isLeaf() ? FMaxKeys : FMaxKeys - 1) : FDegree;
  Node* Q = P->isLeaf() ? NouvelleFeuille() : NouveauNoeudInterne();
  Q->pParent = AParent;
  Q->pLeft = P;
  Q->pRight = P->pRight;
  if (P->pRight) P->pRight->pLeft = Q;
  P->pRight = Q;
  Cardinal LSeparateur;
  if (P->isLeaf()) {
    const Integer LNb = P->keysCount - d;
    std::memcpy(Q->keys(), P->keys() + d, sizeof(Cardinal) * std::size_t(LNb));
    Q->keysCount = LNb;
    Q->size = LNb;
    P->keysCount = d;
    P->size = d;
    LSeparateur = Q->keys()[0];
  } else {
    const Integer LNbCles = P->keysCount - d - 1;
    LSeparateur = P->keys()[d];
    std::memcpy(Q->keys(), P->keys() + d + 1, sizeof(Cardinal) * std::size_t(LNbCles));
    Integer LTaille = 0;
    for (Integer i = 0; i <= LNbCles; ++i) {
      Node* C = P->children[d + 1 + i];
      Q->children[i] = C;
      C->pParent = Q;
      LTaille += C->size;
    }
    Q->keysCount = LNbCles;
    Q->size = LTaille;
    P->keysCount = d;
    P->size -= LTaille;
  }
  // Insert the separator and Q in the parent.
  Cardinal* K = AParent->keys();
  std::memmove(K + APos + 1, K + APos, sizeof(Cardinal) * std::size_t(AParent->keysCount - APos));
  K[APos] = LSeparateur;
  std::memmove(AParent->children + APos + 2, AParent->children + APos + 1,
               sizeof(Node*) * std::size_t(AParent->keysCount - APos));
  AParent->children[APos + 1] = Q;
  ++AParent->keysCount;
}

void BTreeSet::SupprimerEnFeuille(Node* ALeaf, Integer APos) {
  Cardinal* K = ALeaf->keys();
  std::memmove(K + APos, K + APos + 1, sizeof(Cardinal) * std::size_t(ALeaf->keysCount - APos - 1));
  --ALeaf->keysCount;
  K[ALeaf->keysCount] = 0;
  for (Node* N = ALeaf; N; N = N->pParent) --N->size;
  if (APos == 0 && ALeaf->pParent) MajSeparateur(ALeaf);
  Reequilibrer(ALeaf);
}

void BTreeSet::Reequilibrer(Node* N) {
  while (N->pParent && N->keysCount < FMinKeys) {
    Node* P = N->pParent;
    const Integer LIdx = IndiceEnfant(P, N);
    Node* G = LIdx > 0 ? P->children[LIdx - 1] : nullptr;
    Node* D = LIdx < P->keysCount ? P->children[LIdx + 1] : nullptr;
    Cardinal* KN = N->keys();
    if (G && G->keysCount > FMinKeys) {
      // Borrow the left neighbour's last element.
      std::memmove(KN + 1, KN, sizeof(Cardinal) * std::size_t(N->keysCount));
      if (N->isLeaf()) {
        const Cardinal LCle = G->keys()[G->keysCount - 1];
        KN[0] = LCle;
        P->keys()[LIdx - 1] = LCle;
        --G->size;
        ++N->size;
      } else {
        Node* C = G->children[G->keysCount];
        std::memmove(N->children + 1, N->children, sizeof(Node*) * std::size_t(N->keysCount + 1));
        N->children[0] = C;
        C->pParent = N;
        KN[0] = P->keys()[LIdx - 1];
        P->keys()[LIdx - 1] = G->keys()[G->keysCount - 1];
        G->size -= C->size;
        N->size += C->size;
      }
      --G->keysCount;
      G->keys()[G->keysCount] = 0;
      ++N->keysCount;
      return;
    }
    if (D && D->keysCount > FMinKeys) {
      // Borrow the right neighbour's first element.
      Cardinal* KD = D->keys();
      const Boolean LEtaitVide = N->keysCount == 0;
      if (N->isLeaf()) {
        KN[N->keysCount] = KD[0];
        std::memmove(KD, KD + 1, sizeof(Cardinal) * std::size_t(D->keysCount - 1));
        --D->size;
        ++N->size;
        --D->keysCount;
        KD[D->keysCount] = 0;
        P->keys()[LIdx] = KD[0];
        ++N->keysCount;
        if (LEtaitVide) MajSeparateur(N);
      } else {
        Node* C = D->children[0];
        KN[N->keysCount] = P->keys()[LIdx];
        N->children[N->keysCount + 1] = C;
        C->pParent = N;
        P->keys()[LIdx] = KD[0];
        std::memmove(KD, KD + 1, sizeof(Cardinal) * std::size_t(D->keysCount - 1));
        std::memmove(D->children, D->children + 1, sizeof(Node*) * std::size_t(D->keysCount));
        --D->keysCount;
        KD[D->keysCount] = 0;
        D->size -= C->size;
        N->size += C->size;
        ++N->keysCount;
      }
      return;
    }
    if (G)
      MergeChildren(P, LIdx - 1);
    else if (D)
      MergeChildren(P, LIdx);
    else
      return;
    N = P;
  }
}

void BTreeSet::MergeChildren(Node* AParent, Integer APos) {
  Node* G = AParent->children[APos];
  Node* D = AParent->children[APos + 1];
  Cardinal* KG = G->keys();
  const Boolean LGaucheVide = G->keysCount == 0;
  if (G->isLeaf()) {
    std::memcpy(KG + G->keysCount, D->keys(), sizeof(Cardinal) * std::size_t(D->keysCount));
    G->keysCount += D->keysCount;
  } else {
    KG[G->keysCount] = AParent->keys()[APos];
    std::memcpy(KG + G->keysCount + 1, D->keys(), sizeof(Cardinal) * std::size_t(D->keysCount));
    for (Integer i = 0; i <= D->keysCount; ++i) {
      Node* C = D->children[i];
      G->children[G->keysCount + 1 + i] = C;
      C->pParent = G;
    }
    G->keysCount += D->keysCount + 1;
  }
  G->size += D->size;
  G->pRight = D->pRight;
  if (D->pRight) D->pRight->pLeft = G;
  Cardinal* KP = AParent->keys();
  std::memmove(KP + APos, KP + APos + 1, sizeof(Cardinal) * std::size_t(AParent->keysCount - APos - 1));
  std::memmove(AParent->children + APos + 1, AParent->children + APos + 2,
               sizeof(Node*) * std::size_t(AParent->keysCount - APos - 1));
  --AParent->keysCount;
  KP[AParent->keysCount] = 0;
  AParent->children[AParent->keysCount + 1] = nullptr;
  ReleaseNode(D);
  if (LGaucheVide && G->isLeaf()) MajSeparateur(G);
}

void BTreeSet::ReduireRacine() {
  while (!root->isLeaf() && root->keysCount == 0) {
    Node* LAncienne = root;
    root = root->children[0];
    root->pParent = nullptr;
    ReleaseNode(LAncienne);
  }
}

Boolean BTreeSet::Add(Cardinal AVal) {
  const LeafNodeRef LRef = FindNodeRef(AVal);
  if (LRef.found) return false;
  AvantModification();
  if (FJournal)
    FJournal->AjouterOp(TypeGenreRollback::opDel, LRef.GetOrder(GetCount()), static_cast<Integer>(AVal));
  InsererEnFeuille(LRef.node, LRef.index, AVal);
  return true;
}

void BTreeSet::AjouterALaFin(Cardinal AVal) {
  const LeafNodeRef LRef = FindLastRefForInsert();
  AvantModification();
  if (FJournal)
    FJournal->AjouterOp(TypeGenreRollback::opDel, LRef.GetOrder(GetCount()), static_cast<Integer>(AVal));
  InsererEnFeuille(LRef.node, LRef.index, AVal, true);
}

Boolean BTreeSet::Remove(Cardinal AVal) {
  const LeafNodeRef LRef = FindNodeRef(AVal);
  if (!LRef.found) return false;
  AvantModification();
  if (FJournal)
    FJournal->AjouterOp(TypeGenreRollback::opInsert, LRef.GetOrder(GetCount()), static_cast<Integer>(AVal));
  SupprimerEnFeuille(LRef.node, LRef.index);
  ReduireRacine();
  return true;
}

void BTreeSet::Clear() {
  AvantModification();
  if (!FJournal || FJournal->NbTrans() == 0) {
    // Nothing else lives in the allocators: drop them whole.
    FAllocInner.Clear();
    FAllocLeaf.Clear();
  } else if (FJournal->AddClearRestore(root, root->size)) {
    LibererArbre(root);
  }
  root = NouvelleFeuille();
}

void BTreeSet::InitTrans() {
  if (!FJournal) {
    FJournal = std::make_unique<TJournalRollbackTree>(16);
    FJournal->SetBackupMemFree(TMemFree{&BTreeSet::LibererArbreMemFree, this});
  }
  FJournal->InitNewTrans();
}

void BTreeSet::Commit() { ValiderTransactionJournal(FJournal); }

void BTreeSet::Rollback() {
  AnnulerTransactionJournal(FJournal, [this](TOpRollback LOp, TJournalRollbackTree& LJournal) {
    switch (LOp->Genre) {
      case TypeGenreRollback::opInsert: {
        const LeafNodeRef LRef = FindNThRefForInsert(LOp->Valeur(0));
        InsererEnFeuille(LRef.node, LRef.index, static_cast<Cardinal>(LOp->Valeur(1)));
        break;
      }
      case TypeGenreRollback::opDel: {
        const LeafNodeRef LRef = FindNThElementNodeRef(LOp->Valeur(0));
        if (LRef.found) {
          SupprimerEnFeuille(LRef.node, LRef.index);
          ReduireRacine();
        }
        break;
      }
      case TypeGenreRollback::opRestore:
        LibererArbre(root);
        root = static_cast<Node*>(LOp->ContenuSauve());
        LJournal.BackupRepris(LOp);
        break;
      default: break;
    }
  });
}

}  // namespace cy
