#include <gtest/gtest.h>

#include <random>

#include "foundation/base/Domaine.h"

using namespace cy;

namespace test_DomaineTest {

TypeDomaine D(std::initializer_list<Integer> A) { return TypeDomaine::De(A); }

std::string Texte(TypeDomaine A) {
  const String S = A.ToString();
  return std::string(S.begin(), S.end());
}

// A plain model of a set of 64 numbers, to check the word operations against.
struct Modele {
  bool Bits[64] = {};
  explicit Modele(TypeDomaine A) {
    for (int I = 0; I < 64; ++I) Bits[I] = (A.Valeur >> I) & 1;
  }
};

}  // namespace test_DomaineTest

using namespace test_DomaineTest;

TEST(Domaine, EdgeCasesOfCountsBoundsAndWeeks) {
  struct Cas {
    const char* Nom;
    TypeDomaine A;
    Integer Nombre, Premier, Dernier;
  };
  const Cas LCas[] = {
      {"empty", D({}), 0, 0, 0},
      {"1 and 62", D({1, 62}), 2, 1, 62},
      {"bits 0 and 63 only", TypeDomaine(0x8000000000000001ULL), 2, 0, 0},
      {"0, 5, 63", TypeDomaine(0x8000000000000021ULL), 3, 5, 5},
      {"all 64", TypeDomaine(~UInt64(0)), 64, 1, 62},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.A.NombreCycles(), C.Nombre);
    EXPECT_EQ(C.A.PremierCycle(), C.Premier);
    EXPECT_EQ(C.A.DernierCycle(), C.Dernier);
  }
}

TEST(Domaine, WeekNumbersOutsideZeroTo63AreIgnored) {
  for (Integer N : {64, 65, 100, 1000, 0x7FFFFFFF, -1, -2, -63, -64, -65, static_cast<Integer>(0x80000000)}) {
    SCOPED_TRACE(N);
    TypeDomaine A = D({3});
    A.AjouterCycle(N);
    EXPECT_EQ(A, D({3}));
    A.EnleverCycle(N);
    A.RetirerCycle(N);
    EXPECT_EQ(A, D({3}));
    EXPECT_FALSE(A.Contient(N));
    EXPECT_FALSE(TypeDomaine(~UInt64(0)).Contient(N));
    EXPECT_EQ(NiemeCycle(D({3}), N), 0);
  }
  TypeDomaine A;
  A.FromArray({-1, 2, 64, 70, -64, 5});
  EXPECT_EQ(A, D({2, 5}));
  // Bits 0 and 63 are reachable by their own numbers.
  EXPECT_EQ(D({0, 63}).Valeur, 0x8000000000000001ULL);
  EXPECT_TRUE(D({0, 63}).Contient(63));
}

TEST(Domaine, IntervalsAreClippedToTheWord) {
  struct Cas {
    Integer Debut, Fin;
    UInt64 Attendu;
  };
  const Cas LCas[] = {
      {5, 3, 0},                                      // end below the start: nothing
      {3, 3, UInt64(1) << 3},                         // one week
      {1, 3, 0xEULL},                                 //
      {60, 70, 0xF000000000000000ULL},                // beyond 63 does not exist
      {-5, 2, 0x7ULL},                                // below 0 neither
      {-10, -2, 0},                                   //
      {64, 100, 0},                                   //
      {0, 63, ~UInt64(0)},                            //
      {static_cast<Integer>(0x80000000), 0x7FFFFFFF, ~UInt64(0)},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.Debut << ".." << C.Fin);
    TypeDomaine A;
    A.AjouterIntervalle(C.Debut, C.Fin);
    EXPECT_EQ(A.Valeur, C.Attendu);
  }
}

TEST(Domaine, OperatorsAndComparison) {
  const TypeDomaine A = D({1, 2, 5}), B = D({2, 7});
  EXPECT_EQ(A + B, D({1, 2, 5, 7}));
  EXPECT_EQ(A - B, D({1, 5}));
  EXPECT_EQ(A * B, D({2}));
  EXPECT_EQ(A + B.Cycles(), D({1, 2, 5, 7}));
  EXPECT_EQ(A - B.Cycles(), D({1, 5}));
  EXPECT_EQ(A.Cycles() * B, D({2}));
  EXPECT_EQ(A * B.Cycles(), D({2}));
  EXPECT_TRUE(D({2}) <= A);
  EXPECT_FALSE(B <= A);
  EXPECT_TRUE(A >= D({1, 5}));
  EXPECT_FALSE(A >= B);
  EXPECT_TRUE(D({}) <= D({}));
  EXPECT_NE(A, B);
  EXPECT_EQ(static_cast<UInt64>(A), 0x26u);
  const TypeNumerosCycles LVue = A;
  EXPECT_TRUE(LVue.Contains(5));
  EXPECT_EQ(TypeDomaine(LVue), A);

  // {2} is 4, {1, 3} is 10.
  EXPECT_EQ(TypeDomaine::Comparer(D({2}), D({1, 3})), -1);
  EXPECT_EQ(TypeDomaine::Comparer(D({1, 3}), D({2})), 1);
  EXPECT_EQ(TypeDomaine::Comparer(A, A), 0);
  // Unsigned: bit 63 is the greatest, not a negative number.
  EXPECT_EQ(TypeDomaine::Comparer(D({63}), D({1, 62})), 1);
  Integer R = 99;
  EXPECT_TRUE(DomainesDifferents(D({2}), D({1, 3}), R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(DomainesDifferents(A, A, R));
  EXPECT_EQ(R, 0);

  TypeDomaine C = A;
  C.AjouterDomaine(B);
  EXPECT_EQ(C, A + B);
  C.EnleverDomaine(D({1}));
  EXPECT_EQ(C, D({2, 5, 7}));
  C.Intersecter(D({5, 7, 9}));
  EXPECT_EQ(C, D({5, 7}));
  EXPECT_TRUE(C.EstDisjoint(D({1, 2})));
  EXPECT_FALSE(C.EstDisjoint(D({7})));
  EXPECT_EQ(UnionDomaines(A, B), A + B);
  C.Vider();
  EXPECT_TRUE(C.EstVide());
}

TEST(Domaine, NthWeekAndRuns) {
  EXPECT_EQ(NiemeCycle(D({3, 7, 9}), 2), 7);
  EXPECT_EQ(NiemeCycle(D({3, 7, 9}), 3), 9);
  EXPECT_EQ(NiemeCycle(D({3}), 2), 0);
  EXPECT_EQ(NiemeCycle(D({3}), 0), 0);
  EXPECT_EQ(NiemeCycle(D({0, 3}), 1), 3);  // bit 0 is not walked
  EXPECT_EQ(NiemeCycle(D({62, 63}), 2), 63);

  struct CasPlage {
    TypeDomaine A;
    Integer Debut, Fin;
    Boolean Tout;
  };
  const CasPlage LPlages[] = {
      {D({4, 5, 6, 9}), 4, 6, false},
      {D({4, 5, 6}), 4, 6, true},
      {D({}), 0, 0, false},
      {D({62}), 62, 62, true},
      {D({61, 62, 63}), 61, 62, false},  // the run stops at 62
      {D({0, 1, 2}), 1, 2, false},
      {D({0}), 0, 0, false},
  };
  for (const CasPlage& C : LPlages) {
    SCOPED_TRACE(Texte(C.A));
    Integer LDebut = -1, LFin = -1;
    Boolean LTout = true;
    PremierePlage(C.A, LDebut, LFin, LTout);
    EXPECT_EQ(LDebut, C.Debut);
    EXPECT_EQ(LFin, C.Fin);
    EXPECT_EQ(LTout, C.Tout);
    Integer LDebut2 = -1, LFin2 = -1;
    PremierePlage(C.A, LDebut2, LFin2);
    EXPECT_EQ(LDebut2, C.Debut);
    EXPECT_EQ(LFin2, C.Fin);
  }

  const TypePlagesDomaine P = DecouperEnPlages(D({1, 2, 5, 7, 8}));
  ASSERT_EQ(P.Count(), 3);
  EXPECT_EQ(P[0], D({1, 2}));
  EXPECT_EQ(P[1], D({5}));
  EXPECT_EQ(P[2], D({7, 8}));
  EXPECT_TRUE(DecouperEnPlages(D({})).EstVide());
  // Bits that are not weeks make no run (and do not stop the cut).
  EXPECT_TRUE(DecouperEnPlages(D({0, 63})).EstVide());
  EXPECT_EQ(DecouperEnPlages(D({0, 60, 61, 62, 63})).EnTableau(), TArray<TypeDomaine>{D({60, 61, 62})});
  // The most runs weeks 1..62 can hold.
  TypeDomaine LImpairs;
  for (Integer I = 1; I <= 62; I += 2) LImpairs.AjouterCycle(I);
  const TypePlagesDomaine LMax = DecouperEnPlages(LImpairs);
  ASSERT_EQ(LMax.Count(), 31);
  EXPECT_EQ(LMax[30], D({61}));
  EXPECT_EQ(DecouperEnPlages(TypeDomaine(TypeDomaine::CMasqueSemaines)).Count(), 1);
}

TEST(Domaine, BracketTextAndArray) {
  struct Cas {
    TypeDomaine A;
    const char* Attendu;
  };
  const Cas LCas[] = {
      {D({}), "[]"},
      {D({1, 2, 3, 5}), "[1..3,5]"},
      {D({4, 5}), "[4..5]"},
      {D({62}), "[62]"},
      {D({0}), "[]"},  // bit 0 is not shown
      {D({1, 10, 11, 20, 21, 22, 62}), "[1,10..11,20..22,62]"},
      {D({62, 63}), "[62..63]"},
  };
  for (const Cas& C : LCas) EXPECT_EQ(Texte(C.A), C.Attendu);
  EXPECT_EQ(D({0, 3, 9, 63}).ToDynArray(), (TArray<Integer>{3, 9, 63}));
  EXPECT_TRUE(D({}).ToDynArray().empty());
}

TEST(Domaine, WordOperationsAgreeWithAPlainModelOnRandomSets) {
  std::mt19937_64 LAlea(33);
  for (int K = 0; K < 2000; ++K) {
    const TypeDomaine A(LAlea() & LAlea()), B(LAlea());
    const Modele MA(A);
    // Runs by a plain walk over weeks 1..62.
    TArray<TypeDomaine> LRuns;
    for (Integer I = 1; I <= 62;) {
      if (!MA.Bits[I]) {
        ++I;
        continue;
      }
      TypeDomaine R;
      while (I <= 62 && MA.Bits[I]) R.AjouterCycle(I++);
      LRuns.push_back(R);
    }
    ASSERT_EQ(DecouperEnPlages(A).EnTableau(), LRuns);
    Integer LNieme = 0;
    for (Integer I = 1; I <= 63; ++I)
      if (MA.Bits[I]) {
        ASSERT_EQ(NiemeCycle(A, ++LNieme), I);
      }
    ASSERT_EQ(NiemeCycle(A, LNieme + 1), 0);
    ASSERT_EQ((A - B) + (A * B), A);
    ASSERT_EQ(A <= B, (A - B).EstVide());
  }
}
