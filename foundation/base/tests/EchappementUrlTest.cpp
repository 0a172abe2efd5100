#include "foundation/base/EchappementUrl.h"

#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"

using namespace cy;

TEST(EchappementUrl, Parametres) {
  struct Cas { String Texte, Encode; } LCas[] = {
      {u"a b/c", u"a+b%2Fc"},
      {u"é", u"%C3%A9"},
      {u"100%?#", u"100%25%3F%23"},
      {u"a+b&c=d", u"a%2Bb%26c%3Dd"},
      {u"Az09-_.~", u"Az09-_.~"},
      {u"\"<>\\^`{|}[]\t", u"%22%3C%3E%5C%5E%60%7B%7C%7D%5B%5D%09"},
      {u"\U0001F600", u"%F0%9F%98%80"},
      {u"", u""},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(EncoderParametreUrl(C.Texte), C.Encode) << UTF8Encode(C.Texte);
    EXPECT_EQ(DecoderParametreUrl(C.Encode), C.Texte) << UTF8Encode(C.Encode);
  }
}

TEST(EchappementUrl, EncodageEtDecodage) {
  EXPECT_EQ(EncoderUrl(u"/a b/é?x=1#f", 0), u"/a%20b/%C3%A9?x=1#f");
  EXPECT_EQ(EncoderUrl(u"a b%", URL_ESCAPE_PERCENT), u"a%20b%25");
  EXPECT_EQ(EncoderUrl(u"a b/é", URL_ESCAPE_SPACES_ONLY), u"a%20b/é");
  EXPECT_EQ(DecoderUrl(u"%C3%A9%2f%zz%4"), u"é/%zz%4");
  EXPECT_EQ(DecoderUrl(u"%FF"), u"\uFFFD");
  EXPECT_EQ(DecoderUrl(u"a+b"), u"a+b");
  EXPECT_EQ(DecoderUrl(u"%41?%41", URL_DONT_UNESCAPE_EXTRA_INFO), u"A?%41");
  EXPECT_EQ(DecoderUrl(u"é%20"), u"é ");
}

TEST(EchappementUrl, ExtraireParametre) {
  struct Cas { String Url, Nom; bool Decoder; String Valeur, UrlApres; } LCas[] = {
      {u"p?a=1&b=2&c=3", u"b", false, u"2", u"p?a=1&c=3"},
      {u"p?b=2&c=3", u"b", false, u"2", u"p?c=3"},
      {u"p?a=1&b=2", u"b", false, u"2", u"p?a=1"},
      {u"p?b=2", u"b", false, u"2", u"p"},
      {u"p?ab=1", u"b", false, u"", u"p?ab=1"},
      {u"p?a=1", u"x", false, u"", u"p?a=1"},
      {u"p?b=1&b=2", u"b", false, u"1", u"p?b=2"},
      {u"p?B=1", u"b", false, u"", u"p?B=1"},
      {u"p?b=a+b%2Fc%C3%A9", u"b", true, u"a b/cé", u"p"},
      {u"p?b=a+b", u"b", false, u"a+b", u"p"},
      {u"p?a=1&b=2#f", u"b", false, u"2", u"p?a=1#f"},
      {u"p?b=", u"b", false, u"", u"p"},
  };
  for (const auto& C : LCas) {
    String U = C.Url;
    EXPECT_EQ(ExtraireParametreDUrl(U, C.Nom, C.Decoder), C.Valeur) << UTF8Encode(C.Url);
    EXPECT_EQ(U, C.UrlApres) << UTF8Encode(C.Url);
  }
}
