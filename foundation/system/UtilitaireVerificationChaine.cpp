#include "foundation/system/UtilitaireVerificationChaine.h"

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

bool UrlEstAlpha(Char C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); }
bool UrlEstChiffre(Char C) { return C >= u'0' && C <= u'9'; }
bool UrlEstHex(Char C) { return UrlEstChiffre(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F'); }

// Characters of a host name: letters, digits, "-", ".", "_", "~", escapes,
// and any non-ASCII letter (internationalised names).
bool UrlCaractereHote(Char C) {
  return UrlEstAlpha(C) || UrlEstChiffre(C) || C == u'-' || C == u'.' || C == u'_' || C == u'~' || C == u'%' || C >= 0x80;
}

bool UrlHoteValide(std::u16string_view AHote) {
  if (AHote.empty()) return false;
  if (AHote.front() == u'[') {
    if (AHote.size() < 4 || AHote.back() != u']') return false;
    for (Char C : AHote.substr(1, AHote.size() - 2))
      if (!UrlEstHex(C) && C != u':' && C != u'.') return false;
    return true;
  }
  if (AHote.front() == u'.' || AHote.find(u"..") != std::u16string_view::npos) return false;
  for (Char C : AHote)
    if (!UrlCaractereHote(C)) return false;
  return true;
}

bool UrlPortValide(std::u16string_view APort) {
  if (APort.empty() || APort.size() > 5) return false;
  Integer LValeur = 0;
  for (Char C : APort) {
    if (!UrlEstChiffre(C)) return false;
    LValeur = LValeur * 10 + (C - u'0');
  }
  return LValeur <= 65535;
}

}  // namespace

bool TUtilitaireVerificationChaine::VerifierUrl(const String& AUrl) {
  if (AUrl.empty()) return false;
  String LUrl = AUrl;
  if (StartsText(u"www.", LUrl)) {
    if (LUrl.size() == 4) return false;  // "www." must be followed by a host name
    LUrl = u"https://" + LUrl;
  }
  for (Char C : LUrl)
    if (C <= 0x20 || C == 0x7F) return false;

  const std::size_t LDeuxPoints = LUrl.find(u':');
  if (LDeuxPoints == String::npos) return false;
  const std::u16string_view LSchema = std::u16string_view(LUrl).substr(0, LDeuxPoints);
  if (!SameText(LSchema, u"http") && !SameText(LSchema, u"https")) return false;
  std::u16string_view LReste = std::u16string_view(LUrl).substr(LDeuxPoints + 1);
  if (!LReste.starts_with(u"//")) return false;
  LReste.remove_prefix(2);

  std::u16string_view LAutorite = LReste.substr(0, LReste.find_first_of(u"/?#"));
  const std::size_t LArobase = LAutorite.rfind(u'@');
  if (LArobase != std::u16string_view::npos) LAutorite.remove_prefix(LArobase + 1);
  std::u16string_view LHote = LAutorite;
  const std::size_t LFinIpv6 = LAutorite.rfind(u']');
  const std::size_t LSeparateurPort = LAutorite.rfind(u':');
  if (LSeparateurPort != std::u16string_view::npos &&
      (LFinIpv6 == std::u16string_view::npos || LSeparateurPort > LFinIpv6)) {
    if (!UrlPortValide(LAutorite.substr(LSeparateurPort + 1))) return false;
    LHote = LAutorite.substr(0, LSeparateurPort);
  }
  return UrlHoteValide(LHote);
}

}  // namespace cy
