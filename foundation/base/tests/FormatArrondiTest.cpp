// Rounding of Format's fixed, number, money and scientific forms: a value
// exactly halfway (in its binary value) rounds away from zero; a value that
// only looks like a half in decimal rounds to its nearest neighbour.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace test_FormatArrondi {

using namespace cy;

struct TCas {
  const char16_t* Motif;
  Double Valeur;
  const char16_t* Attendu;
};

TFormatSettings Reglages() {
  TFormatSettings R;
  R.DecimalSeparator = u'.';
  R.ThousandSeparator = u',';
  // Moved in: assigning the literal goes through basic_string::replace,
  // whose length g++ -O3 cannot bound (-Wstringop-overflow).
  R.CurrencyString = String(u"€");
  R.CurrencyDecimals = 2;
  return R;
}

TEST(FormatArrondi, DemisExactsLoinDeZero) {
  const TCas LCas[] = {
      // Exact halves in binary: away from zero.
      {u"%.0f", 0.5, u"1"},
      {u"%.0f", 1.5, u"2"},
      {u"%.0f", 2.5, u"3"},
      {u"%.0f", -0.5, u"-1"},
      {u"%.0f", -2.5, u"-3"},
      {u"%.0f", 9.5, u"10"},
      {u"%.0f", 99.5, u"100"},
      {u"%.0f", -999.5, u"-1000"},
      {u"%.1f", 0.25, u"0.3"},
      {u"%.1f", 9.95, u"9.9"},  // 9.949999999999999289... in binary
      {u"%.1f", 9.75, u"9.8"},
      {u"%.2f", 0.125, u"0.13"},
      {u"%.2f", 0.375, u"0.38"},
      {u"%.2f", -0.125, u"-0.13"},
      {u"%.2f", 1.125, u"1.13"},
      {u"%.2f", 99.995, u"100.00"},  // 99.99500000000000454...: above the half
      {u"%.2f", 0.995, u"0.99"},     // 0.99499999999999999555...
      {u"%f", 0.125, u"0.13"},       // two decimals by default
      {u"%.3f", 0.0625, u"0.063"},
      {u"%.3f", 9.9995, u"9.999"},    // 9.99949999999999938...
      {u"%.3f", 0.9995, u"1.000"},    // 0.99950000000000005506...: above the half
      // Only halves in decimal: the binary value decides.
      {u"%.2f", 1.005, u"1.00"},  // 1.00499999999999989...
      {u"%.2f", 2.675, u"2.67"},  // 2.67499999999999982...
      {u"%.2f", 1.015, u"1.01"},  // 1.01499999999999990...
      {u"%.2f", 0.615, u"0.61"},  // 0.61499999999999999...
      {u"%.1f", 0.35, u"0.3"},    // 0.34999999999999997...
      {u"%.1f", 0.45, u"0.5"},    // 0.45000000000000001...
      {u"%.0f", 0.49999999999999994, u"0"},
      {u"%.0f", 0.5000000000000001, u"1"},
      // Not halves: nearest, whatever the side.
      {u"%.2f", 0.126, u"0.13"},
      {u"%.2f", 0.124, u"0.12"},
      {u"%.0f", 3.0, u"3"},
      {u"%.2f", 0.0, u"0.00"},
      // Large values whose last bit is the half: the carry goes through.
      {u"%.0f", 2251799813685248.5, u"2251799813685249"},
      {u"%.1f", 1125899906842624.25, u"1125899906842624.3"},
      {u"%.1f", 1125899906842624.75, u"1125899906842624.8"},
      // The precision is at most 18: 2^-19 has 19 decimals, its last one a 5.
      {u"%.18f", 0.0000019073486328125, u"0.000001907348632813"},
      {u"%.30f", 0.0000019073486328125, u"0.000001907348632813"},
      // Number form: thousands separators after the rounding.
      {u"%.0n", 2.5, u"3"},
      {u"%.0n", 999.5, u"1,000"},
      {u"%.0n", -1234.5, u"-1,235"},
      {u"%n", 0.125, u"0.13"},
      {u"%.2n", 12345.125, u"12,345.13"},
      {u"%.2n", 999999.995, u"999,999.99"},  // 999999.99499999999...
      {u"%.3n", 999.9995, u"1,000.000"},     // 999.99950000000001182...: above the half
      // Money form: the currency's decimals by default.
      {u"%m", 0.125, u"0.13 €"},
      {u"%.0m", 2.5, u"3 €"},
      {u"%.0m", -0.5, u"-1 €"},
      // Scientific form: the same rule on the significant digits.
      {u"%.1e", 0.25, u"3E-001"},
      {u"%.2e", 125.0, u"1.3E+002"},
      {u"%.2e", -0.125, u"-1.3E-001"},
      {u"%.1e", 9.5, u"1E+001"},
      {u"%.1e", -9.5, u"-1E+001"},
      {u"%.2e", 99.5, u"1.0E+002"},
      {u"%e", 0.5, u"5.00000000000000E-001"},
      {u"%.1e", 25.0, u"3E+001"},
      {u"%.3e", 1.0625, u"1.06E+000"},  // not a tie at three digits
      {u"%.4e", 1.0625, u"1.063E+000"},
      {u"%.2e", 1.005, u"1.0E+000"},
      {u"%.1e", 15.0, u"2E+001"},
      {u"%.1e", 1.5e22, u"2E+022"},  // 15 x 10^21 is exactly representable: a half
      {u"%.1e", 2.5e22, u"2E+022"},  // 24999999999999997902848: below the half
      {u"%.1e", 4.5e23, u"4E+023"},  // 449999999999999979028480: below the half
  };
  const TFormatSettings R = Reglages();
  for (const TCas& C : LCas) {
    EXPECT_EQ(FormatAvec(R, C.Motif, C.Valeur), C.Attendu)
        << UTF8Encode(C.Motif) << " de " << std::to_string(C.Valeur);
  }
}

TEST(FormatArrondi, SeparateurDecimalDesReglages) {
  TFormatSettings R = Reglages();
  R.DecimalSeparator = u',';
  R.ThousandSeparator = u' ';
  EXPECT_EQ(FormatAvec(R, u"%.2f", 0.125), u"0,13");
  EXPECT_EQ(FormatAvec(R, u"%.2n", 1234.125), u"1 234,13");
  EXPECT_EQ(FormatAvec(R, u"%.2e", 0.125), u"1,3E-001");
}

}  // namespace test_FormatArrondi
