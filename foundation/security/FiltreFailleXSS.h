// Neutralises texts that come from HTTP clients: HTML encoding for pages, and
// reduction to harmless characters before values are journalled.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

class TFiltreFailleXSS {
 public:
  TFiltreFailleXSS() = delete;
  // & " < > and ' become &amp; &quot; &lt; &gt; and &#39;.
  static String HTMLEncode(const String& aTexte);
  // Every character that is not an ASCII letter becomes aRemplacement.
  static String AutoriserAlphabetique(const String& aTexteAFiltrer, const String& aRemplacement);
  // "/" becomes "\\" (two backslashes); then every character that is not an
  // ASCII letter, a digit, a dot or a backslash becomes aRemplacement.
  static String FiltrerURIPourLog(const String& aTexteAFiltrer, const String& aRemplacement);
  // Every character that is not a digit, a dot, a blank or tab, or a square
  // bracket becomes aRemplacement (line breaks included: a journal line
  // cannot be split by a client).
  static String FiltrerXForwardedForPourLog(const String& aTexteAFiltrer, const String& aRemplacement);
};

}  // namespace cy
