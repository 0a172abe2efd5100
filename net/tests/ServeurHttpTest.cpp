// The HTTP server layer end to end: a real server on a loopback port (the
// server thread, its sequencer and a service thread that takes the packets),
// driven by raw sockets where the bytes and their timing matter and by
// libcurl as an ordinary client.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/PileObjetsEmpilables.h"
#include "net/ApiServeurHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/ThreadServeurHttp.h"

using namespace cy;

namespace test_ServeurHttp {

using namespace std::chrono_literals;

std::string Utf8(const String& S) { return UTF8Encode(S); }

// A free loopback port (the kernel's choice, released at once).
Word PortLibre() {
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

// The service side of a test: the exchange factory, the subscriber and the
// request handling, run on a thread of its own as the service thread would.
// A handler that returns False keeps the packet: the exchange then stays in
// the hands of the service side until Relacher.
class TServiceTest : public TObjetInterfacable,
                     public virtual IGestionServeurHttp,
                     public virtual IAbonneSequenceurServeurHttp,
                     public virtual IFabriqueEchangesServeurHttp,
                     public virtual IReveilThread {
  CY_CLASSE(TServiceTest, TObjetInterfacable)
  CY_INTERFACES(IGestionServeurHttp, IAbonneSequenceurServeurHttp, IFabriqueEchangesServeurHttp, IReveilThread)
 public:
  using TTraitement = std::function<void(TEchangeConnexionHttp&)>;

  TServiceTest() : TObjetInterfacable(false) {}

  // Headers phase: runs the handler at once for a request without a body
  // (GET, HEAD, DELETE); AEntetes may set a status to refuse a body.
  TTraitement Entetes;
  TTraitement Traitement = [](TEchangeConnexionHttp& E) { Echo(E); };
  std::atomic<bool> Garder{false};
  // Every request handled in the body phase, as a handler that needs the
  // body even of a GET would be.
  bool ToutEnCorps = false;
  std::atomic<int> CorpsVus{0};

  static void Echo(TEchangeConnexionHttp& E) {
    const std::string LCorps(E.GetCorpsRequete().begin(), E.GetCorpsRequete().end());
    const std::string LTexte = Utf8(E.GetVerbeTexte() + u" " + E.GetParamUrl() + u" [" + E.GetExtraInfo() + u"] ") +
                               LCorps;
    E.AffecterStatut(200, u"OK");
    E.AffecterContenuReponse(TBytes(LTexte.begin(), LTexte.end()), u"text/plain");
  }

  // AApi none: a server on the server thread's own loop, with ALimites.
  bool Demarrer(const String& APrefixe, TApiServeurHttp* AApi,
                const TypeLimitesServeurHttp& ALimites = TypeLimitesServeurHttp()) {
    FThread = new TThreadServeurHttp(this, APrefixe, this, AApi);
    if (!AApi) FThread->Sequenceur().UtiliserServeurSurBoucle(ALimites);
    FService = std::thread([this] { Boucle(); });
    FThread->Start();
    std::unique_lock L(FM);
    FCv.wait_for(L, 5s, [this] { return FInitialise || !FErreurs.empty(); });
    return FInitialise;
  }

  void Arreter() {
    if (!FThread) return;
    FThread->DemanderArret();
    FService.join();
    delete FThread;
    FThread = nullptr;
  }

  ~TServiceTest() override { Arreter(); }

  // The exchanges kept by Garder are run now.
  void Relacher() {
    std::lock_guard L(FM);
    FRelacher = true;
    FCv.notify_all();
  }

  std::vector<std::string> Erreurs() {
    std::lock_guard L(FM);
    return FErreurs;
  }
  std::vector<std::string> Traces() {
    std::lock_guard L(FM);
    return FTraces;
  }
  int Gardes() {
    std::lock_guard L(FM);
    return static_cast<int>(FGardes.size());
  }
  int EntetesVus() const { return FEntetesVus.load(); }
  std::vector<std::string> Chemins() {
    std::lock_guard L(FM);
    return FChemins;
  }

  // ---- IReveilThread ----
  void Reveiller() override {
    std::lock_guard L(FM);
    FReveil = true;
    FCv.notify_all();
  }
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}

  // ---- IFabriqueEchangesServeurHttp (server thread) ----
  TEchangeServeurHttp* CreerEchange() override { return Construire<TEchangeConnexionHttp>(u"svc"); }
  void LibererEchange(TEchangeServeurHttp* AEchange) override { AEchange->Free(); }

  // ---- IAbonneSequenceurServeurHttp (service thread) ----
  void TraiterFinInitialisation() override {
    std::lock_guard L(FM);
    FInitialise = true;
    FCv.notify_all();
  }
  void TraiterTrace(const String& ATrace) override {
    std::lock_guard L(FM);
    FTraces.push_back(Utf8(ATrace));
  }
  void TraiterErreur(const String& AErreur) override {
    std::lock_guard L(FM);
    FErreurs.push_back(Utf8(AErreur));
    FCv.notify_all();
  }

  // ---- IGestionServeurHttp (service thread) ----
  void TraiterEntetesRequete(TEchangeServeurHttp* AEchange) override {
    auto& E = dynamic_cast<TEchangeConnexionHttp&>(*AEchange);
    ++FEntetesVus;
    E.DecomposerRequete();
    {
      std::lock_guard L(FM);
      FChemins.push_back(Utf8(E.GetParamUrl()));
    }
    if (Entetes) Entetes(E);
    if (E.GetStatut() != 0 || ToutEnCorps) return;
    const TypeVerbeHttp V = E.GetVerbe();
    if (V == HttpVerbGET || V == HttpVerbHEAD || V == HttpVerbDELETE) Traitement(E);
  }
  void TraiterCorpsRequete(TEchangeServeurHttp* AEchange) override {
    auto& E = dynamic_cast<TEchangeConnexionHttp&>(*AEchange);
    ++CorpsVus;
    const TypeVerbeHttp V = E.GetVerbe();
    if (ToutEnCorps || V == HttpVerbPOST || V == HttpVerbPUT) Traitement(E);
  }
  void AnnulerTraitementsEnCours() override {
    for (TParamGestionServeurHttp* P : FGardes) {
      P->NotifierAnnulation();
      P->Free();
    }
    FGardes.clear();
  }

 private:
  void Boucle() {
    TPileObjetsEmpilables LAbonne, LGestion;
    for (;;) {
      bool LRelacher;
      {
        std::unique_lock L(FM);
        FCv.wait_for(L, 20ms, [this] { return FReveil || FRelacher; });
        FReveil = false;
        LRelacher = FRelacher;
        FRelacher = false;
      }
      FThread->RecupererParamPourService(LAbonne, LGestion);
      TObjetEmpilable* O;
      while (LAbonne.TryDepiler(O)) {
        static_cast<TParamAbonneSequenceurServeurHttp*>(O)->InvoquerAbonne(this);
        O->Free();
      }
      std::vector<TParamGestionServeurHttp*> LARun;
      if (LRelacher) {
        std::lock_guard L(FM);
        LARun.swap(FGardes);
      }
      while (LGestion.TryDepiler(O)) LARun.push_back(static_cast<TParamGestionServeurHttp*>(O));
      for (TParamGestionServeurHttp* P : LARun) {
        if (Garder && !LRelacher && Gardable(P)) {
          std::lock_guard L(FM);
          FGardes.push_back(P);
          continue;
        }
        try {
          if (P->InvoquerGestion(this)) P->Free();
        } catch (const Exception& E) {
          TraiterErreur(E.Message());
          P->Free();
        } catch (...) {
          TraiterErreur(u"exception non identifiée");
          P->Free();
        }
      }
      if (FThread->Finished()) {
        FThread->RecupererParamPourService(LAbonne, LGestion);
        while (LAbonne.TryDepiler(O)) {
          static_cast<TParamAbonneSequenceurServeurHttp*>(O)->InvoquerAbonne(this);
          O->Free();
        }
        return;
      }
    }
  }

  // A headers packet whose exchange Garder wants kept.
  bool Gardable(TParamGestionServeurHttp* P);

  TThreadServeurHttp* FThread = nullptr;
  std::thread FService;
  std::mutex FM;
  std::condition_variable FCv;
  bool FReveil = false;
  bool FRelacher = false;
  bool FInitialise = false;
  std::vector<std::string> FErreurs;
  std::vector<std::string> FTraces;
  std::vector<std::string> FChemins;
  std::vector<TParamGestionServeurHttp*> FGardes;
  std::atomic<int> FEntetesVus{0};
};

// Every headers packet is kept while Garder is set (the test only counts them).
bool TServiceTest::Gardable(TParamGestionServeurHttp* P) {
  return std::string(typeid(*P).name()).find("Entetes") != std::string::npos;
}

// ---- A raw client ----
class TClient {
 public:
  // ATailleReception: the socket's receive buffer, set before connecting
  // (0: the system's).
  explicit TClient(Word APort, int ATailleReception = 0) {
    FS = ::socket(AF_INET, SOCK_STREAM, 0);
    if (ATailleReception > 0) ::setsockopt(FS, SOL_SOCKET, SO_RCVBUF, &ATailleReception, sizeof ATailleReception);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(APort);
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FConnecte = ::connect(FS, reinterpret_cast<sockaddr*>(&A), sizeof A) == 0;
    int Un = 1;
    ::setsockopt(FS, IPPROTO_TCP, TCP_NODELAY, &Un, sizeof Un);
  }
  ~TClient() { ::close(FS); }
  bool Connecte() const { return FConnecte; }
  bool Envoyer(std::string_view S) { return ::send(FS, S.data(), S.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(S.size()); }

  // Reads what arrives within ADelai; false at the end of the stream (or a reset).
  bool Lire(std::chrono::milliseconds ADelai) {
    pollfd P{FS, POLLIN, 0};
    if (::poll(&P, 1, static_cast<int>(ADelai.count())) <= 0) return true;
    char B[65536];
    const ssize_t N = ::recv(FS, B, sizeof B, 0);
    if (N <= 0) {
      FFin = true;
      return false;
    }
    FRecu.append(B, static_cast<std::size_t>(N));
    return true;
  }

  // One whole response (sized by Content-Length) taken from what was read.
  std::string Reponse(std::chrono::milliseconds ADelai = 5000ms) {
    const auto LFin = std::chrono::steady_clock::now() + ADelai;
    for (;;) {
      const auto LEntete = FRecu.find("\r\n\r\n");
      if (LEntete != std::string::npos) {
        std::size_t LLongueur = 0;
        const auto P = FRecu.find("Content-Length: ");
        if (P != std::string::npos && P < LEntete) LLongueur = std::stoul(FRecu.substr(P + 16));
        if (FRecu.compare(0, 12, "HTTP/1.1 100") == 0) LLongueur = 0;
        if (FRecu.size() >= LEntete + 4 + LLongueur) {
          std::string R = FRecu.substr(0, LEntete + 4 + LLongueur);
          FRecu.erase(0, R.size());
          return R;
        }
      }
      if (std::chrono::steady_clock::now() >= LFin || FFin) return std::string();
      Lire(50ms);
    }
  }

  // True when the server closed the connection within ADelai.
  bool Ferme(std::chrono::milliseconds ADelai = 5000ms) {
    const auto LFin = std::chrono::steady_clock::now() + ADelai;
    while (!FFin && std::chrono::steady_clock::now() < LFin) Lire(50ms);
    return FFin;
  }

  std::string& Recu() { return FRecu; }

 private:
  int FS = -1;
  bool FConnecte = false;
  bool FFin = false;
  std::string FRecu;
};

std::string Corps(const std::string& AReponse) {
  const auto P = AReponse.find("\r\n\r\n");
  return P == std::string::npos ? std::string() : AReponse.substr(P + 4);
}

// A server on a loopback port with short limits.
class ServeurHttp : public ::testing::Test {
 protected:
  static TypeLimitesServeurHttp LimitesCourtes() {
    TypeLimitesServeurHttp L;
    L.DelaiEntetesMs = 600;
    L.DelaiCorpsMs = 800;
    L.DelaiInactiviteMs = 600;
    L.TailleMaxCorps = 1000;
    L.NombreThreads = 2;
    return L;
  }

  void SetUp() override {
    FApi = std::make_unique<TApiServeurHttp>(LimitesCourtes());
    FPort = PortLibre();
    FService = new TServiceTest();
  }
  void TearDown() override {
    delete FService;
    delete FService2;
    FApi.reset();
  }

  String Prefixe(const char16_t* ARacine = u"svc/") const {
    return u"http://127.0.0.1:" + IntToStr(FPort) + u"/" + ARacine;
  }
  void Demarrer() { ASSERT_TRUE(FService->Demarrer(Prefixe(), FApi.get())) << ::testing::PrintToString(FService->Erreurs()); }

  std::unique_ptr<TApiServeurHttp> FApi;
  Word FPort = 0;
  TServiceTest* FService = nullptr;
  TServiceTest* FService2 = nullptr;
};

// ---- Connections ----

TEST_F(ServeurHttp, KeepAliveServesSeveralRequestsOnOneConnection) {
  Demarrer();
  TClient C(FPort);
  for (int I = 0; I < 3; ++I) {
    ASSERT_TRUE(C.Envoyer("GET /svc/a" + std::to_string(I) + "?x=1 HTTP/1.1\r\nHost: h\r\n\r\n"));
    const std::string R = C.Reponse();
    EXPECT_EQ(R.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << R;
    EXPECT_EQ(Corps(R), "GET /svc/a" + std::to_string(I) + " [?x=1] ");
    EXPECT_EQ(R.find("Connection: close"), std::string::npos);
  }
  EXPECT_FALSE(C.Ferme(100ms));
}

TEST_F(ServeurHttp, PipelinedRequestsAreAnsweredInOrder) {
  Demarrer();
  TClient C(FPort);
  std::string LTout;
  for (int I = 0; I < 5; ++I) LTout += "GET /svc/p" + std::to_string(I) + " HTTP/1.1\r\nHost: h\r\n\r\n";
  LTout += "POST /svc/q HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nabc";
  ASSERT_TRUE(C.Envoyer(LTout));
  for (int I = 0; I < 5; ++I) EXPECT_EQ(Corps(C.Reponse()), "GET /svc/p" + std::to_string(I) + " [] ");
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/q [] abc");
}

TEST_F(ServeurHttp, TheConnectionEndsWhenTheClientOrTheExchangeAsks) {
  FService->Traitement = [](TEchangeConnexionHttp& E) {
    TServiceTest::Echo(E);
    if (E.GetParamUrl() == u"/svc/fin") E.AffecterFermerConnexion(true);
  };
  Demarrer();
  for (const char* LRequete : {"GET /svc/a HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n",
                               "GET /svc/fin HTTP/1.1\r\nHost: h\r\n\r\n"}) {
    TClient C(FPort);
    C.Envoyer(LRequete);
    const std::string R = C.Reponse();
    EXPECT_EQ(R.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << R;
    EXPECT_NE(R.find("Connection: close\r\n"), std::string::npos) << R;
    EXPECT_TRUE(C.Ferme()) << LRequete;
  }
}

TEST_F(ServeurHttp, AnExchangeGivenNoStatusIsNotAnsweredAsASuccess) {
  FService->Traitement = [](TEchangeConnexionHttp&) {};
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/rien HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(C.Reponse().substr(0, 12), "HTTP/1.1 500");
}

TEST_F(ServeurHttp, Http10ClosesUnlessKeptAlive) {
  Demarrer();
  {
    TClient C(FPort);
    C.Envoyer("GET /svc/a HTTP/1.0\r\n\r\n");
    EXPECT_EQ(Corps(C.Reponse()), "GET /svc/a [] ");
    EXPECT_TRUE(C.Ferme());
  }
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
  const std::string R = C.Reponse();
  EXPECT_NE(R.find("Connection: keep-alive\r\n"), std::string::npos) << R;
  EXPECT_FALSE(C.Ferme(100ms));
}

TEST_F(ServeurHttp, HeadAnnouncesTheBodyWithoutSendingIt) {
  Demarrer();
  TClient C(FPort);
  C.Envoyer("HEAD /svc/h HTTP/1.1\r\nHost: h\r\n\r\n");
  const auto LFin = std::chrono::steady_clock::now() + 2s;
  while (C.Recu().find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < LFin) C.Lire(50ms);
  C.Lire(200ms);
  const std::string R = C.Recu();
  EXPECT_EQ(R.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << R;
  EXPECT_NE(R.find("Content-Length: 15\r\n"), std::string::npos) << R;
  EXPECT_EQ(R.size(), R.find("\r\n\r\n") + 4) << R;
  C.Recu().clear();
  C.Envoyer("GET /svc/g HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/g [] ");
}

// ---- Bodies ----

TEST_F(ServeurHttp, ChunkedBodyIsDecodedBeforeTheHandlerSeesIt) {
  Demarrer();
  TClient C(FPort);
  C.Envoyer(
      "POST /svc/c HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
      "3\r\nabc\r\n"
      "A;ext=1\r\n0123456789\r\n"
      "0\r\nX-Trailer: t\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/c [] abc0123456789");
  // The connection goes on after a chunked body.
  C.Envoyer("GET /svc/suite HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/suite [] ");
}

TEST_F(ServeurHttp, ExpectContinueSendsTheBodyOnlyWhenTheHeadersPhaseSetNoStatus) {
  FService->Entetes = [](TEchangeConnexionHttp& E) {
    if (E.GetParamUrl() == u"/svc/refuse") E.AffecterStatut(401, u"Unauthorized");
  };
  Demarrer();
  TClient C(FPort);
  C.Envoyer("POST /svc/ok HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\nExpect: 100-continue\r\n\r\n");
  EXPECT_EQ(C.Reponse(), "HTTP/1.1 100 Continue\r\n\r\n");
  C.Envoyer("hello");
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/ok [] hello");

  // Refused on its head: no 100, the answer, and a close since the body
  // was never read.
  C.Envoyer("POST /svc/refuse HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\nExpect: 100-continue\r\n\r\n");
  const std::string R = C.Reponse();
  EXPECT_EQ(R.rfind("HTTP/1.1 401 Unauthorized\r\n", 0), 0u) << R;
  EXPECT_NE(R.find("Connection: close\r\n"), std::string::npos);
  EXPECT_TRUE(C.Ferme());
}

TEST_F(ServeurHttp, ARequestLeftWithoutStatusGoesThroughTheBodyPhaseOnce) {
  FService->ToutEnCorps = true;
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\nPOST /svc/b HTTP/1.1\r\nHost: h\r\nContent-Length: 0\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/a [] ");
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/b [] ");
  EXPECT_EQ(FService->CorpsVus.load(), 2);
  // The traces of the chain reach the subscriber.
  const auto LFin = std::chrono::steady_clock::now() + 2s;
  auto Compter = [this](const std::string& ADebut) {
    int N = 0;
    for (const std::string& T : FService->Traces()) N += T.rfind(ADebut, 0) == 0;
    return N;
  };
  while (Compter("Réponse envoyée (") < 2 && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(Compter("Réponse prête à être envoyée"), 2);
  EXPECT_EQ(Compter("Réponse envoyée ("), 2);
}

TEST_F(ServeurHttp, AnAnswerOnTheHeadKeepsTheConnectionWhenTheBodyWasReadWithIt) {
  FService->Entetes = [](TEchangeConnexionHttp& E) { E.AffecterStatut(403, u"Forbidden"); };
  Demarrer();
  TClient C(FPort);
  // Without Expect, the body is read with the head and the connection may go on.
  C.Envoyer("POST /svc/x HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nabc");
  std::string R = C.Reponse();
  EXPECT_EQ(R.rfind("HTTP/1.1 403", 0), 0u);
  EXPECT_EQ(R.find("Connection: close"), std::string::npos);
  EXPECT_FALSE(C.Ferme(100ms));
}

struct TCasRefus {
  const char* Nom;
  std::string Requete;
  const char* Statut;
};

TEST_F(ServeurHttp, RefusedRequestsAreAnsweredAndClosed) {
  Demarrer();
  const TCasRefus LCas[] = {
      {"sized body over the cap", "POST /svc/x HTTP/1.1\r\nHost: h\r\nContent-Length: 1001\r\n\r\n", "413"},
      {"chunked body over the cap",
       "POST /svc/x HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n3E9\r\n" + std::string(1001, 'a'),
       "413"},
      {"length with chunked", "POST /svc/x HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n",
       "400"},
      {"two lengths", "POST /svc/x HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", "400"},
      {"bare LF", "GET /svc/x HTTP/1.1\nHost: h\n\n", "400"},
      {"line without colon", "GET /svc/x HTTP/1.1\r\nHost: h\r\nNoColon\r\n\r\n", "400"},
      {"obsolete folding", "GET /svc/x HTTP/1.1\r\nHost: h\r\nX-A: 1\r\n  2\r\n\r\n", "400"},
      {"oversized chunk size", "POST /svc/x HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n11111111111111111\r\n",
       "400"},
      {"dot segments above the root", "GET /svc/../../etc HTTP/1.1\r\nHost: h\r\n\r\n", "400"},
      {"invalid UTF-8 in the path", "GET /svc/%C3%28 HTTP/1.1\r\nHost: h\r\n\r\n", "400"},
      {"NUL in the path", "GET /svc/a%00b HTTP/1.1\r\nHost: h\r\n\r\n", "400"},
      {"head over 64 KiB", "GET /svc/x HTTP/1.1\r\nHost: h\r\nX-Long: " + std::string(70000, 'a') + "\r\n\r\n", "431"},
      {"request line over 64 KiB", "GET /svc/" + std::string(70000, 'a') + " HTTP/1.1\r\nHost: h\r\n\r\n", "414"},
      {"encoded backslash dot segments", "GET /svc/..%5c..%5cetc/passwd HTTP/1.1\r\nHost: h\r\n\r\n", "400"},
      {"raw backslash dot segments", "GET /svc/..\\..\\etc/passwd HTTP/1.1\r\nHost: h\r\n\r\n", "400"},
  };
  for (const TCasRefus& K : LCas) {
    TClient C(FPort);
    C.Envoyer(K.Requete);
    const std::string R = C.Reponse();
    EXPECT_EQ(R.substr(0, 12), std::string("HTTP/1.1 ") + K.Statut) << K.Nom << ": " << R;
    EXPECT_NE(R.find("Connection: close\r\n"), std::string::npos) << K.Nom;
    EXPECT_TRUE(C.Ferme()) << K.Nom;
  }
  // Only the heads of the chunked bodies, read on demand, were handed over;
  // no refused body reached the service side.
  EXPECT_EQ(FService->EntetesVus(), 2);
  EXPECT_EQ(FService->CorpsVus.load(), 0);
}

// ---- Limits in time ----

TEST_F(ServeurHttp, SlowHeadersAreClosedWhileOtherClientsAreServed) {
  Demarrer();
  TClient LLent(FPort);
  const auto LDebut = std::chrono::steady_clock::now();
  const std::string LEntete = "GET /svc/lent HTTP/1.1\r\nHost: h\r\nX-Filet: ";
  std::size_t I = 0;
  bool LFerme = false;
  while (std::chrono::steady_clock::now() - LDebut < 3s) {
    // A byte every 100 ms: never silent, never finished.
    if (!LLent.Envoyer(std::string(1, I < LEntete.size() ? LEntete[I] : 'a'))) {
      LFerme = true;
      break;
    }
    ++I;
    TClient LAutre(FPort);
    LAutre.Envoyer("GET /svc/vite HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(Corps(LAutre.Reponse(1000ms)), "GET /svc/vite [] ");
    if (!LLent.Lire(100ms)) {
      LFerme = true;
      break;
    }
  }
  EXPECT_TRUE(LFerme || LLent.Ferme(500ms));
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, 2500ms);
  EXPECT_EQ(LLent.Recu().rfind("HTTP/1.1 408", 0), 0u) << LLent.Recu();
}

TEST_F(ServeurHttp, ABodyTrickledByteAfterByteIsClosed) {
  Demarrer();
  TClient LLent(FPort);
  LLent.Envoyer("POST /svc/lent HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\n");
  const auto LDebut = std::chrono::steady_clock::now();
  bool LFerme = false;
  for (int I = 0; I < 100 && !LFerme; ++I) {
    if (!LLent.Envoyer("a")) LFerme = true;
    TClient LAutre(FPort);
    LAutre.Envoyer("GET /svc/vite HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(Corps(LAutre.Reponse(1000ms)), "GET /svc/vite [] ");
    if (!LLent.Lire(100ms)) LFerme = true;
  }
  EXPECT_TRUE(LFerme || LLent.Ferme(500ms));
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, 3000ms);
  // Only whole requests reach the service side.
  for (const std::string& LChemin : FService->Chemins()) EXPECT_EQ(LChemin, "/svc/vite");
}

TEST_F(ServeurHttp, AnIdleKeptAliveConnectionIsClosedQuietly) {
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/a [] ");
  EXPECT_FALSE(C.Ferme(300ms));
  EXPECT_TRUE(C.Ferme(2000ms));
  EXPECT_TRUE(C.Recu().empty()) << C.Recu();
}

// ---- Admission ----

TEST_F(ServeurHttp, TheSocketFilterClosesARefusedPeerBeforeReading) {
  std::atomic<int> LVus{0};
  FApi->SetFiltreSocket([&LVus](const TBytes& A) {
    ++LVus;
    return !(A.size() == 4 && A[0] == 127 && A[3] == 1);
  });
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_TRUE(C.Ferme());
  EXPECT_TRUE(C.Recu().empty());
  EXPECT_EQ(LVus.load(), 1);
  EXPECT_EQ(FService->EntetesVus(), 0);
}

TEST(ServeurHttpLimites, ConnectionsBeyondTheMaximumAreClosed) {
  TypeLimitesServeurHttp L;
  L.NombreMaxConnexions = 2;
  TApiServeurHttp LApi(L);
  const Word LPort = PortLibre();
  auto* S = new TServiceTest();
  ASSERT_TRUE(S->Demarrer(u"http://127.0.0.1:" + IntToStr(LPort) + u"/svc/", &LApi));
  TClient A(LPort), B(LPort);
  A.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_FALSE(Corps(A.Reponse()).empty());
  B.Envoyer("GET /svc/b HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_FALSE(Corps(B.Reponse()).empty());
  TClient C(LPort);
  C.Envoyer("GET /svc/c HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_TRUE(C.Ferme());
  EXPECT_TRUE(C.Recu().empty());
  delete S;
}

TEST_F(ServeurHttp, AtMostTenExchangesAreInTheHandsOfTheServiceSide) {
  FService->Garder = true;
  Demarrer();
  std::vector<std::unique_ptr<TClient>> LClients;
  for (int I = 0; I < 15; ++I) {
    LClients.push_back(std::make_unique<TClient>(FPort));
    LClients.back()->Envoyer("GET /svc/n" + std::to_string(I) + " HTTP/1.1\r\nHost: h\r\n\r\n");
  }
  const auto LFin = std::chrono::steady_clock::now() + 3s;
  while (FService->Gardes() < 10 && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(FService->Gardes(), 10);
  // The others wait in the queue and are served as places come free.
  FService->Garder = false;
  FService->Relacher();
  for (auto& C : LClients) EXPECT_EQ(C->Reponse().rfind("HTTP/1.1 200", 0), 0u);
}

TEST_F(ServeurHttp, ABodySentAfterA100ContinueWaitsForAFreePlace) {
  Demarrer();
  TClient LPost(FPort);
  LPost.Envoyer("POST /svc/tard HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
  // Its head was handled: while its client sends the body it holds no place.
  ASSERT_EQ(LPost.Reponse(), "HTTP/1.1 100 Continue\r\n\r\n");
  FService->Garder = true;
  std::vector<std::unique_ptr<TClient>> LClients;
  for (int I = 0; I < 10; ++I) {
    LClients.push_back(std::make_unique<TClient>(FPort));
    LClients.back()->Envoyer("GET /svc/n" + std::to_string(I) + " HTTP/1.1\r\nHost: h\r\n\r\n");
  }
  const auto LFin = std::chrono::steady_clock::now() + 3s;
  while (FService->Gardes() < 10 && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(FService->Gardes(), 10);
  LPost.Envoyer("data");
  EXPECT_EQ(LPost.Reponse(300ms), "");
  FService->Garder = false;
  FService->Relacher();
  EXPECT_EQ(Corps(LPost.Reponse()), "POST /svc/tard [] data");
  for (auto& C : LClients) EXPECT_EQ(C->Reponse().rfind("HTTP/1.1 200", 0), 0u);
}

// ---- URLs and prefixes ----

TEST_F(ServeurHttp, TwoPrefixesOnOnePortGoToTheLongestRoot) {
  Demarrer();
  FService2 = new TServiceTest();
  FService2->Traitement = [](TEchangeConnexionHttp& E) {
    E.AffecterStatut(200, u"OK");
    const std::string T = "admin " + Utf8(E.GetUrl());
    E.AffecterContenuReponse(TBytes(T.begin(), T.end()), u"text/plain");
  };
  ASSERT_TRUE(FService2->Demarrer(Prefixe(u"svc/admin/"), FApi.get()));
  TClient C(FPort);
  C.Envoyer("GET /svc/admin/x HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "admin /admin/x");
  C.Envoyer("GET /svc/administration HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/administration [] ");
  C.Envoyer("GET /autre HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(C.Reponse().substr(0, 12), "HTTP/1.1 404");
  // The second service stops: its root goes back to the first.
  FService2->Arreter();
  C.Envoyer("GET /svc/admin/x HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/admin/x [] ");
}

// A prefix on every address and one on a given address share the port in
// either order of registration; each request goes to the longest root, and
// the port stays served while one of them remains.
TEST_F(ServeurHttp, EveryAddressAndOneAddressShareAPortInEitherOrder) {
  for (const bool LToutesDabord : {true, false}) {
    SCOPED_TRACE(LToutesDabord ? "every address first" : "one address first");
    FApi = std::make_unique<TApiServeurHttp>(LimitesCourtes());
    const String LToutes = u"http://+:" + IntToStr(FPort) + u"/svc/";
    const String LUne = Prefixe(u"svc/admin/");
    auto* LGeneral = new TServiceTest();
    auto* LAdmin = new TServiceTest();
    LAdmin->Traitement = [](TEchangeConnexionHttp& E) {
      E.AffecterStatut(200, u"OK");
      const std::string T = "admin " + Utf8(E.GetUrl());
      E.AffecterContenuReponse(TBytes(T.begin(), T.end()), u"text/plain");
    };
    if (LToutesDabord) {
      ASSERT_TRUE(LGeneral->Demarrer(LToutes, FApi.get())) << ::testing::PrintToString(LGeneral->Erreurs());
      ASSERT_TRUE(LAdmin->Demarrer(LUne, FApi.get())) << ::testing::PrintToString(LAdmin->Erreurs());
    } else {
      ASSERT_TRUE(LAdmin->Demarrer(LUne, FApi.get())) << ::testing::PrintToString(LAdmin->Erreurs());
      ASSERT_TRUE(LGeneral->Demarrer(LToutes, FApi.get())) << ::testing::PrintToString(LGeneral->Erreurs());
    }
    {
      TClient C(FPort);
      C.Envoyer("GET /svc/admin/x HTTP/1.1\r\nHost: h\r\n\r\n");
      EXPECT_EQ(Corps(C.Reponse()), "admin /admin/x");
      C.Envoyer("GET /svc/y HTTP/1.1\r\nHost: h\r\n\r\n");
      EXPECT_EQ(Corps(C.Reponse()), "GET /svc/y [] ");
    }
    // Whichever goes first, the other one still answers on the port.
    if (LToutesDabord) {
      delete LAdmin;
      LAdmin = nullptr;
      TClient C(FPort);
      C.Envoyer("GET /svc/admin/x HTTP/1.1\r\nHost: h\r\n\r\n");
      EXPECT_EQ(Corps(C.Reponse()), "GET /svc/admin/x [] ");
    } else {
      delete LGeneral;
      LGeneral = nullptr;
      TClient C(FPort);
      C.Envoyer("GET /svc/admin/x HTTP/1.1\r\nHost: h\r\n\r\n");
      EXPECT_EQ(Corps(C.Reponse()), "admin /admin/x");
    }
    delete LAdmin;
    delete LGeneral;
    FApi.reset();
  }
}

// An every-address prefix refused because another program holds the port on
// another address leaves the given-address prefix served as before.
TEST_F(ServeurHttp, ARefusedEveryAddressPrefixLeavesTheOtherListening) {
  Demarrer();  // 127.0.0.1
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(FPort);
  A.sin_addr.s_addr = htonl(0x7F000002);  // 127.0.0.2
  ASSERT_EQ(::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
  ASSERT_EQ(::listen(S, 1), 0);
  FService2 = new TServiceTest();
  EXPECT_FALSE(FService2->Demarrer(u"http://+:" + IntToStr(FPort) + u"/autre/", FApi.get()));
  ::close(S);
  TClient C(FPort);
  C.Envoyer("GET /svc/x HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/x [] ");
}

TEST_F(ServeurHttp, AnEncodedQuestionMarkStaysInThePath) {
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/a%3Fb%23c?q=%3F HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/a?b#c [?q=%3F] ");
}

TEST_F(ServeurHttp, APrefixAlreadyRegisteredIsReportedWithItsReasons) {
  Demarrer();
  FService2 = new TServiceTest();
  EXPECT_FALSE(FService2->Demarrer(Prefixe(), FApi.get()));
  const auto LErreurs = FService2->Erreurs();
  ASSERT_EQ(LErreurs.size(), 1u);
  EXPECT_NE(LErreurs[0].find("Erreur du serveur HTTP (HttpAddUrlToUrlGroup, 0x"), std::string::npos) << LErreurs[0];
  EXPECT_NE(LErreurs[0].find("Les raisons possibles sont :\r\n- Le préfixe d'URL " + Utf8(Prefixe())),
            std::string::npos)
      << LErreurs[0];
}

TEST_F(ServeurHttp, APortTakenByAnotherProgramIsReportedWithItsReasons) {
  // Another program listens on the port.
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(FPort);
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
  ASSERT_EQ(::listen(S, 1), 0);
  EXPECT_FALSE(FService->Demarrer(Prefixe(), FApi.get()));
  ::close(S);
  const auto LErreurs = FService->Erreurs();
  ASSERT_EQ(LErreurs.size(), 1u);
  EXPECT_NE(LErreurs[0].find("(HttpAddUrlToUrlGroup, 0x00000062)"), std::string::npos) << LErreurs[0];
  EXPECT_NE(LErreurs[0].find("- Une autre application écoute actuellement sur la même adresse"), std::string::npos);
  // Nothing was left registered: the prefix can be served once the port is free.
  FService2 = new TServiceTest();
  EXPECT_TRUE(FService2->Demarrer(Prefixe(), FApi.get()));
}

// ---- Phases ----

TEST_F(ServeurHttp, AHandlerThatRaisesIsAnsweredAndReported) {
  FService->Traitement = [](TEchangeConnexionHttp&) { throw Exception(u"panne du traitement"); };
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\n");
  // Outside the debug mode an internal error is answered as a missing page.
  EXPECT_EQ(C.Reponse().substr(0, 12), "HTTP/1.1 404");
  const auto LFin = std::chrono::steady_clock::now() + 2s;
  while (FService->Erreurs().empty() && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(FService->Erreurs().size(), 1u);
  EXPECT_EQ(FService->Erreurs()[0], "panne du traitement");
}

TEST_F(ServeurHttp, AStopWithExchangesHeldByTheServiceSideEnds) {
  FService->Garder = true;
  Demarrer();
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\n");
  const auto LFin = std::chrono::steady_clock::now() + 2s;
  while (FService->Gardes() < 1 && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(FService->Gardes(), 1);
  FService->Arreter();
  // The request was never answered: its connection is closed.
  EXPECT_TRUE(C.Ferme());
  EXPECT_TRUE(C.Recu().empty());
}

TEST_F(ServeurHttp, TheServerThreadCanReadAndWriteItself) {
  FService->Entetes = [](TEchangeConnexionHttp& E) {
    if (E.GetParamUrl() == u"/svc/refuse") E.AffecterStatut(401, u"Unauthorized");
  };
  TypeLimitesServeurHttp LSeul = LimitesCourtes();
  LSeul.NombreThreads = 1;
  ASSERT_TRUE(FService->Demarrer(Prefixe(), nullptr, LSeul));
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\nPOST /svc/b HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
            "2\r\nxy\r\n0\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/a [] ");
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/b [] xy");
  C.Envoyer("POST /svc/c HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
  EXPECT_EQ(C.Reponse(), "HTTP/1.1 100 Continue\r\n\r\n");
  C.Envoyer("zz");
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/c [] zz");
  // A client that goes away before sending the body it announced.
  {
    TClient D(FPort);
    D.Envoyer("POST /svc/d HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_EQ(D.Reponse(), "HTTP/1.1 100 Continue\r\n\r\n");
  }
  const auto LFin = std::chrono::steady_clock::now() + 2s;
  auto Abandons = [this] {
    int N = 0;
    for (const std::string& T : FService->Traces()) N += T == "Requête abandonnée car la connexion est fermée";
    return N;
  };
  while (Abandons() == 0 && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(Abandons(), 1);
  // Another server on the same port is refused: the port belongs to this one.
  FService2 = new TServiceTest();
  EXPECT_FALSE(FService2->Demarrer(Prefixe(u"svc/autre/"), nullptr));
  // The stop closes the connections the loop served.
  FService->Arreter();
  EXPECT_TRUE(C.Ferme());
}

// ---- An ordinary client ----

size_t EcrireCurl(char* D, size_t T, size_t N, void* U) {
  static_cast<std::string*>(U)->append(D, T * N);
  return T * N;
}

TEST_F(ServeurHttp, CurlReusesTheConnectionAndSendsLargeBodies) {
  Demarrer();
  FApi.get();
  CURL* H = curl_easy_init();
  ASSERT_NE(H, nullptr);
  std::string LRecu;
  curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, EcrireCurl);
  curl_easy_setopt(H, CURLOPT_WRITEDATA, &LRecu);
  const std::string LBase = "http://127.0.0.1:" + std::to_string(FPort) + "/svc/";
  curl_easy_setopt(H, CURLOPT_URL, (LBase + "un").c_str());
  ASSERT_EQ(curl_easy_perform(H), CURLE_OK);
  EXPECT_EQ(LRecu, "GET /svc/un [] ");
  // The same connection for the second request; a body that curl sends
  // after asking for a 100 Continue.
  LRecu.clear();
  const std::string LCorps(900, 'z');
  curl_slist* LEntetes = curl_slist_append(nullptr, "Expect: 100-continue");
  curl_easy_setopt(H, CURLOPT_HTTPHEADER, LEntetes);
  curl_easy_setopt(H, CURLOPT_URL, (LBase + "deux").c_str());
  curl_easy_setopt(H, CURLOPT_POSTFIELDS, LCorps.c_str());
  ASSERT_EQ(curl_easy_perform(H), CURLE_OK);
  long LConnexions = -1;
  curl_easy_getinfo(H, CURLINFO_NUM_CONNECTS, &LConnexions);
  EXPECT_EQ(LConnexions, 0);
  EXPECT_EQ(LRecu, "POST /svc/deux [] " + LCorps);
  long LCode = 0;
  // Over the cap: 413, and the connection is not reused.
  LRecu.clear();
  const std::string LTrop(2000, 'y');
  curl_easy_setopt(H, CURLOPT_POSTFIELDS, LTrop.c_str());
  ASSERT_EQ(curl_easy_perform(H), CURLE_OK);
  curl_easy_getinfo(H, CURLINFO_RESPONSE_CODE, &LCode);
  EXPECT_EQ(LCode, 413);
  curl_slist_free_all(LEntetes);
  curl_easy_cleanup(H);
}

// ---- The server thread with further I/O threads, and large answers ----

TEST_F(ServeurHttp, TheServerThreadSharesItsConnectionsWithFurtherIOThreads) {
  TypeLimitesServeurHttp L = LimitesCourtes();
  L.NombreThreads = 3;
  ASSERT_TRUE(FService->Demarrer(Prefixe(), nullptr, L));
  // Connections are spread over the server thread and two threads of the
  // server's own; each sends its requests pipelined, with sized, chunked and
  // 100-continue bodies, and gets its answers whole and in order.
  std::vector<std::unique_ptr<TClient>> LClients;
  for (int I = 0; I < 6; ++I) LClients.push_back(std::make_unique<TClient>(FPort));
  for (int I = 0; I < 6; ++I) {
    std::string LRafale;
    for (int J = 0; J < 15; ++J) {
      const std::string N = std::to_string(I) + "-" + std::to_string(J);
      switch (J % 3) {
        case 0: LRafale += "GET /svc/g" + N + " HTTP/1.1\r\nHost: h\r\n\r\n"; break;
        case 1:
          LRafale += "POST /svc/p HTTP/1.1\r\nHost: h\r\nContent-Length: " + std::to_string(N.size()) + "\r\n\r\n" + N;
          break;
        default: LRafale += "POST /svc/m HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n<\r\n" +
                            std::to_string(N.size()) + "\r\n" + N + "\r\n0\r\n\r\n";
      }
    }
    ASSERT_TRUE(LClients[I]->Envoyer(LRafale));
  }
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 15; ++J) {
      const std::string N = std::to_string(I) + "-" + std::to_string(J);
      const std::string LAttendu =
          J % 3 == 0 ? "GET /svc/g" + N + " [] " : J % 3 == 1 ? "POST /svc/p [] " + N : "POST /svc/m [] <" + N;
      ASSERT_EQ(Corps(LClients[I]->Reponse()), LAttendu) << I << " " << J;
    }
  for (int I = 0; I < 6; ++I) {
    TClient& C = *LClients[I];
    C.Envoyer("POST /svc/c HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    ASSERT_EQ(C.Reponse(), "HTTP/1.1 100 Continue\r\n\r\n");
    C.Envoyer("c" + std::to_string(I));
    EXPECT_EQ(Corps(C.Reponse()), "POST /svc/c [] c" + std::to_string(I));
  }
  // The stop closes the connections of every thread.
  FService->Arreter();
  for (const auto& C : LClients) EXPECT_TRUE(C->Ferme());
}

// An answer larger than the socket takes at once: the rest is written as the
// client reads, and the connection then serves the next request.
TEST_F(ServeurHttp, AnAnswerLargerThanTheSocketTakesArrivesWhole) {
  TBytes LGros(6 * 1024 * 1024);
  for (std::size_t I = 0; I < LGros.size(); ++I) LGros[I] = static_cast<Byte>('a' + I % 23);
  for (const bool LSurBoucle : {true, false}) {
    SCOPED_TRACE(LSurBoucle ? "server thread" : "I/O threads");
    delete FService;
    FService = new TServiceTest();
    FPort = PortLibre();
    FService->Entetes = [&LGros](TEchangeConnexionHttp& E) {
      if (E.GetParamUrl() != u"/svc/gros") return;
      E.AffecterStatut(200, u"OK");
      E.AffecterContenuReponse(LGros, u"application/octet-stream");
    };
    // Time enough for slow builds (sanitizers) to copy the answer.
    TypeLimitesServeurHttp L = LimitesCourtes();
    L.NombreThreads = 1;
    L.DelaiEntetesMs = L.DelaiInactiviteMs = 20000;
    std::unique_ptr<TApiServeurHttp> LApi;
    if (!LSurBoucle) LApi = std::make_unique<TApiServeurHttp>(L);
    ASSERT_TRUE(FService->Demarrer(Prefixe(), LApi.get(), L));
    TClient C(FPort);
    C.Envoyer("GET /svc/gros HTTP/1.1\r\nHost: h\r\n\r\nGET /svc/apres HTTP/1.1\r\nHost: h\r\n\r\n");
    // The client reads nothing for a while: the socket's buffers fill up.
    std::this_thread::sleep_for(300ms);
    const std::string R = C.Reponse(30000ms);
    ASSERT_EQ(Corps(R).size(), LGros.size()) << "bytes pending: " << C.Recu().size() << " errors: " << ::testing::PrintToString(FService->Erreurs()) << " traces: " << ::testing::PrintToString(FService->Traces());
    EXPECT_TRUE(std::equal(LGros.begin(), LGros.end(), Corps(R).begin()));
    EXPECT_EQ(Corps(C.Reponse()), "GET /svc/apres [] ");
    FService->Arreter();
  }
}

// ---- Clients that do not read their answers ----

// Twelve clients ask for answers far larger than the sockets hold and read
// nothing: their answers are written as they read, without holding any of
// the places of the service side, and a fresh request is answered at once.
TEST_F(ServeurHttp, ClientsThatDoNotReadTheirAnswersKeepNoOneWaiting) {
  const auto LGros = std::make_shared<TBytes>(6 * 1024 * 1024, Byte('g'));
  FService->Entetes = [LGros](TEchangeConnexionHttp& E) {
    if (E.GetParamUrl() != u"/svc/gros") return;
    E.AffecterStatut(200, u"OK");
    E.AffecterContenuReponse(*LGros, u"application/octet-stream");
  };
  // Time enough for slow builds to make the answers: no connection may end
  // on a delay of its own here.
  TypeLimitesServeurHttp L = LimitesCourtes();
  L.DelaiEntetesMs = L.DelaiInactiviteMs = 30000;
  FApi = std::make_unique<TApiServeurHttp>(L);
  Demarrer();
  std::vector<std::unique_ptr<TClient>> LMuets;
  for (int I = 0; I < 12; ++I) {
    LMuets.push_back(std::make_unique<TClient>(FPort, 4096));
    ASSERT_TRUE(LMuets.back()->Envoyer("GET /svc/gros HTTP/1.1\r\nHost: h\r\n\r\n"));
  }
  const auto LFin = std::chrono::steady_clock::now() + 5s;
  while (FService->EntetesVus() < 12 && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(FService->EntetesVus(), 12);
  TClient C(FPort);
  C.Envoyer("GET /svc/vite HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse(5000ms)), "GET /svc/vite [] ");
  // None of the large answers was written whole: they were all still
  // waiting for their readers.
  int LEnvoyees = 0, LErreurs = 0;
  for (const std::string& T : FService->Traces()) {
    LEnvoyees += T.rfind("Réponse envoyée (", 0) == 0;
    LErreurs += T.find("HttpSendHttpResponse") != std::string::npos;
  }
  EXPECT_LE(LEnvoyees, 1);
  EXPECT_EQ(LErreurs, 0);
  // A reader that comes back finds its answer coming (the answer's whole
  // delivery to a slow reader is the test above's).
  TClient& LLecteur = *LMuets[0];
  const auto LFinTete = std::chrono::steady_clock::now() + 10s;
  while (LLecteur.Recu().find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < LFinTete)
    LLecteur.Lire(50ms);
  EXPECT_EQ(LLecteur.Recu().rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  EXPECT_NE(LLecteur.Recu().find("Content-Length: " + std::to_string(LGros->size()) + "\r\n"), std::string::npos);
}

// ---- Phases that throw ----

// Whatever a phase throws, its exchange goes back answered: more such
// requests than there are places are all answered, and so is the next one.
TEST_F(ServeurHttp, APhaseThatThrowsAnythingGivesItsPlaceBack) {
  FService->Traitement = [](TEchangeConnexionHttp& E) {
    if (E.GetParamUrl() == u"/svc/jette") throw 42;
    TServiceTest::Echo(E);
  };
  Demarrer();
  for (int I = 0; I < TSequenceurServeurHttp::cNombreReceptions + 2; ++I) {
    TClient C(FPort);
    C.Envoyer("GET /svc/jette HTTP/1.1\r\nHost: h\r\n\r\n");
    // Outside the debug mode an internal error is answered as a missing page.
    ASSERT_EQ(C.Reponse().substr(0, 12), "HTTP/1.1 404") << I;
  }
  TClient C(FPort);
  C.Envoyer("GET /svc/a HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(C.Reponse()), "GET /svc/a [] ");
}

// ---- Request bodies in memory ----

// A server whose bodies in memory may not pass 1 MiB, each body 256 KiB at
// most, and time enough for slow builds.
class ServeurHttpCorps : public ServeurHttp {
 protected:
  static constexpr UInt64 cBudget = 1024 * 1024;
  void SetUp() override {
    ServeurHttp::SetUp();
    TypeLimitesServeurHttp L = LimitesCourtes();
    L.TailleMaxCorps = 256 * 1024;
    L.TailleMaxCorpsEnCours = cBudget;
    L.DelaiEntetesMs = L.DelaiCorpsMs = L.DelaiInactiviteMs = 30000;
    FApi = std::make_unique<TApiServeurHttp>(L);
  }
  // Waits until ACondition holds, at most 10 s.
  template <class F>
  static bool Attendre(F ACondition) {
    const auto LFin = std::chrono::steady_clock::now() + 10s;
    while (!ACondition() && std::chrono::steady_clock::now() < LFin) std::this_thread::sleep_for(10ms);
    return ACondition();
  }
};

// Twelve clients announce 200,000-byte bodies and send half of them: five
// fit in the budget and are read, seven are refused with 503 before any byte
// of their body is read; a chunked body that would pass the budget is
// refused as it grows; a small request and a GET still get through, and the
// five bodies, once complete, are answered.
TEST_F(ServeurHttpCorps, ConcurrentLargeUploadsStayWithinTheBudget) {
  Demarrer();
  constexpr std::size_t cTaille = 200000;
  const std::string LMoitie(cTaille / 2, 'x');
  std::vector<std::unique_ptr<TClient>> LClients;
  for (int I = 0; I < 12; ++I) {
    LClients.push_back(std::make_unique<TClient>(FPort));
    ASSERT_TRUE(LClients.back()->Envoyer("POST /svc/gros HTTP/1.1\r\nHost: h\r\nContent-Length: " +
                                         std::to_string(cTaille) + "\r\n\r\n" + LMoitie));
  }
  auto Refuses = [&LClients] {
    int N = 0;
    for (auto& C : LClients) {
      C->Lire(1ms);
      N += C->Recu().rfind("HTTP/1.1 503", 0) == 0;
    }
    return N;
  };
  EXPECT_TRUE(Attendre([&] { return Refuses() == 7; })) << Refuses();
  EXPECT_EQ(FApi->OctetsCorpsEnCours(), 5 * cTaille);
  EXPECT_LE(FApi->PointeOctetsCorpsEnCours(), cBudget);
  // A chunked body grows past what is left: refused once it would pass it.
  TClient LMorceaux(FPort);
  LMorceaux.Envoyer("POST /svc/m HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n186A0\r\n" +
                    std::string(100000, 'm') + "\r\n");
  EXPECT_EQ(LMorceaux.Reponse().substr(0, 12), "HTTP/1.1 503");
  EXPECT_LE(FApi->PointeOctetsCorpsEnCours(), cBudget);
  // Small requests still get through.
  TClient LPetit(FPort);
  LPetit.Envoyer("POST /svc/petit HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nhello");
  EXPECT_EQ(Corps(LPetit.Reponse()), "POST /svc/petit [] hello");
  LPetit.Envoyer("GET /svc/g HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Corps(LPetit.Reponse()), "GET /svc/g [] ");
  // The five bodies read complete and are answered; the budget is whole again.
  int LServis = 0;
  for (auto& C : LClients) {
    if (!C->Recu().empty()) continue;
    C->Envoyer(LMoitie);
    LServis += Corps(C->Reponse(10000ms)) == "POST /svc/gros [] " + LMoitie + LMoitie;
  }
  EXPECT_EQ(LServis, 5);
  EXPECT_TRUE(Attendre([this] { return FApi->OctetsCorpsEnCours() == 0; })) << FApi->OctetsCorpsEnCours();
  EXPECT_LE(FApi->PointeOctetsCorpsEnCours(), cBudget);
}

// The handling routes the head first and applies its handler's own limit:
// a body over it is refused before the client sent any of it (sized), or
// as soon as it passes it (chunked).
TEST_F(ServeurHttpCorps, TheHandlersLimitAppliesBeforeTheBodyIsRead) {
  FService->Entetes = [](TEchangeConnexionHttp& E) {
    constexpr UInt64 cLimite = 100 * 1024;
    if (E.GetTailleContenu() > static_cast<Int64>(cLimite)) E.AffecterStatut(413, u"Payload Too Large");
    E.AffecterTailleMaxCorps(cLimite);
  };
  Demarrer();
  TClient A(FPort);
  A.Envoyer("POST /svc/a HTTP/1.1\r\nHost: h\r\nContent-Length: 200000\r\n\r\n");
  const std::string R = A.Reponse();
  EXPECT_EQ(R.substr(0, 12), "HTTP/1.1 413") << R;
  EXPECT_TRUE(A.Ferme());
  TClient B(FPort);
  B.Envoyer("POST /svc/b HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n1D4C0\r\n" + std::string(120000, 'b'));
  EXPECT_EQ(B.Reponse().substr(0, 12), "HTTP/1.1 413");
  EXPECT_EQ(FService->CorpsVus.load(), 0);
  TClient C(FPort);
  C.Envoyer("POST /svc/c HTTP/1.1\r\nHost: h\r\nContent-Length: 70000\r\n\r\n" + std::string(70000, 'c'));
  EXPECT_EQ(Corps(C.Reponse()), "POST /svc/c [] " + std::string(70000, 'c'));
  EXPECT_TRUE(Attendre([this] { return FApi->OctetsCorpsEnCours() == 0; }));
}

}  // namespace test_ServeurHttp
