#include <gtest/gtest.h>

#include <cmath>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/FormatsDateHeure.h"
#include "foundation/system/FuseauHoraire.h"

using namespace cy;

namespace {

// Days since 1899-12-30 of a civil date and time.
TDateTime Date(int A, int M, int J, int H = 0, int N = 0, int S = 0) {
  auto JoursCivils = [](long long Y, long long Mo, long long D) {
    Y -= Mo <= 2;
    const long long Ere = (Y >= 0 ? Y : Y - 399) / 400;
    const long long AE = Y - Ere * 400;
    const long long JA = (153 * (Mo + (Mo > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    return Ere * 146097 + AE * 365 + AE / 4 - AE / 100 + JA;
  };
  const double LJours = static_cast<double>(JoursCivils(A, M, J) - JoursCivils(1899, 12, 30));
  return TDateTime(LJours + (H * 3600 + N * 60 + S) / 86400.0);
}

void ExpectProche(TDateTime A, TDateTime B, const char* Message) {
  EXPECT_NEAR(A.Valeur, B.Valeur, 0.5 / 86400000.0) << Message;
}

}  // namespace

TEST(FuseauHoraire, DatesDeReference) {
  // 1899-12-30 is day 0 and 2026-03-29 is day 46110.
  EXPECT_EQ(Date(1899, 12, 30).Valeur, 0.0);
  EXPECT_EQ(Date(2026, 3, 29).Valeur, 46110.0);
}

TEST(FuseauHoraire, ChangementsDHeureAParis) {
  struct {
    TDateTime Local;
    bool Valide;
    TDateTime Utc;
    const char* Nom;
  } Table[] = {
      {Date(2026, 1, 15, 12, 0), true, Date(2026, 1, 15, 11, 0), "midi en hiver"},
      {Date(2026, 7, 14, 12, 0), true, Date(2026, 7, 14, 10, 0), "midi en été"},
      {Date(2026, 3, 29, 1, 59, 59), true, Date(2026, 3, 29, 0, 59, 59), "juste avant le passage à l'heure d'été"},
      {Date(2026, 3, 29, 2, 0), false, {}, "début de l'heure sautée"},
      {Date(2026, 3, 29, 2, 30), false, {}, "heure sautée"},
      {Date(2026, 3, 29, 2, 59, 59), false, {}, "fin de l'heure sautée"},
      {Date(2026, 3, 29, 3, 0), true, Date(2026, 3, 29, 1, 0), "passage à l'heure d'été"},
      {Date(2026, 3, 29, 3, 30), true, Date(2026, 3, 29, 1, 30), "après le passage"},
      {Date(2026, 10, 25, 1, 30), true, Date(2026, 10, 24, 23, 30), "avant l'heure répétée"},
      {Date(2026, 10, 25, 2, 30), true, Date(2026, 10, 25, 1, 30), "heure répétée lue en heure normale"},
      {Date(2026, 10, 25, 3, 30), true, Date(2026, 10, 25, 2, 30), "après le retour à l'heure normale"},
  };
  for (const auto& C : Table) {
    TDateTime Utc(-1);
    EXPECT_EQ(TMethodesFuseauHoraire::TryTempsEnTempsUtc(C.Local, u"Europe/Paris", Utc), C.Valide) << C.Nom;
    if (C.Valide) ExpectProche(Utc, C.Utc, C.Nom);
  }
  // Another hemisphere: New York starts daylight saving on 2026-03-08 at 2:00.
  TDateTime Utc;
  EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(Date(2026, 3, 8, 2, 15), u"America/New_York", Utc));
  EXPECT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(Date(2026, 3, 8, 12, 0), u"America/New_York", Utc));
  ExpectProche(Utc, Date(2026, 3, 8, 16, 0), "New York");
  EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(Date(2026, 1, 1), u"Pas/UneZone", Utc));
  // Values beyond any calendar are refused, not converted through an overflow.
  for (double V : {1e300, -1e300, HUGE_VAL, std::nan("")}) {
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime(V), u"Europe/Paris", Utc)) << V;
    EXPECT_THROW(TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime(V), u"Europe/Paris"), ERangeError) << V;
  }
}

TEST(FuseauHoraire, ExceptionDeLHeureInvalide) {
  try {
    TMethodesFuseauHoraire::TempsEnTempsUtc(Date(2026, 3, 29, 2, 30), u"Europe/Paris");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_TRUE(StartsStr(u"L'heure 29/03/2026 02:30:00 n'est pas valide ou est ambigüe dans le fuseau horaire \"", E.Message()))
        << E.what();
    EXPECT_TRUE(EndsStr(u"\".", E.Message()));
    EXPECT_NE(Pos(u"Europe centrale", E.Message()), 0) << E.what();
  }
  ExpectProche(TMethodesFuseauHoraire::TempsEnTempsUtc(Date(2026, 1, 15, 12, 0), u"Europe/Paris"), Date(2026, 1, 15, 11, 0),
               "hiver");
}

TEST(FormatsDateHeure, FormatsCourtsEtHeures) {
  ASSERT_FALSE(TBVFormatSettings::ParametresDeduits());
  TBVFormatSettings::ParametresDeduitsDeListeLangues();
  EXPECT_EQ(TBVFormatSettings::SeparateurDate(), u'/');
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd\"/\"mm\"/\"yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), u"dd\"/\"mm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), u"dd mmm yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), u"dd mmm");

  EXPECT_EQ(TCustomTime::FormatHeure(TDateTime(0.5)), u"12h00");
  EXPECT_EQ(TCustomTime::FormatHeure(TDateTime(46110.0 + (8 * 60 + 5) / 1440.0)), u"08h05");
  EXPECT_EQ(TCustomTime::FormatHeure(TDateTime((17 * 60 + 30) / 1440.0)), u"17h30");
  EXPECT_EQ(TCustomTime::FormatHeure(TDateTime(1.0 - 1e-12)), u"23h59");
  EXPECT_EQ(TCustomTime::FormatHeure(TDateTime(1.0 - 1.0 / 86400.0)), u"23h59");
  EXPECT_EQ(ReglagesHeures().AbreviationMinutes, u"mn");
  EXPECT_EQ(ReglagesHeures().CaractereSecondes, u"s");

  struct {
    const char16_t* Format;
    const char16_t* Attendu;
  } Table[] = {
      {u"dd/MM/yyyy", u"dd/mm/yyyy"}, {u"d.M.yy", u"dd/mm/yyyy"},  {u"yyyy-MM-dd", u"yyyy/mm/dd"},
      {u"M/d/yy", u"mm/dd/yyyy"},     {u"MM/yyyy", u"mm/dd/yyyy"}, {u"y/d/M", u"mm/dd/yyyy"},
  };
  for (const auto& C : Table) EXPECT_EQ(DeterminerFormatsDate(C.Format), C.Attendu) << UTF8Encode(C.Format);
  const String LLocal = DeterminerFormatsDate();
  EXPECT_EQ(LLocal.size(), 10u);
}
