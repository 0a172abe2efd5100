#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <cmath>

#include "domain/vocabulaire/DatesLocales.h"
#include "domain/vocabulaire/Type_IntervalDateTime.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"

using namespace cy;

namespace test_Type_IntervalDateTimeTest {

// Days of March 2025 (and a few others) as date-times.
Double Mars(int J, int H = 0) { return EncodeDate(2025, 3, static_cast<Word>(J)).Valeur + H / 24.0; }
TypeIntervalDateTime I(Double A, Double B) { return TypeIntervalDateTime::Create(A, B); }
TypeIntervalDateTime M(int A, int B) { return I(Mars(A), Mars(B)); }

// The French locale for the names and separators, restored afterwards.
class LocaleFrancaise {
 public:
  LocaleFrancaise() : FAvant(icu::Locale::getDefault()) {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("fr_FR"), S);
  }
  ~LocaleFrancaise() {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(FAvant, S);
  }

 private:
  icu::Locale FAvant;
};

std::string U8(const String& S) {
  std::string R;
  for (Char C : S) R += C < 0x80 ? static_cast<char>(C) : '?';
  return R;
}

}  // namespace test_Type_IntervalDateTimeTest

using namespace test_Type_IntervalDateTimeTest;

TEST(IntervalDateTime, SingleIntervalOperations) {
  EXPECT_TRUE(M(1, 5).EstIntersecte(M(5, 9)));  // touching bounds
  EXPECT_FALSE(M(1, 4).EstIntersecte(M(5, 9)));
  EXPECT_TRUE(M(5, 9).EstIntersecte(M(1, 5)));
  EXPECT_TRUE(M(1, 5).Contient(TDateTime(Mars(5))));
  EXPECT_FALSE(M(1, 5).Contient(TDateTime(Mars(5, 1))));
  EXPECT_TRUE(M(1, 9).Inclut(M(1, 9)));
  EXPECT_TRUE(M(1, 9).Inclut(M(2, 8)));
  EXPECT_FALSE(M(1, 9).Inclut(M(1, 10)));
  // Within a millisecond counts as the same date-time.
  EXPECT_TRUE(M(1, 9).Inclut(I(Mars(1) - 0.4 / 86400000.0, Mars(9))));
  EXPECT_FALSE(M(1, 9).Inclut(I(Mars(1) - 2.0 / 86400000.0, Mars(9))));
  EXPECT_TRUE(TypeIntervalDateTime().EstVide());
  EXPECT_FALSE(M(1, 1).EstVide());
  TypeIntervalDateTime V = M(1, 2);
  V.Vider();
  EXPECT_TRUE(V.EstVide());
  EXPECT_FALSE(M(5, 1).EstValide());
  EXPECT_DOUBLE_EQ(I(Mars(1), Mars(1, 12)).Duree().Valeur, 0.5);
  EXPECT_TRUE(M(1, 2) == M(1, 2));
  EXPECT_FALSE(I(NAN, 1) == I(NAN, 1));
  EXPECT_TRUE(M(1, 2) < M(1, 3));
  EXPECT_TRUE(M(1, 9) < M(2, 3));
  EXPECT_FALSE(M(2, 3) < M(2, 3));
  Integer R = 0;
  ComparerIntervalles(I(NAN, 1), M(1, 2), R);
  EXPECT_EQ(R, 1);  // unordered
  ComparerIntervalles(M(1, 2), M(1, 3), R);
  EXPECT_EQ(R, -1);
}

TEST(IntervalDateTime, DatesOfAnInterval) {
  const TArray<TDateTime> D = I(Mars(1, 6), Mars(3, 7)).Dates();
  ASSERT_EQ(D.size(), 3u);
  EXPECT_EQ(D[0].Valeur, Mars(1, 6));
  EXPECT_EQ(D[2].Valeur, Mars(3, 6));  // the start's time of day
  EXPECT_EQ(I(Mars(1, 6), Mars(3, 5)).Dates().size(), 2u);
  EXPECT_TRUE(M(5, 1).Dates().empty());
  EXPECT_TRUE(I(NAN, 1).Dates().empty());
  // An open end would be billions of days: refused, not filled.
  EXPECT_THROW(I(Mars(1), TypeIntervalDateTime::CFinOuverte).Dates(), ERangeError);
}

TEST(IntervalDateTime, ArrayOperationsTable) {
  using A = TIntervalDatetimeDynArray;
  struct Cas {
    const char* Nom;
    A Obtenu, Attendu;
  };
  const Cas LCas[] = {
      {"normal form: 5 and 6 touch within a day, 8 and 10 do not",
       TArrayIntervalDateTimeHelper::TrierEtCumuler(A{M(10, 12), M(1, 5), M(6, 8)}), A{M(1, 8), M(10, 12)}},
      {"normal form keeps the larger end", TArrayIntervalDateTimeHelper::TrierEtCumuler(A{M(1, 20), M(2, 3)}),
       A{M(1, 20)}},
      {"normal form of one", TArrayIntervalDateTimeHelper::TrierEtCumuler(A{M(5, 1)}), A{M(5, 1)}},
      {"normal form of none", TArrayIntervalDateTimeHelper::TrierEtCumuler(A{}), A{}},
      {"subtraction inside", SoustraireIntervalle(A{M(1, 31)}, M(10, 12)), A{M(1, 9), M(13, 31)}},
      {"subtraction of the whole", SoustraireIntervalle(A{M(1, 31)}, M(1, 31)), A{}},
      {"subtraction apart", SoustraireIntervalle(A{M(1, 5), M(20, 25)}, M(10, 12)), A{M(1, 5), M(20, 25)}},
      {"subtraction at the start", SoustraireIntervalle(A{M(1, 31)}, M(1, 12)), A{M(13, 31)}},
      {"union of neighbours", UnionIntervalles(A{M(1, 3)}, A{M(4, 6)}), A{M(1, 6)}},
      {"union apart, in the order added", UnionIntervalles(A{M(10, 12)}, A{M(1, 3)}), A{M(10, 12), M(1, 3)}},
      {"union bridging two", UnionIntervalles(A{M(1, 3), M(8, 9)}, A{M(4, 7)}), A{M(1, 9)}},
      {"union keeps an open end", UnionIntervalles(A{I(Mars(5), TypeIntervalDateTime::CFinOuverte)}, A{M(1, 4)}),
       A{I(Mars(1), TypeIntervalDateTime::CFinOuverte)}},
      {"union by days", UnionIntervallesParJours(A{I(Mars(1, 10), Mars(2, 9))}, A{}), A{M(1, 2)}},
      {"union by days, runs", UnionIntervallesParJours(A{M(1, 2), M(6, 7)}, A{M(3, 3), M(9, 9)}),
       A{M(1, 3), M(6, 7), M(9, 9)}},
      {"union by days of nothing", UnionIntervallesParJours(A{}, A{}), A{}},
      {"intersection, no merge", IntersectionIntervalles(A{M(1, 10)}, A{M(2, 3), M(5, 20)}), A{M(2, 3), M(5, 10)}},
      {"intersection of normal forms",
       TArrayIntervalDateTimeHelper::Intersection(A{M(5, 20), M(1, 3)}, A{M(2, 6), M(10, 12), M(19, 25)}),
       A{M(2, 3), M(5, 6), M(10, 12), M(19, 20)}},
      {"intersection with nothing", TArrayIntervalDateTimeHelper::Intersection(A{M(1, 2)}, A{}), A{}},
      {"from dates", TArrayIntervalDateTimeHelper::DepuisDates(TArray<TDateTime>{
                         TDateTime(Mars(3)), TDateTime(Mars(1)), TDateTime(Mars(2)), TDateTime(Mars(2)),
                         TDateTime(Mars(5)), TDateTime(Mars(6, 1))}),
       A{M(1, 3), M(5, 5), I(Mars(6, 1), Mars(6, 1))}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_TRUE(IntervallesEgaux(C.Obtenu, C.Attendu)) << C.Obtenu.size() << " intervals";
  }

  A LCumul{M(1, 2)};
  TArrayIntervalDateTimeHelper::AjouterEtCumuler(LCumul, A{M(3, 4), M(10, 10)});
  EXPECT_TRUE(IntervallesEgaux(LCumul, A{M(1, 4), M(10, 10)}));
  EXPECT_EQ(TArrayIntervalDateTimeHelper::PremiereDate(A{M(10, 12), M(1, 5)}).Valeur, Mars(1));
  EXPECT_EQ(TArrayIntervalDateTimeHelper::DerniereDate(A{M(10, 12), M(1, 5)}).Valeur, Mars(12));
  EXPECT_EQ(TArrayIntervalDateTimeHelper::PremiereDate(A{}).Valeur, 0.0);
  EXPECT_EQ(TArrayIntervalDateTimeHelper::DerniereDate(A{}).Valeur, 0.0);
  EXPECT_EQ(TArrayIntervalDateTimeHelper::Dates(A{M(1, 2), M(2, 2)}).size(), 3u);

  EXPECT_EQ(NombreDeJoursIntervalles(A{M(1, 1), M(3, 4)}), 3);
  EXPECT_EQ(NombreDeJoursIntervalles(A{I(Mars(1, 10), Mars(2, 9))}), 1);
  EXPECT_EQ(NombreDeJoursIntervalles(A{}), 0);

  TDateTime LDebut, LFin;
  BornesIntervalles(A{M(10, 12), M(1, 5), M(20, 21)}, LDebut, LFin);
  EXPECT_EQ(LDebut.Valeur, Mars(1));
  EXPECT_EQ(LFin.Valeur, Mars(21));
  EXPECT_TRUE(UnIntervalleIntersecte(A{M(1, 2), M(5, 6)}, M(6, 8)));
  EXPECT_FALSE(UnIntervalleIntersecte(A{}, M(6, 8)));
  EXPECT_TRUE(UnIntervalleContient(A{M(1, 2), M(5, 6)}, TDateTime(Mars(5))));
  EXPECT_TRUE(IntervallesSeChevauchent(A{M(1, 2)}, A{M(9, 9), M(2, 3)}));
  EXPECT_FALSE(IntervallesSeChevauchent(A{M(1, 2)}, A{M(3, 3)}));
  EXPECT_FALSE(IntervallesEgaux(A{M(1, 2), M(3, 4)}, A{M(3, 4), M(1, 2)}));  // order matters
}

TEST(IntervalDateTime, TextsInFrench) {
  LocaleFrancaise LFr;
  const Double L5Mai = EncodeDate(2025, 5, 5).Valeur, L6Mai = EncodeDate(2025, 5, 6).Valeur;
  EXPECT_EQ(U8(IntervalleEnChaine(I(L5Mai, L5Mai), true)), "le 05/05/25");
  EXPECT_EQ(U8(IntervalleEnChaine(I(L5Mai, L6Mai), true)), "du 05/05/25 au 06/05/25");
  EXPECT_EQ(U8(IntervalleEnChaine(I(L5Mai, L6Mai), false)), "du 05/05 au 06/05");
}

TEST(IntervalDateTime, ComparerOfArrays) {
  using A = TIntervalDatetimeDynArray;
  const TCompareIntervalDateTimeDynArray LAsc(false), LDesc(true);
  EXPECT_EQ(LAsc.Compare(A{}, A{M(1, 2)}), 1);
  EXPECT_EQ(LAsc.Compare(A{M(1, 2)}, A{}), -1);
  EXPECT_EQ(LAsc.Compare(A{}, A{}), 0);
  // Each side in ascending order first.
  EXPECT_EQ(LAsc.Compare(A{M(5, 6), M(1, 2)}, A{M(1, 2), M(5, 6)}), 0);
  EXPECT_EQ(LAsc.Compare(A{M(1, 2)}, A{M(1, 3)}), -1);
  EXPECT_EQ(LDesc.Compare(A{M(1, 2)}, A{M(1, 3)}), 1);
  // Only the common length counts.
  EXPECT_EQ(LAsc.Compare(A{M(1, 2)}, A{M(1, 2), M(5, 6)}), 0);

  // It is the class comparer of the sorted sets of interval arrays, and it
  // can be installed only once.
  TypeEnsemble<A> E;
  E.Add(A{M(5, 6)});
  E.Add(A{M(1, 2)});
  E.Add(A{M(1, 2)});
  EXPECT_EQ(E.Count(), 2);
  EXPECT_THROW(TypeEnsemble<A>::SetComparer(std::make_shared<TCompareIntervalDateTimeDynArray>(false)),
               ENotSupportedException);
}

TEST(IntervalDateTime, DescriptorListsBothBounds) {
  const PTypeInfo T = TypeInfo<TypeIntervalDateTime>();
  EXPECT_EQ(T->Kind, tkRecord);
  ASSERT_EQ(T->Champs.size(), 2u);
  EXPECT_EQ(T->Champs[0].Nom, String(u"DateDebut"));
  EXPECT_EQ(T->Champs[1].Nom, String(u"DateFin"));
  EXPECT_EQ(T->Champs[1].Offset, 8u);
}
