#include <gtest/gtest.h>

#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"

using namespace cy;

TEST(Format, PatternsOfTheSystem) {
  EXPECT_EQ(Format(u"Erreur interne (%2:s, 0x%0:.8x) : %1:s", Cardinal(5), u"Accès refusé", u"CreateFile"),
            u"Erreur interne (CreateFile, 0x00000005) : Accès refusé");
  EXPECT_EQ(Format(u"%.4d-%.2d-%.2d.log", 2026, 3, 7), u"2026-03-07.log");
  EXPECT_EQ(Format(u"%.2d:%.2d:%.2d.%.3dZ %s", 1, 2, 3, 4, u"x"), u"01:02:03.004Z x");
  EXPECT_EQ(Format(u"[%s][%s][%s] %s", u"a", u"b", u"c", u"d"), u"[a][b][c] d");
  EXPECT_EQ(Format(u"%s_%.2x.cnb", u"base", 10), u"base_0A.cnb");
}

TEST(Format, IndexesWidthsAndPrecision) {
  struct Cas {
    const char16_t* Motif;
    String Attendu;
  };
  // Index sets the argument; the next plain specifier continues after it.
  EXPECT_EQ(Format(u"%1:s %0:s %s", u"a", u"b"), u"b a b");
  EXPECT_EQ(Format(u"[%5d]", 42), u"[   42]");
  EXPECT_EQ(Format(u"[%-5d]", 42), u"[42   ]");
  EXPECT_EQ(Format(u"[%*d]", 4, 7), u"[   7]");
  EXPECT_EQ(Format(u"[%.3s]", u"abcdef"), u"[abc]");
  EXPECT_EQ(Format(u"%.5d", -42), u"-00042");
  EXPECT_EQ(Format(u"%x", 255), u"FF");
  EXPECT_EQ(Format(u"%x", -1), u"FFFFFFFF");
  EXPECT_EQ(Format(u"%x", Int64(-1)), u"FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format(u"%u", -1), u"4294967295");
  EXPECT_EQ(Format(u"%d", UInt64(18446744073709551615ull)), u"18446744073709551615");
  EXPECT_EQ(Format(u"%d%%", 50), u"50%");
  EXPECT_EQ(Format(u"%s", u'é'), u"é");
}

TEST(Format, Floats) {
  EXPECT_EQ(Format(u"%f", 1.5), u"1.50");
  EXPECT_EQ(Format(u"%.3f", 2.0), u"2.000");
  EXPECT_EQ(Format(u"%n", 1234567.891), u"1,234,567.89");
  EXPECT_EQ(Format(u"%e", 1234.5), u"1.23450000000000E+003");
  EXPECT_EQ(Format(u"%g", 0.5), u"0.5");
  EXPECT_EQ(Format(u"%g", 1e20), u"1E20");
  EXPECT_EQ(Format(u"%g", 1.5e-7), u"1.5E-7");
  EXPECT_EQ(Format(u"%g", 123456.0), u"123456");
  TFormatSettings LFrancais;
  LFrancais.DecimalSeparator = u',';
  LFrancais.ThousandSeparator = u' ';
  EXPECT_EQ(FormatAvec(LFrancais, u"%.2f", 12.5), u"12,50");
  EXPECT_EQ(FormatAvec(LFrancais, u"%n", 1234.5), u"1 234,50");
}

TEST(Format, MismatchedPatternRaises) {
  const std::vector<std::function<void()>> LCas = {
      [] { Format(u"%d", u"texte"); },
      [] { Format(u"%s", 12); },
      [] { Format(u"%f", 12); },
      [] { Format(u"%s %s", u"un"); },
      [] { Format(u"%3:s", u"un"); },
      [] { Format(u"%"); },
      [] { Format(u"%k", 1); },
      [] { Format(u"%.", 1); },
  };
  for (std::size_t I = 0; I < LCas.size(); ++I) {
    EXPECT_THROW(LCas[I](), EConvertError) << "case " << I;
  }
  try {
    Format(u"%d", u"x");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"Format '%d' incorrect ou incompatible avec l'argument");
  }
}
