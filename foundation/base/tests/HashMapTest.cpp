#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "foundation/base/Guid.h"
#include "foundation/base/HashMap.h"

using namespace cy;

TEST(HashMap, EmptyMapAnswersEmptyValues) {
  THashMap<Integer, String> M;
  EXPECT_EQ(M.GetValue(5), u"");
  EXPECT_FALSE(M.ContainsKey(5));
  String v = u"x";
  EXPECT_FALSE(M.TryGetValue(5, v));
  EXPECT_EQ(v, u"");
  EXPECT_EQ(M.Extract(5), u"");
  EXPECT_EQ(M.Count(), 0);
}

TEST(HashMap, GrowthAndCapacity) {
  THashMap<Integer, Integer> M;
  M.Add(1, 10);
  EXPECT_EQ(M.NbSlots(), 4);
  EXPECT_EQ(M.GrowThreshold(), 3);
  M.Add(2, 20);
  M.Add(3, 30);
  EXPECT_EQ(M.NbSlots(), 4);
  M.Add(4, 40);
  EXPECT_EQ(M.NbSlots(), 8);
  EXPECT_EQ(M.GrowThreshold(), 6);
  M.SetCapacity(100);
  EXPECT_EQ(M.NbSlots(), 128);
  EXPECT_EQ(M.GrowThreshold(), 96);
  for (Integer k = 1; k <= 4; ++k) EXPECT_EQ(M.GetValue(k), k * 10);
  try {
    M.SetCapacity(3);
    FAIL();
  } catch (const EArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), u"Argument hors limites");
  }
  M.Clear();
  EXPECT_EQ(M.NbSlots(), 0);
  EXPECT_EQ(M.GetValue(1), 0);
}

TEST(HashMap, DuplicatesAndReplacement) {
  THashMap<String, Integer> M;
  M.Add(u"a", 1);
  try {
    M.Add(u"a", 2);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  EXPECT_FALSE(M.TryAdd(u"a", 3));
  EXPECT_EQ(M.GetValue(u"a"), 1);
  M.AddOrSetValue(u"a", 4);
  EXPECT_EQ(M.GetValue(u"a"), 4);
  EXPECT_EQ(M.Count(), 1);
  EXPECT_EQ(M.Extract(u"a"), 4);
  EXPECT_FALSE(M.ContainsKey(u"a"));
}

TEST(HashMap, CopiesShareUntilWritten) {
  THashMap<Integer, String> A;
  A.Add(1, u"un");
  THashMap<Integer, String> B = A;
  A.AddOrSetValue(1, u"one");
  A.Add(2, u"deux");
  EXPECT_EQ(B.GetValue(1), u"un");
  EXPECT_FALSE(B.ContainsKey(2));
  B.Extract(1);
  EXPECT_EQ(A.GetValue(1), u"one");
  auto cles = A.Keys();  // a snapshot
  A.Extract(2);
  EXPECT_EQ(cles.Count(), 2);
  auto tab = cles.ToArray();
  std::sort(tab.begin(), tab.end());
  EXPECT_EQ(tab, (TArray<Integer>{1, 2}));
}

namespace {
// A key type whose hash codes are chosen by the test.
struct TCleForcee {
  Integer Id;
  Integer Hash;
  bool operator==(const TCleForcee& B) const { return Id == B.Id; }
};
struct TComparateurForce : IEqualityComparer<TCleForcee> {
  bool Equals(const TCleForcee& A, const TCleForcee& B) const override { return A.Id == B.Id; }
  Integer GetHashCode(const TCleForcee& A) const override { return A.Hash; }
};
const TComparateurForce gComparateurForce;
const bool gInstalle = (THashMap<TCleForcee, Integer>::SetComparer(&gComparateurForce), true);
}  // namespace

TEST(HashMap, StoredHashCodeIsNeverMinusOne) {
  THashMap<TCleForcee, Integer> M;
  M.Add({1, 2147483647}, 1);  // masked, plus one, masked again: 0
  M.Add({2, -1}, 2);           // 7FFFFFFF + 1 masked: 0 as well
  EXPECT_EQ(M.GetValue({1, 2147483647}), 1);
  EXPECT_EQ(M.GetValue({2, -1}), 2);
  try {
    THashMap<TCleForcee, Integer>::SetComparer(&gComparateurForce);
    FAIL();
  } catch (const ENotSupportedException& e) {
    EXPECT_EQ(e.Message(), u"Réaffectation double non autorisée");
  }
}

TEST(HashMap, CollisionsWrapAndSurviveRemoval) {
  THashMap<TCleForcee, Integer> M;
  M.SetCapacity(8);
  // Stored hash 7 (6 + 1): all three land on the last slot, then wrap to 0 and 1.
  for (Integer id = 1; id <= 3; ++id) M.Add({id, 6}, id);
  M.Add({9, 0}, 9);  // stored hash 1: home slot 1, pushed further by the wrapped chain
  EXPECT_EQ(M.Extract({1, 6}), 1);
  for (Integer id : {2, 3, 9}) EXPECT_EQ(M.GetValue({id, id == 9 ? 0 : 6}), id) << id;
  EXPECT_EQ(M.Extract({2, 6}), 2);
  EXPECT_EQ(M.GetValue({3, 6}), 3);
  EXPECT_EQ(M.GetValue({9, 0}), 9);
  EXPECT_EQ(M.Count(), 2);
}

TEST(HashMap, RandomOperationsMatchStdMap) {
  std::mt19937 rng(5);
  THashMap<Cardinal, Integer> M;
  std::map<Cardinal, Integer> modele;
  for (int i = 0; i < 50000; ++i) {
    const Cardinal k = (rng() % 2000) * 1024;  // multiples of a power of two
    const int op = int(rng() % 3);
    if (op == 0) {
      M.AddOrSetValue(k, i);
      modele[k] = i;
    } else if (op == 1) {
      const auto it = modele.find(k);
      EXPECT_EQ(M.Extract(k), it == modele.end() ? 0 : it->second);
      if (it != modele.end()) modele.erase(it);
    } else {
      EXPECT_EQ(M.ContainsKey(k), modele.count(k) == 1);
    }
  }
  EXPECT_EQ(M.Count(), Integer(modele.size()));
  std::map<Cardinal, Integer> vus;
  for (const auto& p : M) vus[p.Key] = p.Value;
  EXPECT_EQ(vus, modele);
}

TEST(HashSet, AddRemoveContainsAndCreate) {
  auto S = TypeHashSet<Integer>::Create({5, 3, 5, 9});
  EXPECT_EQ(S.Count(), 3);
  EXPECT_EQ(S.NbSlots(), 8);  // room for 1.5 x 4 items
  EXPECT_FALSE(S.Add(3));
  EXPECT_TRUE(S.Remove(3));
  EXPECT_FALSE(S.Remove(3));
  EXPECT_TRUE(S.Contains(9));
  auto items = S.Items();
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (TArray<Integer>{5, 9}));
  TypeHashSet<Integer> copie = S;
  S.Add(100);
  EXPECT_FALSE(copie.Contains(100));
  Integer somme = 0;
  for (Integer v : copie) somme += v;
  EXPECT_EQ(somme, 14);
}

TEST(HashSet, GuidsAndStrings) {
  TypeHashSet<TGUID> G;
  const TGUID a = GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_TRUE(G.Add(a));
  EXPECT_FALSE(G.Add(a));
  TypeHashSet<String> S;
  S.Add(u"b");
  EXPECT_FALSE(S.Contains(u"B"));
  EXPECT_TRUE(S.Contains(u"b"));
}
