#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"

using namespace cy;

namespace {

using TEnsC = TypeEnsemble<Cardinal>;
using TPaire = TPair<Cardinal, Cardinal>;

std::vector<Cardinal> Vec(const TEnsC& E) { return E.Items(); }

template <class E, class F>
void AttendreErreur(F AAction, const String& AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "no exception";
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), AMessage);
  }
}

TEST(Ensemble, AddKeepsDistinctItemsInOrder) {
  TEnsC E;
  EXPECT_TRUE(E.Add(5));
  EXPECT_TRUE(E.Add(3));
  EXPECT_TRUE(E.Add(9));
  EXPECT_FALSE(E.Add(3));
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{3, 5, 9}));
  EXPECT_TRUE(E.Add(4));
  EXPECT_TRUE(E.Add(0));
  EXPECT_FALSE(E.Add(9));
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{0, 3, 4, 5, 9}));
  EXPECT_EQ(E.GetItem(-1), 9u);
  EXPECT_EQ(E.GetItem(0), 0u);
  const String kEtendue = u"Erreur de vérification d'étendue";
  AttendreErreur<ERangeError>([&] { E.GetItem(5); }, kEtendue);
  AttendreErreur<ERangeError>([&] { E.GetItem(-6); }, kEtendue);
  AttendreErreur<ERangeError>([&] { E.Delete(5); }, kEtendue);
  AttendreErreur<EArgumentException>([&] { E.AssurerCapacite(-1); }, u"Argument non valide");

  // Ascending input grows the array by the list's rule.
  TEnsC F;
  std::vector<Integer> LCapacites;
  for (Cardinal I = 0; I < 40; ++I) {
    F.Add(I * 2);
    if (LCapacites.empty() || LCapacites.back() != F.Capacite()) LCapacites.push_back(F.Capacite());
  }
  EXPECT_EQ(LCapacites, (std::vector<Integer>{8, 12, 18, 27, 40}));
}

TEST(Ensemble, SearchAndRemove) {
  TEnsC V;
  EXPECT_FALSE(V.Contains(1));
  TEnsC E{10, 20, 30, 40};
  Integer LPos = -1;
  EXPECT_TRUE(E.FindPos(30, LPos));
  EXPECT_EQ(LPos, 2);
  EXPECT_FALSE(E.FindPos(25, LPos));
  EXPECT_EQ(LPos, 2);
  EXPECT_FALSE(E.FindPos(50, LPos));
  EXPECT_EQ(LPos, 4);
  EXPECT_FALSE(E.Dichotomy(10, LPos, 1));  // searched from position 1 only
  EXPECT_EQ(LPos, 1);

  EXPECT_FALSE(E.Remove(25));
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{10, 20, 30, 40}));
  EXPECT_TRUE(E.Remove(20));
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{10, 30, 40}));
  EXPECT_EQ(E.Delete(-1), 40u);
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{10, 30}));
  EXPECT_EQ(E.Capacite(), 4);  // removal never shrinks

  TypeEnsemble<String> S{u"un", u"deux", u"trois"};
  EXPECT_TRUE(S.Remove(u"deux"));
  EXPECT_FALSE(S.Contains(u"deux"));
  EXPECT_TRUE(S.Contains(u"un"));
}

TEST(Ensemble, AssignOnBothSidesOfTheThreshold) {
  EXPECT_EQ(TEnsC::SeuilTri(), 60);
  EXPECT_EQ(TypeEnsemble<String>::SeuilTri(), 3000);
  EXPECT_EQ(TypeEnsemble<TPaire>::SeuilTri(), 60);

  std::mt19937 LAlea(42);
  for (Integer N : {0, 1, 2, 59, 60, 61, 500}) {
    std::vector<Cardinal> A(static_cast<std::size_t>(N));
    for (Cardinal& X : A) X = LAlea() % 40;  // repeats whenever N > 40
    TEnsC E;
    E.Assign(A);
    std::set<Cardinal> LAttendu(A.begin(), A.end());
    EXPECT_EQ(Vec(E), std::vector<Cardinal>(LAttendu.begin(), LAttendu.end())) << N;
    EXPECT_EQ(E.Capacite(), N);
  }
  // Above the threshold without repeats: the sorted copy itself, count = length.
  std::vector<Cardinal> B(100);
  for (Cardinal I = 0; I < 100; ++I) B[I] = 99 - I;
  TEnsC E = TEnsC::Create(B);
  EXPECT_EQ(E.Count(), 100);
  EXPECT_EQ(E.Capacite(), 100);
  EXPECT_EQ(E.GetItem(0), 0u);
  EXPECT_EQ(E.GetItem(-1), 99u);
  // Assign replaces the content, even from the set's own items.
  E.Assign({7, 7, 1});
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{1, 7}));
  TTableauPartage<Cardinal> LPropres = E._ItemsByRef();
  E.Assign(std::span<const Cardinal>(LPropres.Data(), 2));
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{1, 7}));

  // Strings above their threshold: sorted once in locale order, repeats dropped.
  std::vector<String> C;
  for (Integer I = 0; I < 3100; ++I) C.push_back(I % 2 ? String{u'b', static_cast<Char>(u'a' + I % 7)} : String(u"B"));
  C.push_back(u"b");
  TypeEnsemble<String> S;
  S.Assign(C);
  EXPECT_EQ(S.Items(), (std::vector<String>{u"b", u"B", u"ba", u"bb", u"bc", u"bd", u"be", u"bf", u"bg"}));
}

TEST(Ensemble, Algebra) {
  const TEnsC A{1, 3, 5};
  const TEnsC B{2, 3, 6};
  EXPECT_EQ(Vec(A + B), (std::vector<Cardinal>{1, 2, 3, 5, 6}));
  EXPECT_EQ(Vec(A * B), (std::vector<Cardinal>{3}));
  EXPECT_EQ(Vec(A - B), (std::vector<Cardinal>{1, 5}));
  EXPECT_EQ(Vec(TEnsC::Fusion(A, B, false)), (std::vector<Cardinal>{1, 2, 5, 6}));
  EXPECT_EQ((A + B).Capacite(), 6);
  EXPECT_EQ((A * B).Capacite(), 3);
  EXPECT_EQ((A - B).Capacite(), 3);
  EXPECT_TRUE(A.Intersects(B));
  EXPECT_FALSE((TEnsC{1, 5}).Intersects(TEnsC{2, 6}));
  EXPECT_FALSE(A.Intersects(TEnsC{}));
  EXPECT_TRUE(A.Intersects({9, 5}));
  EXPECT_FALSE(A.Intersects({9, 4}));

  TEnsC C = A;
  EXPECT_EQ(C.Add(B), 2);
  EXPECT_EQ(Vec(C), (std::vector<Cardinal>{1, 2, 3, 5, 6}));
  EXPECT_EQ(C.Add({6, 7, 7}), 1);
  TEnsC D = A;
  EXPECT_EQ(D.Remove(TEnsC{3, 9}), 1);
  EXPECT_EQ(Vec(D), (std::vector<Cardinal>{1, 5}));
  EXPECT_EQ(D.Remove({1, 2}), 1);
  TEnsC F = A;
  F.Intersect(B);
  EXPECT_EQ(Vec(F), (std::vector<Cardinal>{3}));
  F = A;
  F.Intersect({5, 1, 8});
  EXPECT_EQ(Vec(F), (std::vector<Cardinal>{1, 5}));
  // A set combined with itself.
  TEnsC G = A;
  EXPECT_EQ(G.Add(G), 0);
  EXPECT_EQ(G.Remove(G), 3);
  EXPECT_TRUE(G.IsEmpty());
  // The operands are unchanged.
  EXPECT_EQ(Vec(A), (std::vector<Cardinal>{1, 3, 5}));
  EXPECT_EQ(Vec(B), (std::vector<Cardinal>{2, 3, 6}));
}

TEST(Ensemble, Inclusion) {
  struct Cas {
    TEnsC A, B;
    bool Attendu;
  };
  const Cas LCas[] = {
      {{3, 5}, {1, 3, 5}, true},    {{3, 4}, {1, 3, 5}, false}, {{}, {1}, true},
      {{}, {}, true},               {{1, 3, 5}, {3, 5}, false}, {{1, 3, 5}, {1, 3, 5}, true},
      {{1, 9}, {1, 2, 3, 9}, true}, {{0}, {1, 2}, false},
  };
  for (const Cas& C : LCas) EXPECT_EQ(C.A <= C.B, C.Attendu) << testing::PrintToString(Vec(C.A));
}

TEST(Ensemble, AlgebraMatchesStandardAlgorithms) {
  std::mt19937 LAlea(7);
  for (int LTour = 0; LTour < 200; ++LTour) {
    std::set<Cardinal> SA, SB;
    const int NA = static_cast<int>(LAlea() % 30), NB = static_cast<int>(LAlea() % 30);
    for (int I = 0; I < NA; ++I) SA.insert(LAlea() % 50);
    for (int I = 0; I < NB; ++I) SB.insert(LAlea() % 50);
    TEnsC A, B;
    for (Cardinal X : SA) A.Add(X);
    for (Cardinal X : SB) B.Add(X);
    std::vector<Cardinal> U, I, D, S;
    std::set_union(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(U));
    std::set_intersection(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(I));
    std::set_difference(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(D));
    std::set_symmetric_difference(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(S));
    EXPECT_EQ(Vec(A + B), U);
    EXPECT_EQ(Vec(A * B), I);
    EXPECT_EQ(Vec(A - B), D);
    EXPECT_EQ(Vec(TEnsC::Fusion(A, B, false)), S);
    EXPECT_EQ(A <= B, std::includes(SB.begin(), SB.end(), SA.begin(), SA.end()));
    EXPECT_EQ(A.Intersects(B), !I.empty());
    EXPECT_EQ(A.IsEqual(B), SA == SB);
  }
}

TEST(Ensemble, PairsByKeyThenValueUnsigned) {
  using TEnsP = TypeEnsemble<TPaire>;
  EXPECT_EQ(TComparePairCardinalCardinal::Comparer({1, 9}, {2, 0}), -1);
  EXPECT_EQ(TComparePairCardinalCardinal::Comparer({2, 0}, {2, 1}), -1);
  EXPECT_EQ(TComparePairCardinalCardinal::Comparer({4294967295u, 0}, {1, 5}), 1);
  EXPECT_EQ(TComparePairCardinalCardinal::Comparer({3, 3}, {3, 3}), 0);
  TEnsP E;
  for (TPaire P : {TPaire{4294967295u, 0}, TPaire{2, 1}, TPaire{1, 9}, TPaire{2, 0}, TPaire{2, 1}}) E.Add(P);
  EXPECT_EQ(E.Items(), (std::vector<TPaire>{{1, 9}, {2, 0}, {2, 1}, {4294967295u, 0}}));
  // The pair comparer is installed: replacing it is refused.
  AttendreErreur<ENotSupportedException>(
      [] { TEnsP::SetComparer(std::make_shared<TComparePairCardinalCardinal>()); },
      u"Réaffectation double non autorisée");
}

TEST(Ensemble, CopiesAreNotChangedByLaterWrites) {
  TEnsC E{1, 2, 3};
  const TEnsC LCopie = E;
  E.Add(0);
  E.Add(10);
  E.Remove(2);
  E.Add(TEnsC{20, 21});
  EXPECT_EQ(Vec(LCopie), (std::vector<Cardinal>{1, 2, 3}));
  TEnsC F = E;
  F.Delete(0);
  F.Assign({100});
  EXPECT_EQ(Vec(E), (std::vector<Cardinal>{0, 1, 3, 10, 20, 21}));

  // _ItemsByRef trims and shares; the set's next write unshares.
  TTableauPartage<Cardinal> LItems = E._ItemsByRef();
  EXPECT_EQ(E.Capacite(), 6);
  E.Add(5);
  EXPECT_EQ(LItems.ToArray(), (std::vector<Cardinal>{0, 1, 3, 10, 20, 21}));

  // A loop keeps its snapshot.
  std::vector<Cardinal> LVus;
  for (Cardinal X : LCopie) LVus.push_back(X);
  EXPECT_EQ(LVus, (std::vector<Cardinal>{1, 2, 3}));
  auto It = LCopie.GetEnumerator();
  LVus.clear();
  while (It.MoveNext()) LVus.push_back(It.GetCurrent());
  EXPECT_EQ(LVus, (std::vector<Cardinal>{1, 2, 3}));

  EXPECT_TRUE(LCopie.IsEqual(TEnsC{3, 2, 1}));
  EXPECT_FALSE(LCopie.IsEqual(TEnsC{1, 2}));
  E.Clear();
  EXPECT_EQ(E.Count(), 0);
  EXPECT_FALSE(E.Contains(1));
}

}  // namespace
