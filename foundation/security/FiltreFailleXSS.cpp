#include "foundation/security/FiltreFailleXSS.h"

namespace cy {

namespace detail_FiltreFailleXSS {

bool EstLettre(Char C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); }
bool EstChiffre(Char C) { return C >= u'0' && C <= u'9'; }

// Every character outside the allowed class replaced by ARemplacement (which
// may be empty: the character is then dropped).
template <class F>
String Remplacer(const String& ATexte, const String& ARemplacement, F AAutorise) {
  String R;
  R.reserve(ATexte.size());
  for (Char C : ATexte) {
    if (AAutorise(C))
      R += C;
    else
      R += ARemplacement;
  }
  return R;
}

}  // namespace detail_FiltreFailleXSS

using namespace detail_FiltreFailleXSS;

String TFiltreFailleXSS::HTMLEncode(const String& aTexte) {
  String R;
  R.reserve(aTexte.size());
  for (Char C : aTexte) {
    switch (C) {
      case u'&': R += u"&amp;"; break;
      case u'"': R += u"&quot;"; break;
      case u'<': R += u"&lt;"; break;
      case u'>': R += u"&gt;"; break;
      // A single quote would close an attribute written between single quotes.
      case u'\'': R += u"&#39;"; break;
      default: R += C;
    }
  }
  return R;
}

String TFiltreFailleXSS::AutoriserAlphabetique(const String& aTexteAFiltrer, const String& aRemplacement) {
  return Remplacer(aTexteAFiltrer, aRemplacement, EstLettre);
}

String TFiltreFailleXSS::FiltrerURIPourLog(const String& aTexteAFiltrer, const String& aRemplacement) {
  String LTexte;
  LTexte.reserve(aTexteAFiltrer.size() + 8);
  for (Char C : aTexteAFiltrer) {
    if (C == u'/')
      LTexte += u"\\\\";
    else
      LTexte += C;
  }
  return Remplacer(LTexte, aRemplacement,
                   [](Char C) { return EstLettre(C) || EstChiffre(C) || C == u'.' || C == u'\\'; });
}

String TFiltreFailleXSS::FiltrerXForwardedForPourLog(const String& aTexteAFiltrer, const String& aRemplacement) {
  return Remplacer(aTexteAFiltrer, aRemplacement, [](Char C) {
    return EstChiffre(C) || C == u'.' || C == u' ' || C == u'\t' || C == u'[' || C == u']';
  });
}

}  // namespace cy
