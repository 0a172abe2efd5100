#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/system/TypesMIME.h"

using namespace cy;

TEST(TypesMIME, ExtensionsConnuesEtPremierTypeGagnant) {
  const struct {
    const char16_t* Extension;
    const char16_t* Attendu;
  } kCas[] = {
      {u".PDF", u"application/pdf"}, {u"pdf", u"application/pdf"},     {u".jpg", u"image/jpeg"},
      {u"jfif", u"image/pipeg"},     {u"ogg", u"application/ogg"},     {u"oga", u"audio/ogg"},
      {u"ogv", u"video/ogg"},        {u"mpeg", u"video/mpeg"},         {u"mp3", u"audio/mpeg"},
      {u"mp4", u"video/mp4"},        {u"m4a", u"audio/mp4"},           {u"snd", u"audio/basic"},
      {u"aiff", u"audio/x-aiff"},    {u"rmi", u"audio/mid"},           {u"Svg", u"image/svg+xml"},
      {u"docx", u"application/octet-stream"}, {u"", u"application/octet-stream"},
      {u".", u"application/octet-stream"},    {u"..pdf", u"application/octet-stream"},
  };
  for (const auto& C : kCas)
    EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(C.Extension), String(C.Attendu)) << UTF8Encode(C.Extension);
}

TEST(TypesMIME, ConstantesEtTablePropre) {
  EXPECT_EQ(TTypesMIME::C_ApplicationOctetStream(), u"application/octet-stream");
  EXPECT_EQ(TTypesMIME::C_ImageXIcon(), u"image/ico");
  EXPECT_EQ(TTypesMIME::C_TextePlain(), u"text/plain");

  TTypesMIME LTable;
  auto LType = std::make_unique<TTypesMIME::TTypeMIMEPrincipal>(u"x");
  LType->AjouterSousType(std::make_unique<TTypesMIME::TSousTypeMIME>(u"a", std::vector<String>{u"q"}));
  LType->AjouterSousType(std::make_unique<TTypesMIME::TSousTypeMIME>(u"b", std::vector<String>{u"Q"}));
  LTable.AjouterTypeMIME(std::move(LType));
  const TTypesMIME::TTypeMIMEPrincipal* T;
  const TTypesMIME::TSousTypeMIME* S;
  ASSERT_TRUE(LTable.GetTypeEtSousTypeMIMEPourLExtension(u"q", T, S));
  EXPECT_EQ(S->Nom(), u"a");
  EXPECT_FALSE(LTable.GetTypeEtSousTypeMIMEPourLExtension(u"r", T, S));
  EXPECT_EQ(T, nullptr);
  EXPECT_EQ(S, nullptr);
}
