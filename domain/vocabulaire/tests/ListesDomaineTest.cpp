#include <gtest/gtest.h>

#include "domain/vocabulaire/ListeCardinalArrayOfInterval.h"
#include "domain/vocabulaire/ListeIntervalDateTime.h"
#include "domain/vocabulaire/ListeRessourceImp.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"

using namespace cy;

namespace test_ListesDomaineTest {

TypeIntervalDateTime LdMars(int A, int B) {
  return TypeIntervalDateTime::Create(EncodeDate(2025, 3, static_cast<Word>(A)), EncodeDate(2025, 3, static_cast<Word>(B)));
}
TypeRessourceImp LdRes(Cardinal N, TypeGenreRessourceImp G) { return TypeRessourceImp::Create(N, G); }

}  // namespace test_ListesDomaineTest

using namespace test_ListesDomaineTest;

TEST(ListesDomaine, GetValCountsFromTheEndAndChecksTheRange) {
  const TypeListeIntervalDatetime L = TypeListeIntervalDatetime::Create({LdMars(1, 2), LdMars(3, 4), LdMars(5, 6)});
  EXPECT_TRUE(L.GetVal(-1) == LdMars(5, 6));
  EXPECT_TRUE(L.GetVal(-3) == LdMars(1, 2));
  EXPECT_TRUE(L.GetVal(0) == LdMars(1, 2));
  for (Integer N : {3, -4, 100}) {
    SCOPED_TRACE(N);
    try {
      (void)L.GetVal(N);
      ADD_FAILURE() << "no error";
    } catch (const ERangeError& E) {
      EXPECT_EQ(E.Message(), u"Erreur de vérification d'étendue");
    }
  }
  EXPECT_THROW((void)TypeListeIntervalDatetime().GetVal(0), ERangeError);
}

TEST(ListesDomaine, IndexOfGivesTheComplementOfTheCountWhenAbsent) {
  TypeListeRessourceImp L;
  L.Append({LdRes(1, ProfesseurImp), LdRes(2, SalleImp), LdRes(3, ClasseImp), LdRes(1, SalleImp), LdRes(5, EleveImp)});
  EXPECT_EQ(L.IndexOf(LdRes(9, ProfesseurImp)), -6);
  EXPECT_EQ(L.IndexOf(LdRes(1, ProfesseurImp), 0), 0);
  EXPECT_EQ(L.IndexOf(LdRes(1, SalleImp)), 3);     // same number, other kind: another resource
  EXPECT_EQ(L.IndexOf(LdRes(1, ProfesseurImp), 1), -6);
  EXPECT_EQ(L.IndexOf(LdRes(5, EleveImp), -1), 4);  // from the end
  EXPECT_EQ(L.IndexOf(LdRes(2, SalleImp), -2), -6);
  EXPECT_TRUE(L.Contains(LdRes(3, ClasseImp)));
  EXPECT_FALSE(L.Contains(LdRes(3, SalleImp)));
  Integer LVus = 0;
  for (const TypeRessourceImp& X : L) LVus += static_cast<Integer>(X.Numero);
  EXPECT_EQ(LVus, 12);
  TypeListeRessourceImp L2;
  L2.Append(L);
  EXPECT_TRUE(L2 == L);
  EXPECT_EQ(L2.Items().size(), 5u);
}

TEST(ListesDomaine, ClearKeepsTheArrayAssignReleasesIt) {
  TypeListeIntervalDatetime L;
  for (int I = 1; I <= 9; ++I) L.Append(LdMars(I, I));
  const Integer LCapacite = L.Capacite();
  EXPECT_GE(LCapacite, 9);
  L.Clear();
  L.Append(LdMars(1, 1));
  EXPECT_EQ(L.Capacite(), LCapacite);
  L.Assign({LdMars(2, 2)});
  EXPECT_EQ(L.Count(), 1);
  EXPECT_LT(L.Capacite(), LCapacite);
  EXPECT_TRUE(L.GetVal(0) == LdMars(2, 2));
  // A copy shares the array until one of them writes.
  TypeListeIntervalDatetime LCopie = L;
  LCopie.Append(LdMars(3, 3));
  EXPECT_EQ(L.Count(), 1);
  EXPECT_EQ(LCopie.Count(), 2);
}

TEST(ListesDomaine, MergingAndEquivalenceOfIntervalArrays) {
  using A = TIntervalDatetimeDynArray;
  EXPECT_TRUE(IntervallesEgaux(FusionnerIntervallesDateTime(A{LdMars(1, 2), LdMars(3, 4)}), A{LdMars(1, 4)}));
  EXPECT_TRUE(IntervallesEgaux(FusionnerIntervallesDateTime(A{LdMars(4, 5), LdMars(1, 2)}), A{LdMars(1, 2), LdMars(4, 5)}));
  EXPECT_TRUE(IntervallesEgaux(FusionnerIntervallesDateTime(A{LdMars(5, 1)}), A{LdMars(5, 1)}));
  EXPECT_TRUE(FusionnerIntervallesValides(A{LdMars(5, 1)}).empty());
  EXPECT_TRUE(IntervallesEgaux(FusionnerIntervallesValides(A{LdMars(5, 1), LdMars(7, 8), LdMars(6, 6)}), A{LdMars(6, 8)}));
  EXPECT_TRUE(IntervallesEquivalents(A{LdMars(1, 2), LdMars(5, 6)}, A{LdMars(5, 6), LdMars(1, 2)}));
  EXPECT_FALSE(IntervallesEquivalents(A{LdMars(1, 2), LdMars(5, 6)}, A{LdMars(5, 6)}));
  EXPECT_FALSE(IntervallesEquivalents(A{LdMars(1, 2), LdMars(5, 6)}, A{LdMars(5, 6), LdMars(1, 3)}));
  EXPECT_TRUE(IntervallesEquivalents(A{}, A{}));
  EXPECT_TRUE(IntervallesEgaux(IntervalleEnTableau(LdMars(1, 1).DateDebut, LdMars(4, 4).DateDebut), A{LdMars(1, 4)}));

  TypeListeIntervalDatetime L = TypeListeIntervalDatetime::Create({LdMars(5, 6), LdMars(1, 3), LdMars(1, 2)});
  L.SortInPlace();
  EXPECT_TRUE(L == TypeListeIntervalDatetime::Create({LdMars(1, 2), LdMars(1, 3), LdMars(5, 6)}));
  L.SortInPlace([](const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y) { return -ComparerIntervalles(X, Y); });
  EXPECT_TRUE(L.GetVal(0) == LdMars(5, 6));
}

TEST(ListesDomaine, NumberedIntervalArrays) {
  using A = TIntervalDatetimeDynArray;
  TypeListeCardinalArrayOfInterval L;
  L.Append(TypeCardinalArrayOfTInterval::Create(9, A{LdMars(1, 2)}));
  L.Append({TypeCardinalArrayOfTInterval::Create(3, A{}), TypeCardinalArrayOfTInterval::Create(9, A{LdMars(4, 4)})});
  EXPECT_EQ(L.Count(), 3);
  EXPECT_EQ(NumerosDeCardinalArrayOfTInterval(L.Items()), (TArray<Cardinal>{3, 9}));
  EXPECT_TRUE(NumerosDeCardinalArrayOfTInterval({}).empty());
  TypeCardinalArrayOfTInterval X;
  X.Init(4, A{LdMars(1, 1), LdMars(2, 2)});
  EXPECT_EQ(X.Numero, 4u);
  EXPECT_EQ(X.Intervals.size(), 2u);
  EXPECT_EQ(TypeInfo<TypeCardinalArrayOfTInterval>()->Champs.size(), 2u);
}

TEST(ListesDomaine, ResourcesToPrintWithoutRepeats) {
  const TArray<TypeRessourceImp> LEntree{LdRes(7, ProfesseurImp), LdRes(7, SalleImp), LdRes(7, ProfesseurImp),
                                         LdRes(2, SalleImp), LdRes(7, SalleImp)};
  const TArray<TypeRessourceImp> LAttendu{LdRes(7, ProfesseurImp), LdRes(7, SalleImp), LdRes(2, SalleImp)};
  EXPECT_EQ(SansDoublonsRessourcesImp(LEntree), LAttendu);
  EXPECT_TRUE(SansDoublonsRessourcesImp({}).empty());
  const TArray<Cardinal> LNumeros{4, 1, 4};
  EXPECT_EQ(NumerosEnRessourcesImp(LNumeros, GroupeImp),
            (TArray<TypeRessourceImp>{LdRes(4, GroupeImp), LdRes(1, GroupeImp), LdRes(4, GroupeImp)}));
  const PTypeInfo T = TypeInfo<TypeRessourceImp>();
  ASSERT_EQ(T->Champs.size(), 2u);
  EXPECT_EQ(T->Champs[1].Nom, String(u"Genre"));
  EXPECT_EQ(T->Champs[1].Type->Taille, 1u);
}
