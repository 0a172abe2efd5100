// The service side of a loopback HTTP server in a test: the exchange factory,
// the subscriber and the packet loop on a thread of its own, as the service
// thread would run them. A test derives it with its request handling
// (TraiterEntetesRequete, TraiterCorpsRequete) and calls Arreter in its own
// destructor, before its handling goes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/PileObjetsEmpilables.h"
#include "net/ApiServeurHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/ThreadServeurHttp.h"

namespace cy_test_http {

using namespace cy;

class TServiceHttpEssai : public TObjetInterfacable,
                          public virtual IGestionServeurHttp,
                          public virtual IAbonneSequenceurServeurHttp,
                          public virtual IFabriqueEchangesServeurHttp,
                          public virtual IReveilThread {
  CY_CLASSE(TServiceHttpEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionServeurHttp, IAbonneSequenceurServeurHttp, IFabriqueEchangesServeurHttp, IReveilThread)
 public:
  TServiceHttpEssai() : TObjetInterfacable(false) {}
  ~TServiceHttpEssai() override { Arreter(); }

  bool Demarrer(const String& APrefixe, TApiServeurHttp* AApi) {
    FThread = new TThreadServeurHttp(this, APrefixe, this, AApi);
    FService = std::thread([this] { Boucle(); });
    FThread->Start();
    std::unique_lock L(FM);
    FCv.wait_for(L, std::chrono::seconds(5), [this] { return FInitialise || !FErreurs.empty(); });
    return FInitialise;
  }
  void Arreter() {
    if (!FThread) return;
    FThread->DemanderArret();
    FService.join();
    delete FThread;
    FThread = nullptr;
  }
  std::string Erreurs() {
    std::lock_guard L(FM);
    std::string R;
    for (const auto& E : FErreurs) R += E + "\n";
    return R;
  }

  void Reveiller() override {
    std::lock_guard L(FM);
    FReveil = true;
    FCv.notify_all();
  }
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  TEchangeServeurHttp* CreerEchange() override { return Construire<TEchangeConnexionHttp>(u"svc"); }
  void LibererEchange(TEchangeServeurHttp* AEchange) override { AEchange->Free(); }
  void TraiterFinInitialisation() override {
    std::lock_guard L(FM);
    FInitialise = true;
    FCv.notify_all();
  }
  void TraiterTrace(const String&) override {}
  void TraiterErreur(const String& AErreur) override {
    std::lock_guard L(FM);
    FErreurs.push_back(UTF8Encode(AErreur));
    FCv.notify_all();
  }
  void AnnulerTraitementsEnCours() override {}

 private:
  void Boucle() {
    TPileObjetsEmpilables LAbonne, LGestion;
    for (;;) {
      {
        std::unique_lock L(FM);
        FCv.wait_for(L, std::chrono::milliseconds(20), [this] { return FReveil; });
        FReveil = false;
      }
      FThread->RecupererParamPourService(LAbonne, LGestion);
      TObjetEmpilable* O;
      while (LAbonne.TryDepiler(O)) {
        static_cast<TParamAbonneSequenceurServeurHttp*>(O)->InvoquerAbonne(this);
        O->Free();
      }
      while (LGestion.TryDepiler(O)) {
        auto* P = static_cast<TParamGestionServeurHttp*>(O);
        try {
          if (P->InvoquerGestion(this)) P->Free();
        } catch (const Exception& E) {
          TraiterErreur(E.Message());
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

  TThreadServeurHttp* FThread = nullptr;
  std::thread FService;
  std::mutex FM;
  std::condition_variable FCv;
  bool FReveil = false;
  bool FInitialise = false;
  std::vector<std::string> FErreurs;
};

}  // namespace cy_test_http
