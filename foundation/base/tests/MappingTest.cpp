#include <gtest/gtest.h>

#include "foundation/base/Mapping.h"

using namespace cy;

TEST(Mapping, KeyOrderForwardAndBackwardWithoutReverseLookup) {
  MappingCardinalInteger M(false);
  M.SetValue(30, 1);
  M.SetValue(10, 3);
  M.SetValue(20, 2);
  EXPECT_EQ(M.Keys(true, false).ToArray(), (TArray<Cardinal>{10, 20, 30}));  // value order ignored
  EXPECT_EQ(M.Keys(false, true).ToArray(), (TArray<Cardinal>{30, 20, 10}));
  EXPECT_EQ(M.Values().ToArray(), (TArray<Integer>{3, 2, 1}));
  Cardinal somme = 0;
  for (Cardinal k : M.Keys()) somme += k;
  EXPECT_EQ(somme, 60u);
  MappingCardinalInteger Vide;
  EXPECT_TRUE(Vide.Keys(false, true).ToArray().empty());
}

TEST(Mapping, ReverseLookupFollowsReplacedValues) {
  MappingCardinalInteger M(true);
  M.SetValue(1, 50);
  M.SetValue(2, -5);
  M.SetValue(3, 10);
  EXPECT_EQ(M.Keys(true).ToArray(), (TArray<Cardinal>{2, 3, 1}));
  M.SetValue(2, 100);
  EXPECT_EQ(M.Keys(true).ToArray(), (TArray<Cardinal>{3, 1, 2}));
  EXPECT_EQ(M.Values(true, true).ToArray(), (TArray<Integer>{100, 50, 10}));
  Cardinal k = 0;
  EXPECT_TRUE(M.HasValue(50, k));
  EXPECT_EQ(k, 1u);
  EXPECT_FALSE(M.HasValue(-5));
  EXPECT_EQ(M.Count(), 3);
}

TEST(Mapping, ListValuesAndStringKeysByCodeUnits) {
  MappingStringListeCardinal M;
  M.AddTo(u"b", Cardinal(4));
  M.AddTo(u"b", Cardinal(7));
  M.AddTo(u"B", Cardinal(1));
  EXPECT_EQ(M.GetValue(u"b").Items(), (TArray<Cardinal>{4, 7}));
  EXPECT_FALSE(M.HasKey(u"c"));
  EXPECT_EQ(M.Keys().ToArray(), (TArray<String>{u"B", u"b"}));  // 66 before 98
  EXPECT_TRUE(M.RemoveOf(u"b", Cardinal(4)));
  EXPECT_EQ(M.GetValue(u"b").Items(), (TArray<Cardinal>{7}));
  EXPECT_TRUE(M.Contains(u"B", Cardinal(1)));

  MappingDeuxIntegersListeInteger D(true);
  D.AddTo({1, 2}, 5);
  D.AddTo({1, -1}, 5);
  D.AddTo({1, -1}, 6);
  EXPECT_EQ(D.KeyOfIndex(0), (TypeDeuxIntegers{1, -1}));
  EXPECT_EQ(D.KeyOfIndex(0, true), (TypeDeuxIntegers{1, 2}));  // the shorter list first
}

TEST(Mapping, EmptyValuesClearAndHoles) {
  MappingIntegerInteger M;
  EXPECT_EQ(M.GetValue(8), 0);
  for (Integer k = 0; k < 5; ++k) M.SetValue(k, k * k);
  EXPECT_TRUE(M.DelKey(2));
  EXPECT_FALSE(M.DelKey(2));
  EXPECT_EQ(M.NbTrous(), 1);
  M.SetValue(9, 81);  // reuses the hole
  EXPECT_EQ(M.NbTrous(), 0);
  EXPECT_EQ(M.GetValue(9), 81);
  EXPECT_EQ(M.GetValue(3), 9);
  MappingIntegerInteger Copie = M;
  M.Clear();
  EXPECT_EQ(M.Count(), 0);
  M.SetValue(7, 1);
  EXPECT_EQ(M.Count(), 1);
  EXPECT_EQ(Copie.Count(), 5);
  EXPECT_EQ(Copie.GetValue(9), 81);
  EXPECT_FALSE(Copie.HasKey(7));

  MappingCardinalDomaine D;
  D.SetValue(3, TypeDomaine::De({1, 2}));
  D.SetValue(3, TypeDomaine::De({5}));
  EXPECT_EQ(D.GetValue(3), TypeDomaine::De({5}));
  EXPECT_TRUE(D.GetValue(4).EstVide());
}

TEST(Mapping, GenericMappingDefaultAndErrors) {
  TMapping<Integer, Integer> M(-1);
  EXPECT_EQ(M.GetValue(5), -1);
  M.SetValue(5, 10);
  M.SetValue(6, 10);
  M.SetValue(4, 3);
  EXPECT_EQ(M.Keys(true).ToArray(), (TArray<Integer>{4, 5, 6}));
  EXPECT_EQ(M.Values(true, true).ToArray(), (TArray<Integer>{10, 10, 3}));
  EXPECT_THROW(M.KeyOfIndex(3), ERangeError);

  TMapping<Integer, Integer> SansValeurs(0, nullptr, nullptr, false);
  SansValeurs.SetValue(1, 2);
  try {
    SansValeurs.Values(true);
    FAIL();
  } catch (const ENotSupportedException& e) {
    EXPECT_EQ(e.Message(), u"Mapping mal paramétré");
  }
  EXPECT_THROW(SansValeurs.HasValue(2), ENotSupportedException);
}

namespace {
// Compares everything equal: every key is the same key.
struct TToutEgal : IComparer<Integer> {
  Integer Compare(const Integer&, const Integer&) const override { return 0; }
};
}  // namespace

TEST(Mapping, GenericMappingUsesGivenKeyComparer) {
  TMapping<Integer, Integer> M(0, nullptr, nullptr, true);
  TMapping<Integer, Integer> N(0, std::make_shared<TToutEgal>(), nullptr, true);
  N.SetValue(1, 5);
  N.SetValue(2, 6);  // same key for this comparer: replaces
  EXPECT_EQ(N.Count(), 1);
  EXPECT_EQ(N.GetValue(1), 6);
  (void)M;
}
