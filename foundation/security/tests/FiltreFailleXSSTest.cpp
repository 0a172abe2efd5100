#include <gtest/gtest.h>

#include "foundation/security/FiltreFailleXSS.h"

namespace cy {
namespace test_FiltreFailleXSSTest {

struct CasHostile {
  const char16_t* Entree;
  const char16_t* Html;     // HTMLEncode
  const char16_t* Uri;      // FiltrerURIPourLog, empty replacement
  const char16_t* Alpha;    // AutoriserAlphabetique, replacement "_"
};

const CasHostile cCas[] = {
    {u"<script>alert(1)</script>", u"&lt;script&gt;alert(1)&lt;/script&gt;", u"scriptalert1\\\\script",
     u"_script_alert_____script_"},
    {u"<ScRiPt SRC=//evil.example/x.js></sCrIpT>",
     u"&lt;ScRiPt SRC=//evil.example/x.js&gt;&lt;/sCrIpT&gt;", u"ScRiPtSRC\\\\\\\\evil.example\\\\x.js\\\\sCrIpT",
     u"_ScRiPt_SRC___evil_example_x_js___sCrIpT_"},
    {u"<img src=x onerror=\"alert('x')\">", u"&lt;img src=x onerror=&quot;alert(&#39;x&#39;)&quot;&gt;",
     u"imgsrcxonerroralertx", u"_img_src_x_onerror__alert__x____"},
    {u"\" onmouseover='alert(1)' x=\"", u"&quot; onmouseover=&#39;alert(1)&#39; x=&quot;", u"onmouseoveralert1x",
     u"__onmouseover__alert_____x__"},
    {u"javascript:alert(document.cookie)", u"javascript:alert(document.cookie)", u"javascriptalertdocument.cookie",
     u"javascript_alert_document_cookie_"},
    {u"%3Cscript%3Ealert(1)%3C/script%3E", u"%3Cscript%3Ealert(1)%3C/script%3E", u"3Cscript3Ealert13C\\\\script3E",
     u"__Cscript__Ealert_____C_script__E"},
    {u"&#60;script&#62;", u"&amp;#60;script&amp;#62;", u"60script62", u"_____script_____"},
    {u"\uFF1Cscript\uFF1E", u"\uFF1Cscript\uFF1E", u"script", u"_script_"},
    {u"a\r\nFAUX: 1", u"a\r\nFAUX: 1", u"aFAUX1", u"a__FAUX___"},
    {u"", u"", u"", u""},
};

TEST(FiltreFailleXSS, TableDEntreesHostiles) {
  for (const auto& C : cCas) {
    const String E = C.Entree;
    EXPECT_EQ(TFiltreFailleXSS::HTMLEncode(E), C.Html) << E.size();
    EXPECT_EQ(TFiltreFailleXSS::FiltrerURIPourLog(E, u""), C.Uri) << E.size();
    EXPECT_EQ(TFiltreFailleXSS::AutoriserAlphabetique(E, u"_"), C.Alpha) << E.size();
    // Whatever the input, no markup character survives the encoding, and the
    // journal filters leave no character that could start markup or a line.
    for (Char X : TFiltreFailleXSS::HTMLEncode(E)) EXPECT_TRUE(X != u'<' && X != u'>' && X != u'"' && X != u'\'');
    for (const String& F : {TFiltreFailleXSS::FiltrerURIPourLog(E, u""),
                            TFiltreFailleXSS::FiltrerXForwardedForPourLog(E, u""),
                            TFiltreFailleXSS::AutoriserAlphabetique(E, u"")})
      for (Char X : F) EXPECT_TRUE(X >= 0x20 && X < 0x7F && X != u'<' && X != u'>' && X != u'%' && X != u'&');
  }
}

TEST(FiltreFailleXSS, UriPourJournal) {
  EXPECT_EQ(TFiltreFailleXSS::FiltrerURIPourLog(u"a/b/c", u""), u"a\\\\b\\\\c");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerURIPourLog(u"/api/v1/eleves?nom=<x>", u""), u"\\\\api\\\\v1\\\\elevesnomx");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerURIPourLog(u"é?x", u"-"), u"--x");
}

TEST(FiltreFailleXSS, XForwardedForPourJournal) {
  EXPECT_EQ(TFiltreFailleXSS::FiltrerXForwardedForPourLog(u"10.0.0.1 192.168.1.2", u""), u"10.0.0.1 192.168.1.2");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerXForwardedForPourLog(u"10.0.0.1, 192.168.1.2", u""), u"10.0.0.1 192.168.1.2");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerXForwardedForPourLog(u"[2001:db8::1]", u""), u"[200181]");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerXForwardedForPourLog(u"1.2.3.4\r\n[FAUX]", u"?"), u"1.2.3.4??[????]");
}

TEST(FiltreFailleXSS, Alphabetique) {
  EXPECT_EQ(TFiltreFailleXSS::AutoriserAlphabetique(u"Élève 42 ok", u""), u"lveok");
}

}  // namespace test_FiltreFailleXSSTest
}  // namespace cy
