#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/serialisation/TranslateurReference.h"

using namespace cy;

namespace {
class TTableT : public TObject {
  CY_CLASSE(TTableT, TObject)
};
class TTableU : public TObject {
  CY_CLASSE(TTableU, TObject)
};
const TClass T = &TTableT::ClassInfo();
const TClass U = &TTableU::ClassInfo();
}  // namespace

TEST(TranslateurReference, FirstTranslationStays) {
  TTranslateurReference R(false);
  EXPECT_TRUE(R.AjouterReference(T, 12, 40));
  EXPECT_FALSE(R.AjouterReference(T, 12, 41));
  Cardinal dest = 0;
  EXPECT_TRUE(R.GetReference(T, 12, dest));
  EXPECT_EQ(dest, 40u);
}

TEST(TranslateurReference, BijectionRefusesSharedDestination) {
  for (Boolean bijection : {true, false}) {
    TTranslateurReference R(bijection);
    EXPECT_TRUE(R.AjouterReference(T, 12, 40));
    EXPECT_EQ(R.AjouterReference(T, 13, 40), !bijection);
    EXPECT_TRUE(R.AjouterReference(T, 14, U, 40));  // another destination table
    Cardinal dest = 0;
    EXPECT_EQ(R.GetReference(T, 13, dest), !bijection);
  }
}

TEST(TranslateurReference, DestinationInAnotherTable) {
  TTranslateurReference R(true);
  R.AjouterReference(T, 5, U, 7);
  Cardinal dest = 0;
  EXPECT_FALSE(R.GetReference(T, 5, dest));
  EXPECT_EQ(dest, 7u);
  TClass classe = nullptr;
  EXPECT_TRUE(R.GetReference(T, 5, classe, dest));
  EXPECT_EQ(classe, U);
  EXPECT_FALSE(R.GetReference(T, 6, classe, dest));
  EXPECT_EQ(classe, nullptr);
  EXPECT_EQ(dest, 0u);
}

TEST(TranslateurReference, ListsPerClass) {
  TTranslateurReference R(false);
  TArray<Cardinal> refs{1};
  TArray<TypeTranslation> trad{{1, {T, 1}}};
  EXPECT_FALSE(R.GetReferences(U, refs));
  EXPECT_TRUE(refs.empty());
  EXPECT_FALSE(R.GetTranslations(U, trad));
  EXPECT_TRUE(trad.empty());
  for (Cardinal i = 1; i <= 100; ++i) R.AjouterReference(T, i, U, 1000 + i);
  EXPECT_TRUE(R.GetReferences(T, refs));
  std::sort(refs.begin(), refs.end());
  ASSERT_EQ(refs.size(), 100u);
  EXPECT_EQ(refs.front(), 1001u);
  EXPECT_EQ(refs.back(), 1100u);
  EXPECT_TRUE(R.GetTranslations(T, trad));
  ASSERT_EQ(trad.size(), 100u);
  for (const auto& t : trad) EXPECT_EQ(t.Value, (TypeReferenceDestination{U, 1000 + t.Key}));
}
