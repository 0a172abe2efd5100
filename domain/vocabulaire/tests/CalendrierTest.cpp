#include <gtest/gtest.h>

#include <unicode/locid.h>

#include "domain/vocabulaire/Calendrier.h"
#include "domain/vocabulaire/DatesLocales.h"
#include "domain/vocabulaire/UtilitaireDatesDomainesHebdomadaire.h"
#include "foundation/base/DateUtils.h"

using namespace cy;

namespace test_CalendrierTest {

TDateTime Date(int A, int M, int J, double AHeures = 0) {
  return TDateTime(EncodeDate(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J)).Valeur + AHeures / 24);
}
TDateTime Plus(TDateTime D, double N) { return TDateTime(D.Valeur + N); }

class LocaleFr {
 public:
  LocaleFr() : FAvant(icu::Locale::getDefault()) {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("fr_FR"), S);
  }
  ~LocaleFr() {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(FAvant, S);
  }

 private:
  icu::Locale FAvant;
};

std::string Utf8(const String& S) {
  std::string R;
  for (Char C : S) {
    if (C < 0x80) {
      R += static_cast<char>(C);
    } else if (C < 0x800) {
      R += static_cast<char>(0xC0 | (C >> 6));
      R += static_cast<char>(0x80 | (C & 0x3F));
    } else {
      R += static_cast<char>(0xE0 | (C >> 12));
      R += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
      R += static_cast<char>(0x80 | (C & 0x3F));
    }
  }
  return R;
}

}  // namespace test_CalendrierTest

using namespace test_CalendrierTest;

TEST(Calendrier, WeekNumbersAroundTheFirstDate) {
  const TDateTime P = Date(2024, 9, 2, 15);  // a time of day plays no part
  struct Cas {
    double Decalage;
    Integer Semaine, Jour;
  };
  const Cas LCas[] = {{0, 1, 0}, {6.9, 1, 6}, {7, 2, 0}, {-1, 0, 6}, {-7, 0, 0}, {-8, -1, 6}, {433, 62, 6}, {434, 63, 0}};
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Decalage);
    const TDateTime D(Date(2024, 9, 2).Valeur + C.Decalage);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(D, P), C.Semaine);
    Integer N = 99, J = 99;
    TMethodesCalendrier::NumeroSemaineEtJour(D, P, N, J);
    EXPECT_EQ(N, C.Semaine);
    EXPECT_EQ(J, C.Jour);
  }
}

TEST(Calendrier, NearestMondayAndSunday) {
  // 2025-03-03 is a Monday.
  struct Cas {
    int Jour;
    int Lundi, Dimanche;
  };
  const Cas LCas[] = {
      {3, 3, 2},    // Monday: itself; Sunday before
      {4, 3, 2},    // Tuesday
      {5, 3, 2},    // Wednesday
      {6, 3, 9},    // Thursday: Monday 3 days earlier; Sunday after
      {7, 10, 9},   // Friday: Monday 3 days later
      {8, 10, 9},   // Saturday
      {9, 10, 9},   // Sunday: itself
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Jour);
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(Date(2025, 3, C.Jour, 13)).Valeur, Date(2025, 3, C.Lundi).Valeur);
    EXPECT_EQ(TMethodesCalendrier::DimancheLePlusProche(Date(2025, 3, C.Jour, 13)).Valeur,
              Date(2025, 3, C.Dimanche).Valeur);
  }
  EXPECT_EQ(DayOfWeek(Date(2025, 3, 9)), 1);  // Sunday
  EXPECT_EQ(DayOfWeek(Date(2025, 3, 3)), 2);  // Monday
  EXPECT_EQ(DayOfWeek(TDateTime(0)), 7);      // 1899-12-30, a Saturday
  EXPECT_EQ(DayOfWeek(TDateTime(-1.25)), 6);  // 1899-12-29 06:00, a Friday
}

TEST(Calendrier, RelativeMonthsAndMonthsOfAWeekSet) {
  const TDateTime P = Date(2024, 9, 1);
  EXPECT_EQ(TMethodesCalendrier::MoisRelatifDuDateTime(P, Date(2025, 1, 15)), 5);
  EXPECT_EQ(TMethodesCalendrier::MoisRelatifDuDateTime(P, Date(2024, 9, 30)), 1);
  EXPECT_EQ(TMethodesCalendrier::MoisRelatifDuDateTime(P, Date(2024, 8, 31)), 0);
  EXPECT_EQ(TMethodesCalendrier::MoisRelatifDuDateTime(P, Date(2024, 7, 31)), 255);  // modulo 256
  // Weeks of a year from Sunday 1 September 2024: week 5 starts on 29
  // September (month 1) and straddles October; week 6 starts on 6 October.
  const TypeEnsembleMois E = DomaineHebdomadaireEnEnsembleMois(TypeDomaine::De({0, 1, 5, 6}), P);
  EXPECT_TRUE(E.Contains(1));
  EXPECT_TRUE(E.Contains(2));
  EXPECT_FALSE(E.Contains(0));  // bit 0 is not a week
  EXPECT_FALSE(E.Contains(3));
  EXPECT_TRUE(DomaineHebdomadaireEnEnsembleMois(TypeDomaine(), P).Vide());
}

TEST(Calendrier, FrenchMonthAndDayNames) {
  LocaleFr LFr;
  EXPECT_EQ(Utf8(TMethodesCalendrier::StrNumeroMoisEnFrancais(9, true, false)), "septembre");
  EXPECT_EQ(Utf8(TMethodesCalendrier::StrNumeroMoisEnFrancais(9, true, true)), "Septembre");
  EXPECT_EQ(Utf8(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, true, false)), "février");
  EXPECT_EQ(Utf8(TMethodesCalendrier::StrNumeroMoisEnFrancais(8, true, true)), "Août");
  EXPECT_EQ(Utf8(TMethodesCalendrier::StrNumeroMoisEnFrancais(9, false, false)), "sept.");
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, true, true), String());
  EXPECT_EQ(Utf8(TMethodesCalendrier::JourNumeroToStr(2, true)), "lundi");
  EXPECT_EQ(Utf8(TMethodesCalendrier::JourNumeroToStr(1, true)), "dimanche");
  EXPECT_EQ(Utf8(TMethodesCalendrier::JourNumeroToStr(7, false)), "sam.");
  EXPECT_EQ(TMethodesCalendrier::JourNumeroToStr(0, true), String());
  EXPECT_EQ(Utf8(FormatDateTime(u"dddd d mmmm yyyy", Date(2025, 3, 3))), "lundi 3 mars 2025");
  EXPECT_EQ(Utf8(FormatDateTime(u"dd/mm/yy \"h\" 'd'", Date(2025, 3, 3))), "03/03/25 h d");
}

TEST(Calendrier, IsoWeeks) {
  struct Cas {
    int A, M, J;
    Integer Semaine, AnneeIso;
  };
  const Cas LCas[] = {{2024, 9, 2, 36, 2024}, {2024, 12, 30, 1, 2025}, {2021, 1, 3, 53, 2020}, {2025, 12, 28, 52, 2025}};
  for (const Cas& C : LCas) {
    Integer LAnnee = 0;
    EXPECT_EQ(TMethodesCalendrier::SemaineIso(Date(C.A, C.M, C.J), &LAnnee), C.Semaine);
    EXPECT_EQ(LAnnee, C.AnneeIso);
  }
  TDateTime L;
  ASSERT_TRUE(TMethodesCalendrier::TryLundiSemaineIso(2025, 1, L));
  EXPECT_EQ(L.Valeur, Date(2024, 12, 30).Valeur);
  ASSERT_TRUE(TMethodesCalendrier::TryLundiSemaineIso(2020, 53, L));
  EXPECT_EQ(L.Valeur, Date(2020, 12, 28).Valeur);
  EXPECT_FALSE(TMethodesCalendrier::TryLundiSemaineIso(2024, 53, L));
  EXPECT_FALSE(TMethodesCalendrier::TryLundiSemaineIso(2024, 0, L));
}

TEST(Calendrier, IsoWeeksToSchoolWeeks) {
  using U = TUtilitaireDatesDomainesHebdomadaires;
  // Monday 2 September 2024 is ISO week 36. ISO week 1 of 2025 starts on
  // Monday 30 December 2024, week 18 of the year; 2024 has no week 53.
  const TArray<Integer> LEntree{36, 37, 1, 53, 2, 52};
  EXPECT_EQ(U::NumerosSemaineCalendaireEnNumerosSemaine(LEntree, Date(2024, 9, 2)),
            (TArray<Integer>{1, 2, 18, 19, 17}));
  // 2020 has a week 53: Monday 28 December, week 17 of a year from 7 September.
  const TArray<Integer> L53{53, 1};
  EXPECT_EQ(U::NumerosSemaineCalendaireEnNumerosSemaine(L53, Date(2020, 9, 7)), (TArray<Integer>{17, 18}));
}

TEST(Calendrier, WeekSetsFromDatesAndTexts) {
  using U = TUtilitaireDatesDomainesHebdomadaires;
  const TDateTime P = Date(2024, 9, 2);
  EXPECT_EQ(U::CreerDepuisDates(Plus(P, -30), Plus(P, -2), P), TypeDomaine::De({1}));
  EXPECT_EQ(U::CreerDepuisDates(Plus(P, 7 * 69), Plus(P, 15), P), TypeDomaine().AjouterIntervalle(3, 62));
  EXPECT_EQ(U::CreerDepuisDates(Plus(P, 8), Plus(P, 20), P), TypeDomaine::De({2, 3}));
  const TIntervalDatetimeDynArray LIntervalles{TypeIntervalDateTime::Create(Plus(P, 0), Plus(P, 1)),
                                               TypeIntervalDateTime::Create(Plus(P, 28), Plus(P, 35))};
  EXPECT_EQ(U::IntervallesDeDatesEnDomaineCycleHebdomadaire(P, LIntervalles), TypeDomaine::De({1, 5, 6}));
  EXPECT_TRUE(U::IntervallesDeDatesEnDomaineCycleHebdomadaire(P, {}).EstVide());

  EXPECT_EQ(Utf8(U::ToStrSemaineDomaineInt(TypeDomaine::De({3, 4, 5}), P, 1)), "semaine 3 - 5");
  EXPECT_EQ(Utf8(U::ToStrSemaineDomaineInt(TypeDomaine::De({4}), P, 1)), "semaine 4");
  EXPECT_EQ(Utf8(U::ToStrSemaineDomaineInt(TypeDomaine::De({3, 4, 5}), P, 10)), "semaine 12 - 14");
  // ISO weeks of 16 and 30 September 2024.
  EXPECT_EQ(Utf8(U::ToStrSemaineDomaineInt(TypeDomaine::De({3, 4, 5}), P, TMethodesCalendrier::CSemainesIso)),
            "semaine 38 - 40");
  EXPECT_EQ(U::ToStrDateDomaine(TypeDomaine(), P, P, Plus(P, 434), 0, 6, u"duau d mmmm"), u"?");
}

TEST(Calendrier, DateRangeTextsInFrench) {
  LocaleFr LFr;
  using U = TUtilitaireDatesDomainesHebdomadaires;
  const TDateTime LMin = Date(2000, 1, 1), LMax = Date(2100, 1, 1);
  struct Cas {
    TDateTime Debut, Fin;
    const char16_t* Format;
    const char* Attendu;
  };
  const Cas LCas[] = {
      {Date(2025, 3, 3), Date(2025, 3, 10), u"duau jjjj d mmmm yyyy", "du lundi 3 au lundi 10 mars 2025"},
      {Date(2025, 3, 3), Date(2025, 3, 3), u"duau jjjj d mmmm yyyy", "le lundi 3 mars 2025"},
      {Date(2025, 3, 3), Date(2025, 3, 10), u"tiret dd mm yy", "03/03/25 - 10/03/25"},
      {Date(2025, 6, 1), Date(2025, 6, 15), u"entrele d mmmm", "entre le 1 et le 15 juin"},
      {Date(2025, 5, 1), Date(2025, 6, 15), u"entrele d mmmm", "entre le 1 mai et le 15 juin"},
      {Date(2025, 6, 1), Date(2025, 6, 1), u"entrele d mmmm", "le 1 juin"},
      {Date(2024, 12, 30), Date(2025, 1, 3), u"duau d mmmm fyy", "du 30 décembre 24 au 3 janvier 25"},
      {Date(2025, 1, 6), Date(2025, 1, 10), u"duau d mmmm fyy", "du 6 au 10 janvier"},
      {Date(2025, 3, 3), Date(2025, 3, 10), u"au dd mmm", "03 au 10 mars"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(Utf8(C.Format));
    EXPECT_EQ(Utf8(U::ToStrDate(C.Debut, C.Fin, LMin, LMax, C.Format)), C.Attendu);
  }
  // A start before the lower bound is that bound's whole day.
  EXPECT_EQ(Utf8(U::ToStrDate(Date(2025, 2, 1), Date(2025, 3, 10), Date(2025, 3, 3, 8), LMax, u"tiret dd mm yy")),
            "03/03/25 - 10/03/25");

  // Week sets as dates, from a first date Monday 2 September 2024: weeks 1-2
  // and 5, Monday to Friday.
  const TDateTime P = Date(2024, 9, 2);
  const TypeDomaine D = TypeDomaine::De({1, 2, 5});
  EXPECT_EQ(Utf8(U::ToStrDateDomaine(D, P, P, Plus(P, 434), 0, 4, u"duau d mmmm")), "du 2 septembre au 4 octobre");
  EXPECT_EQ(Utf8(U::ToStrDatesDomaine(D, P, P, Plus(P, 434), 0, 4, u"duau d mmmm", u"-")),
            "du 2 au 13 septembre - du 30 septembre au 4 octobre");
  EXPECT_EQ(Utf8(U::ToStrDatesDomaine(D, P, P, Plus(P, 434), 0, 4, u"duau d mmmm", u"")),
            "du 2 au 13 septembre du 30 septembre au 4 octobre");
  EXPECT_EQ(U::ToStrDatesDomaine(TypeDomaine(), P, P, Plus(P, 434), 0, 4, u"duau d mmmm", u"-"), String());
}

TEST(Calendrier, DateRangeTextsNeverFailOnOddFormats) {
  LocaleFr LFr;
  using U = TUtilitaireDatesDomainesHebdomadaires;
  const TDateTime LMin = Date(2000, 1, 1), LMax = Date(2100, 1, 1);
  struct Cas {
    const char16_t* Format;
    const char* Attendu;
  };
  const Cas LCas[] = {
      {u"", ""},
      {u"aucun", ""},
      {u"aucun dd mm yy", "03/03/2510/03/25"},  // no word between the dates
      {u"  DUAU  D  MMMM  ", "du 3 au 10 mars"},
      {u"duau /d mmmm", "du  au"},               // "/" stops the reading: empty dates
      {u"tiret jjjjjjjj", "lundi - lundi"},
      {u"au yyyyyyyy", "2025 au 2025"},
      {u"entrele xyz", "entre le  et le"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(Utf8(C.Format));
    EXPECT_EQ(Utf8(U::ToStrDate(Date(2025, 3, 3), Date(2025, 3, 10), LMin, LMax, C.Format)), C.Attendu);
  }
}
