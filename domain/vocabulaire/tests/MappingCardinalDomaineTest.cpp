#include <gtest/gtest.h>

#include "foundation/base/Mapping.h"

using namespace cy;

namespace test_MappingCardinalDomaineTest {

TypeDomaine DMcd(std::initializer_list<Integer> A) { return TypeDomaine::De(A); }

}  // namespace test_MappingCardinalDomaineTest

using namespace test_MappingCardinalDomaineTest;

TEST(MappingCardinalDomaine, ReplaceKeepsOneEntryAndKeyOrder) {
  MappingCardinalDomaine M = MappingCardinalDomaine::Create(false);
  M.SetValue(5, DMcd({1}));
  M.SetValue(2, DMcd({3}));
  M.SetValue(5, DMcd({4}));
  EXPECT_EQ(M.Count(), 2);
  EXPECT_EQ(M.GetValue(5), DMcd({4}));
  EXPECT_EQ(M.Keys(false, false).ToArray(), (TArray<Cardinal>{2, 5}));
  EXPECT_EQ(M.Keys(false, true).ToArray(), (TArray<Cardinal>{5, 2}));
  EXPECT_TRUE(M.GetValue(3).EstVide());
  EXPECT_FALSE(M.HasKey(3));
  EXPECT_TRUE(M.HasKey(2));

  M.SetValue(4294967295u, DMcd({62}));
  M.SetValue(0, DMcd({}));
  M.SetValue(2147483648u, DMcd({7}));
  EXPECT_EQ(M.Keys().ToArray(), (TArray<Cardinal>{0, 2, 5, 2147483648u, 4294967295u}));
}

TEST(MappingCardinalDomaine, IteratorsAndCopiesKeepWhatTheySaw) {
  MappingCardinalDomaine M;
  for (Cardinal K : {30u, 10u, 20u}) M.SetValue(K, DMcd({static_cast<Integer>(K / 10)}));
  auto LIterateur = M.Keys();
  const MappingCardinalDomaine LCopie = M;
  M.SetValue(15, DMcd({9}));
  M.SetValue(10, DMcd({8}));
  EXPECT_EQ(LIterateur.ToArray(), (TArray<Cardinal>{10, 20, 30}));
  EXPECT_EQ(LCopie.Count(), 3);
  EXPECT_EQ(LCopie.GetValue(10), DMcd({1}));
  EXPECT_EQ(M.GetValue(10), DMcd({8}));
  // Range-for over a fresh iterator.
  TArray<Cardinal> LCles;
  for (Cardinal K : M.Keys(false, true)) LCles.push_back(K);
  EXPECT_EQ(LCles, (TArray<Cardinal>{30, 20, 15, 10}));
  // An empty map yields nothing either way.
  MappingCardinalDomaine V;
  EXPECT_TRUE(V.Keys(false, false).ToArray().empty());
  EXPECT_TRUE(V.Keys(false, true).ToArray().empty());
}

TEST(MappingCardinalDomaine, ClearReusesStorageFromSlotZero) {
  MappingCardinalDomaine M;
  M.SetValue(1, DMcd({1}));
  M.SetValue(2, DMcd({2}));
  auto LIterateur = M.Keys();
  M.Clear();
  EXPECT_EQ(M.Count(), 0);
  EXPECT_FALSE(M.HasKey(1));
  M.SetValue(7, DMcd({3}));
  EXPECT_EQ(M.Count(), 1);
  EXPECT_EQ(M.NbTrous(), 0);
  EXPECT_EQ(M.GetValue(7), DMcd({3}));
  EXPECT_EQ(LIterateur.ToArray(), (TArray<Cardinal>{1, 2}));
  // Removed slots are reused, the last freed first.
  EXPECT_TRUE(M.DelKey(7));
  EXPECT_EQ(M.NbTrous(), 1);
  M.SetValue(8, DMcd({4}));
  EXPECT_EQ(M.NbTrous(), 0);
  EXPECT_EQ(M.Keys().ToArray(), (TArray<Cardinal>{8}));
}

TEST(MappingCardinalDomaine, ReverseLookupKeepsValuesInOrder) {
  // Kept as an option though the program never turns it on: values ordered
  // by the week sets' comparison, then the key.
  MappingCardinalDomaine M(true);
  M.SetValue(1, DMcd({5}));
  M.SetValue(2, DMcd({1}));
  M.SetValue(3, DMcd({5}));
  M.SetValue(2, DMcd({9}));
  EXPECT_EQ(M.GetValue(2), DMcd({9}));
  EXPECT_EQ(M.Keys(true).ToArray(), (TArray<Cardinal>{1, 3, 2}));
  Cardinal K = 0;
  EXPECT_TRUE(M.HasValue(DMcd({5}), K));
  EXPECT_EQ(K, 1u);
  EXPECT_TRUE(M.DelKey(1));
  EXPECT_EQ(M.Keys(true).ToArray(), (TArray<Cardinal>{3, 2}));
  EXPECT_FALSE(M.HasValue(DMcd({1})));
}
