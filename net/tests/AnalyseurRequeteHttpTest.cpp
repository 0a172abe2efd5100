#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "net/AnalyseurRequeteHttp.h"

using namespace cy;

namespace test_AnalyseurRequeteHttp {

struct Resultat {
  TypeResultatAnalyseHttp Resultat;
  Word Statut;
  std::size_t Taille;
  TypeEnteteRequeteHttp Entete;
};

Resultat Analyser(std::string_view ATexte, std::size_t ALimite = 65536) {
  Resultat R;
  TypeLimitesRequeteHttp L;
  L.TailleMaxEntetes = ALimite;
  R.Resultat = AnalyserEnteteRequeteHttp(ATexte, L, R.Entete, R.Taille, R.Statut);
  return R;
}

}  // namespace test_AnalyseurRequeteHttp

using namespace test_AnalyseurRequeteHttp;

TEST(AnalyseurRequeteHttp, RequeteComplete) {
  const std::string LTexte =
      "\r\nPOST /Svc/api/v1/%C3%A9l%C3%A8ves/./x/../y?limite=10&n=%20 HTTP/1.1\r\n"
      "Host: serveur:8080\r\n"
      "Content-Length: 5\r\n"
      "X-Vide:\r\n"
      "Expect: 100-Continue\r\n"
      "Accept:  text/html \t\r\n"
      "\r\n"
      "corps";
  const Resultat R = Analyser(LTexte);
  ASSERT_EQ(R.Resultat, TypeResultatAnalyseHttp::Complet) << R.Statut;
  EXPECT_EQ(R.Taille, LTexte.size() - 5);
  EXPECT_EQ(R.Entete.Methode, "POST");
  EXPECT_EQ(R.Entete.Chemin, u"/Svc/api/v1/élèves/y");
  EXPECT_EQ(R.Entete.Requete, "?limite=10&n=%20");
  EXPECT_EQ(R.Entete.Hote, "serveur:8080");
  EXPECT_EQ(R.Entete.Cadrage, TypeCadrageCorpsHttp::Taille);
  EXPECT_EQ(R.Entete.TailleCorps, 5u);
  EXPECT_TRUE(R.Entete.Continuer100);
  EXPECT_TRUE(R.Entete.GarderConnexion);
  const std::vector<std::pair<std::string, std::string>> LAttendus = {{"Host", "serveur:8080"},
                                                                      {"Content-Length", "5"},
                                                                      {"X-Vide", ""},
                                                                      {"Expect", "100-Continue"},
                                                                      {"Accept", "text/html"}};
  EXPECT_EQ(R.Entete.Entetes, LAttendus);
}

TEST(AnalyseurRequeteHttp, CadrageEtConnexion) {
  struct {
    const char* Texte;
    TypeCadrageCorpsHttp Cadrage;
    UInt64 Taille;
    bool Garder;
    bool Continuer;
  } Table[] = {
      {"GET / HTTP/1.1\r\nHost: h\r\n\r\n", TypeCadrageCorpsHttp::Aucun, 0, true, false},
      {"GET / HTTP/1.1\r\nHost: h\r\nConnection: Close\r\n\r\n", TypeCadrageCorpsHttp::Aucun, 0, false, false},
      {"GET / HTTP/1.0\r\n\r\n", TypeCadrageCorpsHttp::Aucun, 0, false, false},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", TypeCadrageCorpsHttp::Aucun, 0, true, false},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: Chunked\r\nExpect: 100-continue\r\n\r\n",
       TypeCadrageCorpsHttp::Morceaux, 0, true, true},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 0\r\nExpect: 100-continue\r\n\r\n",
       TypeCadrageCorpsHttp::Aucun, 0, true, false},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 7, 7\r\nContent-Length: 7\r\n\r\n",
       TypeCadrageCorpsHttp::Taille, 7, true, false},
      {"POST / HTTP/1.0\r\nContent-Length: 3\r\nExpect: 100-continue\r\n\r\n", TypeCadrageCorpsHttp::Taille, 3,
       false, false},
  };
  for (const auto& L : Table) {
    const Resultat R = Analyser(L.Texte);
    ASSERT_EQ(R.Resultat, TypeResultatAnalyseHttp::Complet) << L.Texte << R.Statut;
    EXPECT_EQ(R.Entete.Cadrage, L.Cadrage) << L.Texte;
    EXPECT_EQ(R.Entete.TailleCorps, L.Taille) << L.Texte;
    EXPECT_EQ(R.Entete.GarderConnexion, L.Garder) << L.Texte;
    EXPECT_EQ(R.Entete.Continuer100, L.Continuer) << L.Texte;
  }
}

TEST(AnalyseurRequeteHttp, CadrageAmbiguRefuse) {
  struct {
    const char* Texte;
    Word Statut;
  } Table[] = {
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5, 6\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: -5\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: +5\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length:\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: ,\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 501},
      {"POST / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"GET / HTTP/1.1\nHost: h\r\n\r\n", 400},                       // bare LF
      {"GET / HTTP/1.1\r\nHost: h\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\nX-A: 1\r\n  suite\r\n\r\n", 400},  // obsolete folding
      {"GET / HTTP/1.1\r\nHost: h\r\nSans deux points\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\nX-A : 1\r\n\r\n", 400},           // blank before the colon
      {"GET / HTTP/1.1\r\nHost: h\r\n: 1\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\nX-A: 1\r2\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n\r\n", 400},                                  // no Host
      {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: a/b\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\nExpect: 200-ok\r\n\r\n", 417},
      {"GET / HTTP/2.0\r\nHost: h\r\n\r\n", 505},
      {"GET / HTTP/1.10\r\nHost: h\r\n\r\n", 400},
      {"GET  / HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET / HTTP/1.1 \r\nHost: h\r\n\r\n", 400},
      {"G(T / HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a\x01 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET * HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET a/b HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET ftp://h/ HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a#f HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /../etc/passwd HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a/%2e%2e/%2e%2e/x HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a%00b HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a%C3 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /a% HTTP/1.1\r\nHost: h\r\n\r\n", 400},
  };
  for (const auto& L : Table) {
    const Resultat R = Analyser(L.Texte);
    EXPECT_EQ(R.Resultat, TypeResultatAnalyseHttp::Refuse) << L.Texte;
    EXPECT_EQ(R.Statut, L.Statut) << L.Texte;
  }
}

TEST(AnalyseurRequeteHttp, TeteIncompleteEtTropGrande) {
  EXPECT_EQ(Analyser("GET / HTTP/1.1\r\nHost: h\r\n").Resultat, TypeResultatAnalyseHttp::Incomplet);
  EXPECT_EQ(Analyser("").Resultat, TypeResultatAnalyseHttp::Incomplet);
  // A bare LF is refused before the head is complete.
  EXPECT_EQ(Analyser("GET / HTTP/1.1\nHo").Statut, 400);
  const std::string LLongue = "GET / HTTP/1.1\r\nHost: h\r\nX-A: " + std::string(200, 'a') + "\r\n\r\n";
  EXPECT_EQ(Analyser(LLongue, 100).Statut, 431);
  EXPECT_EQ(Analyser(LLongue.substr(0, 150), 100).Statut, 431);  // still incomplete but already too large
  EXPECT_EQ(Analyser(std::string(300, '\r') , 100).Resultat, TypeResultatAnalyseHttp::Refuse);
  std::string LVides;
  for (int I = 0; I < 100; ++I) LVides += "\r\n";
  EXPECT_EQ(Analyser(LVides, 100).Statut, 431);  // empty lines count too
  EXPECT_EQ(Analyser(LLongue, LLongue.size()).Resultat, TypeResultatAnalyseHttp::Complet);
}

TEST(AnalyseurRequeteHttp, FormesDeLaCible) {
  struct {
    const char* Texte;
    const char16_t* Chemin;
    const char* Requete;
  } Table[] = {
      {"OPTIONS * HTTP/1.1\r\nHost: h\r\n\r\n", u"*", ""},
      {"GET http://h:8080/Svc/x?a=1 HTTP/1.1\r\nHost: h\r\n\r\n", u"/Svc/x", "?a=1"},
      {"GET HTTPS://h HTTP/1.1\r\nHost: h\r\n\r\n", u"/", ""},
      {"GET http://h?q HTTP/1.1\r\nHost: h\r\n\r\n", u"/", "?q"},
      {"GET /a%2Fb/ HTTP/1.1\r\nHost: h\r\n\r\n", u"/a/b/", ""},
      {"GET /a/b/.. HTTP/1.1\r\nHost: h\r\n\r\n", u"/a/", ""},
      {"GET /a//b HTTP/1.1\r\nHost: h\r\n\r\n", u"/a//b", ""},
      {"GET /x?a/../b HTTP/1.1\r\nHost: h\r\n\r\n", u"/x", "?a/../b"},
  };
  for (const auto& L : Table) {
    const Resultat R = Analyser(L.Texte);
    ASSERT_EQ(R.Resultat, TypeResultatAnalyseHttp::Complet) << L.Texte << R.Statut;
    EXPECT_EQ(R.Entete.Chemin, L.Chemin) << L.Texte;
    EXPECT_EQ(R.Entete.Requete, L.Requete) << L.Texte;
  }
}

TEST(AnalyseurRequeteHttp, CheminDecode) {
  struct {
    const char* Chemin;
    bool Valide;
    const char16_t* Attendu;
  } Table[] = {
      {"/", true, u"/"},
      {"/a/./b/../c", true, u"/a/c"},
      {"/a/.", true, u"/a/"},
      {"/..", false, u""},
      {"/a/../..", false, u""},
      {"/%F0%9F%98%80", true, u"/\U0001F600"},
      {"/%C0%AF", false, u""},     // overlong slash
      {"/%ED%A0%80", false, u""},  // surrogate
      {"/%F4%90%80%80", false, u""},
      {"/a%7F", false, u""},
      {"a", false, u""},
      {"", false, u""},
  };
  for (const auto& L : Table) {
    String R;
    EXPECT_EQ(DecoderCheminRequeteHttp(L.Chemin, R), L.Valide) << L.Chemin;
    if (L.Valide) {
      EXPECT_EQ(R, L.Attendu) << L.Chemin;
    }
  }
}

// The router reads a backslash as a slash: a dot segment bounded by one, raw
// or encoded, is refused like one bounded by slashes; other backslashes stay.
TEST(AnalyseurRequeteHttp, PointsEntreBarresInversesRefuses) {
  struct {
    const char* Chemin;
    bool Valide;
  } Table[] = {
      {"/svc/..%5c..%5cetc/passwd", false},
      {"/svc/..%5C..%5Cetc", false},
      {"/svc/..\\..\\etc", false},
      {"/svc/a\\..", false},
      {"/svc/a%5c.%5cb", false},
      {"/svc\\..\\x", false},
      {"/svc/..\\", false},
      {"/svc/a\\b", true},
      {"/svc/a..\\b", true},
      {"/svc/%5c...%5c", true},
  };
  for (const auto& L : Table) {
    String R;
    EXPECT_EQ(DecoderCheminRequeteHttp(L.Chemin, R), L.Valide) << L.Chemin;
    const Resultat A = Analyser(std::string("GET ") + L.Chemin + " HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(A.Resultat, L.Valide ? TypeResultatAnalyseHttp::Complet : TypeResultatAnalyseHttp::Refuse) << L.Chemin;
    if (!L.Valide) {
      EXPECT_EQ(A.Statut, 400) << L.Chemin;
    }
  }
}

// Too large a head: 414 when the request line alone passes the limit
// (complete or not yet), 431 when the header section does.
TEST(AnalyseurRequeteHttp, LigneDeRequeteTropLongue) {
  const std::string LCible = "/" + std::string(200, 'a');
  struct {
    std::string Texte;
    Word Statut;
  } Table[] = {
      {"GET " + LCible + " HTTP/1.1\r\nHost: h\r\n\r\n", 414},
      {"GET " + LCible, 414},
      {"GET " + LCible + " HTTP/1.1\r\n", 414},
      {"\r\nGET " + LCible + " HTTP/1.1\r\nHost: h\r\n\r\n", 414},
      {"GET /" + std::string(80, 'a') + " HTTP/1.1\r\nHost: h\r\nX-A: " + std::string(100, 'b') + "\r\n\r\n", 431},
      {"GET / HTTP/1.1\r\nHost: h\r\nX-A: " + std::string(200, 'b'), 431},
  };
  for (const auto& L : Table) {
    const Resultat R = Analyser(L.Texte, 100);
    EXPECT_EQ(R.Resultat, TypeResultatAnalyseHttp::Refuse) << L.Texte;
    EXPECT_EQ(R.Statut, L.Statut) << L.Texte;
  }
}
