// URL percent-encoding over the UTF-8 codec.
#include "foundation/base/EchappementUrl.h"

#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Hexadecimal.h"

namespace cy {

namespace {

bool Garde(char C, Cardinal AFlags) {
  const unsigned char U = static_cast<unsigned char>(C);
  if (AFlags & URL_ESCAPE_SPACES_ONLY) return C != ' ';
  if (U >= 0x80 || U <= 0x20 || U == 0x7F) return false;
  if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')) return true;
  switch (C) {
    case '-': case '_': case '.': case '~': case '!': case '*': case '\'': case '(': case ')':
    case ';': case ':': case '@': case '$': case ',':
      return true;
    case '/': case '?': case '#': case '&': case '=': case '+':
      return (AFlags & URL_ESCAPE_SEGMENT_ONLY) == 0;
    case '%':
      return (AFlags & URL_ESCAPE_PERCENT) == 0;
    default:
      return false;
  }
}

}  // namespace

String EncoderUrl(const String& ATexte, Cardinal AFlags) {
  const std::string U = UTF8Encode(ATexte);
  std::string R;
  R.reserve(U.size() * 3);
  // Escaping a URL stops at its query or fragment, which go as they are;
  // escaping one segment, or only its spaces, takes the whole text.
  const bool LSpacesOnly = (AFlags & URL_ESCAPE_SPACES_ONLY) != 0;
  const bool LArretInfos = (AFlags & URL_ESCAPE_SEGMENT_ONLY) == 0 &&
                           (!LSpacesOnly || (AFlags & URL_DONT_ESCAPE_EXTRA_INFO) != 0);
  for (std::size_t I = 0; I < U.size(); ++I) {
    const char C = U[I];
    if (LArretInfos && (C == '?' || C == '#')) {
      R.append(U, I, std::string::npos);
      break;
    }
    if (Garde(C, AFlags)) {
      R += C;
    } else {
      const unsigned char B = static_cast<unsigned char>(C);
      R += '%';
      R += ChiffreHexa(B >> 4);
      R += ChiffreHexa(B);
    }
  }
  return UTF8ToString(R);
}

String DecoderUrl(const String& ATexte, Cardinal AFlags) {
  const std::string U = UTF8Encode(ATexte);
  std::string R;
  R.reserve(U.size());
  for (std::size_t I = 0; I < U.size(); ++I) {
    if ((AFlags & URL_DONT_UNESCAPE_EXTRA_INFO) && (U[I] == '?' || U[I] == '#')) {
      R.append(U, I, std::string::npos);
      break;
    }
    int H, L;
    if (U[I] == '%' && I + 2 < U.size() && (H = ValeurChiffreHexa(static_cast<unsigned char>(U[I + 1]))) >= 0 &&
        (L = ValeurChiffreHexa(static_cast<unsigned char>(U[I + 2]))) >= 0) {
      R += static_cast<char>((H << 4) | L);
      I += 2;
    } else {
      R += U[I];
    }
  }
  return UTF8ToString(R);
}

String DecoderUrl(const String& ATexte) { return DecoderUrl(ATexte, 0); }

String EncoderParametreUrl(const String& ATexte) {
  return StringReplace(EncoderUrl(ATexte, URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_PERCENT), u"%20", u"+");
}

String DecoderParametreUrl(const String& ATexte) { return DecoderUrl(StringReplace(ATexte, u"+", u"%20"), 0); }

String ExtraireParametreDUrl(String& AUrl, const String& ANom, bool ADecoder) {
  std::size_t LOuvrant = AUrl.find(u"?" + ANom + u"=");
  if (LOuvrant == String::npos) LOuvrant = AUrl.find(u"&" + ANom + u"=");
  if (LOuvrant == String::npos) return String();
  const std::size_t LDebut = LOuvrant + ANom.size() + 2;
  const std::size_t LEt = AUrl.find(u'&', LDebut);
  String LValeur;
  if (LEt != String::npos) {
    LValeur = AUrl.substr(LDebut, LEt - LDebut);
    AUrl = AUrl.substr(0, LOuvrant + 1) + AUrl.substr(LEt + 1);
  } else {
    const std::size_t LDiese = AUrl.find(u'#', LDebut);
    if (LDiese != String::npos) {
      // The fragment keeps its marker: 'p?a=1&b=2#f' without b gives 'p?a=1#f'.
      LValeur = AUrl.substr(LDebut, LDiese - LDebut);
      AUrl = AUrl.substr(0, LOuvrant) + AUrl.substr(LDiese);
    } else {
      LValeur = AUrl.substr(LDebut);
      AUrl.resize(LOuvrant);
    }
  }
  return ADecoder ? DecoderParametreUrl(LValeur) : LValeur;
}

}  // namespace cy
