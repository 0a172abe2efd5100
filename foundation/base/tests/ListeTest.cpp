#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Liste.h"

using namespace cy;

namespace cy {
// Lets the tests build a list that was never initialised (items none, count not 0).
template <class U>
struct TAccesInterneListe {
  static void Corrompre(TypeListe<U>& L, Integer ACount) {
    L.FItems = TTableauPartage<U>();
    L.FCount = ACount;
  }
};
}  // namespace cy

namespace test_ListeTest {

using TListeC = TypeListe<Cardinal>;

template <class E, class F>
void AttendreErreur(F AAction, const String& AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "no exception";
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), AMessage);
  }
}

const String kEtendue = u"Erreur de vérification d'étendue";
const String kArgument = u"Argument non valide";

std::vector<Cardinal> Vec(const TListeC& L) { return L.Items(); }

TEST(Liste, CapacityGrowsTo8ThenByHalf) {
  TListeC L;
  std::vector<Integer> LCapacites;
  for (Cardinal I = 0; I < 40; ++I) {
    L.Append(I);
    if (LCapacites.empty() || LCapacites.back() != L.Capacite()) LCapacites.push_back(L.Capacite());
  }
  EXPECT_EQ(LCapacites, (std::vector<Integer>{8, 12, 18, 27, 40}));
  EXPECT_EQ(TListeC::CapaciteSuivante(0), 8);
  EXPECT_EQ(TListeC::CapaciteSuivante(7), 8);
  EXPECT_EQ(TListeC::CapaciteSuivante(27), 40);

  // AssurerCapacite sets exactly the asked capacity, never shrinks, refuses negatives.
  TListeC M{1, 2, 3};
  EXPECT_EQ(M.Capacite(), 8);
  M.AssurerCapacite(100);
  EXPECT_EQ(M.Capacite(), 100);
  M.AssurerCapacite(10);
  EXPECT_EQ(M.Capacite(), 100);
  AttendreErreur<EArgumentException>([&] { M.AssurerCapacite(-1); }, kArgument);
  // Clear keeps the array as capacity.
  M.Clear();
  EXPECT_EQ(M.Count(), 0);
  EXPECT_EQ(M.Capacite(), 100);
}

TEST(Liste, IndexOfNotFoundIsComplementOfCount) {
  TListeC L;
  EXPECT_EQ(L.IndexOf(5), -1);
  L = {4, 1, 9};
  EXPECT_EQ(L.IndexOf(5), -4);
  EXPECT_EQ(L.LastIndexOf(5), -4);
  Integer LIndex = 0;
  EXPECT_FALSE(L.Find(5, LIndex));
  EXPECT_EQ(LIndex, -4);
  EXPECT_TRUE(L.Find(9, LIndex));
  EXPECT_EQ(LIndex, 2);
  // Sorted and long enough to be searched by halving: still the complement of the count.
  TListeC M{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(M.IndexOf(0), -11);
  EXPECT_EQ(M.IndexOf(11), -11);
  EXPECT_EQ(M.IndexOf(5), 4);
}

TEST(Liste, SearchByHalvingAndAfterLosingOrder) {
  TListeC L;
  for (Cardinal I = 1; I <= 10; ++I) L.Append(I * 10);
  EXPECT_FALSE(L.Unsorted());
  for (Integer I = 0; I < 10; ++I) EXPECT_EQ(L.IndexOf(static_cast<Cardinal>((I + 1) * 10)), I);
  EXPECT_EQ(L.IndexOf(55), -11);
  // A smaller number at the end: the list may no longer be in order, searches scan.
  L.Append(5);
  EXPECT_TRUE(L.Unsorted());
  for (Integer I = 0; I < 10; ++I) EXPECT_EQ(L.IndexOf(static_cast<Cardinal>((I + 1) * 10)), I);
  EXPECT_EQ(L.IndexOf(5), 10);
  EXPECT_TRUE(L.Contains(5));
  // Equal neighbours keep the order.
  TListeC M{3, 3, 3};
  EXPECT_FALSE(M.Unsorted());
}

TEST(Liste, HalvingGivesFirstOfEqualRun) {
  struct Cas {
    std::vector<Cardinal> Items;
    Cardinal Valeur;
    Integer Attendu;
  };
  const Cas LCas[] = {
      {{1, 2, 5, 7, 7, 7, 9, 10}, 7, 3},
      {{7, 7, 7, 7, 7, 7, 7, 7}, 7, 0},
      {{1, 1, 1, 1, 1, 1, 1, 9}, 9, 7},
      {{1, 2, 3, 4, 5, 6, 8, 8, 8, 8, 8, 8}, 8, 6},
      {{1, 2, 5, 7, 7, 7, 9, 10}, 6, -9},
  };
  for (const Cas& C : LCas) {
    TListeC L;
    for (Cardinal X : C.Items) L.Append(X);
    ASSERT_FALSE(L.Unsorted());
    EXPECT_EQ(L.IndexOf(C.Valeur), C.Attendu) << C.Valeur;
  }
  TListeC L{1, 2, 5, 7, 7, 7, 9, 10};
  EXPECT_EQ(L.LastIndexOf(7), 5);
}

TEST(Liste, SortedSearchMatchesLowerBound) {
  // Sorted lists with runs of equal items, of every length around the switch
  // to halving: the answer is the first of the run, or the complement of the count.
  for (Cardinal N = 0; N < 40; ++N) {
    TListeC L;
    std::vector<Cardinal> V;
    for (Cardinal I = 0; I < N; ++I) {
      L.Append(I / 3 * 2);
      V.push_back(I / 3 * 2);
    }
    ASSERT_FALSE(L.Unsorted());
    for (Cardinal X = 0; X <= N; ++X) {
      const auto It = std::lower_bound(V.begin(), V.end(), X);
      const Integer LAttendu = (It != V.end() && *It == X) ? static_cast<Integer>(It - V.begin()) : ~static_cast<Integer>(N);
      EXPECT_EQ(L.IndexOf(X), LAttendu) << N << " " << X;
    }
  }
}

TEST(Liste, NegativeIndicesAndRangeErrors) {
  TListeC L{10, 20, 30};
  EXPECT_EQ(L.GetItem(-1), 30u);
  EXPECT_EQ(L.GetItem(-3), 10u);
  EXPECT_EQ(L[1], 20u);
  for (Integer N : {-4, 3, 100, -100}) {
    AttendreErreur<ERangeError>([&] { L.GetItem(N); }, kEtendue);
    AttendreErreur<ERangeError>([&] { L.SetItem(N, 1); }, kEtendue);
    AttendreErreur<ERangeError>([&] { L.Delete(N); }, kEtendue);
  }
  AttendreErreur<ERangeError>([&] { L.Insert(4, 1); }, kEtendue);
  AttendreErreur<ERangeError>([&] { L.Insert(-4, 1); }, kEtendue);
  AttendreErreur<ERangeError>([&] { L.DeleteRange(3, 1); }, kEtendue);
  AttendreErreur<EArgumentException>([&] { L.DeleteRange(0, 0); }, kArgument);
  // A run reaching past the items is refused and the list is left as it was.
  AttendreErreur<ERangeError>([&] { L.DeleteRange(1, 3); }, kEtendue);
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{10, 20, 30}));

  EXPECT_EQ(L.NormaliserIndex(-1), 2);
  EXPECT_EQ(L.NormaliserIndex(0, true), 3);
  EXPECT_EQ(L.NormaliserIndex(0), 0);
  EXPECT_EQ(L.Delete(-1), 30u);
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{10, 20}));

  TListeC M{1, 2, 3, 4, 5};
  M.DeleteRange(1, 3);
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{1, 5}));
  EXPECT_EQ(M.Capacite(), 8);
}

TEST(Liste, UninitialisedListIsRefused) {
  TListeC L;
  TAccesInterneListe<Cardinal>::Corrompre(L, 3);
  const String LTexte = u"Initialisation manquante";
  AttendreErreur<EListError>([&] { L.Append(1); }, LTexte);
  AttendreErreur<EListError>([&] { L.GetItem(0); }, LTexte);
  AttendreErreur<EListError>([&] { L.IndexOf(1); }, LTexte);
  AttendreErreur<EListError>([&] { L.Items(); }, LTexte);
  L.Clear();
  L.Append(1);
  EXPECT_EQ(L.Count(), 1);
}

TEST(Liste, CopiesShareUntilFirstWrite) {
  TListeC L{1, 2, 3};
  TListeC M = L;
  M.Append(4);
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{1, 2, 3, 4}));

  // Each kind of write unshares first.
  TListeC N = L;
  N.SetItem(0, 9);
  TListeC O = L;
  O.Delete(0);
  TListeC P = L;
  P.Insert(1, 7);
  TListeC Q = L;
  Q.SortInPlace([](Cardinal A, Cardinal B) { return A > B ? -1 : (A < B ? 1 : 0); });
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_EQ(Vec(N), (std::vector<Cardinal>{9, 2, 3}));
  EXPECT_EQ(Vec(O), (std::vector<Cardinal>{2, 3}));
  EXPECT_EQ(Vec(P), (std::vector<Cardinal>{1, 7, 2, 3}));
  EXPECT_EQ(Vec(Q), (std::vector<Cardinal>{3, 2, 1}));

  // A list of strings: the copy's strings survive the original's removals.
  TypeListe<String> S{u"un", u"deux", u"trois"};
  TypeListe<String> T = S;
  S.Remove(u"deux");
  S.Delete(0);
  EXPECT_EQ(T.Items(), (std::vector<String>{u"un", u"deux", u"trois"}));
  EXPECT_EQ(S.Items(), (std::vector<String>{u"trois"}));
}

TEST(Liste, ItemsByRefIsSharedThenUnshared) {
  TListeC L{1, 2, 3};
  ASSERT_EQ(L.Capacite(), 8);
  TTableauPartage<Cardinal> A = L._ItemsByRef();
  EXPECT_EQ(L.Capacite(), 3);  // trimmed to the count
  ASSERT_EQ(A.Length(), 3);
  // Shared: a write through the array is seen by the list.
  A[0] = 100;
  EXPECT_EQ(L.GetItem(0), 100u);
  // The list's later writes are not seen by the array.
  L.Append(4);
  L.SetItem(1, 200);
  EXPECT_EQ(A.Length(), 3);
  EXPECT_EQ(A.ToArray(), (std::vector<Cardinal>{100, 2, 3}));
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{100, 200, 3, 4}));
  // Items is a private copy of exactly the items in use.
  std::vector<Cardinal> LCopie = L.Items();
  L.SetItem(0, 1);
  EXPECT_EQ(LCopie, (std::vector<Cardinal>{100, 200, 3, 4}));
  // An empty list gives none.
  TListeC V;
  EXPECT_EQ(V._ItemsByRef().Length(), 0);
}

TEST(Liste, IteratorReadsEachItemOnceAndKeepsItsSnapshot) {
  TListeC L{5, 6, 7};
  TListeC::TIterateurFwd E = L.GetEnumerator();
  std::vector<Cardinal> LVus;
  while (E.MoveNext()) {
    EXPECT_TRUE(E.MoveNext());  // does not advance
    LVus.push_back(E.GetCurrent());
  }
  EXPECT_EQ(LVus, (std::vector<Cardinal>{5, 6, 7}));

  // The C++ loop sees the items as they were when it started.
  LVus.clear();
  for (Cardinal X : L) {
    LVus.push_back(X);
    L.Append(X);
    L.SetItem(0, 99);
  }
  EXPECT_EQ(LVus, (std::vector<Cardinal>{5, 6, 7}));
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{99, 6, 7, 5, 6, 7}));
  TListeC V;
  for (Cardinal X : V) ADD_FAILURE() << X;
}

TEST(Liste, CreateFromArraysAndAppend) {
  // From a dynamic array: a private copy, order not examined.
  std::vector<Cardinal> A{1, 2, 3};
  TListeC L = TListeC::Create(A);
  A[0] = 50;
  EXPECT_TRUE(L.Unsorted());
  EXPECT_EQ(L.Capacite(), 3);
  EXPECT_TRUE(L.IsEqual({1, 2, 3}));
  EXPECT_FALSE(L.IsEqual({1, 2}));
  EXPECT_FALSE(L.IsEqual({1, 2, 4}));
  // From an open array: appended one by one, the order is tracked.
  TListeC M = TListeC::Create({1, 2, 3});
  EXPECT_FALSE(M.Unsorted());
  TListeC N = TListeC::Create({3, 1});
  EXPECT_TRUE(N.Unsorted());

  // AppendTableau grows once to the next capacity of the total.
  TListeC P{1};
  std::vector<Cardinal> B(20, 7);
  P.AppendTableau(B);
  EXPECT_EQ(P.Count(), 21);
  EXPECT_EQ(P.Capacite(), 31);
  P.AppendTableau(std::vector<Cardinal>{});
  EXPECT_EQ(P.Count(), 21);

  // Appending a list, including itself.
  TListeC Q{1, 2};
  Q.Append(TListeC{3, 4});
  EXPECT_EQ(Vec(Q), (std::vector<Cardinal>{1, 2, 3, 4}));
  Q.Append(Q);
  EXPECT_EQ(Vec(Q), (std::vector<Cardinal>{1, 2, 3, 4, 1, 2, 3, 4}));
  EXPECT_TRUE(Q.Unsorted());
}

TEST(Liste, ItemsOfTheListItselfAsArguments) {
  // The argument is an item of the list being changed, when the array grows,
  // when it is shared and when items move.
  TypeListe<String> L;
  for (int I = 0; I < 8; ++I) L.Append(String(20, static_cast<Char>(u'a' + I)));
  ASSERT_EQ(L.Count(), L.Capacite());
  L.Append(L.GetItem(0));
  EXPECT_EQ(L.GetItem(-1), String(20, u'a'));
  L.Insert(0, L.GetItem(3));
  EXPECT_EQ(L.GetItem(0), String(20, u'd'));
  TypeListe<String> M = L;
  M.SetItem(1, M.GetItem(2));
  EXPECT_EQ(M.GetItem(1), String(20, u'b'));
  // The same with plain numbers, whose array grows in place.
  TListeC N{1, 2, 3, 4, 5, 6, 7, 8};
  N.Append(N.GetItem(2));
  N.Insert(0, N.GetItem(-1));
  EXPECT_EQ(Vec(N), (std::vector<Cardinal>{3, 1, 2, 3, 4, 5, 6, 7, 8, 3}));
  L.AppendTableau(std::span<const String>(L._ItemsByRef().Data(), 2));
  EXPECT_EQ(L.Count(), 12);
  EXPECT_EQ(L.GetItem(-1), String(20, u'a'));
  EXPECT_EQ(L.GetItem(-2), String(20, u'd'));
}

TEST(Liste, RemoveByValue) {
  TListeC L{4, 7, 1, 7, 2, 7, 9};
  TListeC M = L;
  EXPECT_EQ(L.Remove(7), 3);
  EXPECT_EQ(Vec(L), (std::vector<Cardinal>{4, 1, 2, 9}));
  EXPECT_EQ(L.Capacite(), 8);  // the fresh list grew from 8
  EXPECT_TRUE(L.Unsorted());
  EXPECT_EQ(L.Remove(5), 0);

  // RemoveOnce from the start or the end answers the removed index.
  EXPECT_EQ(M.RemoveOnce(7, true), 5);
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{4, 7, 1, 7, 2, 9}));
  EXPECT_EQ(M.RemoveOnce(7), 1);
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{4, 1, 7, 2, 9}));
  EXPECT_EQ(M.RemoveOnce(8), -6);

  // RemoveEvery takes one occurrence per value given.
  TListeC N{1, 2, 1, 3, 1};
  N.RemoveEvery({1, 1, 5});
  EXPECT_EQ(Vec(N), (std::vector<Cardinal>{2, 3, 1}));
  TListeC O{1, 2, 1, 3, 1};
  O.RemoveEvery({1}, true);
  EXPECT_EQ(Vec(O), (std::vector<Cardinal>{1, 2, 1, 3}));
}

TEST(Liste, SetItemAndInsertTrackOrder) {
  struct Cas {
    Integer Index;
    Cardinal Valeur;
    bool Desordre;
  };
  // On 10, 20, 30, 40.
  const Cas LCas[] = {
      {1, 25, false}, {1, 10, false}, {1, 30, false}, {1, 5, true}, {1, 35, true},
      {0, 1, false},  {0, 25, true},  {3, 99, false}, {-1, 25, true},
  };
  for (const Cas& C : LCas) {
    TListeC L{10, 20, 30, 40};
    L.SetItem(C.Index, C.Valeur);
    EXPECT_EQ(L.Unsorted(), C.Desordre) << C.Index << " " << C.Valeur;
    EXPECT_EQ(L.GetItem(C.Index), C.Valeur);
  }
  // Once unsorted, a fitting value does not restore the flag.
  TListeC L{10, 20, 5};
  L.SetItem(2, 30);
  EXPECT_TRUE(L.Unsorted());

  TListeC M{10, 20, 30};
  M.Insert(3, 40);  // at the count: appends
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{10, 20, 30, 40}));
  M.Insert(1, 15);
  EXPECT_FALSE(M.Unsorted());
  M.Insert(-1, 35);  // before the last
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{10, 15, 20, 30, 35, 40}));
  EXPECT_FALSE(M.Unsorted());
  M.Insert(0, 50);
  EXPECT_TRUE(M.Unsorted());
  // Insert into a full list grows it.
  TListeC N{1, 2, 3, 4, 5, 6, 7, 8};
  N.Insert(0, 0);
  EXPECT_EQ(N.Capacite(), 12);
  EXPECT_EQ(N.GetItem(0), 0u);
  EXPECT_EQ(N.GetItem(-1), 8u);
}

TEST(Liste, SortInPlace) {
  // Known sorted and no comparison: nothing done (not even trimming).
  TListeC L{1, 2, 3};
  L.SortInPlace();
  EXPECT_EQ(L.Capacite(), 8);

  // Unsorted, no comparison: class order, trimmed, flag cleared.
  TListeC M{5, 1, 4, 1, 3};
  ASSERT_TRUE(M.Unsorted());
  M.SortInPlace();
  EXPECT_EQ(Vec(M), (std::vector<Cardinal>{1, 1, 3, 4, 5}));
  EXPECT_FALSE(M.Unsorted());
  EXPECT_EQ(M.Capacite(), 5);

  // With a comparison: sorted by it, and marked unsorted so searches scan.
  TListeC N;
  for (Cardinal I = 1; I <= 12; ++I) N.Append(I);
  N.SortInPlace([](Cardinal A, Cardinal B) { return A > B ? -1 : (A < B ? 1 : 0); });
  EXPECT_EQ(N.GetItem(0), 12u);
  EXPECT_EQ(N.GetItem(-1), 1u);
  EXPECT_TRUE(N.Unsorted());
  for (Cardinal I = 1; I <= 12; ++I) EXPECT_EQ(N.IndexOf(I), static_cast<Integer>(12 - I));

  // Fewer than 2 items: nothing to do.
  TListeC O{7};
  O.SortInPlace([](Cardinal, Cardinal) { return 0; });
  EXPECT_FALSE(O.Unsorted());
}

TEST(Liste, ExtractTrimsOnlyWhenMuchSmaller) {
  TListeC L;
  for (Cardinal I = 0; I < 150; ++I) L.Append(I);
  TListeC A = L.Extract([](Cardinal X) { return X < 10; });
  EXPECT_EQ(A.Count(), 10);
  EXPECT_EQ(A.Capacite(), 10);
  TListeC B = L.Extract([](Cardinal X) { return X % 5 < 2; });
  EXPECT_EQ(B.Count(), 60);
  EXPECT_EQ(B.Capacite(), 150);
  EXPECT_EQ(B.GetItem(2), 5u);
  EXPECT_FALSE(B.Unsorted());

  L.Compacter();
  EXPECT_EQ(L.Capacite(), 150);
  L.DeleteRange(100, 50);
  L.Compacter();
  EXPECT_EQ(L.Capacite(), 100);
}

// An element type of the tests, ordered by a replaced comparer.
struct TArticle {
  Cardinal Numero;
  Cardinal Stock;
};

struct TComparerArticlesDecroissants : IComparer<TArticle> {
  Integer Compare(const TArticle& A, const TArticle& B) const override {
    return A.Numero > B.Numero ? -1 : (A.Numero < B.Numero ? 1 : 0);
  }
};

TEST(Liste, ComparerReplacedOncePerElementType) {
  // Default for a record: its bytes.
  EXPECT_EQ(TComparerObjetsParRefs<TArticle>::Comparer({1, 2}, {1, 2}), 0);
  EXPECT_NE(TComparerObjetsParRefs<TArticle>::Comparer({1, 2}, {1, 3}), 0);

  TypeListe<TArticle>::SetComparer(std::make_shared<TComparerArticlesDecroissants>());
  AttendreErreur<ENotSupportedException>(
      [] { TypeListe<TArticle>::SetComparer(std::make_shared<TComparerArticlesDecroissants>()); },
      u"Réaffectation double non autorisée");
  // The replacement orders the list: descending numbers are "sorted", the
  // stock is ignored when searching.
  TypeListe<TArticle> L;
  for (Cardinal I = 20; I >= 1; --I) L.Append({I, I * 100});
  EXPECT_FALSE(L.Unsorted());
  EXPECT_EQ(L.IndexOf({5, 0}), 15);
  EXPECT_EQ(TypeListe<TArticle>::GetComparer().Compare({1, 0}, {2, 0}), 1);

  // Strings come with the locale comparison installed: replacing it is the second time.
  AttendreErreur<ENotSupportedException>(
      [] { TypeListe<String>::SetComparer(std::make_shared<TComparerObjetsParRefs<String>>()); },
      u"Réaffectation double non autorisée");
}

TEST(Liste, DefaultOrderings) {
  EXPECT_EQ(TComparerObjetsParRefs<Integer>::Comparer(-5, 3), -1);
  EXPECT_EQ(TComparerObjetsParRefs<Cardinal>::Comparer(4294967295u, 1), 1);
  EXPECT_EQ(TComparerObjetsParRefs<Double>::Comparer(2.5, 2.5), 0);
  // Strings by code units in the default comparer: "B" before "a".
  EXPECT_EQ(TComparerObjetsParRefs<String>::Comparer(u"B", u"a"), -1);
  EXPECT_EQ(TComparerObjetsParRefs<String>::Default().Compare(u"ab", u"a"), 1);
  int A[2] = {0, 0};
  EXPECT_EQ(TComparerObjetsParRefs<int*>::Comparer(&A[0], &A[1]), -1);
}

TEST(Liste, StringsFollowTheLocaleOrder) {
  // Code-unit order would put "B" before "a" and "été" after "fin"; the
  // locale puts lower case before upper case.
  TypeListe<String> L{u"a", u"b", u"B", u"cote", u"côte", u"été", u"fin", u"zèbre", u"Zèbre"};
  EXPECT_FALSE(L.Unsorted());
  for (Integer I = 0; I < L.Count(); ++I) EXPECT_EQ(L.IndexOf(L.GetItem(I)), I);
  EXPECT_EQ(L.IndexOf(u"A"), ~9);
  // Case-sensitive: "a" and "A" differ.
  EXPECT_NE(TypeListe<String>::ComparerItems(u"a", u"A"), 0);
  EXPECT_EQ(TypeListe<String>::ComparerItems(u"été", u"fin"), -1);
  TypeListe<String> M{u"b", u"a"};
  EXPECT_TRUE(M.Unsorted());
  M.SortInPlace();
  EXPECT_EQ(M.Items(), (std::vector<String>{u"a", u"b"}));
}



int gAppels = 0;
// Reverse code-unit order, counting its calls.
Integer ComparaisonInverse(const Char* A, Integer LA, const Char* B, Integer LB) {
  ++gAppels;
  const String SA(A, static_cast<std::size_t>(LA)), SB(B, static_cast<std::size_t>(LB));
  return SA < SB ? 1 : (SB < SA ? -1 : 0);
}

TEST(ComparaisonLocale, GoesThroughItsReplaceableFunction) {
  const TFonctionComparaisonLocale LAvant = InstallerComparaisonLocale(&ComparaisonInverse);
  gAppels = 0;
  EXPECT_EQ(TypeListe<String>::ComparerItems(u"a", u"b"), 1);
  EXPECT_EQ(TypeEnsemble<String>::ComparerItems(u"a", u"b"), 1);
  // The same string, or equal code units: 0 without calling the function.
  const String S = u"même";
  EXPECT_EQ(ComparerChainesLocale(S, S), 0);
  EXPECT_EQ(ComparerChainesLocale(S, String(u"même")), 0);
  EXPECT_EQ(gAppels, 2);
  EXPECT_EQ(InstallerComparaisonLocale(LAvant), &ComparaisonInverse);
  EXPECT_EQ(TypeListe<String>::ComparerItems(u"a", u"b"), -1);
}

TEST(ComparaisonLocale, FollowsTheChosenLocale) {
  EXPECT_EQ(LocaleComparaison(), u"fr");
  // "ä" sorts with "a" in French and after "z" in Swedish.
  EXPECT_EQ(ComparerChainesLocale(u"ä", u"z"), -1);
  DefinirLocaleComparaison("sv");
  EXPECT_EQ(ComparerChainesLocale(u"ä", u"z"), 1);
  DefinirLocaleComparaison("fr");
  EXPECT_EQ(ComparerChainesLocale(u"ä", u"z"), -1);
}

}  // namespace test_ListeTest
