#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/DictionnaireObjetParClasse.h"
#include "foundation/base/Exception.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/base/Stream.h"
#include "net/EchangeServeurHttp.h"
#include "net/UtilitaireConnexionHttp.h"

using namespace cy;

namespace test_EchangeServeurHttp {

TypeAdresseSocketHttp IPv4(Byte A, Byte B, Byte C, Byte D, Word APort) { return {2, TBytes{A, B, C, D}, APort}; }

std::string EnTexte(const TBytes& A) { return std::string(A.begin(), A.end()); }

// An exchange as the server layer hands it over.
struct Echange {
  TEchangeConnexionHttp* E;
  explicit Echange(const String& ARacine = String(), IGestionnaireErreurHttp* AErreur = nullptr)
      : E(Construire<TEchangeConnexionHttp>(ARacine, AErreur)) {}
  ~Echange() { E->Free(); }
  TEchangeConnexionHttp* operator->() { return E; }

  void Requete(TypeVerbeHttp AVerbe, const String& AUrl, std::string_view ACorps = {}) {
    E->AffecterVerbe(AVerbe);
    E->AffecterUrlComplete(AUrl);
    E->AffecterAdresses(IPv4(127, 0, 0, 1, 8080), IPv4(192, 168, 1, 20, 51000));
    E->AjouterDonneesCorps(reinterpret_cast<const Byte*>(ACorps.data()), ACorps.size());
    E->DecomposerRequete();
  }
};

struct ErreurPerso : TObjetInterfacable, IGestionnaireErreurHttp {
  CY_CLASSE(ErreurPerso, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireErreurHttp)
 public:
  Integer Statut = 0;
  String Racine, Detail, Page;
  String GetPageErreur(Integer AStatut, const String& ARacine, const String& ADetail) override {
    Statut = AStatut;
    Racine = ARacine;
    Detail = ADetail;
    return Page;
  }
};

// Restores the debug switch whatever a test does with it.
struct DebugActif {
  bool FAvant;
  explicit DebugActif(bool AActif) : FAvant(OptionsLibrairies().debug) { OptionsLibrairies().debug = AActif; }
  ~DebugActif() { OptionsLibrairies().debug = FAvant; }
};

}  // namespace test_EchangeServeurHttp

using namespace test_EchangeServeurHttp;

TEST(EchangeServeurHttp, EntetesDeRequeteConnusEtAutres) {
  Echange X;
  X->AjouterEnteteRequete("host", "exemple.fr");
  X->AjouterEnteteRequete("Accept", "text/html, application/xhtml+xml");
  X->AjouterEnteteRequete("X-Forwarded-For", "10.0.0.1, 10.0.0.2");
  X->AjouterEnteteRequete("x-trace", "a");
  X->AjouterEnteteRequete("X-Trace", "b");
  X->AjouterEnteteRequete("Cache-Control", "no-cache");
  X->AjouterEnteteRequete("cache-control", "max-age=0");

  EXPECT_EQ(X->GetEnteteRequete(HttpHeaderHost), u"exemple.fr");
  EXPECT_EQ(X->GetEnteteRequete(HttpHeaderCacheControl), u"no-cache, max-age=0");
  EXPECT_EQ(X->GetEnteteRequete(HttpHeaderUserAgent), u"");
  EXPECT_EQ(X->GetEnteteRequete(41), u"");
  EXPECT_EQ(X->GetEnteteRequete(-1), u"");
  EXPECT_EQ(X->GetEnteteRequeteInconnue(u"X-TRACE"), u"a");  // the first one
  EXPECT_EQ(X->GetEnteteRequeteInconnue(u"Absent"), u"");
  EXPECT_EQ(X->GetXForwardedFor(), u"10.0.0.1, 10.0.0.2");
  EXPECT_TRUE(X->AccepteXhtml());
  EXPECT_EQ(X->GetTexteEntetesConnus(),
            u"HttpHeaderCacheControl : no-cache, max-age=0\r\n"
            u"HttpHeaderAccept : text/html, application/xhtml+xml\r\n"
            u"HttpHeaderHost : exemple.fr\r\n");
  EXPECT_EQ(X->GetTexteEntetesConnus(u" | "),
            u"HttpHeaderCacheControl : no-cache, max-age=0 | HttpHeaderAccept : text/html, application/xhtml+xml | "
            u"HttpHeaderHost : exemple.fr | ");
  EXPECT_EQ(X->GetTexteEntetesInconnus(),
            u"X-Forwarded-For : 10.0.0.1, 10.0.0.2\r\nx-trace : a\r\nX-Trace : b\r\n");
}

TEST(EchangeServeurHttp, TablesDesNomsEtDesVerbes) {
  EXPECT_EQ(IdEnteteRequeteHttp("user-agent"), HttpHeaderUserAgent);
  EXPECT_EQ(IdEnteteRequeteHttp("TE"), HttpHeaderTe);
  EXPECT_EQ(IdEnteteRequeteHttp("X-Autre"), -1);
  EXPECT_EQ(NomEnteteReponseHttp(HttpHeaderWwwAuthenticate), "WWW-Authenticate");
  EXPECT_EQ(NomEnteteReponseHttp(HttpHeaderEtag), "ETag");
  EXPECT_EQ(NomEnteteReponseHttp(HttpHeaderContentType), "Content-Type");
  EXPECT_EQ(NomEnteteReponseHttp(30), "");
  EXPECT_EQ(IdentifiantEnteteRequeteHttp(HttpHeaderContentMd5), "HttpHeaderContentMd5");
  EXPECT_EQ(NomAutreEnteteReponseHttp(ehrReportingEndpoints), "Reporting-Endpoints");

  struct {
    const char* Methode;
    TypeVerbeHttp Verbe;
    const char16_t* Texte;
  } Table[] = {
      {"GET", HttpVerbGET, u"GET"},         {"HEAD", HttpVerbHEAD, u"HEAD"},
      {"POST", HttpVerbPOST, u"POST"},      {"DELETE", HttpVerbDELETE, u"DELETE"},
      {"PUT", HttpVerbPUT, u"HttpVerbPUT"}, {"OPTIONS", HttpVerbOPTIONS, u"HttpVerbOPTIONS"},
      {"get", HttpVerbUnknown, u"HttpVerbUnknown"},  // methods are case-sensitive
      {"PATCH", HttpVerbUnknown, u"HttpVerbUnknown"},
  };
  for (const auto& L : Table) {
    Echange X;
    EXPECT_EQ(VerbeHttpDeTexte(L.Methode), L.Verbe) << L.Methode;
    X->AffecterVerbe(VerbeHttpDeTexte(L.Methode));
    EXPECT_EQ(X->GetVerbeTexte(), L.Texte) << L.Methode;
  }
}

TEST(EchangeServeurHttp, DecompositionDesAdressesEtDeLUrl) {
  Echange X;
  X->AffecterVersion(1, 0);
  X->AffecterUrlComplete(u"https://serveur.exemple.fr:8443/Svc/api/v1/eleves?limite=10");
  TypeAdresseSocketHttp L6{23, TBytes(16, 0), 443};
  L6.Octets[15] = 1;
  X->AffecterAdresses(L6, IPv4(10, 1, 2, 3, 50123));
  X->DecomposerRequete();
  EXPECT_EQ(X->GetAdresseIpLocale(), u"::1");
  EXPECT_EQ(X->GetPortLocal(), u"443");
  EXPECT_FALSE(X->GetAdresseLocale().IPV4);
  EXPECT_EQ(X->GetAdresseIpClient(), u"10.1.2.3");
  EXPECT_EQ(X->GetAdresseDistante().Port, u"50123");
  EXPECT_TRUE(X->GetAdresseDistante().IPV4);
  EXPECT_TRUE(X->EstHttps());
  EXPECT_EQ(X->GetParamUrl(), u"/Svc/api/v1/eleves");
  EXPECT_EQ(X->GetExtraInfo(), u"?limite=10");
  EXPECT_EQ(X->GetVersionHttp(), u"HTTP/1.0");

  // Another family gives empty addresses; a wrong length for a family raises.
  Echange Y;
  Y->AffecterUrlComplete(u"http://h/");
  Y->AffecterAdresses(TypeAdresseSocketHttp{1, TBytes{1, 2}, 5}, IPv4(1, 2, 3, 4, 5));
  Y->DecomposerRequete();
  EXPECT_EQ(Y->GetAdresseIpLocale(), u"");
  EXPECT_EQ(Y->GetPortLocal(), u"");
  Echange Z;
  Z->AffecterUrlComplete(u"http://h/");
  Z->AffecterAdresses(TypeAdresseSocketHttp{2, TBytes{1, 2, 3}, 5}, IPv4(1, 2, 3, 4, 5));
  EXPECT_THROW(Z->DecomposerRequete(), Exception);
  Echange W;
  W->AffecterUrlComplete(u"pas une URL");
  EXPECT_ANY_THROW(W->DecomposerRequete());
}

TEST(EchangeServeurHttp, UrlRelativeALaRacine) {
  struct {
    const char16_t *Racine, *Url, *Attendu;
  } Table[] = {
      {u"/Svc/", u"http://h/svc/api/v1/x", u"api/v1/x"},
      {u"/Svc/", u"http://h/autre/x", u""},
      {u"", u"http://h/svc/api/v1/x", u"/svc/api/v1/x"},
      {u"/Svc/", u"http://h/Svc/", u""},
  };
  for (const auto& L : Table) {
    Echange X(L.Racine);
    X.Requete(HttpVerbGET, L.Url);
    EXPECT_EQ(X->GetUrl(), L.Attendu) << UTF8Encode(L.Url);
    EXPECT_EQ(X->GetRacine(), L.Racine);
  }
}

TEST(EchangeServeurHttp, ParametresDuCorpsPuisDeLaRequete) {
  struct {
    TypeVerbeHttp Verbe;
    const char16_t* Url;
    const char* Corps;
    const char16_t* Nom;
    const char16_t* Attendu;
  } Table[] = {
      {HttpVerbPOST, u"http://h/p?b=requete", "a=1&b=x%20y", u"b", u"x y"},
      {HttpVerbPOST, u"http://h/p?b=requete", "a=1&b=x+y", u"b", u"x+y"},  // a plus sign stays
      {HttpVerbPOST, u"http://h/p?b=requete", "a=1", u"b", u"requete"},    // body gives nothing
      {HttpVerbPUT, u"http://h/p", "B=%C3%A9t%C3%A9", u"b", u"été"},       // name ignoring case
      {HttpVerbGET, u"http://h/p?b=x%20y&c=2", "b=corps", u"b", u"x y"},   // the body of a GET is not read
      {HttpVerbGET, u"http://h/p?c=a+b", "", u"c", u"a b"},
      {HttpVerbGET, u"http://h/p", "", u"c", u""},
      {HttpVerbDELETE, u"http://h/p?c=1#f", "", u"c", u"1"},
  };
  for (const auto& L : Table) {
    Echange X;
    X.Requete(L.Verbe, L.Url, L.Corps);
    EXPECT_EQ(X->GetParametre(L.Nom), L.Attendu) << UTF8Encode(L.Url) << " " << L.Corps;
  }
}

TEST(EchangeServeurHttp, ParametreDUnCorpsMultiPartie) {
  const std::string LCorps =
      "--XyZ\r\n"
      "Content-Disposition: form-data; name=\"fichier\"; filename=\"notes.txt\"\r\n"
      "Content-Type: text/plain\r\n\r\n"
      "contenu \xC3\xA9\r\n"
      "--XyZ\r\n"
      "Content-Disposition: form-data; name=\"titre\"\r\n\r\n"
      "Relev\xC3\xA9\r\n"
      "--XyZ--\r\n";
  Echange X;
  X->AjouterEnteteRequete("Content-Type", "multipart/form-data; boundary=XyZ");
  X.Requete(HttpVerbPOST, u"http://h/p?titre=autre", LCorps);
  EXPECT_TRUE(X->EstMultiPartie());
  EXPECT_EQ(X->GetBoundary(), u"XyZ");
  EXPECT_EQ(X->GetParametre(u"titre"), u"Relevé");
  String LNomFichier;
  TBytes LValeur;
  ASSERT_TRUE(X->ExtraireDonneeMultiPartie(u"fichier", LNomFichier, LValeur));
  EXPECT_EQ(LNomFichier, u"notes.txt");
  EXPECT_EQ(EnTexte(LValeur), "contenu \xC3\xA9");
  EXPECT_EQ(X->GetParametre(u"absent"), u"");
}

TEST(EchangeServeurHttp, TailleDeContenuDeclaree) {
  struct {
    const char* Valeur;
    Int64 Attendu;
  } Table[] = {{nullptr, 0}, {"12", 12}, {"5000000000", 5000000000LL}, {"abc", 0}, {"-5", 0}, {"", 0}, {"1e3", 0}};
  for (const auto& L : Table) {
    Echange X;
    if (L.Valeur) X->AjouterEnteteRequete("Content-Length", L.Valeur);
    EXPECT_EQ(X->GetTailleContenu(), L.Attendu) << (L.Valeur ? L.Valeur : "absent");
  }
}

TEST(EchangeServeurHttp, AdresseDuClientAutorisee) {
  const TypeBlocsIp LAutorises{TexteEnBlocIp(u"192.168.1.0/24"), TexteEnBlocIp(u"2001:db8::/32")};
  const TypeBlocsIp LProxys{TexteEnBlocIp(u"10.0.0.5/32")};
  struct {
    TypeAdresseSocketHttp Pair;
    const char* Transmise;
    const TypeBlocsIp* Proxys;
    bool Attendu;
  } Table[] = {
      {IPv4(192, 168, 1, 7, 1), nullptr, &LProxys, true},
      {IPv4(192, 168, 2, 7, 1), nullptr, &LProxys, false},
      // Named directly by a client that is no trusted proxy: refused.
      {IPv4(172, 16, 0, 1, 1), "192.168.1.7", &LProxys, false},
      {IPv4(10, 0, 0, 5, 1), "192.168.1.7", &LProxys, true},
      {IPv4(10, 0, 0, 5, 1), " 192.168.1.7 , 8.8.8.8", &LProxys, true},  // the first address counts
      {IPv4(10, 0, 0, 5, 1), "8.8.8.8, 192.168.1.7", &LProxys, false},
      {IPv4(10, 0, 0, 5, 1), "2001:db8::1", &LProxys, true},
      {IPv4(10, 0, 0, 5, 1), "inconnu", &LProxys, false},
      {IPv4(10, 0, 0, 5, 1), nullptr, &LProxys, false},
      {IPv4(10, 0, 0, 5, 1), "192.168.1.7", nullptr, false},  // no proxy trusted
  };
  const TypeBlocsIp LAucun;
  for (const auto& L : Table) {
    Echange X;
    if (L.Transmise) X->AjouterEnteteRequete("X-Forwarded-For", L.Transmise);
    X->AffecterUrlComplete(u"http://h/");
    X->AffecterAdresses(IPv4(127, 0, 0, 1, 80), L.Pair);
    X->DecomposerRequete();
    EXPECT_EQ(X->EstAdresseIpAutorisee(LAutorises, L.Proxys ? *L.Proxys : LAucun), L.Attendu)
        << UTF8Encode(X->GetAdresseIpClient()) << " " << (L.Transmise ? L.Transmise : "-");
  }
}

TEST(EchangeServeurHttp, ReponsePrepareeDansLOrdreDesEntetes) {
  Echange X;
  X->AffecterAutreEnteteReponse(ehrReferrerPolicy, u"no-referrer");
  X->AffecterAutreEnteteReponse(erhContentSecurityPolicy, u"default-src 'self'");
  X->AffecterEnteteReponse(HttpHeaderServer, u"CySvcW");
  X->AffecterEnteteReponse(HttpHeaderCacheControl, u"no-cache");
  X->AffecterEnteteReponse(HttpHeaderVary, u"Accept-Encoding");
  X->AffecterEnteteReponse(HttpHeaderVary, u"");  // removed
  X->AffecterStatut(200, u"OK");
  X->AffecterContenuReponse(TBytes{'{', '}'}, u"application/json");
  const TypeReponseHttpPreparee R = X->PreparerReponseHttp();
  EXPECT_EQ(R.Statut, 200);
  EXPECT_EQ(R.Raison, "OK");
  ASSERT_NE(R.Corps, nullptr);
  EXPECT_EQ(EnTexte(*R.Corps), "{}");
  std::vector<std::pair<std::string, std::string>> LEntetes(R.Entetes.begin(), R.Entetes.end());
  const std::vector<std::pair<std::string, std::string>> LAttendus = {
      {"Cache-Control", "no-cache"},
      {"Content-Length", "2"},
      {"Content-Type", "application/json"},
      {"Server", "CySvcW"},
      {"Content-Security-Policy", "default-src 'self'"},
      {"Referrer-Policy", "no-referrer"},
  };
  EXPECT_EQ(LEntetes, LAttendus);
}

TEST(EchangeServeurHttp, ValeursDEntetesEnAsciiSansRetourALaLigne) {
  Echange X;
  X->AffecterEnteteReponse(HttpHeaderLocation, u"/été");
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderLocation), u"/?t?");
  // A value taken from outside input cannot add a header of its own.
  X->Rediriger(u"/a\r\nSet-Cookie: x=1");
  EXPECT_EQ(X->GetCodeStatut(), 301);
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderLocation), u"/a??Set-Cookie: x=1");
  X->AffecterStatut(299, u"Bien\nsûr");
  EXPECT_EQ(X->GetRaisonStatut(), u"Bien?s?r");
  X->AffecterAutreEnteteReponse(erhContentDisposition, u"attachment; filename=\"a\tb.txt\"");
  EXPECT_EQ(X->GetAutreEnteteReponse(erhContentDisposition), u"attachment; filename=\"a\tb.txt\"");
  X->AffecterEnteteReponse(30, u"ignoré");
  EXPECT_EQ(X->GetEnteteReponse(30), u"");
}

TEST(EchangeServeurHttp, ControleDuCache) {
  Echange X;
  X->InterdireCache();
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderPragma), u"no-cache");
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderCacheControl), u"no-cache");
  X->AutoriserCachePrive();
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderPragma), u"");
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderCacheControl), u"private, no-transform");
  X->AutoriserCachePriveDuree(TDateTime(1.0 / 24));
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderCacheControl), u"private, no-transform, max-age=3600");
  X->AutoriserCachePriveDuree(TDateTime(1.0 / 86400 * 90));
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderCacheControl), u"private, no-transform, max-age=90");
}

TEST(EchangeServeurHttp, TypeDeContenuEtCharset) {
  Echange X;
  X->AffecterTypeContenu(u"application/json");
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderContentType), u"application/json");
  X->AffecterCharset(u"utf-8");
  EXPECT_EQ(X->GetTypeContenu(), u"application/json; charset=utf-8");
  EXPECT_EQ(X->GetTypeMime(), u"application/json");
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderContentType), u"application/json; charset=utf-8");
}

TEST(EchangeServeurHttp, ErreurInterneDeBaseEnXhtml) {
  TEchangeServeurHttp* E = Construire<TEchangeServeurHttp>();
  E->RepondreErreurInterne(u"Table <Cours> & index");
  EXPECT_EQ(E->GetCodeStatut(), 500);
  EXPECT_EQ(E->GetRaisonStatut(), u"Internal Server Error");
  EXPECT_EQ(E->GetEnteteReponse(HttpHeaderContentType), u"text/html; charset=utf-8");
  const std::string LAttendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      "<head>\r\n"
      "<title>Internal Server Error</title>\r\n"
      "</head>\r\n"
      "<body>\r\n"
      "<p>Table &lt;Cours&gt; &amp; index</p>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  EXPECT_EQ(EnTexte(E->GetCorpsReponse()), LAttendu);
  EXPECT_EQ(E->GetEnteteReponse(HttpHeaderContentLength), UIntToStr(LAttendu.size()));
  E->Free();
}

TEST(EchangeServeurHttp, ErreurInterneHorsDebugDevientIntrouvable) {
  DebugActif LDebug(false);
  Echange X;
  X->AffecterTexteReponse(u"texte");
  X->AffecterFluxReponse(Construire<TBytesStream>());
  X->RepondreErreurInterne(u"secret interne");
  EXPECT_EQ(X->GetCodeStatut(), 404);
  EXPECT_EQ(X->GetRaisonStatut(), u"Not Found");
  EXPECT_EQ(X->GetTexteReponse(), u"");
  EXPECT_EQ(X->GetFluxReponse(), nullptr);
  EXPECT_EQ(EnTexte(X->GetCorpsReponse()),
            "<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><H1>Not Found</H1>The server has not found anything "
            "matching the requested address (URI) ( not found ).<P></BODY></HTML>");
  EXPECT_EQ(X->GetEnteteReponse(HttpHeaderContentType), u"text/html; charset=utf-8");
  EXPECT_EQ(EnTexte(X->GetCorpsReponse()).find("secret"), std::string::npos);
}

TEST(EchangeServeurHttp, PageDErreurDuFournisseur) {
  DebugActif LDebug(true);
  auto* LFournisseur = Construire<ErreurPerso>();
  IPtr<IGestionnaireErreurHttp> LRef(LFournisseur);
  {
    Echange X(u"/Svc/", LFournisseur);
    X->RepondreErreurInterne(u"a<b");
    EXPECT_EQ(X->GetCodeStatut(), 500);
    EXPECT_EQ(LFournisseur->Statut, 500);
    EXPECT_EQ(LFournisseur->Racine, u"/Svc/");
    EXPECT_EQ(LFournisseur->Detail, u"Erreur 500 uniquement en DEBUG [a&lt;b]");
    // The provider gave nothing: the default page of the status.
    EXPECT_NE(EnTexte(X->GetCorpsReponse()).find("<TITLE>Internal Server Error</TITLE>"), std::string::npos);
  }
  LFournisseur->Page = u"<p>Page été</p>";
  {
    Echange X(u"/Svc/", LFournisseur);
    X->RepondreInterdit(u"adresse refusée");
    EXPECT_EQ(X->GetCodeStatut(), 403);
    EXPECT_EQ(LFournisseur->Detail, u"adresse refusée");
    EXPECT_EQ(EnTexte(X->GetCorpsReponse()), "<p>Page \xC3\xA9t\xC3\xA9</p>");
  }
}

TEST(EchangeServeurHttp, NumerosEtObjetsDeLaPhase) {
  Echange A, B;
  EXPECT_EQ(B->GetNumero(), A->GetNumero() + 1);
  auto* LObjet = Construire<TObject>();
  A->GetObjets().Enregistrer(LObjet, true);
  A->LibererTraitementEnCours(false);
  EXPECT_EQ(A->GetObjets().Get<TObject>(true), nullptr);
  EXPECT_TRUE(A->GetExtensions().EstVide());
}
