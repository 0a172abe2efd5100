#include <gtest/gtest.h>

#include <limits>

#include "domain/vocabulaire/ArrayOfDureeMensuelle.h"
#include "domain/vocabulaire/ArrayOfDureeParCycle.h"
#include "foundation/base/DateUtils.h"

using namespace cy;

namespace test_TableauxDureesTest {

constexpr Double kHeureTd = 1.0 / 24.0;

TypeEnsembleMois MoisTd(std::initializer_list<Integer> A) {
  TypeEnsembleMois R;
  for (Integer M : A) R.Include(M);
  return R;
}

}  // namespace test_TableauxDureesTest

using namespace test_TableauxDureesTest;

TEST(ArrayOfDureeParCycle, FillSumAndPositiveWeeks) {
  TypeFixedArrayOfDureeParCycle T;
  EXPECT_EQ(T.Cumuler(TypeDomaine::De({1, 2, 3})).Valeur, 0.0);
  T.Remplir(TypeDuree(2 * kHeureTd), TypeDomaine::De({1, 3}));
  EXPECT_DOUBLE_EQ(T.Cumuler(TypeDomaine::De({1, 2, 3})).Valeur, 4 * kHeureTd);
  EXPECT_EQ(T.DomaineValeursPositives(TypeDomaine::De({1, 2, 3})), TypeDomaine::De({1, 3}));
  EXPECT_EQ(T.Cumuler(TypeDomaine()).Valeur, 0.0);
  // Bits 0 and 63 are not weeks.
  T.Remplir(TypeDuree(1.0), TypeDomaine(~UInt64(0)));
  EXPECT_DOUBLE_EQ(T.Cumuler(TypeDomaine(~UInt64(0))).Valeur, 62.0);
  // Refilling empties first.
  T.Remplir(TypeDuree(1.0), TypeDomaine::De({62}));
  EXPECT_DOUBLE_EQ(T.Cumuler(TypeDomaine(~UInt64(0))).Valeur, 1.0);
  // NaN, zero and negative values are not positive.
  T.SetValeur(1, TypeDuree::Vide());
  T.SetValeur(2, TypeDuree(-1.0));
  T.SetValeur(3, TypeDuree(1e-300));
  EXPECT_EQ(T.DomaineValeursPositives(TypeDomaine::De({1, 2, 3, 4, 62})), TypeDomaine::De({3, 62}));
}

TEST(ArrayOfDureeParCycle, AddCopyAndArray) {
  TypeFixedArrayOfDureeParCycle A, B;
  A.Remplir(TypeDuree(1.0), TypeDomaine::De({1, 2}));
  B.Remplir(TypeDuree(3.0), TypeDomaine::De({2, 3}));
  A.Ajouter(B, TypeDomaine::De({2, 3, 4}));
  EXPECT_EQ(A.GetValeur(1).Valeur, 1.0);
  EXPECT_EQ(A.GetValeur(2).Valeur, 4.0);
  EXPECT_EQ(A.GetValeur(3).Valeur, 3.0);
  EXPECT_EQ(A.GetValeur(4).Valeur, 0.0);
  TypeFixedArrayOfDureeParCycle C = A;  // a plain value
  A.Vider();
  EXPECT_EQ(C.GetValeur(2).Valeur, 4.0);
  A.Copier(C);
  EXPECT_EQ(A.GetValeur(3).Valeur, 3.0);
  const TArray<TypeDuree> L = A.ToTypeTableauDurees();
  ASSERT_EQ(L.size(), 63u);
  EXPECT_EQ(L[0].Valeur, 0.0);
  EXPECT_EQ(L[2].Valeur, 4.0);
  EXPECT_EQ(TypeFixedArrayOfDureeParCycle().ToTypeTableauDurees().size(), 63u);
}

TEST(ArrayOfDureeMensuelle, MonthsAndWeeks) {
  TArrayOfDureeMensuelle T(10);
  EXPECT_EQ(T.GetValeurMensuelle(0).Valeur, 0.0);
  EXPECT_EQ(T.GetValeurMensuelle(11).Valeur, 0.0);
  T.SetValeurMensuelle(11, TypeDuree(1.0));
  T.SetValeurMensuelle(0, TypeDuree(1.0));
  T.SetValeurMensuelle(-1, TypeDuree(1.0));
  EXPECT_EQ(T.Cumuler(MoisTd({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255})).Valeur, 0.0);
  EXPECT_EQ(T.Cumuler(TypeEnsembleMois()).Valeur, 0.0);

  // Monday 2 September: week 5 starts on 30 September (September), week 6 on 7 October.
  const TDateTime LPremiere = EncodeDate(2024, 9, 2);
  T.RemplirAvecDomaineCycleHebdomadaire(TypeDuree(kHeureTd), TypeDomaine::De({1, 2, 5, 6}), LPremiere);
  EXPECT_DOUBLE_EQ(T.GetValeurMensuelle(1).Valeur, 3 * kHeureTd);
  EXPECT_DOUBLE_EQ(T.GetValeurMensuelle(2).Valeur, 1 * kHeureTd);
  EXPECT_EQ(T.GetValeurMensuelle(0).Valeur, 0.0);
  // Weeks whose month lies beyond the array add nothing: the total is the
  // value times the weeks that fall within it.
  TArrayOfDureeMensuelle Court(2);
  Court.RemplirAvecDomaineCycleHebdomadaire(TypeDuree(1.0), TypeDomaine::De({1, 5, 6, 10, 20, 40}), LPremiere);
  EXPECT_DOUBLE_EQ(Court.Cumuler(MoisTd({0, 1, 2})).Valeur, 3.0);
}

TEST(ArrayOfDureeMensuelle, AddAndCopy) {
  TArrayOfDureeMensuelle A(3), B(5);
  for (Integer M = 1; M <= 5; ++M) B.SetValeurMensuelle(M, TypeDuree(M));
  A.Ajouter(B, MoisTd({0, 1, 3, 4, 5}));
  EXPECT_EQ(A.GetValeurMensuelle(1).Valeur, 1.0);
  EXPECT_EQ(A.GetValeurMensuelle(2).Valeur, 0.0);
  EXPECT_EQ(A.GetValeurMensuelle(3).Valeur, 3.0);
  EXPECT_EQ(A.Cumuler(MoisTd({1, 2, 3, 4, 5})).Valeur, 4.0);
  A.Copier(B);  // a longer array lengthens the receiver
  EXPECT_EQ(A.Longueur(), 6);
  EXPECT_EQ(A.GetValeurMensuelle(5).Valeur, 5.0);
  A.Vider();
  EXPECT_EQ(A.Cumuler(MoisTd({1, 2, 3, 4, 5})).Valeur, 0.0);
  EXPECT_EQ(B.GetValeurMensuelle(5).Valeur, 5.0);
}
