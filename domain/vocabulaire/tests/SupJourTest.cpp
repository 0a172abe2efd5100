#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <atomic>
#include <thread>
#include <vector>

#include "domain/vocabulaire/SupJours.h"
#include "domain/vocabulaire/SupMethodesDomaine.h"
#include "foundation/base/DateUtils.h"

using namespace cy;

namespace test_SupJourTest {

TDateTime Jour(int A, int M, int J) {
  return EncodeDate(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J));
}
TypeEnsembleJoursCY Jours(Cardinal AOctet) { return TJourCY::CardinalEnEnsembleJoursCY(AOctet); }
std::string Ascii(const String& S) { return std::string(S.begin(), S.end()); }

class LocaleFrJour {
 public:
  LocaleFrJour() : FAvant(icu::Locale::getDefault()) {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("fr_FR"), S);
  }
  ~LocaleFrJour() {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(FAvant, S);
  }

 private:
  icu::Locale FAvant;
};

}  // namespace test_SupJourTest

using namespace test_SupJourTest;

TEST(SupJour, DaysOfDatesAndDatesOfDays) {
  // 2025-03-09 is a Sunday, 2025-03-10 a Monday, 2025-03-05 a Wednesday.
  EXPECT_EQ(TJourCY::JourCYDuJourDeDate(Jour(2025, 3, 9)).Valeur, CY_Dimanche);
  EXPECT_EQ(TJourCY::JourCYDuJourDeDate(Jour(2025, 3, 10)).Valeur, CY_Lundi);
  EXPECT_EQ(TJourCY::IJourCYEnIJourOuvreDesLibrairies(7), 6);
  EXPECT_EQ(TJourCY::IJourCYEnIJourOuvreDesLibrairies(1), 0);
  EXPECT_EQ(TJourCY::DateDuJourCYDeLaMemeSemaineQueDate(1, Jour(2025, 3, 9)).Valeur, Jour(2025, 3, 3).Valeur);
  EXPECT_EQ(TJourCY::DateDuJourCYDeLaMemeSemaineQueDate(7, Jour(2025, 3, 10)).Valeur, Jour(2025, 3, 16).Valeur);
  // The time of day is kept.
  EXPECT_EQ(TJourCY::DateDuJourCYDeLaMemeSemaineQueDate(3, TDateTime(Jour(2025, 3, 10).Valeur + 0.25)).Valeur,
            Jour(2025, 3, 12).Valeur + 0.25);
  // A first date on a Wednesday: day 1 of week 1 is the Monday before it.
  const TDateTime P = Jour(2025, 3, 5);
  EXPECT_EQ(TJourCY::DateDuJourCYEtDeLaSemaineNumero(P, 1, 1).Valeur, Jour(2025, 3, 3).Valeur);
  EXPECT_EQ(TJourCY::DateDuJourCYEtDeLaSemaineNumero(P, 7, 1).Valeur, Jour(2025, 3, 9).Valeur);
  EXPECT_EQ(TJourCY::DateDuJourCYEtDeLaSemaineNumero(P, 2, 3).Valeur, Jour(2025, 3, 18).Valeur);
  // Another first date right after: not the dates kept for the first one.
  EXPECT_EQ(TJourCY::DateDuJourCYEtDeLaSemaineNumero(Jour(2025, 9, 1), 1, 1).Valeur, Jour(2025, 9, 1).Valeur);
  EXPECT_EQ(TJourCY::DateDuJourCYEtDeLaSemaineNumero(P, 1, 2).Valeur, Jour(2025, 3, 10).Valeur);
}

TEST(SupJour, FirstWeekDatesUnderConcurrentFirstDates) {
  // Each thread asks with its own first dates, interleaved with the others.
  constexpr int kThreads = 8, kTours = 20000;
  std::atomic<int> LErreurs{0};
  std::vector<std::thread> LThreads;
  for (int T = 0; T < kThreads; ++T)
    LThreads.emplace_back([T, &LErreurs] {
      for (int K = 0; K < kTours; ++K) {
        const Double LPremiere = 45000.0 + (T * 37 + K % 5) ;
        const Integer LJour = 1 + (K % 7), LSemaine = 1 + (K % 62);
        const Double LObtenu = TJourCY::DateDuJourCYEtDeLaSemaineNumero(TDateTime(LPremiere), LJour, LSemaine).Valeur;
        const Double LAttendu = TJourCY::DateDuJourCYDeLaMemeSemaineQueDate(LJour, TDateTime(LPremiere)).Valeur +
                                7.0 * (LSemaine - 1);
        if (LObtenu != LAttendu) ++LErreurs;
      }
    });
  for (auto& T : LThreads) T.join();
  EXPECT_EQ(LErreurs.load(), 0);
}

TEST(SupJour, SetsOfDays) {
  EXPECT_EQ(TJourCY::ChercherLePremierJour(Jours(0)).Valeur, CY_Lundi);
  EXPECT_EQ(TJourCY::ChercherLeDernierJour(Jours(0)).Valeur, CY_Lundi);
  EXPECT_EQ(TJourCY::CompterJours(Jours(126)), 6);
  EXPECT_EQ(TJourCY::CompterJours(Jours(254)), 7);
  EXPECT_EQ(TJourCY::CompterJours(Jours(1)), 0);  // bit 0 is not a day
  EXPECT_EQ(TJourCY::ChercherLePremierJour(Jours(0x18)).Valeur, CY_Mercredi);
  EXPECT_EQ(TJourCY::ChercherLeDernierJour(Jours(0x18)).Valeur, CY_Jeudi);
  EXPECT_EQ(TJourCY::ChercherLeDernierJour(Jours(254)).Valeur, CY_Dimanche);
  for (Cardinal S = 0; S < 256; ++S)
    ASSERT_EQ(TJourCY::EnsembleJoursCYEnCardinal(TJourCY::CardinalEnEnsembleJoursCY(S)), S);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(TJourCY::CardinalEnEnsembleJoursCY(0x1FE)), 0xFEu);

  TJours J;
  EXPECT_EQ(J.Count(), 0);
  J.SetValeur(Jours(126));
  EXPECT_EQ(J.Count(), 6);
  EXPECT_EQ(J.RecupererLePremierJour().Valeur, CY_Lundi);
  EXPECT_EQ(J.RecupererLeDernierJour().Valeur, CY_Samedi);
  EXPECT_TRUE(J.Contient(CY_Samedi));
  EXPECT_FALSE(J.Contient(CY_Dimanche));
  EXPECT_FALSE(J.Contient(8));
  EXPECT_FALSE(J.Contient(0));
  EXPECT_TRUE(J.Contient(Jour(2025, 3, 10)));   // a Monday
  EXPECT_FALSE(J.Contient(Jour(2025, 3, 9)));   // a Sunday
}

TEST(SupJour, DayNames) {
  LocaleFrJour LFr;
  EXPECT_EQ(Ascii(TJourCY::JourToStr(1, true, false, false)), "lundi");
  EXPECT_EQ(Ascii(TJourCY::JourToStr(7, true, false, true)), "Dimanche");
  EXPECT_EQ(Ascii(TJourCY::JourToStr(3, true, true, false)), "MERCREDI");
  EXPECT_EQ(Ascii(TJourCY::JourToStr(5, false, false, false)), "ven.");
}

TEST(SupMethodesDomaine, WeekSetsAndDates) {
  using D = TMethodesDomaineCY;
  EXPECT_EQ(D::DecalerLeDomaine(TypeDomaine::De({1, 2, 50}), 52, 3), TypeDomaine::De({4, 5}));
  EXPECT_EQ(D::DecalerLeDomaine(TypeDomaine::De({1, 2, 50}), 62, -1), TypeDomaine::De({1, 49}));
  EXPECT_EQ(D::DecalerLeDomaine(TypeDomaine::De({0, 63}), 62, 0), TypeDomaine::De({}));
  EXPECT_EQ(D::DecalerLeDomaine(TypeDomaine::De({63}), 62, -1), TypeDomaine::De({62}));
  EXPECT_TRUE(D::DecalerLeDomaine(TypeDomaine::De({5}), 62, static_cast<Integer>(0x80000000)).EstVide());

  // A year from Monday 3 March 2025: Thursday of week 2 to Tuesday of week 4,
  // for Wednesdays, gives week 3.
  const TDateTime P = Jour(2025, 3, 3);
  const TIntervalDatetimeDynArray LIntervalle{TypeIntervalDateTime::Create(Jour(2025, 3, 13), Jour(2025, 3, 25))};
  EXPECT_EQ(D::IntervallesDeDatesEnDomainePourJour(P, LIntervalle, 3), TypeDomaine::De({3}));
  EXPECT_EQ(D::IntervallesDeDatesEnDomainePourJour(P, LIntervalle, 4), TypeDomaine::De({2, 3}));
  EXPECT_EQ(D::IntervallesDeDatesEnDomainePourJour(P, LIntervalle, 2), TypeDomaine::De({3, 4}));
  // An interval inside one week that misses the day gives nothing.
  const TIntervalDatetimeDynArray LCourt{TypeIntervalDateTime::Create(Jour(2025, 3, 4), Jour(2025, 3, 5))};
  EXPECT_TRUE(D::IntervallesDeDatesEnDomainePourJour(P, LCourt, 5).EstVide());
  // Held within the year: before the first date and after week 62.
  const TIntervalDatetimeDynArray LLarge{TypeIntervalDateTime::Create(Jour(2024, 1, 1), Jour(2030, 1, 1))};
  EXPECT_EQ(D::IntervallesDeDatesEnDomainePourJour(P, LLarge, 1), TypeDomaine(TypeDomaine::CMasqueSemaines));

  const TIntervalDatetimeDynArray LAttendu{TypeIntervalDateTime::Create(Jour(2025, 3, 3), Jour(2025, 3, 16)),
                                           TypeIntervalDateTime::Create(Jour(2025, 3, 31), Jour(2025, 4, 6))};
  EXPECT_TRUE(IntervallesEgaux(D::DomaineEnIntervallesDeDates(P, TypeDomaine::De({1, 2, 5})), LAttendu));
  EXPECT_TRUE(D::DomaineEnIntervallesDeDates(P, TypeDomaine()).empty());
}

TEST(SupMethodesDomaine, TextsOfWeekSets) {
  LocaleFrJour LFr;
  using D = TMethodesDomaineCY;
  const TDateTime P = Jour(2024, 9, 2);
  EXPECT_EQ(D::ToStrDateCY(TypeDomaine(), P, 1, 5, u"duau d mmmm"), u"?");
  EXPECT_EQ(Ascii(D::ToStrDateCY(TypeDomaine::De({1, 2}), P, 1, 5, u"duau d mmmm")), "du 2 au 13 septembre");
  EXPECT_EQ(Ascii(D::ToStrDatesCY(TypeDomaine::De({1, 2, 4}), P, 1, 5, u"duau d mmmm")),
            "du 2 au 13 septembre - du 23 au 27 septembre");
  // The end is held within the 62 weeks of the year.
  EXPECT_EQ(Ascii(D::ToStrDateCY(TypeDomaine::De({62, 63}), P, 1, 7, u"tiret dd mm yy")), "03/11/25 - 09/11/25");
}

TEST(SupMethodesDomaine, DaysPerWeekAlignedOnAWeekSet) {
  std::array<TypeEnsembleJoursCY, 63> T{};
  T[0] = Jours(0x10);
  T[2] = Jours(1u << CY_Mardi);
  T[4] = Jours(0x08);
  T[40] = Jours(0x02);
  TUtilitaireCY_DomaineJourParSemaine::MiseEnConformiteJourParSemaine(TypeDomaine::De({1, 2, 3}), T);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T[1]), 254u);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T[2]), 1u << CY_Mardi);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T[3]), 254u);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T[4]), 0u);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T[40]), 0u);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T[0]), 0x10u);  // entry 0 untouched
  // A short table: only its own entries.
  std::array<TypeEnsembleJoursCY, 3> LCourt{};
  TUtilitaireCY_DomaineJourParSemaine::MiseEnConformiteJourParSemaine(TypeDomaine::De({2, 10}), LCourt);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(LCourt[2]), 254u);
}
