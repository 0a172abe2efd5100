// The HTTP server layer under load: a server whose handler answers every GET
// with the same 2 KB JSON body, with its I/O threads, the server thread and
// one service thread, as the web service runs. Driven from outside by wrk
// (bench/serveur_http/bench_http.sh, which runs nginx on the same bytes for
// comparison).
//
//   cy_bench_serveur_http <port> <I/O threads> <file of the body> [separe]
//
// The server thread reads and writes itself and is the first of the I/O
// threads (as nginx counts its workers); the others share the connections.
// With "separe" the I/O threads are all the server's own and hand requests
// to the server thread.
// Runs until SIGINT or SIGTERM.
#include <algorithm>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/PileObjetsEmpilables.h"
#include "net/ApiServeurHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/ThreadServeurHttp.h"

using namespace cy;

namespace {

std::atomic<bool> GArret{false};

void SurSignal(int) { GArret = true; }

// The service side: the factory, the subscriber and the request handling,
// run on one service thread woken by the server thread.
class TServiceBench : public TObjetInterfacable,
                      public virtual IGestionServeurHttp,
                      public virtual IAbonneSequenceurServeurHttp,
                      public virtual IFabriqueEchangesServeurHttp,
                      public virtual IReveilThread {
  CY_CLASSE(TServiceBench, TObjetInterfacable)
  CY_INTERFACES(IGestionServeurHttp, IAbonneSequenceurServeurHttp, IFabriqueEchangesServeurHttp, IReveilThread)
 public:
  explicit TServiceBench(TBytes ACorps) : TObjetInterfacable(false), FCorps(std::move(ACorps)) {}

  void Reveiller() override {
    {
      std::lock_guard L(FM);
      FReveil = true;
    }
    FCv.notify_one();
  }
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}

  TEchangeServeurHttp* CreerEchange() override { return Construire<TEchangeConnexionHttp>(); }
  void LibererEchange(TEchangeServeurHttp* AEchange) override { AEchange->Free(); }

  void TraiterFinInitialisation() override { std::fprintf(stderr, "listening\n"); }
  void TraiterTrace(const String&) override {}
  void TraiterErreur(const String& AErreur) override { std::fprintf(stderr, "%s\n", UTF8Encode(AErreur).c_str()); }

  void TraiterEntetesRequete(TEchangeServeurHttp* AEchange) override {
    auto& E = static_cast<TEchangeConnexionHttp&>(*AEchange);
    E.DecomposerRequete();
    if (E.GetVerbe() != HttpVerbGET) return;
    E.AffecterStatut(200, u"OK");
    E.AffecterContenuReponse(FCorps, u"application/json");
  }
  void TraiterCorpsRequete(TEchangeServeurHttp*) override {}
  void AnnulerTraitementsEnCours() override {}

  void Boucler(TThreadServeurHttp& AThread) {
    TPileObjetsEmpilables LAbonne, LGestion;
    while (!AThread.Finished()) {
      {
        std::unique_lock L(FM);
        FCv.wait_for(L, std::chrono::milliseconds(200), [this] { return FReveil; });
        FReveil = false;
      }
      AThread.RecupererParamPourService(LAbonne, LGestion);
      TObjetEmpilable* O;
      while (LAbonne.TryDepiler(O)) {
        static_cast<TParamAbonneSequenceurServeurHttp*>(O)->InvoquerAbonne(this);
        O->Free();
      }
      while (LGestion.TryDepiler(O)) {
        auto* P = static_cast<TParamGestionServeurHttp*>(O);
        if (P->InvoquerGestion(this)) P->Free();
      }
      if (GArret.exchange(false)) AThread.DemanderArret();
    }
  }

 private:
  TBytes FCorps;
  std::mutex FM;
  std::condition_variable FCv;
  bool FReveil = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s <port> <I/O threads> <file of the body> [separe]\n", argv[0]);
    return 2;
  }
  std::ifstream LFichier(argv[3], std::ios::binary);
  TBytes LCorps((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  std::signal(SIGINT, SurSignal);
  std::signal(SIGTERM, SurSignal);
  std::signal(SIGPIPE, SIG_IGN);

  // The server thread is the first I/O thread and the others are the
  // server's own; with "separe" every I/O thread is the server's own and the
  // server thread only sequences.
  const bool LSepare = argc == 5 && std::string(argv[4]) == "separe";
  TypeLimitesServeurHttp LLimites;
  LLimites.NombreThreads = std::max(1, std::atoi(argv[2]));
  LLimites.NombreMaxConnexions = 20000;
  std::unique_ptr<TApiServeurHttp> LApi;
  if (LSepare) LApi = std::make_unique<TApiServeurHttp>(LLimites);
  auto* LService = new TServiceBench(std::move(LCorps));
  auto* LThread = new TThreadServeurHttp(LService, u"http://+:" + AsciiToString(argv[1]) + u"/", LService, LApi.get());
  if (!LSepare) LThread->Sequenceur().UtiliserServeurSurBoucle(LLimites);
  LThread->Start();
  LService->Boucler(*LThread);
  delete LThread;
  delete LService;
  return 0;
}
