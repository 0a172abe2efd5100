#include <gtest/gtest.h>

#include "foundation/base/Ensemble.h"
#include "foundation/base/MethodesMathematique.h"
#include "foundation/base/PairArray.h"

using namespace cy;

TEST(PairArray, SortedKeysAndDefaults) {
  auto P = TPairArray<Cardinal, Double>::Create();
  EXPECT_EQ(P.GetValue(4), 0.0);
  P.SetValue(5, 0.5);
  P.SetValue(1, 0.1);
  P.SetValue(3, 0.3);
  EXPECT_EQ(P.Keys(), (TArray<Cardinal>{1, 3, 5}));
  EXPECT_EQ(P.Values(), (TArray<Double>{0.1, 0.3, 0.5}));
  P.SetValue(3, 3.5);
  EXPECT_EQ(P.Count(), 3);
  EXPECT_EQ(P.GetValue(3), 3.5);
  P.SetValue(7, 0.0);  // the default is not stored
  EXPECT_EQ(P.Count(), 3);
  P.SetValue(3, 0.0);  // nor does it replace a stored value
  EXPECT_EQ(P.GetValue(3), 3.5);
  auto E = P.Extract({3, 7});
  EXPECT_EQ(E.Keys(), (TArray<Cardinal>{3}));
}

TEST(PairArray, CopiesAreIndependent) {
  auto A = TPairArray<TPair<Cardinal, Cardinal>, TypeEnsemble<Cardinal>>::Create();
  A.SetValue({1, 2}, TypeEnsemble<Cardinal>{4, 5});
  A.SetValue({1, 1}, TypeEnsemble<Cardinal>{});  // an empty set is the default
  EXPECT_EQ(A.Count(), 1);
  auto B = A;
  A.SetValue({1, 2}, TypeEnsemble<Cardinal>{6});
  A.SetValue({0, 9}, TypeEnsemble<Cardinal>{1});
  EXPECT_EQ(B.Count(), 1);
  EXPECT_TRUE(B.GetValue({1, 2}).Contains(4));
  EXPECT_TRUE(A.GetValue({1, 2}).Contains(6));
  EXPECT_EQ(A.GetValue({5, 5}).Count(), 0);
}

namespace {
struct TNoteTest {
  Double Valeur = 0;
};
}  // namespace

TEST(PairArray, DefaultPerInstanceType) {
  // The grade-average module's default mark: half the scale, down to a multiple of 0.01.
  const Double bareme = 20;
  TPairArray<Cardinal, TNoteTest>::ValeurParDefaut() =
      TNoteTest{TMethodesMathematique::ArrondirPrecision(bareme / 2, 100, TypeModeArrondi::rmDown)};
  auto P = TPairArray<Cardinal, TNoteTest>::Create();
  EXPECT_EQ(P.GetValue(3).Valeur, 10.0);
  P.SetValue(3, TNoteTest{10.0});
  EXPECT_EQ(P.Count(), 0);
  P.SetValue(3, TNoteTest{12.0});
  EXPECT_EQ(P.GetValue(3).Valeur, 12.0);
}
