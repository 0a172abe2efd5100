#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "domain/vocabulaire/Duree.h"
#include "foundation/base/TypeInfo.h"

using namespace cy;

namespace test_DureeTest {

constexpr Double kMinute = 1.0 / 1440.0;
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
constexpr Double kInf = std::numeric_limits<Double>::infinity();

UInt64 BitsDe(Double D) {
  UInt64 B;
  std::memcpy(&B, &D, 8);
  return B;
}

}  // namespace test_DureeTest

using namespace test_DureeTest;

TEST(Duree, EmptyDurationIsTheNegativeQuietNaN) {
  EXPECT_EQ(BitsDe(TypeDuree::Vide().Valeur), 0xFFF8000000000000ULL);
  EXPECT_EQ(TypeDuree::Vide().Bits(), TypeDuree::CBitsVide);
  EXPECT_TRUE(TypeDuree::Vide().EstIndefinie());
  EXPECT_FALSE(TypeDuree::Vide().EstInfinie());
  EXPECT_FALSE(TypeDuree::Vide().EstPositive());
  EXPECT_FALSE(TypeDuree::Vide().EstNegative());
  EXPECT_TRUE(TypeDuree(kInf).EstInfinie());
  EXPECT_TRUE(TypeDuree(-kInf).EstInfinie());
  EXPECT_FALSE(TypeDuree(1e300).EstInfinie());
}

TEST(Duree, RoundingHalfUpInUnits) {
  struct Cas {
    Double Jours;
    Integer UnitesParJour;
    Int64 Attendu;
  };
  const Cas LCas[] = {
      {89.5 * kMinute, 1440, 90},
      {kMinute, 1440, 1},
      {1.5 * kMinute, 1440, 2},
      {-1.5 * kMinute, 1440, -1},
      {0.4999999999995 * kMinute, 1440, 1},  // the 1e-12 tolerance
      {0.4999 * kMinute, 1440, 0},
      {-0.5 * kMinute, 1440, 0},
      {-0.6 * kMinute, 1440, -1},
      {1.0, 86400, 86400},
      {0.25, 24, 6},
      {1.0 / 86400000.0 * 7, 86400000, 7},
      {kNaN, 1440, std::numeric_limits<Int64>::min()},
      {kInf, 1440, std::numeric_limits<Int64>::min()},
      {1e300, 1440, std::numeric_limits<Int64>::min()},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.Jours << " x " << C.UnitesParJour);
    EXPECT_EQ(TypeDuree(C.Jours).ArrondiEnUnites(C.UnitesParJour), C.Attendu);
  }
  EXPECT_DOUBLE_EQ(TypeDuree(0.5).EnUnites(24), 12.0);
  TypeDuree D;
  D.AffecterEnUnites(90, 1440);
  EXPECT_EQ(D.Valeur, 90.0 / 1440.0);
  D.AffecterEnUnites(Int64(3), 24);
  EXPECT_EQ(D.Valeur, 0.125);
  D.AffecterEnUnites(1.5, 24);
  EXPECT_EQ(D.Valeur, 1.5 / 24.0);
  EXPECT_EQ(TypeDuree(0.1).EnSingle(), 0.1f);
}

TEST(Duree, RoundingLeavesTheThreadsRoundingModeAloneAndDoesNotDependOnIt) {
  const int LAvant = std::fegetround();
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const Int64 R = TypeDuree(89.5 * kMinute).ArrondiEnUnites(1440);
  const Int64 R2 = TypeDuree(1.2 * kMinute).ArrondiEnUnites(1440);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  std::fesetround(LAvant);
  EXPECT_EQ(R, 90);
  EXPECT_EQ(R2, 1);
  // Other threads rounding at the same time see the same results.
  std::thread LAutres[4];
  Int64 LResultats[4] = {};
  for (int I = 0; I < 4; ++I)
    LAutres[I] = std::thread([&, I] {
      for (int K = 0; K < 20000; ++K) LResultats[I] += TypeDuree((K + 0.5) * kMinute).ArrondiEnUnites(1440);
    });
  for (auto& T : LAutres) T.join();
  for (Int64 V : LResultats) EXPECT_EQ(V, Int64(20000) * 20001 / 2);
}

TEST(Duree, SignTestsHaveATenthOfAMicrosecondTolerance) {
  EXPECT_FALSE(TypeDuree(0.05e-6 / 86400.0).EstPositive());
  EXPECT_TRUE(TypeDuree(1.0 / 86400.0).EstPositive());
  EXPECT_TRUE(TypeDuree(-1.0 / 86400.0).EstNegative());
  EXPECT_FALSE(TypeDuree(-0.05e-6 / 86400.0).EstNegative());
  EXPECT_FALSE(TypeDuree(0.0).EstPositive());
  EXPECT_FALSE(TypeDuree(0.0).EstNegative());
}

TEST(Duree, RemapsBetweenMinutesAndHundredths) {
  struct Cas {
    const char* Nom;
    Double Jours;
    Double Attendu;  // in days
  };
  const Cas LCas[] = {
      {"1 minute", kMinute, 8.0 / 9600.0},
      {"2 minutes", 2 / 1440.0, 12.0 / 9600.0},
      {"3 minutes", 3 / 1440.0, 20.0 / 9600.0},
      {"0", 0.0, 0.0},
      {"-1 minute", -kMinute, -8.0 / 9600.0},
      {"10 minutes (0.17 h)", 10 / 1440.0, 68.0 / 9600.0},
      {"20 minutes (0.33 h)", 20 / 1440.0, 132.0 / 9600.0},
      {"40 minutes (0.67 h)", 40 / 1440.0, 268.0 / 9600.0},
      {"a quarter of a minute", kMinute / 4, 1.0 / 9600.0},
      {"400000 days (beyond the limit)", 400000.0, 400000.0},
      {"-400000 days", -400000.0, -400000.0},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const TypeDuree E = TypeDuree(C.Jours).EnDureeCentiemes();
    EXPECT_EQ(E.Valeur, C.Attendu);
    if (std::fabs(C.Jours) < 200000) {
      EXPECT_EQ(E.DepuisDureeCentiemes().Valeur, C.Jours);
    }
  }
  EXPECT_TRUE(TypeDuree(kNaN).EnDureeCentiemes().EstIndefinie());
  EXPECT_EQ(TypeDuree::Vide().EnDureeCentiemes().Bits(), TypeDuree::CBitsVide);
  EXPECT_EQ(TypeDuree::Vide().DepuisDureeCentiemes().Bits(), TypeDuree::CBitsVide);
  EXPECT_EQ(TypeDuree(kInf).EnDureeCentiemes().Valeur, kInf);
  EXPECT_EQ(TypeDuree(300000.0).DepuisDureeCentiemes().Valeur, 300000.0);  // beyond the inverse limit
}

TEST(Duree, EveryWholeMinuteOfAWeekComesBackExactly) {
  for (Integer M = -7 * 1440; M <= 7 * 1440; ++M) {
    const TypeDuree D(M / 1440.0);
    const TypeDuree E = D.EnDureeCentiemes();
    // A whole number of hundredths of an hour (4 units of 1/400 hour each),
    // the nearest one to the minutes.
    const Double LUnites = std::round(E.Valeur * 9600.0);
    ASSERT_EQ(E.Valeur, LUnites / 9600.0) << M;
    ASSERT_EQ(std::fmod(LUnites, 4.0), 0.0) << M;
    ASSERT_LE(std::fabs(LUnites / 4.0 - M * 100.0 / 60.0), 0.5) << M;
    ASSERT_EQ(E.DepuisDureeCentiemes().Valeur, D.Valeur) << M;
  }
}

TEST(Duree, ComparisonByTheTotalOrderOfDoubles) {
  struct Cas {
    Double A, B;
    Integer Relation;
  };
  // The empty duration is a NaN with the sign bit set: below every number
  // and both infinities in the total order of doubles.
  const Cas LCas[] = {
      {TypeDuree::Vide().Valeur, 1.0, -1}, {1.0, TypeDuree::Vide().Valeur, 1},
      {TypeDuree::Vide().Valeur, -kInf, -1}, {kNaN, kInf, 1},
      {0.5, 0.25, 1}, {0.25, 0.5, -1}, {0.5, 0.5, 0},
      {TypeDuree::Vide().Valeur, TypeDuree::Vide().Valeur, 0},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.A << " vs " << C.B);
    Integer R = 99;
    EXPECT_EQ(DureesDifferentes(TypeDuree(C.A), TypeDuree(C.B), R), C.Relation != 0);
    EXPECT_EQ(R, C.Relation);
  }
}

TEST(Duree, DescriptorIsAnEightByteReal) {
  const PTypeInfo T = TypeInfo<TypeDuree>();
  EXPECT_EQ(T->Kind, tkFloat);
  EXPECT_EQ(T->FloatType, ftDouble);
  EXPECT_EQ(T->Taille, 8u);
  EXPECT_EQ(T->Nom, String(u"TypeDuree"));
}
