#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/system/Combinatoire.h"

using namespace cy;

TEST(Combinatoire, FactorielleEtCombinaisons) {
  EXPECT_EQ(Factorielle(0), 1);
  EXPECT_EQ(Factorielle(1), 1);
  EXPECT_EQ(Factorielle(-3), 1);
  EXPECT_EQ(Factorielle(6), 720);
  EXPECT_EQ(Factorielle(20), 2432902008176640000LL);
  struct { Integer K, N, Attendu; } Cas[] = {{2, 5, 10}, {1, 7, 7}, {0, 7, 0}, {3, 3, 1}, {4, 10, 210}};
  for (auto& C : Cas) EXPECT_EQ(NombreCombinaisons(C.K, C.N), C.Attendu) << C.K << " " << C.N;
}

TEST(Combinatoire, PermutationsDansLOrdreDecrit) {
  std::vector<TArray<Integer>> Vus;
  EnumererPermutations(3, [&](const TArray<Integer>& A) { Vus.push_back(A); });
  const std::vector<TArray<Integer>> Attendu = {{2, 1, 0}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}};
  EXPECT_EQ(Vus, Attendu);

  Vus.clear();
  EnumererPermutations(0, [&](const TArray<Integer>& A) { Vus.push_back(A); });
  ASSERT_EQ(Vus.size(), 1u);
  EXPECT_TRUE(Vus[0].empty());

  std::set<TArray<Integer>> Distinctes;
  EnumererPermutations(5, [&](const TArray<Integer>& A) { Distinctes.insert(A); });
  EXPECT_EQ(Distinctes.size(), 120u);
}

TEST(Combinatoire, CombinaisonsLexicographiques) {
  std::vector<TArray<Integer>> Vus;
  auto Noter = [&](const TArray<Integer>& A) { Vus.push_back(A); };
  EnumererCombinaisons(2, 3, Noter);
  EXPECT_EQ(Vus, (std::vector<TArray<Integer>>{{0, 1}, {0, 2}, {1, 2}}));
  Vus.clear();
  EnumererCombinaisons(3, 3, Noter);
  EXPECT_EQ(Vus, (std::vector<TArray<Integer>>{{0, 1, 2}}));
  Vus.clear();
  EnumererCombinaisons(0, 3, Noter);
  EnumererCombinaisons(4, 3, Noter);
  EXPECT_TRUE(Vus.empty());
  EnumererCombinaisons(3, 7, Noter);
  EXPECT_EQ(static_cast<Integer>(Vus.size()), NombreCombinaisons(3, 7));
  EXPECT_TRUE(std::is_sorted(Vus.begin(), Vus.end()));
}

TEST(Combinatoire, PermutationAleatoire) {
  EXPECT_TRUE(PermutationAleatoire(0).empty());
  EXPECT_EQ(PermutationAleatoire(1), TArray<Integer>{0});
  auto P = PermutationAleatoire(50);
  std::sort(P.begin(), P.end());
  for (Integer I = 0; I < 50; ++I) EXPECT_EQ(P[static_cast<std::size_t>(I)], I);
  // Every value reaches the first position over many draws of a small order.
  std::set<Integer> Premiers;
  for (int I = 0; I < 200; ++I) Premiers.insert(PermutationAleatoire(4)[0]);
  EXPECT_EQ(Premiers.size(), 4u);
}

TEST(Combinatoire, SuiteOctetsReproductible) {
  const Byte Graine[] = {1, 2, 3, 4, 5};
  const Byte Autre[] = {1, 2, 3, 4, 6};
  EXPECT_TRUE(SuiteOctetsPseudoAleatoire(Graine, sizeof Graine, 0).empty());
  const TBytes A = SuiteOctetsPseudoAleatoire(Graine, sizeof Graine, 64);
  EXPECT_EQ(A.size(), 64u);
  EXPECT_EQ(A, SuiteOctetsPseudoAleatoire(Graine, sizeof Graine, 64));
  EXPECT_NE(A, SuiteOctetsPseudoAleatoire(Autre, sizeof Autre, 64));
  for (std::size_t N : {0u, 2u, 10u, 30u}) {
    const TBytes Court = SuiteOctetsPseudoAleatoire(Graine, sizeof Graine, N);
    const TBytes Long = SuiteOctetsPseudoAleatoire(Graine, sizeof Graine, N + 1);
    ASSERT_EQ(Long.size(), N + 1);
    EXPECT_TRUE(std::equal(Court.begin(), Court.end(), Long.begin())) << N;
  }
  // Not a constant or trivially short cycle.
  std::set<Byte> Valeurs(A.begin(), A.end());
  EXPECT_GT(Valeurs.size(), 20u);
}
