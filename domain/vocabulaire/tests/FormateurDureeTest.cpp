#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "domain/vocabulaire/FormateurDuree.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

using namespace cy;

namespace test_FormateurDureeTest {

constexpr Double kMinuteFd = 1.0 / 1440.0;

TypeDuree MinutesFd(Double M) { return TypeDuree(M * kMinuteFd); }

// French number settings for the duration of a test, restored afterwards.
class FormateurDureeFr : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncien = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    FormatSettings().ThousandSeparator = u' ';
  }
  void TearDown() override { FormatSettings() = FAncien; }
  TFormatSettings FAncien;
};

String LireFd(const TCustomFormateurDuree& F, const String& S, TypeDuree& D) {
  IPtr<IErreur> E = F.TryChaineEnDuree(S, D);
  return E ? E->GetMessage() : String();
}

// Minutes read, or -1 with the message on failure.
struct CasLectureFd {
  const char16_t* Texte;
  Int64 Minutes;  // -1: failure
  const char16_t* Message;
};

void VerifierLecturesFd(const TCustomFormateurDuree& F, std::initializer_list<CasLectureFd> ACas) {
  for (const auto& C : ACas) {
    SCOPED_TRACE(UTF8Encode(C.Texte));
    TypeDuree D(123.0);
    const String M = LireFd(F, C.Texte, D);
    if (C.Minutes >= 0 || C.Message == nullptr) {
      EXPECT_EQ(UTF8Encode(M), "");
      EXPECT_EQ(D.ArrondiEnUnites(1440), C.Minutes);
      EXPECT_DOUBLE_EQ(D.Valeur, C.Minutes * kMinuteFd);
    } else {
      EXPECT_EQ(UTF8Encode(M), UTF8Encode(C.Message));
      EXPECT_EQ(D.Bits(), TypeDuree::CBitsVide);
    }
  }
}

}  // namespace test_FormateurDureeTest

using namespace test_FormateurDureeTest;

TEST(FormateurDuree, HoursAndMinutesWithTimeSeparatorWrites) {
  TFormateurDureeEnHeuresEtMinutes F(u":", u"", u"");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(65)), u"1:05");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(600)), u"10:00");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree(20.0 / 86400.0)), u"0:00");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(-90)), u"- 1:30");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(89.5)), u"1:30");  // halves go up
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Vide()), u"");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree(std::numeric_limits<Double>::infinity())), u"");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree(-std::numeric_limits<Double>::infinity())), u"");
}

TEST(FormateurDuree, HoursAndMinutesAtTheEdgesOfThe64BitRangeOfMinutes) {
  TFormateurDureeEnHeuresEtMinutes F(u":", u"", u"");
  // Days whose rounded minutes sit on either side of -2^63 and 2^63.
  struct Cas {
    Double Jours;
    const char16_t* Texte;
  };
  const Cas LCas[] = {
      {6.4e15, u"153600000000000000:00"},
      {-6.4e15, u"- 153600000000000000:00"},
      {6405119470038038.0, u"153722867280912913:04"},      // 2^63 - 1024 minutes, the last below
      {6405119470038039.0, u""},                           // 2^63 minutes
      {-6405119470038039.0, u"- 153722867280912930:08"},  // -2^63 minutes: still a 64-bit count
      {-6405119470038040.0, u""},                          // the next one down
      {6.5e15, u""},
      {1e300, u""},
      {-1e300, u""},
      {std::numeric_limits<Double>::max(), u""},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << C.Jours);
    EXPECT_EQ(UTF8Encode(F.DureeEnChaine(TypeDuree(C.Jours))), UTF8Encode(C.Texte));
  }
  Int64 LMinutes = 7;
  EXPECT_FALSE(TypeDuree(6405119470038039.0).TryArrondiEnUnites(TypeDuree::CMinutesParJour, LMinutes));
  EXPECT_FALSE(TypeDuree::Vide().TryArrondiEnUnites(TypeDuree::CMinutesParJour, LMinutes));
  EXPECT_EQ(LMinutes, 7);
  ASSERT_TRUE(TypeDuree(-6405119470038039.0).TryArrondiEnUnites(TypeDuree::CMinutesParJour, LMinutes));
  EXPECT_EQ(LMinutes, std::numeric_limits<Int64>::min());
}

TEST(FormateurDuree, HoursAndMinutesWithTimeSeparatorReads) {
  TFormateurDureeEnHeuresEtMinutes F(u":", u"", u"");
  const char16_t* kDebut = u"Impossible de convertir en durée la chaîne ";
  (void)kDebut;
  VerifierLecturesFd(F, {
      {u"1:30", 90, nullptr},
      {u"30:1", 1801, nullptr},
      {u"1:", 60, nullptr},
      {u"45", 45, nullptr},
      {u"(1:30)", 90, nullptr},
      {u"  ( 1:30 ) ", 90, nullptr},
      {u"-1:30", -90, nullptr},
      {u"- 0:45", -45, nullptr},
      {u"+-1:30", 90, nullptr},  // only a lone "-" makes it negative
      {u"0:59", 59, nullptr},
      {u"90", -1, u"Impossible de convertir en durée la chaîne \"90\". Nombre de minutes incorrect \"90\"."},
      {u"30 1:", -1, u"Impossible de convertir en durée la chaîne \"30 1:\"."},
      {u"", -1, u"Impossible de convertir en durée la chaîne \"\"."},
      {u" (-", -1, u"Impossible de convertir en durée la chaîne \" (-\"."},
      {u"1:30)x", -1,
       u"Impossible de convertir en durée la chaîne \"1:30)x\". Caractère inattendu \")\" après \"1:30\"."},
      {u"1:2:3", -1, u"Impossible de convertir en durée la chaîne \"1:2:3\"."},
      {u"1:30abc", -1, u"Impossible de convertir en durée la chaîne \"1:30abc\"."},
      // "1" is read as minutes, after which nothing may follow.
      {u"1h30", -1, u"Impossible de convertir en durée la chaîne \"1h30\"."},
      {u"1::30", -1,
       u"Impossible de convertir en durée la chaîne \"1::30\". Séparateur horaire inconnu \"::\" au lieu de \":\"."},
      // Too many digits count as 0 hours.
      {u"99999999999:05", 5, nullptr},
  });
}

TEST(FormateurDuree, HoursAndMinutesThousandsSeparator) {
  TFormateurDureeEnHeuresEtMinutes F(u":", u"", u".");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(1200 * 60)), u"1.200:00");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(-1234567 * 60.0 - 5)), u"- 1.234.567:05");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(999 * 60)), u"999:00");
  VerifierLecturesFd(F, {
      {u"1.200:00", 1200 * 60, nullptr},
      {u"1:2.0", -1,
       u"Impossible de convertir en durée la chaîne \"1:2.0\". Caractère inattendu \".\" après \"1:2\"."},
      {u"1.5", -1, u"Impossible de convertir en durée la chaîne \"1.5\". Caractère inattendu \".\" après \"1\"."},
  });
}

TEST(FormateurDuree, HoursAndMinutesWithUnitsIgnoreCase) {
  TFormateurDureeEnHeuresEtMinutes F(u"h", u"min", u"");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(125)), u"2h05min");
  VerifierLecturesFd(F, {
      {u"2 H", 120, nullptr},
      {u"2h", 120, nullptr},
      {u"2h05", 125, nullptr},
      {u"2h05min", 125, nullptr},
      {u"2 h 5 MIN", 125, nullptr},
      {u"45min", 45, nullptr},
      {u"2 m", -1,
       u"Impossible de convertir en durée la chaîne \"2 m\". Unité inconnue \"m\", les unités connues sont \"h\" et "
       u"\"min\"."},
      {u"5min 2h", -1, u"Impossible de convertir en durée la chaîne \"5min 2h\"."},
  });
}

TEST(FormateurDuree, ErrorCrossesAsItsClass) {
  TFormateurDureeEnHeuresEtMinutes F(u":", u"", u"");
  TypeDuree D;
  IPtr<IErreur> E = F.TryChaineEnDuree(u"x", D);
  ASSERT_TRUE(E);
  EXPECT_TRUE(E->EstErreur());
  auto* O = dynamic_cast<TObject*>(E.get());
  ASSERT_NE(O, nullptr);
  EXPECT_EQ(String(O->ClassType()->Nom), u"TErreurChaineEnDuree");
}

TEST_F(FormateurDureeFr, DecimalHoursUseTheLocaleSeparator) {
  TFormateurDureeEnNombreDecimalDHeures F(u"");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(90)), u"1,50");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(-0.1)), u"0,00");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(-90)), u"-1,50");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Vide()), u"");
  TypeDuree D;
  EXPECT_EQ(LireFd(F, u"1,5", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, 90 * kMinuteFd);
  EXPECT_EQ(LireFd(F, u" 2 ", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, 120 * kMinuteFd);
  for (const char16_t* S : {u"1.5", u"abc", u"", u"1e999", u"1,5h"}) {
    EXPECT_EQ(LireFd(F, S, D), u"Impossible de convertir en durée la chaîne \"" + String(S) + u"\".");
    EXPECT_TRUE(D.EstIndefinie());
  }
}

TEST_F(FormateurDureeFr, DecimalHoursThousandsSeparator) {
  TFormateurDureeEnNombreDecimalDHeures F(u".");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree(1234.5 / 24)), u"1.234,50");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree(-1234.5 / 24)), u"-1.234,50");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree(999.0 / 24)), u"999,00");
  TypeDuree D;
  EXPECT_EQ(LireFd(F, u"1.234,50", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, 1234.5 / 24);
}

TEST_F(FormateurDureeFr, HundredthsMatchWholeMinutes) {
  TFormateurDureeEnHeuresEtCentiemes F(u"");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(1)), u"0,02");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(10)), u"0,17");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(20)), u"0,33");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(40)), u"0,67");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(90)), u"1,50");
  TypeDuree D;
  EXPECT_EQ(LireFd(F, u"0,02", D), u"");
  EXPECT_EQ(D.ArrondiEnUnites(1440), 1);
  EXPECT_NEAR(D.Valeur, kMinuteFd, 1e-15);
  // Every whole number of minutes of a day goes there and back exactly.
  for (Integer M = -120; M <= 1440; ++M) {
    TypeDuree R;
    ASSERT_EQ(LireFd(F, F.DureeEnChaine(MinutesFd(M)), R), u"") << M;
    EXPECT_NEAR(R.Valeur * 1440, M, 1e-9) << M;
  }
  EXPECT_EQ(LireFd(F, u"x", D), u"Impossible de convertir en durée la chaîne \"x\".");
  EXPECT_TRUE(D.EstIndefinie());
}

TEST_F(FormateurDureeFr, SequencesOfFiftyFiveMinutes) {
  TFormateurDureeEnSequences F;
  F.SetDureeSequence(55);
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(110)), u"2,00");
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(55 * 1500)), u"1 500,00");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Vide()), u"");
  TypeDuree D;
  EXPECT_EQ(LireFd(F, u"1,5", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, 82 * kMinuteFd);  // 82.5 to even
  EXPECT_EQ(LireFd(F, u"0,1", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, 6 * kMinuteFd);  // 5.5 to even
  F.SetDureeSequence(1);
  EXPECT_EQ(LireFd(F, u"2,5", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, 2 * kMinuteFd);
  EXPECT_EQ(LireFd(F, u"-2,5", D), u"");
  EXPECT_DOUBLE_EQ(D.Valeur, -2 * kMinuteFd);
  EXPECT_EQ(LireFd(F, u"abc", D), u"Impossible de convertir en durée la chaîne \"abc\".");
  // A number whose minutes overflow is not a duration.
  F.SetDureeSequence(4000000000u);
  EXPECT_NE(LireFd(F, u"1e300", D), u"");
  EXPECT_TRUE(D.EstIndefinie());
}

TEST_F(FormateurDureeFr, SequencesWithoutLengthWriteNothingAndReadNothing) {
  TFormateurDureeEnSequences F;
  EXPECT_EQ(F.DureeSequence(), 0u);
  EXPECT_EQ(F.DureeEnChaine(MinutesFd(110)), u"");
  TypeDuree D;
  EXPECT_EQ(LireFd(F, u"1,5", D), u"Impossible de convertir en durée la chaîne \"1,5\".");
  EXPECT_TRUE(D.EstIndefinie());
}

TEST(FormateurDuree, TextRoutines) {
  EXPECT_EQ(TCustomFormateurDuree::DeuxChiffres(5), u"05");
  EXPECT_EQ(TCustomFormateurDuree::DeuxChiffres(0), u"00");
  EXPECT_EQ(TCustomFormateurDuree::DeuxChiffres(12), u"12");
  EXPECT_EQ(TCustomFormateurDuree::EntierAvecSeparateurMilliers(1234567, u"."), u"1.234.567");
  EXPECT_EQ(TCustomFormateurDuree::EntierAvecSeparateurMilliers(-123, u"."), u"-123");
  EXPECT_EQ(TCustomFormateurDuree::EntierAvecSeparateurMilliers(-1234, u"."), u"-1.234");
  EXPECT_EQ(TCustomFormateurDuree::EntierAvecSeparateurMilliers(1234, u""), u"1234");
  Integer P = 2, LNonRetenu = -1;
  EXPECT_EQ(TCustomFormateurDuree::LireCaracteres(u"x1.2a", u"0123456789.", u"0123456789", P, LNonRetenu), u"12");
  EXPECT_EQ(P, 5);
  EXPECT_EQ(LNonRetenu, 3);
  P = 1;
  EXPECT_EQ(TCustomFormateurDuree::LireSuite(u"", u"abc", P), u"");
  EXPECT_EQ(P, 1);
}
