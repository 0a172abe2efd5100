#include "net/Type_UrlDecomposee.h"

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/Base64.h"
#include "net/ExceptionWinhttp.h"

namespace cy {

namespace detail_urldecomposee {

constexpr Word cPortHttp = 80;
constexpr Word cPortHttps = 443;

bool EstLettre(Char C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); }

// Control characters would let a URL carry a line break into a request.
bool ContientControle(std::u16string_view S) {
  for (Char C : S)
    if (C < u' ' || C == 0x7F) return true;
  return false;
}

// A host name or address: no blank and none of the URL's delimiters.
bool HoteValide(std::u16string_view S, bool AEntreCrochets) {
  if (S.empty()) return false;
  for (Char C : S) {
    if (C <= u' ' || C == 0x7F) return false;
    if (C == u'/' || C == u'?' || C == u'#' || C == u'@' || C == u'[' || C == u']' || C == u'\\') return false;
    if (C == u':' && !AEntreCrochets) return false;
  }
  return true;
}

bool LirePort(std::u16string_view S, Word& APort) {
  if (S.empty() || S.size() > 5) return false;
  Cardinal V = 0;
  for (Char C : S) {
    if (C < u'0' || C > u'9') return false;
    V = V * 10 + static_cast<Cardinal>(C - u'0');
  }
  if (V == 0 || V > 0xFFFF) return false;
  APort = static_cast<Word>(V);
  return true;
}

// The split of an http or https URL; 0 or the client error code.
Cardinal Decouper(std::u16string_view T, TypeUrlDecomposee& R) {
  if (ContientControle(T)) return ERROR_WINHTTP_INVALID_URL;
  const std::size_t LDeuxPoints = T.find(u':');
  if (LDeuxPoints == std::u16string_view::npos) return ERROR_WINHTTP_UNRECOGNIZED_SCHEME;
  const std::u16string_view LSchema = T.substr(0, LDeuxPoints);
  bool LHttps;
  if (SameText(LSchema, u"http"))
    LHttps = false;
  else if (SameText(LSchema, u"https"))
    LHttps = true;
  else
    return ERROR_WINHTTP_UNRECOGNIZED_SCHEME;
  std::u16string_view LReste = T.substr(LDeuxPoints + 1);
  if (LReste.substr(0, 2) != u"//") return ERROR_WINHTTP_INVALID_URL;
  LReste.remove_prefix(2);
  const std::size_t LFinAutorite = std::min(LReste.find_first_of(u"/?#"), LReste.size());
  std::u16string_view LAutorite = LReste.substr(0, LFinAutorite);
  const std::u16string_view LSuite = LReste.substr(LFinAutorite);
  // The path runs up to the query or the fragment.
  const std::size_t LFinChemin = LSuite.empty() || LSuite[0] != u'/' ? 0 : std::min(LSuite.find_first_of(u"?#"), LSuite.size());

  std::u16string_view LIdentifiant, LMotDePasse;
  const std::size_t LArobase = LAutorite.rfind(u'@');
  if (LArobase != std::u16string_view::npos) {
    const std::u16string_view LInfos = LAutorite.substr(0, LArobase);
    const std::size_t LSep = LInfos.find(u':');
    LIdentifiant = LInfos.substr(0, LSep);
    if (LSep != std::u16string_view::npos) LMotDePasse = LInfos.substr(LSep + 1);
    LAutorite.remove_prefix(LArobase + 1);
  }
  std::u16string_view LHote, LPortTexte;
  bool LAvecPort = false;
  if (!LAutorite.empty() && LAutorite[0] == u'[') {
    const std::size_t LFermant = LAutorite.find(u']');
    if (LFermant == std::u16string_view::npos) return ERROR_WINHTTP_INVALID_URL;
    LHote = LAutorite.substr(1, LFermant - 1);
    if (!HoteValide(LHote, true)) return ERROR_WINHTTP_INVALID_URL;
    const std::u16string_view LApres = LAutorite.substr(LFermant + 1);
    if (!LApres.empty()) {
      if (LApres[0] != u':') return ERROR_WINHTTP_INVALID_URL;
      LAvecPort = true;
      LPortTexte = LApres.substr(1);
    }
  } else {
    const std::size_t LSep = LAutorite.find(u':');
    LHote = LAutorite.substr(0, LSep);
    if (LSep != std::u16string_view::npos) {
      LAvecPort = true;
      LPortTexte = LAutorite.substr(LSep + 1);
    }
    if (!HoteValide(LHote, false)) return ERROR_WINHTTP_INVALID_URL;
  }
  Word LPort = LHttps ? cPortHttps : cPortHttp;
  if (LAvecPort && !LirePort(LPortTexte, LPort)) return ERROR_WINHTTP_INVALID_URL;

  R.Https = LHttps;
  R.NomServeur = String(LHote);
  R.PortTcp = LPort;
  R.Identifiant = String(LIdentifiant);
  R.MotDePasse = String(LMotDePasse);
  R.ParamUrl = String(LSuite.substr(0, LFinChemin));
  R.ExtraInfo = String(LSuite.substr(LFinChemin));
  return 0;
}

// The scheme word and the text handed to the split.
String PreparerTexte(const String& AUrl, String& AProtocole) {
  if (StartsText(u"http:", AUrl)) {
    AProtocole = u"http";
    return AUrl;
  }
  if (StartsText(u"https:", AUrl)) {
    AProtocole = u"https";
    return AUrl;
  }
  std::size_t N = 0;
  while (N < AUrl.size() && EstLettre(AUrl[N])) ++N;
  if (N < AUrl.size() && AUrl[N] == u':') {
    AProtocole = AUrl.substr(0, N);
    return u"http" + AUrl.substr(N);
  }
  AProtocole.clear();
  return AUrl;
}

Cardinal Joindre(const TypeUrlDecomposee& U, String& R) {
  R.clear();
  const bool LCrochets = U.NomServeur.find(u':') != String::npos;
  if (!HoteValide(U.NomServeur, LCrochets)) return ERROR_WINHTTP_INVALID_URL;
  for (const String* P : {&U.Protocole, &U.Identifiant, &U.MotDePasse, &U.ParamUrl, &U.ExtraInfo})
    if (ContientControle(*P)) return ERROR_WINHTTP_INVALID_URL;
  const Word LDefaut = U.Https ? cPortHttps : cPortHttp;
  R = U.Https ? u"https://" : u"http://";
  if (!U.Identifiant.empty()) {
    R += U.Identifiant;
    if (!U.MotDePasse.empty()) R += u":" + U.MotDePasse;
    R += u"@";
  }
  R += LCrochets ? u"[" + U.NomServeur + u"]" : U.NomServeur;
  if (U.PortTcp != 0 && U.PortTcp != LDefaut) R += u":" + UIntToStr(U.PortTcp);
  if (!U.ParamUrl.empty() && U.ParamUrl[0] != u'/') R += u"/";
  R += U.ParamUrl + U.ExtraInfo;
  if (!U.Protocole.empty()) R = U.Protocole + R.substr(R.find(u':'));
  return 0;
}

}  // namespace detail_urldecomposee

using namespace detail_urldecomposee;

TypeUrlDecomposee TypeUrlDecomposee::Create(const String& AUrlComplete) {
  TypeUrlDecomposee R;
  R.SetUrlComplete(AUrlComplete);
  return R;
}

Boolean TypeUrlDecomposee::TrySetUrlComplete(const String& AUrl) {
  const String LTexte = PreparerTexte(AUrl, Protocole);
  return Decouper(LTexte, *this) == 0;
}

void TypeUrlDecomposee::SetUrlComplete(const String& AUrl) {
  const String LTexte = PreparerTexte(AUrl, Protocole);
  if (const Cardinal LCode = Decouper(LTexte, *this)) throw EExceptionWinhttp(LCode, u"WinHttpCrackUrl");
}

Boolean TypeUrlDecomposee::TryGetUrlComplete(String& AUrl) const {
  if (Joindre(*this, AUrl) == 0) return true;
  AUrl.clear();
  return false;
}

String TypeUrlDecomposee::GetUrlComplete() const {
  String R;
  if (const Cardinal LCode = Joindre(*this, R)) throw EExceptionWinhttp(LCode, u"WinHttpCreateUrl");
  return R;
}

String TypeUrlDecomposee::AuthentificationBasique() const {
  if (Identifiant.empty()) return String();
  return u"Authorization: Basic " + EncoderBase64Ansi(Identifiant + u":" + MotDePasse);
}

}  // namespace cy
