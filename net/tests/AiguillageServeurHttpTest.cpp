// Routing on a real server: a loopback server whose service side follows the
// web server's request handling (headers phase, body phase, compression of
// the answer, journals), three handlers on one prefix, driven by libcurl.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/PileObjetsEmpilables.h"
#include "net/AiguilleurHttp.h"
#include "net/ApiServeurHttp.h"
#include "net/CompresseursHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/EvenementsHttp.h"
#include "net/ThreadServeurHttp.h"
#include "ServiceHttpEssai.h"

using namespace cy;

namespace test_AiguillageServeurHttpTest {

using namespace std::chrono_literals;

Word PortLibreAiguillage() {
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

// A handler answering a fixed text with its name and the request's body.
class TTraitementTexte : public TTraitementRequeteHttp {
  CY_CLASSE(TTraitementTexte, TTraitementRequeteHttp)
 public:
  explicit TTraitementTexte(std::string ANom) : FNom(std::move(ANom)) {}

 protected:
  void TraiterRequete(TEchangeConnexionHttp& E) override {
    std::string T = FNom + ":" + std::string(E.GetCorpsRequete().begin(), E.GetCorpsRequete().end());
    for (int I = 0; I < 40; ++I) T += " texte qui se compresse bien";
    E.AffecterStatut(200, u"OK");
    E.AffecterContenuReponse(TBytes(T.begin(), T.end()), u"text/plain");
  }

 private:
  std::string FNom;
};

class TFiltreFichiers : public TFiltreTraitementRequeteHttp {
  CY_CLASSE(TFiltreFichiers, TFiltreTraitementRequeteHttp)
 public:
  using TFiltreTraitementRequeteHttp::TFiltreTraitementRequeteHttp;
  bool EstConcernePar(TEchangeConnexionHttp&, const String& AUrl) override { return AUrl.rfind(u"/fichiers/", 0) == 0; }
};

// The service side: the web server's request handling over the router, the
// compressors and the journal set, on a service thread of its own.
class TServiceAiguillage : public cy_test_http::TServiceHttpEssai {
  CY_CLASSE(TServiceAiguillage, cy_test_http::TServiceHttpEssai)
 public:
  TServiceAiguillage() {
    Compresseurs.AjouterCompresseur(Construire<TCompresseurGZip>());
    Compresseurs.AjouterCompresseur(Construire<TCompresseurDeflate>());
    Compresseurs.Actif = true;
  }
  ~TServiceAiguillage() override { Arreter(); }

  IPtr<TAiguilleurHttp> Aiguilleur{Construire<TAiguilleurHttp>()};
  TGestionnaireCompresseursHttp Compresseurs;

  // Headers phase: the handler of the route; for a body, its size is checked
  // against the handler's limit before anything is read (a chunked body is
  // held to it as it arrives); a request without a body is handled at once.
  void TraiterEntetesRequete(TEchangeServeurHttp* AEchange) override {
    auto& E = dynamic_cast<TEchangeConnexionHttp&>(*AEchange);
    E.DecomposerRequete();
    IPtr<ITraitementRequeteHttp> T;
    if (!Aiguilleur->TrouverTraitement(E, T)) {
      // The router may have refused the URL itself.
      if (E.GetStatut() == 0) E.RepondreIntrouvable();
      return;
    }
    const TypeVerbeHttp V = E.GetVerbe();
    if (V == HttpVerbPOST || V == HttpVerbPUT) {
      E.AffecterTailleMaxCorps(static_cast<UInt64>(std::max<Int64>(T->GetTailleMaxContenu(), 0)));
      if (E.GetTailleContenu() > T->GetTailleMaxContenu()) {
        SuiviConnexionHttp(E).Erreur = u"Corps trop grand";
        E.RepondreStatut(413);
      } else if (!T->VerifierPost(E)) {
        E.RepondreInterdit();
      }
      return;
    }
    if (V != HttpVerbGET && V != HttpVerbHEAD && V != HttpVerbDELETE) {
      E.AffecterStatut(501, u"Unimplemented");
      E.AffecterContenuReponse(TBytes{'5', '0', '1'}, u"text/plain");
      return;
    }
    Executer(E, T);
  }
  void TraiterCorpsRequete(TEchangeServeurHttp* AEchange) override {
    auto& E = dynamic_cast<TEchangeConnexionHttp&>(*AEchange);
    const TypeVerbeHttp V = E.GetVerbe();
    if (V != HttpVerbPOST && V != HttpVerbPUT) return;
    IPtr<ITraitementRequeteHttp> T;
    if (!Aiguilleur->TrouverTraitement(E, T)) {
      if (E.GetStatut() == 0) E.RepondreIntrouvable();
      return;
    }
    Executer(E, T);
  }

 private:
  // Runs the handler, then sends the body in the coding the client prefers.
  void Executer(TEchangeConnexionHttp& E, const IPtr<ITraitementRequeteHttp>& T) {
    T->ExecuterTraitement(E, nullptr);
    if (E.GetStatut() != 200) return;
    TBytesStream LEntree(E.GetCorpsReponse());
    std::unique_ptr<TBytesStream> LSortie;
    String LCodage;
    bool LCompresse = false;
    if (!Compresseurs.CompresserStream(LEntree, LSortie, E, LCodage, LCompresse)) {
      E.RepondreNonAcceptable();
      return;
    }
    if (LCompresse) {
      E.AffecterContenuReponse(LSortie->Bytes(), u"text/plain");
      E.AffecterEnteteReponse(HttpHeaderContentEncoding, LCodage);
    }
  }
};

struct ReponseCurl {
  long Statut = 0;
  std::string Corps;
  std::string Entetes;
};

size_t EcrireCurl(char* P, size_t T, size_t N, void* U) {
  static_cast<std::string*>(U)->append(P, T * N);
  return T * N;
}

// One request with libcurl. ADecoder: libcurl decodes gzip and deflate itself.
ReponseCurl Requete(Word APort, const std::string& AVerbe, const std::string& AChemin, const std::string& ACorps = "",
                    const char* AAcceptEncoding = nullptr, bool ADecoder = true) {
  ReponseCurl R;
  CURL* C = curl_easy_init();
  const std::string U = "http://127.0.0.1:" + std::to_string(APort) + AChemin;
  curl_easy_setopt(C, CURLOPT_URL, U.c_str());
  curl_easy_setopt(C, CURLOPT_CUSTOMREQUEST, AVerbe.c_str());
  if (!ACorps.empty() || AVerbe == "POST" || AVerbe == "PUT") {
    curl_easy_setopt(C, CURLOPT_POSTFIELDS, ACorps.c_str());
    curl_easy_setopt(C, CURLOPT_POSTFIELDSIZE, static_cast<long>(ACorps.size()));
  }
  curl_slist* H = nullptr;
  if (AAcceptEncoding) {
    if (ADecoder) curl_easy_setopt(C, CURLOPT_ACCEPT_ENCODING, AAcceptEncoding);
    else H = curl_slist_append(H, (std::string("Accept-Encoding: ") + AAcceptEncoding).c_str());
  }
  H = curl_slist_append(H, "Expect:");
  curl_easy_setopt(C, CURLOPT_HTTPHEADER, H);
  curl_easy_setopt(C, CURLOPT_WRITEFUNCTION, &EcrireCurl);
  curl_easy_setopt(C, CURLOPT_WRITEDATA, &R.Corps);
  curl_easy_setopt(C, CURLOPT_HEADERFUNCTION, &EcrireCurl);
  curl_easy_setopt(C, CURLOPT_HEADERDATA, &R.Entetes);
  curl_easy_setopt(C, CURLOPT_TIMEOUT, 10L);
  if (curl_easy_perform(C) == CURLE_OK) curl_easy_getinfo(C, CURLINFO_RESPONSE_CODE, &R.Statut);
  curl_slist_free_all(H);
  curl_easy_cleanup(C);
  return R;
}

}  // namespace test_AiguillageServeurHttpTest

using namespace test_AiguillageServeurHttpTest;

TEST(AiguillageServeurHttp, TroisTraitementsSurUnPrefixe) {
  TypeLimitesServeurHttp LLimites;
  LLimites.NombreThreads = 2;
  TApiServeurHttp LApi(LLimites);
  const Word LPort = PortLibreAiguillage();
  TServiceAiguillage S;
  auto* LCours = Construire<TTraitementTexte>("cours");
  IPtr<ITraitementRequeteHttp> RC(LCours);
  RC->SetTailleMaxContenu(100);
  S.Aiguilleur->AjouterLienUrl(GRH_Get, u"api/v1/cours", LCours);
  S.Aiguilleur->AjouterLienUrl(GRH_Post, u"api/v1/cours", LCours);
  S.Aiguilleur->AjouterFiltre(new TFiltreFichiers(GRH_Get), Construire<TTraitementTexte>("fichiers"));
  S.Aiguilleur->AffecterTraitementParDefaut(GRH_Delete, Construire<TTraitementTexte>("suppression"));
  ASSERT_TRUE(S.Demarrer(u"http://127.0.0.1:" + IntToStr(LPort) + u"/svc/", &LApi));

  // By verb, link and filter.
  ReponseCurl R = Requete(LPort, "GET", "/svc/API/V1/Cours");
  EXPECT_EQ(R.Statut, 200);
  EXPECT_EQ(R.Corps.rfind("cours:", 0), 0u) << R.Corps;
  R = Requete(LPort, "POST", "/svc/api/v1/cours", "abc");
  EXPECT_EQ(R.Statut, 200);
  EXPECT_EQ(R.Corps.rfind("cours:abc", 0), 0u) << R.Corps;
  R = Requete(LPort, "GET", "/svc/fichiers/style.css");
  EXPECT_EQ(R.Corps.rfind("fichiers:", 0), 0u) << R.Corps;
  R = Requete(LPort, "DELETE", "/svc/n/importe/quoi");
  EXPECT_EQ(R.Corps.rfind("suppression:", 0), 0u) << R.Corps;
  // No route: 404; a PUT has none here either; an unknown verb 501.
  EXPECT_EQ(Requete(LPort, "GET", "/svc/inconnu").Statut, 404);
  EXPECT_EQ(Requete(LPort, "PUT", "/svc/api/v1/cours", "x").Statut, 404);
  // Another verb is looked up among GET's routes, then not implemented.
  EXPECT_EQ(Requete(LPort, "PATCH", "/svc/api/v1/cours").Statut, 501);
  // A body over the handler's limit is refused before it is read.
  EXPECT_EQ(Requete(LPort, "POST", "/svc/api/v1/cours", std::string(500, 'x')).Statut, 413);

  // Compressed answers, decoded by the client, equal the plain one.
  const std::string LPlain = Requete(LPort, "GET", "/svc/api/v1/cours").Corps;
  for (const char* LCodage : {"gzip", "deflate"}) {
    const ReponseCurl C = Requete(LPort, "GET", "/svc/api/v1/cours", "", LCodage);
    EXPECT_EQ(C.Statut, 200);
    EXPECT_NE(C.Entetes.find(std::string("Content-Encoding: ") + LCodage), std::string::npos) << C.Entetes;
    EXPECT_EQ(C.Corps, LPlain) << LCodage;
    const ReponseCurl B = Requete(LPort, "GET", "/svc/api/v1/cours", "", LCodage, false);
    EXPECT_LT(B.Corps.size(), LPlain.size()) << LCodage;
  }
  // No acceptable coding: 406.
  EXPECT_EQ(Requete(LPort, "GET", "/svc/api/v1/cours", "", "br;q=1, identity;q=0", false).Statut, 406);
  S.Arreter();
}
