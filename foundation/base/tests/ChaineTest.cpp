#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

using namespace cy;

TEST(Utf8, RoundTripsEveryPlane) {
  const String LTexte = u"aé€𝄞\u00A0ĳ";
  const std::string LUtf8 = UTF8Encode(LTexte);
  EXPECT_EQ(LUtf8, "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\xC2\xA0\xC4\xB3");
  EXPECT_EQ(UTF8ToString(LUtf8), LTexte);
}

// Long texts of one kind of sequence: the decoder's output ends exactly where
// the input does, whether each byte gives a unit (ASCII), three bytes give one
// (BMP) or four give two (surrogate pairs), with a broken sequence between them.
TEST(Utf8, LongRunsOfEachSequenceLength) {
  struct Cas {
    std::string Motif;
    String Attendu;
  };
  const Cas LCas[] = {
      {"abc", u"abc"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9D\x84\x9E", u"\U0001D11E"},
      {"\xF0\x9D\x84", u"\uFFFD"},  // cut four-byte sequence before the next one
  };
  for (const auto& C : LCas) {
    std::string LEntree;
    String LAttendu;
    for (int I = 0; I < 200; ++I) {
      LEntree += C.Motif;
      LAttendu += C.Attendu;
    }
    LEntree += "\xC3z";
    LAttendu += u"\uFFFDz";
    const String R = UTF8ToString(LEntree);
    EXPECT_EQ(R, LAttendu) << C.Motif;
    EXPECT_EQ(R.size(), LAttendu.size());
  }
}

// One string reused for text after text (as a reader does) holds each text
// alone, shorter after longer, empty included, and keeps its storage.
TEST(Utf8, DecodageDansUneChaineExistante) {
  String LCible;
  const std::string LTextes[] = {"Élément 12-34567", "ab", "", "\xF0\x9F\x98\x80 fin", "x"};
  for (const std::string& T : LTextes) {
    UTF8DansChaine(reinterpret_cast<const Byte*>(T.data()), T.size(), LCible);
    EXPECT_EQ(LCible, UTF8ToString(T)) << T;
  }
  const Char* LAvant = LCible.data();
  UTF8DansChaine(reinterpret_cast<const Byte*>("court"), 5, LCible);
  EXPECT_EQ(LCible, u"court");
  EXPECT_EQ(LCible.data(), LAvant);
}

TEST(Utf8, InvalidInputBecomesReplacementCharacter) {
  struct Cas {
    std::string Entree;
    String Attendu;
  };
  const Cas LCas[] = {
      {"a\x80" "b", u"a\uFFFDb"},                // stray continuation byte
      {"\xC3", u"\uFFFD"},                        // truncated sequence at the end
      {"\xC3(", u"\uFFFD("},                      // truncated sequence before ASCII
      {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong form
      {"\xED\xA0\x80", u"\uFFFD"},                // surrogate encoded in UTF-8
      {"\xF4\x90\x80\x80", u"\uFFFD"},            // above U+10FFFF
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& C : LCas) EXPECT_EQ(UTF8ToString(C.Entree), C.Attendu) << C.Entree;
  // Decoding into a string that already holds a longer text leaves exactly
  // the decoded one, the invalid input replaced the same way.
  for (const auto& C : LCas) {
    String LCible(40, u'Z');
    UTF8DansChaine(reinterpret_cast<const Byte*>(C.Entree.data()), C.Entree.size(), LCible);
    EXPECT_EQ(LCible, C.Attendu) << C.Entree;
  }
  // A lone surrogate in UTF-16 is written as U+FFFD.
  EXPECT_EQ(UTF8Encode(String(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

TEST(Chaine, OneBasedHelpers) {
  EXPECT_EQ(Pos(u"lo", u"hello"), 4);
  EXPECT_EQ(Pos(u"x", u"hello"), 0);
  EXPECT_EQ(Pos(u"l", u"hello", 4), 4);
  EXPECT_EQ(Pos(u"", u"hello"), 0);
  EXPECT_EQ(Copy(u"hello", 2, 3), u"ell");
  EXPECT_EQ(Copy(u"hello", 4, 100), u"lo");
  EXPECT_EQ(Copy(u"hello", 0, 2), u"he");
  EXPECT_EQ(Copy(u"hello", 9, 2), u"");
  String S = u"hello";
  Delete(S, 2, 2);
  EXPECT_EQ(S, u"hlo");
  Insert(u"el", S, 2);
  EXPECT_EQ(S, u"hello");
  EXPECT_EQ(Trim(u"  a b \t"), u"a b");
  EXPECT_EQ(StringReplace(u"aXbxc", u"x", u"-", true, true), u"a-b-c");
  EXPECT_EQ(StringReplace(u"aXbxc", u"x", u"-"), u"aXb-c");
  EXPECT_TRUE(SameText(u"Abc", u"aBC"));
  EXPECT_TRUE(SameTextAscii("Content-Length", "content-LENGTH"));
  EXPECT_FALSE(SameTextAscii("Host", "Hos"));
  EXPECT_FALSE(SameTextAscii("\xC9t\xE9", "\xE9t\xE9"));  // only ASCII letters fold
  EXPECT_FALSE(SameTextAscii("[", "{"));                     // no folding outside the letters
}

TEST(Chaine, Numbers) {
  EXPECT_EQ(StrToInt(u" 42 "), 42);
  EXPECT_EQ(StrToInt(u"-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt(u"$FF"), 255);
  EXPECT_EQ(StrToInt(u"$FFFFFFFF"), -1);
  EXPECT_EQ(StrToIntDef(u"2147483648", 7), 7);
  EXPECT_EQ(StrToIntDef(u"12a", 7), 7);
  EXPECT_EQ(StrToInt64(u"-9223372036854775808"), INT64_MIN);
  try {
    StrToInt(u"abc");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"'abc' n'est pas une valeur entière correcte");
  }
  EXPECT_EQ(IntToHex(255, 4), u"00FF");
  EXPECT_EQ(FloatToStrGeneral(0.1 + 0.2), u"0.3");
  EXPECT_EQ(FloatToStrGeneral(1e14), u"100000000000000");
  EXPECT_EQ(FloatToStrGeneral(1e15), u"1E15");
  
  EXPECT_EQ(FloatToStrGeneral(0.00001), u"0.00001");
  EXPECT_EQ(FloatToStrGeneral(0.000001), u"1E-6");
  EXPECT_EQ(FloatToStrGeneral(-2.5), u"-2.5");
  Double D;
  EXPECT_TRUE(TryStrToFloat(u"1.25", D));
  EXPECT_EQ(D, 1.25);
  EXPECT_FALSE(TryStrToFloat(u"1,25", D));
}

TEST(Chaine, ValeurChiffreHexaOnlyForTheTwentyTwoDigits) {
  // The neighbours of each digit range ('/', ':', '@', 'G', '`', 'g') and a
  // full-width digit are not digits.
  const struct { char32_t C; int V; } cas[] = {{U'0', 0},  {U'9', 9},  {U'a', 10}, {U'f', 15}, {U'A', 10},
                                              {U'F', 15}, {U'/', -1}, {U':', -1}, {U'@', -1}, {U'G', -1},
                                              {U'`', -1}, {U'g', -1}, {U'\uFF10', -1}, {0, -1}};
  for (const auto& c : cas) EXPECT_EQ(ValeurChiffreHexa(c.C), c.V) << static_cast<unsigned>(c.C);
  static_assert(ValeurChiffreHexa(u'b') == 11);
}
