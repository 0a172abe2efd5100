// One HTTP request with its response, independent of the transport that
// received it: the server layer fills the request side (verb, full URL,
// headers, socket addresses, body) and the service thread fills the response
// side (status, headers, body), which the server layer then sends.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/base/Interfaces.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "net/AdressesIp.h"
#include "net/Type_UrlDecomposee.h"

namespace cy {

class TDictionnaireExtensions;
class TDictionnaireObjetParClasse;
class TListeFormatsCompressionHttp;
class TStream;

CY_RESOURCESTRING(EchangeServeurHttp, SErreur500EnDebug, u"Erreur 500 uniquement en DEBUG [%s]");

// Request verbs, numbered as the system numbers them.
enum TypeVerbeHttp : Byte {
  HttpVerbUnparsed,
  HttpVerbUnknown,
  HttpVerbInvalid,
  HttpVerbOPTIONS,
  HttpVerbGET,
  HttpVerbHEAD,
  HttpVerbPOST,
  HttpVerbPUT,
  HttpVerbDELETE,
  HttpVerbTRACE,
  HttpVerbCONNECT,
  HttpVerbTRACK,
  HttpVerbMOVE,
  HttpVerbCOPY,
  HttpVerbPROPFIND,
  HttpVerbPROPPATCH,
  HttpVerbMKCOL,
  HttpVerbLOCK,
  HttpVerbUNLOCK,
  HttpVerbSEARCH,
  HttpVerbMaximum
};

// The known request headers in id order, each as its name after "HttpHeader"
// and its wire name: expanded into the ids below and into the name tables.
#define CY_ENTETES_REQUETE_HTTP(X)             \
  X(CacheControl, "Cache-Control")             \
  X(Connection, "Connection")                  \
  X(Date, "Date")                              \
  X(KeepAlive, "Keep-Alive")                   \
  X(Pragma, "Pragma")                          \
  X(Trailer, "Trailer")                        \
  X(TransferEncoding, "Transfer-Encoding")     \
  X(Upgrade, "Upgrade")                        \
  X(Via, "Via")                                \
  X(Warning, "Warning")                        \
  X(Allow, "Allow")                            \
  X(ContentLength, "Content-Length")           \
  X(ContentType, "Content-Type")               \
  X(ContentEncoding, "Content-Encoding")       \
  X(ContentLanguage, "Content-Language")       \
  X(ContentLocation, "Content-Location")       \
  X(ContentMd5, "Content-MD5")                 \
  X(ContentRange, "Content-Range")             \
  X(Expires, "Expires")                        \
  X(LastModified, "Last-Modified")             \
  X(Accept, "Accept")                          \
  X(AcceptCharset, "Accept-Charset")           \
  X(AcceptEncoding, "Accept-Encoding")         \
  X(AcceptLanguage, "Accept-Language")         \
  X(Authorization, "Authorization")            \
  X(Cookie, "Cookie")                          \
  X(Expect, "Expect")                          \
  X(From, "From")                              \
  X(Host, "Host")                              \
  X(IfMatch, "If-Match")                       \
  X(IfModifiedSince, "If-Modified-Since")      \
  X(IfNoneMatch, "If-None-Match")              \
  X(IfRange, "If-Range")                       \
  X(IfUnmodifiedSince, "If-Unmodified-Since")  \
  X(MaxForwards, "Max-Forwards")               \
  X(ProxyAuthorization, "Proxy-Authorization") \
  X(Referer, "Referer")                        \
  X(Range, "Range")                            \
  X(Te, "TE")                                  \
  X(Translate, "Translate")                    \
  X(UserAgent, "User-Agent")

// Known headers: 0-40 on the request side; on the response side 0-19 are the
// same and 20-29 are response headers of their own.
#define CY_ID_ENTETE_HTTP(ANom, ATexte) HttpHeader##ANom,
enum TypeIdEnteteHttp : Byte {
  CY_ENTETES_REQUETE_HTTP(CY_ID_ENTETE_HTTP)
  HttpHeaderRequestMaximum,

  HttpHeaderAcceptRanges = 20,
  HttpHeaderAge,
  HttpHeaderEtag,
  HttpHeaderLocation,
  HttpHeaderProxyAuthenticate,
  HttpHeaderRetryAfter,
  HttpHeaderServer,
  HttpHeaderSetCookie,
  HttpHeaderVary,
  HttpHeaderWwwAuthenticate,
  HttpHeaderResponseMaximum
};
#undef CY_ID_ENTETE_HTTP

// Response headers sent besides the known ones, in the order they are sent.
enum TypeAutreEnteteReponseHttp : Byte {
  erhProxyConnection,
  erhContentDisposition,
  erhContentSecurityPolicy,
  erhContentSecurityPolicyReportOnly,
  erhStrictTransportSecurity,
  erhXXssProtection,
  erhXContentTypeOptions,
  erhXFrameOptions,
  erhCrossOriginOpenerPolicy,
  erhCrossOriginEmbedderPolicy,
  ehrReferrerPolicy,
  ehrPermissionsPolicy,
  ehrReportingEndpoints
};
inline constexpr int cNombreAutresEntetesReponseHttp = 13;

// The wire name of a known header ("Content-Type"), of a response header id
// ("WWW-Authenticate" for 29), of a further response header, and the
// identifier of a request header id ("HttpHeaderUserAgent").
std::string_view NomEnteteRequeteHttp(Integer AId);
std::string_view NomEnteteReponseHttp(Integer AId);
std::string_view NomAutreEnteteReponseHttp(TypeAutreEnteteReponseHttp AEntete);
std::string_view IdentifiantEnteteRequeteHttp(Integer AId);
// The request header id of a header name (any case); -1 for another header.
Integer IdEnteteRequeteHttp(std::string_view ANom);
// The verb of a method word (case-sensitive, as HTTP says); HttpVerbUnknown
// for another word.
TypeVerbeHttp VerbeHttpDeTexte(std::string_view AMethode);
// "HttpVerbGET"...
String NomVerbeHttp(TypeVerbeHttp AVerbe);

// A socket address as the transport reports it: family 2 (IPv4, 4 bytes),
// 23 (IPv6, 16 bytes) or anything else for none.
struct TypeAdresseSocketHttp {
  Word Famille = 0;
  TBytes Octets;
  Word Port = 0;
};

// An address as the request handling reads it.
struct TypeAdresseIP {
  String IP;
  String Port;
  Boolean IPV4 = false;
};

// The response ready to be written: status line and headers in sending
// order. The views point into the exchange and stay valid while it is not
// changed.
struct TypeReponseHttpPreparee {
  Word Statut = 0;
  std::string_view Raison;
  std::vector<std::pair<std::string_view, std::string_view>> Entetes;
  const TBytes* Corps = nullptr;
};

// Builds the HTML of error pages for a publication.
struct IGestionnaireErreurHttp : virtual IInterface {
  CY_INTERFACE(IGestionnaireErreurHttp, "{48E50F50-A38E-5EAA-9C03-8BE4C48F1D27}")
  // ADetail is already XML-escaped; an empty result lets the default page be used.
  virtual String GetPageErreur(Integer AStatut, const String& ARacine, const String& ADetail) = 0;
};

class TEchangeServeurHttp : public TObjetInterfacable {
  CY_CLASSE(TEchangeServeurHttp, TObjetInterfacable)
 public:
  // Not freed at the last release: the exchange factory frees it.
  TEchangeServeurHttp();
  ~TEchangeServeurHttp() override;

  // ---- Request side, filled by the transport ----
  void AffecterVerbe(TypeVerbeHttp AVerbe) { FVerbe = AVerbe; }
  void AffecterVersion(Word AMajeure, Word AMineure) {
    FVersionMajeure = AMajeure;
    FVersionMineure = AMineure;
  }
  // The full URL as the server understood it: scheme, host, port, the
  // decoded path and the query as received.
  void AffecterUrlComplete(const String& AUrl) { FUrlComplete = AUrl; }
  const String& GetUrlComplete() const { return FUrlComplete; }
  // The URL's parts as the server already decoded them: DecomposerRequete
  // then takes them as they are instead of splitting the full URL again (a
  // decoded path may hold "?" or "#", which a second split would misread).
  void AffecterUrlDecomposee(const TypeUrlDecomposee& AUrl) {
    FUrlDecomposee = AUrl;
    FAvecUrlDecomposee = true;
  }
  void AffecterAdresses(const TypeAdresseSocketHttp& ALocale, const TypeAdresseSocketHttp& ADistante) {
    FAdresseSocketLocale = ALocale;
    FAdresseSocketDistante = ADistante;
  }
  // A known header goes to its slot (a repeated one is joined with ", "),
  // any other to the list of other headers.
  void AjouterEnteteRequete(std::string_view ANom, std::string_view AValeur);
  void AjouterDonneesCorps(const Byte* AOctets, std::size_t ANombre);
  void AffecterIdRequete(UInt64 AId) { FIdRequete = AId; }
  UInt64 GetIdRequete() const { return FIdRequete; }
  void AffecterHeureReception(UInt64 AMillisecondes) { FHeureReception = AMillisecondes; }
  UInt64 GetHeureReception() const { return FHeureReception; }

  // ---- Request side, read ----
  // Empty for an absent header or an id outside 0-40.
  String GetEnteteRequete(Integer AId) const;
  String GetEnteteRequeteInconnue(const String& ANom) const;
  String GetTexteEntetesConnus(const String& ASeparateur = u"\r\n") const;
  String GetTexteEntetesInconnus() const;
  Boolean AccepteXhtml() const;
  const TBytes& GetCorpsRequete() const { return FCorpsRequete; }
  // The largest body the handling accepts for this request, set in the
  // headers phase (0: the server's own limit only). A body not read yet is
  // then refused with 413 as soon as it would pass it, before it is held.
  void AffecterTailleMaxCorps(UInt64 ATaille) { FTailleMaxCorps = ATaille; }
  UInt64 GetTailleMaxCorps() const { return FTailleMaxCorps; }

  // ---- Response side ----
  virtual void LibererTraitementEnCours(Boolean AStatutAffecte);
  virtual void AffecterStatut(Word ACode, const String& ARaison);
  virtual void RepondreErreurInterne(const String& AMessage);

  Word GetCodeStatut() const { return FStatut; }
  String GetRaisonStatut() const;
  // Values are kept as ASCII: other characters, and control characters that
  // would break the header section, become "?". An empty text removes the
  // header; ids outside 0-29 are ignored.
  void AffecterEnteteReponse(Integer AId, const String& AValeur);
  String GetEnteteReponse(Integer AId) const;
  void AffecterAutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete, const String& AValeur);
  String GetAutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete) const;
  void AffecterDateDerniereModification(TDateTime ADate);
  void AffecterDateExpiration(TDateTime ADate);
  void AffecterContenuReponse(TBytes AContenu, const String& ATypeContenu);
  const TBytes& GetCorpsReponse() const { return FCorpsReponse; }
  void AffecterFermerConnexion(Boolean AFermer) { FFermerConnexion = AFermer; }
  Boolean GetFermerConnexion() const { return FFermerConnexion; }
  // Known headers 0-29 that are set, in id order, then the further headers
  // that are set, in enumeration order.
  TypeReponseHttpPreparee PreparerReponseHttp() const;

 protected:
  TypeVerbeHttp FVerbe = HttpVerbUnparsed;
  Word FVersionMajeure = 1;
  Word FVersionMineure = 1;
  String FUrlComplete;
  TypeUrlDecomposee FUrlDecomposee;
  Boolean FAvecUrlDecomposee = false;
  TypeAdresseSocketHttp FAdresseSocketLocale;
  TypeAdresseSocketHttp FAdresseSocketDistante;

 private:
  UInt64 FIdRequete = 0;
  std::array<std::string, HttpHeaderRequestMaximum> FEntetesRequete;
  std::vector<std::pair<std::string, std::string>> FAutresEntetesRequete;
  TBytes FCorpsRequete;
  UInt64 FTailleMaxCorps = 0;
  TBytes FCorpsReponse;
  Word FStatut = 0;
  std::string FRaison;
  std::array<std::string, HttpHeaderResponseMaximum + cNombreAutresEntetesReponseHttp> FEntetesReponse;
  Boolean FFermerConnexion = false;
  UInt64 FHeureReception = 0;
};

// The exchange the request handling, the router and the handlers work with.
class TEchangeConnexionHttp : public TEchangeServeurHttp {
  CY_CLASSE(TEchangeConnexionHttp, TEchangeServeurHttp)
 public:
  explicit TEchangeConnexionHttp(const String& ARacine = String(), IGestionnaireErreurHttp* AGestionnaireErreur = nullptr);
  ~TEchangeConnexionHttp() override;

  // Addresses from the socket addresses, the decomposed URL from the full
  // URL (raises EExceptionWinhttp when it is not a URL).
  void DecomposerRequete();

  const String& GetAdresseIpClient() const { return FAdresseDistante.IP; }
  const String& GetAdresseIpLocale() const { return FAdresseLocale.IP; }
  const String& GetPortLocal() const { return FAdresseLocale.Port; }
  const TypeAdresseIP& GetAdresseLocale() const { return FAdresseLocale; }
  const TypeAdresseIP& GetAdresseDistante() const { return FAdresseDistante; }
  String GetXForwardedFor() const;
  TypeVerbeHttp GetVerbe() const { return FVerbe; }
  String GetVerbeTexte() const;
  String GetVersionHttp() const;
  Boolean EstHttps() const { return FUrl.Https; }
  const TypeUrlDecomposee& GetUrlDecomposee() const { return FUrl; }
  const String& GetParamUrl() const { return FUrl.ParamUrl; }
  const String& GetExtraInfo() const { return FUrl.ExtraInfo; }
  // The path after the publication root (found ignoring case); the whole
  // path without a root; empty when the path does not hold the root.
  String GetUrl() const;
  const String& GetRacine() const { return FRacine; }
  String GetCorpsRequeteTexte() const;
  // 0 when absent, invalid or negative.
  Int64 GetTailleContenu() const;
  Boolean EstMultiPartie() const;
  String GetBoundary() const;
  Boolean ExtraireDonneeMultiPartie(const String& ANom, String& ANomFichier, TBytes& AValeur) const;
  // From the form body of a POST or PUT, else (or when the body gives
  // nothing) from the query.
  String GetParametre(const String& ANom) const;
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() const;
  // The direct peer lies in the allowed blocks; or it lies in the trusted
  // proxies and the first address of "x-forwarded-for" lies in the allowed
  // blocks.
  Boolean EstAdresseIpAutorisee(const TypeBlocsIp& ABlocsAutorises, const TypeBlocsIp& AProxysDeConfiance) const;

  Word GetStatut() const { return GetCodeStatut(); }
  void AffecterCodeStatut(Word ACode) { AffecterStatut(ACode, String()); }
  String GetTypeContenu() const;
  const String& GetTypeMime() const { return FTypeContenu; }
  void AffecterTypeContenu(const String& ATypeContenu);
  void AffecterCharset(const String& ACharset);
  const String& GetTexteReponse() const { return FTexteReponse; }
  void AffecterTexteReponse(const String& ATexte) { FTexteReponse = ATexte; }
  TStream* GetFluxReponse() const { return FFluxReponse; }
  // The exchange owns the stream from now on (the previous one is freed).
  void AffecterFluxReponse(TStream* AFlux);
  Cardinal GetNumero() const { return FNumero; }
  TDictionnaireObjetParClasse& GetObjets();
  TDictionnaireExtensions& GetExtensions();

  void AutoriserCachePrive();
  // ADuree in days, as a date-time difference; sent in whole seconds.
  void AutoriserCachePriveDuree(TDateTime ADuree);
  void InterdireCache();
  void Rediriger(const String& AUrl);
  void RepondreStatut(Word ACode, const String& ADetail = String());
  void RepondreInterdit(const String& ADetail = String()) { RepondreStatut(403, ADetail); }
  void RepondreIntrouvable(const String& ADetail = String()) { RepondreStatut(404, ADetail); }
  void RepondreNonAcceptable(const String& ADetail = String()) { RepondreStatut(406, ADetail); }
  void RepondreNonModifie(const String& ADetail = String()) { RepondreStatut(304, ADetail); }
  void RepondreErreurInterne(const String& AMessage) override;
  void LibererTraitementEnCours(Boolean AStatutAffecte) override;

 private:
  String FTexteReponse;
  TStream* FFluxReponse = nullptr;
  String FTypeContenu;
  String FCharset;
  TypeAdresseIP FAdresseLocale;
  TypeAdresseIP FAdresseDistante;
  TypeUrlDecomposee FUrl;
  Cardinal FNumero = 0;
  TDictionnaireObjetParClasse* FObjets = nullptr;
  TDictionnaireExtensions* FExtensions = nullptr;
  String FRacine;
  IPtr<IGestionnaireErreurHttp> FGestionnaireErreur;
};

}  // namespace cy
