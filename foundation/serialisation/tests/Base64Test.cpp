#include <gtest/gtest.h>

#include "foundation/serialisation/Base64.h"

using namespace cy;

namespace {

TEST(Base64, FormesStandardEtUrl) {
  EXPECT_EQ(EncoderBase64Ansi(u""), u"");
  const String Cent(100, u'é');
  const String L = EncoderBase64Ansi(Cent);
  EXPECT_EQ(L.size(), 136u);
  EXPECT_EQ(L.find(u'\n'), String::npos);
  EXPECT_EQ(DecoderBase64Ansi(L), Cent);
  EXPECT_EQ(DecoderBase64Ansi(EncoderBase64Ansi(u"Déjà vu € œ")), u"Déjà vu € œ");
  EXPECT_EQ(EncoderBase64Ansi(u"a\u4E00"), u"YT8=");  // outside the code page: '?'
  EXPECT_EQ(EncoderBase64Url({0xFB, 0xFF}), u"-_8");
  EXPECT_EQ(EncoderBase64({0xFB, 0xFF}), u"+/8=");
  EXPECT_EQ(EncoderBase64({'a'}), u"YQ==");
  EXPECT_EQ(DecoderBase64(u"-_8"), (TBytes{0xFB, 0xFF}));
  EXPECT_EQ(DecoderBase64(u"YW\r\nJj"), (TBytes{'a', 'b', 'c'}));
}

}  // namespace
