#include "net/EchangeServeurHttp.h"

#include <atomic>
#include <cmath>

#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/DictionnaireObjetParClasse.h"
#include "foundation/base/EchappementUrl.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Format.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/base/Stream.h"
#include "foundation/system/EntitesSgml.h"
#include "net/UtilitaireConnexionHttp.h"

namespace cy {

namespace detail_EchangeServeurHttp {

#define CY_NOM_ENTETE_HTTP(ANom, ATexte) ATexte,
constexpr std::string_view cNomsEntetes[HttpHeaderRequestMaximum] = {CY_ENTETES_REQUETE_HTTP(CY_NOM_ENTETE_HTTP)};
#undef CY_NOM_ENTETE_HTTP

constexpr std::string_view cNomsEntetesReponse[HttpHeaderResponseMaximum - HttpHeaderAcceptRanges] = {
    "Accept-Ranges", "Age", "ETag", "Location", "Proxy-Authenticate",
    "Retry-After",   "Server", "Set-Cookie", "Vary", "WWW-Authenticate"};

#define CY_IDENTIFIANT_ENTETE_HTTP(ANom, ATexte) "HttpHeader" #ANom,
constexpr std::string_view cIdentifiantsEntetes[HttpHeaderRequestMaximum] = {
    CY_ENTETES_REQUETE_HTTP(CY_IDENTIFIANT_ENTETE_HTTP)};
#undef CY_IDENTIFIANT_ENTETE_HTTP

constexpr std::string_view cNomsAutresEntetes[cNombreAutresEntetesReponseHttp] = {
    "Proxy-Connection",
    "Content-Disposition",
    "Content-Security-Policy",
    "Content-Security-Policy-Report-Only",
    "Strict-Transport-Security",
    "X-XSS-Protection",
    "X-Content-Type-Options",
    "X-Frame-Options",
    "Cross-Origin-Opener-Policy",
    "Cross-Origin-Embedder-Policy",
    "Referrer-Policy",
    "Permissions-Policy",
    "Reporting-Endpoints"};

constexpr std::string_view cVerbes[HttpVerbMaximum] = {
    "", "", "", "OPTIONS", "GET", "HEAD", "POST", "PUT", "DELETE", "TRACE", "CONNECT", "TRACK",
    "MOVE", "COPY", "PROPFIND", "PROPPATCH", "MKCOL", "LOCK", "UNLOCK", "SEARCH"};

// Header values and reason phrases go on the wire as ASCII. A CR, LF or other
// control character taken from a caller's text (a redirection URL, a file
// name) would let it write headers of its own, so it becomes "?" as well.
std::string EnAscii(const String& ATexte) {
  std::string R;
  R.reserve(ATexte.size());
  for (char16_t C : ATexte) R.push_back((C >= 0x20 && C < 0x7F) || C == u'\t' ? static_cast<char>(C) : '?');
  return R;
}

String DepuisOctets(std::string_view AOctets) {
  return TEncoding::ANSI()->GetString(reinterpret_cast<const Byte*>(AOctets.data()), AOctets.size());
}

TypeAdresseIP AdresseDepuisSocket(const TypeAdresseSocketHttp& A) {
  TypeAdresseIP R;
  if (A.Famille == 2) {
    R.IP = AdresseIpEnTexte(A.Octets);
    R.IPV4 = true;
  } else if (A.Famille == 23) {
    R.IP = AdresseIpEnTexte(A.Octets);
  } else {
    return R;
  }
  if (R.IP.empty()) throw Exception(SAdresseIpInvalide);
  R.Port = IntToStr(A.Port);
  return R;
}

std::atomic<Cardinal> GCompteurEchanges{0};

}  // namespace detail_EchangeServeurHttp

using namespace detail_EchangeServeurHttp;

std::string_view NomEnteteRequeteHttp(Integer AId) {
  return AId >= 0 && AId < HttpHeaderRequestMaximum ? cNomsEntetes[AId] : std::string_view();
}

std::string_view NomEnteteReponseHttp(Integer AId) {
  if (AId >= 0 && AId < HttpHeaderAcceptRanges) return cNomsEntetes[AId];
  if (AId >= HttpHeaderAcceptRanges && AId < HttpHeaderResponseMaximum)
    return cNomsEntetesReponse[AId - HttpHeaderAcceptRanges];
  return {};
}

std::string_view NomAutreEnteteReponseHttp(TypeAutreEnteteReponseHttp AEntete) {
  return AEntete < cNombreAutresEntetesReponseHttp ? cNomsAutresEntetes[AEntete] : std::string_view();
}

std::string_view IdentifiantEnteteRequeteHttp(Integer AId) {
  return AId >= 0 && AId < HttpHeaderRequestMaximum ? cIdentifiantsEntetes[AId] : std::string_view();
}

Integer IdEnteteRequeteHttp(std::string_view ANom) {
  for (Integer I = 0; I < HttpHeaderRequestMaximum; ++I)
    if (SameTextAscii(cNomsEntetes[I], ANom)) return I;
  return -1;
}

TypeVerbeHttp VerbeHttpDeTexte(std::string_view AMethode) {
  for (int I = HttpVerbOPTIONS; I < HttpVerbMaximum; ++I)
    if (cVerbes[I] == AMethode) return static_cast<TypeVerbeHttp>(I);
  return HttpVerbUnknown;
}

String NomVerbeHttp(TypeVerbeHttp AVerbe) {
  switch (AVerbe) {
    case HttpVerbUnparsed: return u"HttpVerbUnparsed";
    case HttpVerbUnknown: return u"HttpVerbUnknown";
    case HttpVerbInvalid: return u"HttpVerbInvalid";
    case HttpVerbMaximum: return u"HttpVerbMaximum";
    default: return u"HttpVerb" + AsciiToString(cVerbes[AVerbe]);
  }
}

// ---- TEchangeServeurHttp ---------------------------------------------------

TEchangeServeurHttp::TEchangeServeurHttp() : TObjetInterfacable(false) {}

TEchangeServeurHttp::~TEchangeServeurHttp() = default;

void TEchangeServeurHttp::AjouterEnteteRequete(std::string_view ANom, std::string_view AValeur) {
  const Integer LId = IdEnteteRequeteHttp(ANom);
  if (LId < 0) {
    FAutresEntetesRequete.emplace_back(std::string(ANom), std::string(AValeur));
    return;
  }
  std::string& LValeur = FEntetesRequete[static_cast<std::size_t>(LId)];
  if (!LValeur.empty()) LValeur += ", ";
  LValeur += AValeur;
}

void TEchangeServeurHttp::AjouterDonneesCorps(const Byte* AOctets, std::size_t ANombre) {
  if (ANombre == 0 || AOctets == nullptr) return;
  FCorpsRequete.insert(FCorpsRequete.end(), AOctets, AOctets + ANombre);
}

String TEchangeServeurHttp::GetEnteteRequete(Integer AId) const {
  if (AId < 0 || AId >= HttpHeaderRequestMaximum) return String();
  return DepuisOctets(FEntetesRequete[static_cast<std::size_t>(AId)]);
}

String TEchangeServeurHttp::GetEnteteRequeteInconnue(const String& ANom) const {
  const std::string LNom = UTF8Encode(ANom);
  for (const auto& [LCle, LValeur] : FAutresEntetesRequete)
    if (SameTextAscii(LCle, LNom)) return DepuisOctets(LValeur);
  return String();
}

String TEchangeServeurHttp::GetTexteEntetesConnus(const String& ASeparateur) const {
  const String LSeparateur = ASeparateur.empty() ? String(u"\r\n") : ASeparateur;
  String R;
  for (Integer I = 0; I < HttpHeaderRequestMaximum; ++I) {
    const std::string& LValeur = FEntetesRequete[static_cast<std::size_t>(I)];
    if (LValeur.empty()) continue;
    R += AsciiToString(cIdentifiantsEntetes[I]) + u" : " + DepuisOctets(LValeur) + LSeparateur;
  }
  return R;
}

String TEchangeServeurHttp::GetTexteEntetesInconnus() const {
  String R;
  for (const auto& [LCle, LValeur] : FAutresEntetesRequete)
    R += DepuisOctets(LCle) + u" : " + DepuisOctets(LValeur) + u"\r\n";
  return R;
}

Boolean TEchangeServeurHttp::AccepteXhtml() const {
  return FEntetesRequete[HttpHeaderAccept].find("application/xhtml+xml") != std::string::npos;
}

void TEchangeServeurHttp::LibererTraitementEnCours(Boolean) {}

void TEchangeServeurHttp::AffecterStatut(Word ACode, const String& ARaison) {
  FStatut = ACode;
  FRaison = EnAscii(ARaison);
}

String TEchangeServeurHttp::GetRaisonStatut() const { return AsciiToString(FRaison); }

void TEchangeServeurHttp::AffecterEnteteReponse(Integer AId, const String& AValeur) {
  if (AId < 0 || AId >= HttpHeaderResponseMaximum) return;
  FEntetesReponse[static_cast<std::size_t>(AId)] = EnAscii(AValeur);
}

String TEchangeServeurHttp::GetEnteteReponse(Integer AId) const {
  if (AId < 0 || AId >= HttpHeaderResponseMaximum) return String();
  return AsciiToString(FEntetesReponse[static_cast<std::size_t>(AId)]);
}

void TEchangeServeurHttp::AffecterAutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete, const String& AValeur) {
  if (AEntete >= cNombreAutresEntetesReponseHttp) return;
  FEntetesReponse[HttpHeaderResponseMaximum + static_cast<std::size_t>(AEntete)] = EnAscii(AValeur);
}

String TEchangeServeurHttp::GetAutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete) const {
  if (AEntete >= cNombreAutresEntetesReponseHttp) return String();
  return AsciiToString(FEntetesReponse[HttpHeaderResponseMaximum + static_cast<std::size_t>(AEntete)]);
}

void TEchangeServeurHttp::AffecterDateDerniereModification(TDateTime ADate) {
  AffecterEnteteReponse(HttpHeaderLastModified, TUtilitaireConnexionHttp::RFC1123_Date(ADate));
}

void TEchangeServeurHttp::AffecterDateExpiration(TDateTime ADate) {
  AffecterEnteteReponse(HttpHeaderExpires, TUtilitaireConnexionHttp::RFC1123_Date(ADate));
}

void TEchangeServeurHttp::AffecterContenuReponse(TBytes AContenu, const String& ATypeContenu) {
  FCorpsReponse = std::move(AContenu);
  AffecterEnteteReponse(HttpHeaderContentLength, UIntToStr(FCorpsReponse.size()));
  AffecterEnteteReponse(HttpHeaderContentType, ATypeContenu);
}

void TEchangeServeurHttp::RepondreErreurInterne(const String& AMessage) {
  AffecterStatut(500, u"Internal Server Error");
  const String LPage =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      u"<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      u"<head>\r\n"
      u"<title>Internal Server Error</title>\r\n"
      u"</head>\r\n"
      u"<body>\r\n"
      u"<p>" +
      EncoderEntitesXml(AMessage) +
      u"</p>\r\n"
      u"</body>\r\n"
      u"</html>\r\n";
  const std::string LOctets = UTF8Encode(LPage);
  AffecterContenuReponse(TBytes(LOctets.begin(), LOctets.end()), u"text/html; charset=utf-8");
}

TypeReponseHttpPreparee TEchangeServeurHttp::PreparerReponseHttp() const {
  TypeReponseHttpPreparee R;
  R.Statut = FStatut;
  R.Raison = FRaison;
  R.Corps = &FCorpsReponse;
  R.Entetes.reserve(8);
  for (Integer I = 0; I < HttpHeaderResponseMaximum; ++I) {
    const std::string& LValeur = FEntetesReponse[static_cast<std::size_t>(I)];
    if (!LValeur.empty()) R.Entetes.emplace_back(NomEnteteReponseHttp(I), LValeur);
  }
  for (int I = 0; I < cNombreAutresEntetesReponseHttp; ++I) {
    const std::string& LValeur = FEntetesReponse[HttpHeaderResponseMaximum + static_cast<std::size_t>(I)];
    if (!LValeur.empty()) R.Entetes.emplace_back(cNomsAutresEntetes[I], LValeur);
  }
  return R;
}

// ---- TEchangeConnexionHttp -------------------------------------------------

TEchangeConnexionHttp::TEchangeConnexionHttp(const String& ARacine, IGestionnaireErreurHttp* AGestionnaireErreur)
    : FNumero(GCompteurEchanges.fetch_add(1, std::memory_order_relaxed) + 1),
      FRacine(ARacine),
      FGestionnaireErreur(AGestionnaireErreur) {}

TEchangeConnexionHttp::~TEchangeConnexionHttp() {
  FreeAndNil(FFluxReponse);
  FreeAndNil(FExtensions);
  FreeAndNil(FObjets);
}

void TEchangeConnexionHttp::DecomposerRequete() {
  FAdresseLocale = AdresseDepuisSocket(FAdresseSocketLocale);
  FAdresseDistante = AdresseDepuisSocket(FAdresseSocketDistante);
  if (FAvecUrlDecomposee) FUrl = FUrlDecomposee;
  else FUrl.SetUrlComplete(FUrlComplete);
}

String TEchangeConnexionHttp::GetXForwardedFor() const { return GetEnteteRequeteInconnue(u"x-forwarded-for"); }

String TEchangeConnexionHttp::GetVerbeTexte() const {
  switch (FVerbe) {
    case HttpVerbGET: return u"GET";
    case HttpVerbHEAD: return u"HEAD";
    case HttpVerbPOST: return u"POST";
    case HttpVerbDELETE: return u"DELETE";
    default: return NomVerbeHttp(FVerbe);
  }
}

String TEchangeConnexionHttp::GetVersionHttp() const {
  return u"HTTP/" + IntToStr(FVersionMajeure) + u"." + IntToStr(FVersionMineure);
}

String TEchangeConnexionHttp::GetUrl() const {
  const String& LChemin = FUrl.ParamUrl;
  if (FRacine.empty()) return LChemin;
  const Integer LPos = Pos(UpperCase(FRacine), UpperCase(LChemin));
  if (LPos == 0) return String();
  return Copy(LChemin, LPos + Length(FRacine), Length(LChemin) - Length(FRacine));
}

String TEchangeConnexionHttp::GetCorpsRequeteTexte() const {
  const TBytes& LCorps = GetCorpsRequete();
  return UTF8ToString(LCorps.data(), LCorps.size());
}

Int64 TEchangeConnexionHttp::GetTailleContenu() const {
  Int64 R = 0;
  if (!TryStrToInt64(Trim(GetEnteteRequete(HttpHeaderContentLength)), R) || R < 0) return 0;
  return R;
}

Boolean TEchangeConnexionHttp::EstMultiPartie() const {
  return Pos(u"multipart/form-data", GetEnteteRequete(HttpHeaderContentType)) > 0;
}

String TEchangeConnexionHttp::GetBoundary() const {
  const String LType = GetEnteteRequete(HttpHeaderContentType);
  const Integer LPos = Pos(u"boundary=", LType);
  if (LPos == 0) return String();
  return Copy(LType, LPos + 9);
}

Boolean TEchangeConnexionHttp::ExtraireDonneeMultiPartie(const String& ANom, String& ANomFichier,
                                                         TBytes& AValeur) const {
  return TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(ANom, GetBoundary(), GetCorpsRequete(),
                                                                       ANomFichier, AValeur);
}

String TEchangeConnexionHttp::GetParametre(const String& ANom) const {
  String R;
  if (FVerbe == HttpVerbPOST || FVerbe == HttpVerbPUT) {
    if (EstMultiPartie()) {
      String LNomFichier;
      TBytes LValeur;
      if (ExtraireDonneeMultiPartie(ANom, LNomFichier, LValeur)) R = UTF8ToString(LValeur.data(), LValeur.size());
    } else if (TUtilitaireConnexionHttp::ExtraireParametreHttp(GetCorpsRequeteTexte(), ANom, R)) {
      // Percent escapes only: a plus sign of the form body stays a plus sign.
      R = DecoderUrl(R);
    }
  }
  if (R.empty() && !FUrl.ExtraInfo.empty()) {
    String LRequete = FUrl.ExtraInfo;
    R = ExtraireParametreDUrl(LRequete, ANom, true);
  }
  return R;
}

std::unique_ptr<TListeFormatsCompressionHttp> TEchangeConnexionHttp::GetFormatsCompressionAcceptes() const {
  return TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(GetEnteteRequete(HttpHeaderAcceptEncoding));
}

Boolean TEchangeConnexionHttp::EstAdresseIpAutorisee(const TypeBlocsIp& ABlocsAutorises,
                                                     const TypeBlocsIp& AProxysDeConfiance) const {
  const TBytes LAdresse = TexteEnAdresseIp(GetAdresseIpClient());
  if (EstDansBlocsIp(ABlocsAutorises, LAdresse)) return true;
  if (!EstDansBlocsIp(AProxysDeConfiance, LAdresse)) return false;
  String LTransmise = GetXForwardedFor();
  const Integer LVirgule = Pos(u",", LTransmise);
  if (LVirgule > 0) LTransmise = Copy(LTransmise, 1, LVirgule - 1);
  TBytes LAdresseTransmise;
  if (!EssayerTexteEnAdresseIp(Trim(LTransmise), LAdresseTransmise)) return false;
  return EstDansBlocsIp(ABlocsAutorises, LAdresseTransmise);
}

String TEchangeConnexionHttp::GetTypeContenu() const {
  if (FCharset.empty()) return FTypeContenu;
  return FTypeContenu + u"; charset=" + FCharset;
}

void TEchangeConnexionHttp::AffecterTypeContenu(const String& ATypeContenu) {
  FTypeContenu = ATypeContenu;
  AffecterEnteteReponse(HttpHeaderContentType, GetTypeContenu());
}

void TEchangeConnexionHttp::AffecterCharset(const String& ACharset) {
  FCharset = ACharset;
  AffecterEnteteReponse(HttpHeaderContentType, GetTypeContenu());
}

void TEchangeConnexionHttp::AffecterFluxReponse(TStream* AFlux) {
  if (AFlux == FFluxReponse) return;
  FreeAndNil(FFluxReponse);
  FFluxReponse = AFlux;
}

void TEchangeConnexionHttp::AutoriserCachePrive() {
  AffecterEnteteReponse(HttpHeaderPragma, String());
  AffecterEnteteReponse(HttpHeaderCacheControl, u"private, no-transform");
}

void TEchangeConnexionHttp::AutoriserCachePriveDuree(TDateTime ADuree) {
  AutoriserCachePrive();
  // A duration such as one hour is not exact in days; rounding gives 3600.
  const Int64 LSecondes = std::llround(ADuree.Valeur * 86400.0);
  AffecterEnteteReponse(HttpHeaderCacheControl,
                        GetEnteteReponse(HttpHeaderCacheControl) + u", " + u"max-age=" + IntToStr(LSecondes));
}

void TEchangeConnexionHttp::InterdireCache() {
  AffecterEnteteReponse(HttpHeaderPragma, u"no-cache");
  AffecterEnteteReponse(HttpHeaderCacheControl, u"no-cache");
}

void TEchangeConnexionHttp::Rediriger(const String& AUrl) {
  RepondreStatut(301);
  AffecterEnteteReponse(HttpHeaderLocation, AUrl);
}

void TEchangeConnexionHttp::RepondreStatut(Word ACode, const String& ADetail) {
  AffecterFluxReponse(nullptr);
  FTexteReponse.clear();
  String LDetail = ADetail;
  if (ACode == 500) {
    if (OptionsLibrairies().debug) {
      LDetail = Format(LoadResString(SErreur500EnDebug), ADetail);
    } else {
      // No internal message reaches a client outside the debug mode.
      ACode = 404;
      LDetail.clear();
    }
  }
  const String LRaison = TUtilitaireConnexionHttp::DescriptionStatut(ACode);
  AffecterStatut(ACode, LRaison);
  String LPage;
  if (FGestionnaireErreur) LPage = FGestionnaireErreur->GetPageErreur(ACode, FRacine, EncoderEntitesXml(LDetail));
  if (LPage.empty()) {
    const String LMessage = TUtilitaireConnexionHttp::MessageStatut(ACode);
    if (!LMessage.empty())
      LPage = Format(u"<HTML><HEAD><TITLE>%0:s</TITLE></HEAD><BODY><H1>%0:s</H1>%1:s<P></BODY></HTML>", LRaison,
                     LMessage);
  }
  if (!LPage.empty()) {
    const std::string LOctets = UTF8Encode(LPage);
    AffecterContenuReponse(TBytes(LOctets.begin(), LOctets.end()), u"text/html; charset=utf-8");
  }
}

void TEchangeConnexionHttp::RepondreErreurInterne(const String& AMessage) { RepondreStatut(500, AMessage); }

// Made on first use: most exchanges never hold an object or an extension.
TDictionnaireObjetParClasse& TEchangeConnexionHttp::GetObjets() {
  if (!FObjets) FObjets = Construire<TDictionnaireObjetParClasse>();
  return *FObjets;
}

TDictionnaireExtensions& TEchangeConnexionHttp::GetExtensions() {
  if (!FExtensions) FExtensions = Construire<TDictionnaireExtensions>();
  return *FExtensions;
}

void TEchangeConnexionHttp::LibererTraitementEnCours(Boolean AStatutAffecte) {
  if (FExtensions) FExtensions->Vider();
  if (FObjets) FObjets->Vider();
  inherited::LibererTraitementEnCours(AStatutAffecte);
}

}  // namespace cy
