#include <gtest/gtest.h>

#include "foundation/base/Classe.h"
#include "net/EcrivainReponseHttp.h"

using namespace cy;

namespace test_EcrivainReponseHttp {

struct EchangePourEcriture {
  TEchangeConnexionHttp* E = Construire<TEchangeConnexionHttp>();
  ~EchangePourEcriture() { E->Free(); }
  TEchangeConnexionHttp* operator->() { return E; }
};

}  // namespace test_EcrivainReponseHttp

using namespace test_EcrivainReponseHttp;

TEST(EcrivainReponseHttp, TeteDeReponse) {
  EchangePourEcriture X;
  X->AffecterStatut(200, u"OK");
  X->AffecterEnteteReponse(HttpHeaderServer, u"CySvcW");
  X->AffecterEnteteReponse(HttpHeaderConnection, u"keep-alive");         // the layer decides
  X->AffecterEnteteReponse(HttpHeaderTransferEncoding, u"chunked");      // never repeated
  X->AffecterAutreEnteteReponse(erhXContentTypeOptions, u"nosniff");
  X->AffecterContenuReponse(TBytes{'{', '"', 'a', '"', ':', '1', '}'}, u"application/json");
  const TypeReponseHttpPreparee R = X->PreparerReponseHttp();
  TypeEcritureReponseHttp W;
  W.Date = "Sun, 06 Nov 1994 08:49:37 GMT";
  EXPECT_EQ(EcrireEnteteReponseHttp(R, W),
            "HTTP/1.1 200 OK\r\n"
            "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
            "Content-Type: application/json\r\n"
            "Server: CySvcW\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "Content-Length: 7\r\n"
            "\r\n");
  EXPECT_TRUE(CorpsEnvoye(R, W));
  W.Head = true;
  W.Fermer = true;
  W.Date.clear();
  EXPECT_EQ(EcrireEnteteReponseHttp(R, W),
            "HTTP/1.1 200 OK\r\n"
            "Content-Type: application/json\r\n"
            "Server: CySvcW\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "Content-Length: 7\r\n"
            "Connection: close\r\n"
            "\r\n");
  EXPECT_FALSE(CorpsEnvoye(R, W));
}

TEST(EcrivainReponseHttp, StatutsSansCorpsEtRaisons) {
  struct {
    Word Statut;
    const char16_t* Raison;
    bool Garder10;
    const char* Attendu;
  } Table[] = {
      {204, u"", false, "HTTP/1.1 204 No Content\r\n\r\n"},
      {304, u"Not Modified", true, "HTTP/1.1 304 Not Modified\r\nConnection: keep-alive\r\n\r\n"},
      {404, u"", false, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"},
      {599, u"", false, "HTTP/1.1 599 \r\nContent-Length: 0\r\n\r\n"},
      {0, u"Rien", false, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n"},
  };
  for (const auto& L : Table) {
    EchangePourEcriture X;
    X->AffecterStatut(L.Statut, L.Raison);
    const TypeReponseHttpPreparee R = X->PreparerReponseHttp();
    TypeEcritureReponseHttp W;
    W.GarderHttp10 = L.Garder10;
    EXPECT_EQ(EcrireEnteteReponseHttp(R, W), L.Attendu) << L.Statut;
    EXPECT_FALSE(CorpsEnvoye(R, W));
  }
  EchangePourEcriture X;
  X->AffecterStatut(304, u"Not Modified");
  X->AffecterContenuReponse(TBytes{'x'}, u"text/plain");
  EXPECT_FALSE(CorpsEnvoye(X->PreparerReponseHttp(), TypeEcritureReponseHttp()));
}

TEST(EcrivainReponseHttp, DateActuelle) {
  const std::string D = DateHttpActuelle();
  ASSERT_EQ(D.size(), 29u) << D;
  EXPECT_EQ(D.substr(3, 2), ", ");
  EXPECT_EQ(D.substr(25), " GMT");
}
