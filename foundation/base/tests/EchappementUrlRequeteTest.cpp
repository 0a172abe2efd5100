// URL escaping of a whole URL: the query and the fragment (from the first "?"
// or "#") are left as they are unless the text is escaped as one segment.
#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/EchappementUrl.h"

namespace test_EchappementUrlRequete {

using namespace cy;

TEST(EchappementUrlRequete, RequeteEtFragmentLaisses) {
  struct TCas {
    String Texte;
    Cardinal Flags;
    String Attendu;
  } LCas[] = {
      // No flags: the path is escaped, the rest from "?" or "#" is not.
      {u"/a b/é?q=x y&z=é#f g", 0, u"/a%20b/%C3%A9?q=x y&z=é#f g"},
      {u"/a b#frag ment?x y", 0, u"/a%20b#frag ment?x y"},
      {u"?a b", 0, u"?a b"},
      {u"#<a>", 0, u"#<a>"},
      {u"/p<a>?%", 0, u"/p%3Ca%3E?%"},
      {u"/sans requete é", 0, u"/sans%20requete%20%C3%A9"},
      // "%" escaped in the path only.
      {u"100%?5%", URL_ESCAPE_PERCENT, u"100%25?5%"},
      // One segment: "?" and "#" are text like any other.
      {u"a b?c d#e", URL_ESCAPE_SEGMENT_ONLY, u"a%20b%3Fc%20d%23e"},
      {u"a%b?c%", URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_PERCENT, u"a%25b%3Fc%25"},
      // Spaces only: every space, the query's too, unless the extra
      // information is kept as it is.
      {u"a b?c d#e f", URL_ESCAPE_SPACES_ONLY, u"a%20b?c%20d#e%20f"},
      {u"a b?c d#e f", URL_ESCAPE_SPACES_ONLY | URL_DONT_ESCAPE_EXTRA_INFO, u"a%20b?c d#e f"},
      {u"a b#c d", URL_ESCAPE_SPACES_ONLY | URL_DONT_ESCAPE_EXTRA_INFO, u"a%20b#c d"},
  };
  for (const TCas& C : LCas) EXPECT_EQ(EncoderUrl(C.Texte, C.Flags), C.Attendu) << UTF8Encode(C.Texte) << " " << C.Flags;
}

TEST(EchappementUrlRequete, ParametreToujoursEntierementEchappe) {
  // A parameter value is one segment: its "?" and "#" are escaped.
  EXPECT_EQ(EncoderParametreUrl(u"a?b c#d"), u"a%3Fb+c%23d");
  EXPECT_EQ(DecoderParametreUrl(u"a%3Fb+c%23d"), u"a?b c#d");
}

}  // namespace test_EchappementUrlRequete
