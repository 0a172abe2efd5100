// Ordering article numbers along a hierarchy: trees, forests, cycles,
// articles left out, repeated numbers and deep chains.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dataengine/TriPereFils.h"

using namespace cy;

namespace test_TriPereFilsTest {

// Children given by a map; the numbers in AInvalides do not take part.
class TTriEssai : public TTriPereFils {
 public:
  std::map<Cardinal, std::vector<Cardinal>> Fils;
  std::set<Cardinal> Invalides;
  int AppelsGetFils = 0;

 protected:
  std::vector<Cardinal> GetFils(Cardinal N) override {
    ++AppelsGetFils;
    auto I = Fils.find(N);
    return I == Fils.end() ? std::vector<Cardinal>{} : I->second;
  }
  Boolean EstSommetValide(Cardinal N, Integer APosition, Integer ANombre) override {
    EXPECT_GE(APosition, 0);
    EXPECT_LT(APosition, ANombre);
    return Invalides.count(N) == 0;
  }
};

struct TCas {
  const char* Nom;
  std::map<Cardinal, std::vector<Cardinal>> Fils;
  std::set<Cardinal> Invalides;
  std::vector<Cardinal> Source;
  std::vector<Cardinal> PereFils;
  std::vector<Cardinal> FilsPere;
};

const std::vector<TCas>& Cas() {
  static const std::vector<TCas> sCas = {
      {"vide", {}, {}, {}, {}, {}},
      {"pere et deux fils", {{1, {2, 3}}}, {}, {1, 2, 3}, {1, 2, 3}, {2, 3, 1}},
      {"fils avant le pere dans la source", {{1, {2, 3}}}, {}, {3, 1, 2}, {3, 1, 2}, {3, 2, 1}},
      // 1 -> 2 -> 4, 1 -> 3; given children first.
      {"arbre a trois niveaux", {{1, {2, 3}}, {2, {4}}}, {}, {4, 3, 2, 1}, {4, 3, 2, 1}, {4, 3, 2, 1}},
      {"arbre parcouru depuis la racine", {{1, {2, 3}}, {2, {4}}}, {}, {1, 4, 3, 2}, {1, 2, 4, 3}, {4, 2, 3, 1}},
      // Two trees: 10 -> 11 -> 12 and 20 -> 21, 22.
      {"foret",
       {{10, {11}}, {11, {12}}, {20, {21, 22}}},
       {},
       {20, 10, 22, 12, 11, 21},
       {20, 21, 22, 10, 11, 12},
       {21, 22, 20, 12, 11, 10}},
      {"cycle de deux", {{1, {2}}, {2, {1}}}, {}, {1, 2}, {1, 2}, {2, 1}},
      {"cycle de trois avec une branche", {{1, {2}}, {2, {3}}, {3, {1, 4}}}, {}, {2, 4, 1, 3}, {2, 3, 1, 4}, {1, 4, 3, 2}},
      {"article qui se contient", {{5, {5, 6}}}, {}, {6, 5}, {6, 5}, {6, 5}},
      {"fils absents de la source ignores", {{1, {7, 2, 8}}}, {}, {2, 1}, {2, 1}, {2, 1}},
      {"article non valide et ses fils", {{1, {2}}, {2, {3}}}, {2}, {1, 2, 3}, {1, 3}, {1, 3}},
      {"fils d'un non valide atteint autrement", {{1, {3}}, {2, {3}}}, {2}, {2, 1, 3}, {1, 3}, {3, 1}},
      // 2 given twice: the second position is reached by the walk of the source only.
      {"numero donne deux fois", {{1, {2}}}, {}, {2, 1, 2}, {2, 1, 2}, {2, 1, 2}},
      {"numero donne deux fois apres son pere", {{1, {2}}}, {}, {1, 2, 2}, {1, 2, 2}, {2, 1, 2}},
  };
  return sCas;
}

}  // namespace test_TriPereFilsTest

using namespace test_TriPereFilsTest;

TEST(TriPereFils, TableDeCas) {
  for (const TCas& C : Cas()) {
    SCOPED_TRACE(C.Nom);
    TTriEssai T;
    T.Fils = C.Fils;
    T.Invalides = C.Invalides;
    EXPECT_EQ(T.TrierArticles(C.Source, OT_PereFils), C.PereFils);
    EXPECT_EQ(T.TrierArticles(C.Source, OT_FilsPere), C.FilsPere);
  }
}

// Each placed article's children are asked once: a cycle cannot make the
// walk come back to an article.
TEST(TriPereFils, CycleParcouruUneSeuleFois) {
  TTriEssai T;
  for (Cardinal N = 1; N <= 100; ++N) T.Fils[N] = {N % 100 + 1, (N + 50) % 100 + 1};
  std::vector<Cardinal> S;
  for (Cardinal N = 100; N >= 1; --N) S.push_back(N);
  const std::vector<Cardinal> R = T.TrierArticles(S, OT_PereFils);
  EXPECT_EQ(R.size(), 100u);
  EXPECT_EQ(std::set<Cardinal>(R.begin(), R.end()).size(), 100u);
  EXPECT_EQ(T.AppelsGetFils, 100);
}

// A chain far deeper than a recursive walk could take.
TEST(TriPereFils, ChaineProfonde) {
  constexpr Cardinal kN = 300000;
  TTriEssai T;
  std::vector<Cardinal> S;
  for (Cardinal N = 1; N < kN; ++N) T.Fils[N] = {N + 1};
  T.Fils[kN] = {1};  // closes the chain into a cycle
  for (Cardinal N = kN; N >= 1; --N) S.push_back(N);
  std::vector<Cardinal> R = T.TrierArticles({1}, OT_PereFils);
  EXPECT_EQ(R, std::vector<Cardinal>{1});  // the others are not in the source
  std::vector<Cardinal> LInverse(S.rbegin(), S.rend());
  R = T.TrierArticles(LInverse, OT_PereFils);
  EXPECT_EQ(R, LInverse);
  R = T.TrierArticles(LInverse, OT_FilsPere);
  EXPECT_EQ(R, S);
}

// The object can sort again: the previous result and marks do not remain.
TEST(TriPereFils, ReutilisationSansReste) {
  TTriEssai T;
  T.Fils = {{1, {2}}};
  EXPECT_EQ(T.TrierArticles({1, 2}, OT_PereFils), (std::vector<Cardinal>{1, 2}));
  EXPECT_EQ(T.TrierArticles({2}, OT_PereFils), (std::vector<Cardinal>{2}));
}
