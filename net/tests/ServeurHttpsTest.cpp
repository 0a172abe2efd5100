// HTTPS end to end: the HTTP server on a loopback port with its TLS contexts
// from a bindings file (certificates made in the test), the socket filter by
// IP blocks in front of it, and libcurl as the client, checking the server's
// certificate against the test authority.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include "CertificatsTlsTest.h"
#include "ServiceHttpEssai.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/PileObjetsEmpilables.h"
#include "foundation/runtime/Attente.h"
#include "net/AdminConfigHttp.h"
#include "net/ApiServeurHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/FiltreSocketsParAdresseIp.h"
#include "net/FournisseurContexteTls.h"
#include "net/ThreadServeurHttp.h"

using namespace cy;
using namespace test_CertificatsTls;

namespace test_ServeurHttps {

using namespace std::chrono_literals;

Word PortLibreHttps() {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A);
  socklen_t L = sizeof A;
  ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L);
  ::close(S);
  return ntohs(A.sin_port);
}

// The service side: answers every request with its path, on a thread of its
// own as the service thread would.
class TServiceHttps : public cy_test_http::TServiceHttpEssai {
  CY_CLASSE(TServiceHttps, cy_test_http::TServiceHttpEssai)
 public:
  ~TServiceHttps() override { Arreter(); }
  void TraiterEntetesRequete(TEchangeServeurHttp* AEchange) override {
    auto& E = dynamic_cast<TEchangeConnexionHttp&>(*AEchange);
    E.DecomposerRequete();
    if (E.GetVerbe() != HttpVerbPOST && E.GetVerbe() != HttpVerbPUT) Repondre(E);
  }
  void TraiterCorpsRequete(TEchangeServeurHttp* AEchange) override {
    Repondre(dynamic_cast<TEchangeConnexionHttp&>(*AEchange));
  }

 private:
  static void Repondre(TEchangeConnexionHttp& E) {
    const std::string LCorps(E.GetCorpsRequete().begin(), E.GetCorpsRequete().end());
    const std::string T = UTF8Encode(E.GetParamUrl()) + " " + LCorps;
    E.AffecterStatut(200, u"OK");
    E.AffecterContenuReponse(TBytes(T.begin(), T.end()), u"text/plain");
  }
};

// The server's socket filter hands over the peer's address bytes; the
// filter by IP blocks judges socket addresses.
TFiltreSocketHttp FiltreDuServeur(IPtr<IFiltreSocketsParAdresseIp> AFiltre) {
  return [AFiltre](const TBytes& A) -> Boolean {
    TypeAdresseSocket S{};
    if (A.size() == 4) {
      reinterpret_cast<sockaddr_in&>(S).sin_family = AF_INET;
      std::memcpy(&reinterpret_cast<sockaddr_in&>(S).sin_addr, A.data(), 4);
    } else if (A.size() == 16) {
      reinterpret_cast<sockaddr_in6&>(S).sin6_family = AF_INET6;
      std::memcpy(&reinterpret_cast<sockaddr_in6&>(S).sin6_addr, A.data(), 16);
    }
    return AFiltre->Accepter(S);
  };
}

size_t EcrireCurlHttps(char* D, size_t T, size_t N, void* U) {
  static_cast<std::string*>(U)->append(D, T * N);
  return T * N;
}

struct TReponseCurl {
  CURLcode Code = CURLE_OK;
  long Statut = 0;
  std::string Corps;
  std::string Erreur;
};

class ServeurHttps : public ::testing::Test {
 protected:
  TDossierTemporaire D;
  TJeuCertificats Jeu;
  Word Port = PortLibreHttps();
  std::unique_ptr<TApiServeurHttp> Api = std::make_unique<TApiServeurHttp>();
  TServiceHttps* Service = new TServiceHttps();

  void SetUp() override {
    ::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(D / "magasins");
    DefinirRacinesMagasinsCertificats(UTF8ToString(D / "magasins"), UTF8ToString(D / "magasins-utilisateur"));
    Jeu.EcrireAutorite(D / "autorite.pem");
    std::string LLiaisons;
    for (const char* N : {"defaut.test", "exemple.test"}) {
      TOptionsCertificat O;
      O.Nom = N;
      O.Dns = {N};
      Jeu.Emettre(D, N, O);
      LLiaisons += std::string(N == std::string("defaut.test") ? "0.0.0.0" : N) + ":" + std::to_string(Port) + " " +
                   (D / (std::string(N) + ".pem")) + " " + (D / (std::string(N) + ".key")) + " " +
                   (D / "autorite.pem") + "\n";
    }
    EcrireFichier(D / "liaisons.conf", LLiaisons);
    Api->SetFournisseurTls(std::make_shared<TFournisseurContexteTls>(UTF8ToString(D / "liaisons.conf")));
  }
  void TearDown() override {
    delete Service;
    Api.reset();
    DefinirRacinesMagasinsCertificats(u"/etc/calyra/certificats", String());
  }

  // A request to the name, resolved to 127.0.0.1, trusting the test authority only.
  TReponseCurl Requete(const std::string& ANom, const std::string& AChemin, const char* ACorps = nullptr,
                       long AVersionMax = 0) {
    TReponseCurl R;
    CURL* H = curl_easy_init();
    char LErreur[CURL_ERROR_SIZE] = "";
    const std::string LResolution = ANom + ":" + std::to_string(Port) + ":127.0.0.1";
    curl_slist* LResolutions = curl_slist_append(nullptr, LResolution.c_str());
    const std::string LUrl = "https://" + ANom + ":" + std::to_string(Port) + AChemin;
    const std::string LAutorite = D / "autorite.pem";
    curl_easy_setopt(H, CURLOPT_URL, LUrl.c_str());
    curl_easy_setopt(H, CURLOPT_RESOLVE, LResolutions);
    curl_easy_setopt(H, CURLOPT_CAINFO, LAutorite.c_str());
    curl_easy_setopt(H, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(H, CURLOPT_ERRORBUFFER, LErreur);
    curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, EcrireCurlHttps);
    curl_easy_setopt(H, CURLOPT_WRITEDATA, &R.Corps);
    curl_easy_setopt(H, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(H, CURLOPT_NOSIGNAL, 1L);
    if (ACorps) curl_easy_setopt(H, CURLOPT_POSTFIELDS, ACorps);
    if (AVersionMax) curl_easy_setopt(H, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1 | AVersionMax);
    R.Code = curl_easy_perform(H);
    curl_easy_getinfo(H, CURLINFO_RESPONSE_CODE, &R.Statut);
    R.Erreur = LErreur;
    curl_slist_free_all(LResolutions);
    curl_easy_cleanup(H);
    return R;
  }
};

}  // namespace test_ServeurHttps

using namespace test_ServeurHttps;

TEST_F(ServeurHttps, CertificatVerifieEtChoisiParNom) {
  ASSERT_TRUE(Service->Demarrer(u"https://+:" + IntToStr(Port) + u"/svc/", Api.get())) << Service->Erreurs();
  // The client checks the chain and the name: each name gets its own certificate.
  for (const char* N : {"exemple.test", "defaut.test"}) {
    SCOPED_TRACE(N);
    const TReponseCurl R = Requete(N, "/svc/a");
    ASSERT_EQ(R.Code, CURLE_OK) << R.Erreur;
    EXPECT_EQ(R.Statut, 200);
    EXPECT_EQ(R.Corps, "/svc/a ");
  }
  // A name bound to nothing gets the default host's certificate, which the
  // client refuses for that name.
  const TReponseCurl LAutre = Requete("inconnu.test", "/svc/a");
  EXPECT_EQ(LAutre.Code, CURLE_PEER_FAILED_VERIFICATION) << LAutre.Erreur;
  // A body over TLS.
  const TReponseCurl LPost = Requete("exemple.test", "/svc/b", "corps envoyé");
  ASSERT_EQ(LPost.Code, CURLE_OK) << LPost.Erreur;
  EXPECT_EQ(LPost.Corps, "/svc/b corps envoyé");
}

TEST_F(ServeurHttps, AncienProtocoleRefuse) {
  ASSERT_TRUE(Service->Demarrer(u"https://127.0.0.1:" + IntToStr(Port) + u"/svc/", Api.get())) << Service->Erreurs();
  const TReponseCurl R12 = Requete("exemple.test", "/svc/a", nullptr, CURL_SSLVERSION_MAX_TLSv1_2);
  EXPECT_EQ(R12.Code, CURLE_OK) << R12.Erreur;
  const TReponseCurl R11 = Requete("exemple.test", "/svc/a", nullptr, CURL_SSLVERSION_MAX_TLSv1_1);
  EXPECT_NE(R11.Code, CURLE_OK);
  // And the server kept serving.
  EXPECT_EQ(Requete("exemple.test", "/svc/c").Code, CURLE_OK);
}

TEST_F(ServeurHttps, FiltreParBlocsDevantLeServeur) {
  auto F = CreerFiltreSocketsParAdresseIp();
  Api->SetFiltreSocket(FiltreDuServeur(F));
  ASSERT_TRUE(Service->Demarrer(u"https://+:" + IntToStr(Port) + u"/svc/", Api.get())) << Service->Erreurs();
  EXPECT_EQ(Requete("exemple.test", "/svc/a").Code, CURLE_OK);
  // The loopback block refused: the connection is closed before any TLS.
  F->AffecterBlocs(BlocsIpBoucleLocale(), false);
  const TReponseCurl R = Requete("exemple.test", "/svc/a");
  EXPECT_NE(R.Code, CURLE_OK);
  EXPECT_EQ(R.Statut, 0);
  // Only the loopback block allowed: served again.
  F->AffecterBlocs(BlocsIpBoucleLocale(), true);
  EXPECT_EQ(Requete("exemple.test", "/svc/a").Code, CURLE_OK);
}

TEST_F(ServeurHttps, PortSansLiaisonRefuse) {
  // The server refuses an HTTPS prefix whose port has no binding, and the
  // provider says why.
  auto LFournisseur = std::make_shared<TFournisseurContexteTls>(UTF8ToString(D / "liaisons.conf"));
  Api->SetFournisseurTls(LFournisseur);
  const Word LAutrePort = PortLibreHttps();
  EXPECT_FALSE(Service->Demarrer(u"https://127.0.0.1:" + IntToStr(LAutrePort) + u"/svc/", Api.get()));
  EXPECT_EQ(UTF8Encode(LFournisseur->MessageErreur()),
            "Aucune liaison avec un certificat n'a été définie pour le port " + std::to_string(LAutrePort) + ".");
}

TEST_F(ServeurHttps, LaRaisonDuRefusDuPrefixeEstDonneeALAdministrateur) {
  // The key of the port's default binding is readable by other users: the
  // TLS side refuses it, and the error of the prefix says so, not a system
  // error text that means nothing here.
  const std::string LCle = D / "defaut.test.key";
  ASSERT_EQ(::chmod(LCle.c_str(), 0644), 0);
  EXPECT_FALSE(Service->Demarrer(u"https://127.0.0.1:" + IntToStr(Port) + u"/svc/", Api.get()));
  const std::string LErreurs = Service->Erreurs();
  EXPECT_NE(LErreurs.find("HttpAddUrlToUrlGroup"), std::string::npos) << LErreurs;
  EXPECT_NE(LErreurs.find("La clé privée \"" + LCle +
                          "\" ne doit être accessible ni en lecture ni en écriture aux autres utilisateurs"),
            std::string::npos)
      << LErreurs;
  EXPECT_EQ(LErreurs.find("No such file or directory"), std::string::npos) << LErreurs;
}
