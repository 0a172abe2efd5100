#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"

using namespace cy;

namespace {

struct TDateConnue {
  Word A, M, J;
  Double Jours;
};

// Day numbers checked against an independent calendar; they span leap rules
// (1900 is not leap, 2000 and 1600 are), both ends of the year range and day 0.
constexpr TDateConnue cDatesConnues[] = {
    {1899, 12, 30, 0},      {1899, 12, 29, -1},      {1900, 1, 1, 2},          {1900, 3, 1, 61},
    {1970, 1, 1, 25569},    {2000, 2, 29, 36585},    {2026, 3, 29, 46110},     {1600, 3, 1, -109511},
    {1, 1, 1, -693593},     {9999, 12, 31, 2958465},
};

}  // namespace

TEST(DateUtils, EncodeAndDecodeKnownDates) {
  for (const auto& c : cDatesConnues) {
    EXPECT_EQ(EncodeDate(c.A, c.M, c.J).Valeur, c.Jours) << c.A << "-" << c.M << "-" << c.J;
    Word A, M, J;
    DecodeDate(TDateTime(c.Jours), A, M, J);
    EXPECT_EQ(A, c.A);
    EXPECT_EQ(M, c.M);
    EXPECT_EQ(J, c.J);
  }
}

TEST(DateUtils, CivilDayCountRoundTripsOverCenturies) {
  // Every day from 1599-12-01 to 2401-01-31 comes back to itself, and
  // consecutive day numbers are consecutive calendar days.
  Int64 A;
  Cardinal M, J;
  Int64 LPrecedent = JoursDepuisDateCivile(1599, 11, 30);
  for (Int64 Y = 1599; Y <= 2401; ++Y)
    for (Cardinal Mo = 1; Mo <= 12; ++Mo)
      for (Cardinal D = 1; D <= DaysInAMonth(static_cast<Word>(Y), static_cast<Word>(Mo)); ++D) {
        const Int64 N = JoursDepuisDateCivile(Y, Mo, D);
        if (Y == 1599 && Mo < 12) {
          LPrecedent = N;
          continue;
        }
        ASSERT_EQ(N, LPrecedent + 1) << Y << "-" << Mo << "-" << D;
        DateCivileDepuisJours(N, A, M, J);
        ASSERT_TRUE(A == Y && M == Mo && J == D) << Y << "-" << Mo << "-" << D;
        LPrecedent = N;
      }
  // Far before the first era boundary too.
  DateCivileDepuisJours(JoursDepuisDateCivile(-4713, 11, 24), A, M, J);
  EXPECT_TRUE(A == -4713 && M == 11 && J == 24);
}

TEST(DateUtils, InvalidArgumentsRaiseConvertErrorWithTheSystemText) {
  const struct { Word A, M, J; } cDates[] = {{0, 1, 1}, {10000, 1, 1}, {2023, 0, 1}, {2023, 13, 1},
                                             {2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 1, 0}};
  for (const auto& c : cDates) {
    TDateTime R(7);
    EXPECT_FALSE(TryEncodeDate(c.A, c.M, c.J, R)) << c.A << "-" << c.M << "-" << c.J;
    EXPECT_EQ(R.Valeur, 7.0);
    try {
      EncodeDate(c.A, c.M, c.J);
      ADD_FAILURE() << c.A << "-" << c.M << "-" << c.J;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Argument de codage de date incorrect");
    }
  }
  TDateTime LBissextile;
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, LBissextile));
  EXPECT_EQ(LBissextile.Valeur, 45351.0);
  const struct { Word H, Mi, S, Ms; } cHeures[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
  for (const auto& c : cHeures) {
    try {
      EncodeTime(c.H, c.Mi, c.S, c.Ms);
      ADD_FAILURE() << c.H << ":" << c.Mi << ":" << c.S << "." << c.Ms;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Argument de codage d'heure incorrect");
    }
  }
  EXPECT_THROW(EncodeDateTime(2024, 2, 30, 0, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeDateTime(2024, 2, 1, 0, 0, 0, 1000), EConvertError);
}

TEST(DateUtils, TimeOfDayIsCountedPositivelyOnBothSidesOfDayZero) {
  const struct { Word A, M, J, H, Mi, S, Ms; Double Valeur; } cas[] = {
      {1899, 12, 30, 6, 0, 0, 0, 0.25},    {1899, 12, 29, 6, 0, 0, 0, -1.25},
      {1899, 12, 28, 18, 0, 0, 0, -2.75},  {1970, 1, 1, 12, 0, 0, 0, 25569.5},
      {2000, 2, 29, 23, 59, 59, 999, 36585.0 + 86399999.0 / 86400000.0},
  };
  for (const auto& c : cas) {
    const TDateTime V = EncodeDateTime(c.A, c.M, c.J, c.H, c.Mi, c.S, c.Ms);
    EXPECT_DOUBLE_EQ(V.Valeur, c.Valeur);
    Word A, M, J, H, Mi, S, Ms;
    DecodeDateTime(V, A, M, J, H, Mi, S, Ms);
    EXPECT_TRUE(A == c.A && M == c.M && J == c.J && H == c.H && Mi == c.Mi && S == c.S && Ms == c.Ms) << c.Valeur;
  }
}

TEST(DateUtils, DecodeTimeRoundsToTheMillisecondWithoutSpillingIntoTheNextDay) {
  Word H, Mi, S, Ms;
  DecodeTime(EncodeTime(13, 45, 30, 250), H, Mi, S, Ms);
  EXPECT_TRUE(H == 13 && Mi == 45 && S == 30 && Ms == 250);
  DecodeTime(TDateTime(0.1), H, Mi, S, Ms);  // 0.1 day is not exact in binary: 02:24:00.000
  EXPECT_TRUE(H == 2 && Mi == 24 && S == 0 && Ms == 0);
  Word A, M, J;
  DecodeDateTime(TDateTime(std::nextafter(45000.0, 0.0)), A, M, J, H, Mi, S, Ms);  // just before 2023-03-15
  EXPECT_TRUE(A == 2023 && M == 3 && J == 14 && H == 23 && Mi == 59 && S == 59 && Ms == 999);
}

TEST(DateUtils, UnixMillisecondsRoundTripOnBothSidesOfDayZero) {
  const struct { Double Valeur; Int64 Ms; } cas[] = {
      {25569.0, 0},
      {25569.5, 43200000},
      {0.0, -25569LL * 86400000},
      {0.25, -25569LL * 86400000 + 21600000},
      {-1.25, -25570LL * 86400000 + 21600000},
      {-693593.0, -62135596800000LL},  // 0001-01-01
  };
  for (const auto& c : cas) {
    EXPECT_EQ(DateTimeToUnixMs(TDateTime(c.Valeur)), c.Ms) << c.Valeur;
    EXPECT_DOUBLE_EQ(UnixMsToDateTime(c.Ms).Valeur, c.Valeur) << c.Ms;
  }
  // The extremes of the millisecond count convert without overflow.
  EXPECT_LT(UnixMsToDateTime(std::numeric_limits<Int64>::min()).Valeur, -1e8);
  EXPECT_GT(UnixMsToDateTime(std::numeric_limits<Int64>::max()).Valeur, 1e8);
  for (Double V : {std::nan(""), 1e300, -std::numeric_limits<Double>::infinity()}) {
    EXPECT_THROW(DateTimeToUnixMs(TDateTime(V)), ERangeError) << V;
    Word A, M, J;
    EXPECT_THROW(DecodeDate(TDateTime(V), A, M, J), ERangeError) << V;
  }
}
