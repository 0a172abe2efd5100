#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "foundation/base/BTreeSet.h"

using namespace cy;

namespace {
// Checks every structural invariant below N; answers the subtree's element
// count. With ABordDroit (a tree filled by appends) the nodes of the right
// edge may hold fewer keys than the minimum, no other node.
Integer Verifier(const BTreeSet& T, const Node* N, const Node* AParent, bool ARacine, bool ABordDroit = false) {
  EXPECT_EQ(N->pParent, AParent);
  if (!ARacine && !(ABordDroit && !N->pRight)) {
    EXPECT_GE(N->keysCount, T.MinKeys());
  }
  EXPECT_LE(N->keysCount, T.MaxKeys());
  for (Integer i = 1; i < N->keysCount; ++i) EXPECT_LT(N->keys()[i - 1], N->keys()[i]);
  if (N->isLeaf()) {
    EXPECT_EQ(N->size, N->keysCount);
    return N->keysCount;
  }
  Integer total = 0;
  for (Integer i = 0; i <= N->keysCount; ++i) {
    const Node* C = N->children[i];
    total += Verifier(T, C, N, false, ABordDroit);
    if (i > 0) {
      // A separator is exactly the first element of the subtree on its right.
      const Node* L = C;
      while (!L->isLeaf()) L = L->children[0];
      EXPECT_EQ(N->keys()[i - 1], L->keys()[0]);
    }
    if (i < N->keysCount) {
      EXPECT_EQ(C->pRight, N->children[i + 1]);
    }
  }
  EXPECT_EQ(N->size, total);
  return total;
}

void VerifierArbre(const BTreeSet& T, const std::set<Cardinal>& modele, bool ABordDroit = false) {
  Verifier(T, T.Root(), nullptr, true, ABordDroit);
  ASSERT_EQ(T.GetCount(), Integer(modele.size()));
  EXPECT_EQ(T.GetItems(), std::vector<Cardinal>(modele.begin(), modele.end()));
}
}  // namespace

TEST(BTreeSet, DegreeTwoSplitsFourIntoTwoLeaves) {
  BTreeSet T(2);
  EXPECT_EQ(T.MinKeys(), 1);
  EXPECT_EQ(T.MaxKeys(), 3);
  for (Cardinal v = 1; v <= 4; ++v) EXPECT_TRUE(T.Add(v));
  const Node* R = T.Root();
  ASSERT_FALSE(R->isLeaf());
  ASSERT_EQ(R->keysCount, 1);
  EXPECT_EQ(R->keys()[0], 3u);
  EXPECT_EQ(R->children[0]->keysCount, 2);
  EXPECT_EQ(R->children[0]->keys()[1], 2u);
  EXPECT_EQ(R->children[1]->keys()[0], 3u);
  EXPECT_EQ(R->size, 4);
  EXPECT_FALSE(T.Add(3));
}

TEST(BTreeSet, RanksAndNthElementsWellPastOneNode) {
  for (Integer degre : {2, 3, 16}) {
    BTreeSet T(degre);
    std::set<Cardinal> modele;
    std::mt19937 rng(degre);
    while (modele.size() < 5000) {
      const Cardinal v = rng() % 100000 + 1;
      EXPECT_EQ(T.Add(v), modele.insert(v).second);
    }
    VerifierArbre(T, modele);
    Integer rang = 1;
    for (Cardinal v : modele) {
      ASSERT_EQ(T.FindNodeRef(v).GetOrder(T.GetCount()), rang) << v;
      ASSERT_EQ(T.FindNThElement(rang), v);
      ++rang;
    }
    EXPECT_EQ(T.FindNThElement(1), *modele.begin());
    EXPECT_EQ(T.FindNThElement(T.GetCount()), *modele.rbegin());
    EXPECT_EQ(T.FindNThElement(T.GetCount() + 1), 0u);
    EXPECT_EQ(T.FindNThElement(0), 0u);
    // Ordered walk across the leaf chain.
    std::vector<Cardinal> parcours;
    LeafNodeRef R = T.Premier();
    if (R.IsValid()) do parcours.push_back(R.Value()); while (R.Next());
    EXPECT_EQ(parcours, std::vector<Cardinal>(modele.begin(), modele.end()));
    EXPECT_FALSE(T.Contains(0));
    EXPECT_TRUE(T.Contains(*std::next(modele.begin(), 2500)));
    const LeafNodeRef fin = T.FindLastRefForInsert();
    EXPECT_TRUE(fin.IsMaxElem());
    EXPECT_EQ(fin.GetOrder(T.GetCount()), T.GetCount() + 1);
  }
}

TEST(BTreeSet, RemovingFirstElementOfLeafUpdatesSeparator) {
  BTreeSet T(2);
  for (Cardinal v = 1; v <= 8; ++v) T.Add(v);
  // Find a separator, remove the element it copies: the next one must be found through it.
  const Node* R = T.Root();
  const Cardinal sep = R->keys()[0];
  EXPECT_TRUE(T.Remove(sep));
  EXPECT_FALSE(T.Contains(sep));
  EXPECT_TRUE(T.Contains(sep + 1));
  EXPECT_FALSE(T.Remove(sep));
  std::set<Cardinal> modele{1, 2, 3, 4, 5, 6, 7, 8};
  modele.erase(sep);
  VerifierArbre(T, modele);
}

TEST(BTreeSet, RandomAddsAndRemovesKeepInvariants) {
  for (Integer degre : {2, 3, 8}) {
    BTreeSet T(degre);
    std::set<Cardinal> modele;
    std::mt19937 rng(77 + degre);
    for (int i = 0; i < 30000; ++i) {
      const Cardinal v = rng() % 3000;
      if (rng() % 2)
        ASSERT_EQ(T.Add(v), modele.insert(v).second);
      else
        ASSERT_EQ(T.Remove(v), modele.erase(v) == 1);
      if (i % 1000 == 0) VerifierArbre(T, modele);
    }
    VerifierArbre(T, modele);
    for (Cardinal v : std::set<Cardinal>(modele)) {
      ASSERT_TRUE(T.Remove(v));
      modele.erase(v);
    }
    VerifierArbre(T, modele);
    EXPECT_TRUE(T.Root()->isLeaf());
  }
}

TEST(BTreeSet, NoOpChangesRecordNothing) {
  BTreeSet T(2);
  T.Add(5);
  T.InitTrans();
  const TOpRollback avant = T.Journal()->Op();
  EXPECT_FALSE(T.Add(5));
  EXPECT_FALSE(T.Remove(6));
  EXPECT_EQ(T.Journal()->Op(), avant);
  T.Rollback();
}

TEST(BTreeSet, ClearInTransactionIsRolledBack) {
  BTreeSet T(2);
  T.InitTrans();
  for (Cardinal v = 1; v <= 10; ++v) T.Add(v);
  T.Commit();
  T.InitTrans();
  T.Clear();
  T.Add(100);
  T.Add(200);
  T.Add(300);
  T.Clear();  // the first backup stays
  T.Add(7);
  T.Rollback();
  VerifierArbre(T, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(T.Journal(), nullptr);
}

TEST(BTreeSet, InnerCommitThenOuterRollbackRemovesValue) {
  BTreeSet T(2);
  for (Cardinal v = 1; v <= 5; ++v) T.Add(v);
  T.InitTrans();
  T.InitTrans();
  T.Add(42);
  T.Commit();
  EXPECT_TRUE(T.Contains(42));
  T.Rollback();
  EXPECT_FALSE(T.Contains(42));
  EXPECT_EQ(T.Journal(), nullptr);
  VerifierArbre(T, {1, 2, 3, 4, 5});
}

TEST(BTreeSet, RandomNestedTransactionsMatchModelCopiedAtEachLevel) {
  for (Integer degre : {2, 4}) {
    BTreeSet T(degre);
    std::mt19937 rng(99 + degre);
    std::vector<std::set<Cardinal>> pile{{}};
    for (int etape = 0; etape < 20000; ++etape) {
      const int r = int(rng() % 1000);
      const Cardinal v = rng() % 500;
      if (r < 450) {
        ASSERT_EQ(T.Add(v), pile.back().insert(v).second);
      } else if (r < 880) {
        ASSERT_EQ(T.Remove(v), pile.back().erase(v) == 1);
      } else if (r < 885) {
        T.Clear();
        pile.back().clear();
      } else if (r < 940 && pile.size() < 6) {
        T.InitTrans();
        pile.push_back(pile.back());
      } else if (r < 970 && pile.size() > 1) {
        T.Commit();
        auto s = pile.back();
        pile.pop_back();
        pile.back() = s;
      } else if (pile.size() > 1) {
        T.Rollback();
        pile.pop_back();
        VerifierArbre(T, pile.back());
      }
      if (etape % 500 == 0) VerifierArbre(T, pile.back());
      ASSERT_EQ(T.GetCount(), Integer(pile.back().size())) << etape;
      ASSERT_EQ(T.NbTransactions(), Integer(pile.size() - 1));
    }
    while (pile.size() > 1) {
      T.Rollback();
      pile.pop_back();
    }
    VerifierArbre(T, pile.back());
  }
}

TEST(BTreeSet, AjouterALaFinSansRechercheEtAnnulable) {
  BTreeSet T(2);
  std::set<Cardinal> M;
  for (Cardinal V = 1; V <= 200; ++V) {
    T.AjouterALaFin(V * 3);
    M.insert(V * 3);
  }
  VerifierArbre(T, M, true);
  EXPECT_EQ(T.Rang(300), 100);
  T.InitTrans();
  for (Cardinal V = 201; V <= 260; ++V) T.AjouterALaFin(V * 3);
  EXPECT_EQ(T.GetCount(), 260);
  T.Rollback();
  VerifierArbre(T, M, true);
  EXPECT_TRUE(T.Add(301));  // ordinary additions still find their place
  M.insert(301);
  VerifierArbre(T, M, true);
}

namespace test_BTreeSet {
// Leaves and inner nodes of a tree, the right edge apart.
void CompterNoeuds(const Node* N, Integer& AFeuilles, Integer& ACles, bool ABord) {
  if (N->isLeaf()) {
    if (!ABord) {
      ++AFeuilles;
      ACles += N->keysCount;
    }
    return;
  }
  for (Integer i = 0; i <= N->keysCount; ++i) CompterNoeuds(N->children[i], AFeuilles, ACles, ABord && i == N->keysCount);
}
}  // namespace test_BTreeSet

// Values appended in order leave every leaf full but the last one, where
// ordinary additions split leaves in halves; the tree stays sound through
// later additions and removals anywhere, and through their rollback.
TEST(BTreeSet, AjouterALaFinRemplitLesNoeudsPuisResteCoherent) {
  for (const Integer LDegre : {2, 3, 32}) {
    SCOPED_TRACE(LDegre);
    BTreeSet T(LDegre);
    std::set<Cardinal> M;
    for (Cardinal V = 1; V <= 5000; ++V) {
      T.AjouterALaFin(V * 2);
      M.insert(V * 2);
    }
    VerifierArbre(T, M, true);
    Integer LFeuilles = 0, LCles = 0;
    test_BTreeSet::CompterNoeuds(T.Root(), LFeuilles, LCles, true);
    ASSERT_GT(LFeuilles, 0);
    EXPECT_EQ(LCles, LFeuilles * T.MaxKeys());  // every leaf but the last is full
    for (Integer N = 1; N <= T.GetCount(); N += 97) EXPECT_EQ(T.Rang(T.FindNThElement(N)), N);

    std::mt19937 LAlea(LDegre);
    T.InitTrans();
    const std::set<Cardinal> LAvant = M;
    for (Integer I = 0; I < 6000; ++I) {
      const Cardinal V = 1 + LAlea() % 10010;
      if (LAlea() % 2) {
        EXPECT_EQ(T.Add(V), M.insert(V).second);
      } else {
        EXPECT_EQ(T.Remove(V), M.erase(V) == 1);
      }
      if (I % 500 == 0) VerifierArbre(T, M, true);
    }
    VerifierArbre(T, M, true);
    // Removing from the end empties the short right edge into its neighbours.
    while (!M.empty() && *M.rbegin() > 5000) {
      EXPECT_TRUE(T.Remove(*M.rbegin()));
      M.erase(std::prev(M.end()));
    }
    VerifierArbre(T, M, true);
    T.Rollback();
    VerifierArbre(T, LAvant, true);
  }
}
