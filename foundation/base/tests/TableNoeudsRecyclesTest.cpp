#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

#include "foundation/base/TableNoeudsRecycles.h"

using namespace cy;

TEST(TableNoeudsRecycles, SeComporteCommeUneTableOrdinaire) {
  // Random insertions, replacements and removals, checked against std::map:
  // recycled nodes never bring back an old key or value.
  TTableNoeudsRecycles<int, int> T;
  std::map<int, int> M;
  std::mt19937 G(7);
  for (int I = 0; I < 20000; ++I) {
    const int K = static_cast<int>(G() % 64);
    switch (G() % 4) {
      case 0:
        T.Affecter(K, I);
        M[K] = I;
        break;
      case 1:
        // operator[] inserts a default value, keeps an existing one.
        EXPECT_EQ(T[K], M[K]);
        break;
      default:
        EXPECT_EQ(T.erase(K), M.erase(K));
        break;
    }
    ASSERT_EQ(T.size(), M.size());
  }
  for (const auto& [K, V] : M) {
    const auto It = T.find(K);
    ASSERT_NE(It, T.end());
    EXPECT_EQ(It->second, V);
  }
  T.clear();
  EXPECT_TRUE(T.empty());
  EXPECT_EQ(T.find(3), T.end());
}

TEST(TableNoeudsRecycles, UneValeurEnleveeEstLibereeAussitot) {
  // The node is kept for the next insertion, not what it held.
  TTableNoeudsRecycles<int, std::shared_ptr<int>> T;
  auto P = std::make_shared<int>(5);
  T.Affecter(1, P);
  EXPECT_EQ(P.use_count(), 2);
  T.erase(1);
  EXPECT_EQ(P.use_count(), 1);
  T.Affecter(2, nullptr);
  EXPECT_EQ(T.find(2)->second, nullptr);
  EXPECT_EQ(T.find(1), T.end());
}
