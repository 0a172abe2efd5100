// Cost of one remote call through the service machinery, in memory: the
// generic proxy writes the in-parameters, the proxy registry of the answering
// side runs the service object and the answer comes back into the caller's
// variables. No channel: the figure is the marshalling and dispatch alone.
#include <benchmark/benchmark.h>

#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceBench(M)                                                                       \
  M(3, Calculer, Integer, (val, Integer, AA), (const, String, ANom), (var, Double, AValeur))             \
  M(4, Lister, void, (const, TArray<Integer>, AEntiers), (out, TArray<String>, ATextes))
CY_DECLARER_SERVICE(IServiceBench, "{9D2B4F61-7A3C-4E85-B1D0-6C8E2F4A7B93}");
CY_IMPLEMENTER_SERVICE(IServiceBench)

class TServiceBench : public TServiceInvocable, public virtual IServiceBench {
  CY_CLASSE(TServiceBench, TServiceInvocable)
  CY_INTERFACES(IServiceBench)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Calculer(Integer AA, String const& ANom, Double& AValeur) override {
    AValeur *= 2;
    return AA + static_cast<Integer>(ANom.size());
  }
  void Lister(TArray<Integer> const& AEntiers, TArray<String>& ATextes) override {
    ATextes.assign(AEntiers.size(), u"élément");
  }

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceBench>(); }
};

class TInvocateurBench : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurBench, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurBench(TListeProxiesServicesInvocables* AServeur)
      : FServeur(AServeur), FContexte(Construire<TContexteSerialisation>()) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool) override {
    return FServeur->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, FContexte.get(), AOptions);
  }

 private:
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
};

}  // namespace cy

namespace {

using namespace cy;

struct TBoucleBench {
  TListeProxiesServicesInvocables Serveur;
  IPtr<IInvocateurService> Invocateur;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<IServiceBench> Client;
  TBoucleBench() {
    Construire<TServiceBench>(&Serveur);
    Invocateur = IPtr<IInvocateurService>(Construire<TInvocateurBench>(&Serveur));
    const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<IServiceBench>();
    Proxy = IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(LInfo.get(), 0xFFFFFFFFu, false));
    Proxy->SetInvocateurService(Invocateur.get());
    Client = InterfaceDe<IServiceBench>(Proxy);
  }
};

// Three parameters (Integer, string, in-out Double) and an Integer result.
void BM_AppelServiceBoucle(benchmark::State& AEtat) {
  TBoucleBench B;
  const String LNom = u"réservation";
  Double LValeur = 1;
  for (auto _ : AEtat) {
    if (LValeur > 1e300) LValeur = 1;
    benchmark::DoNotOptimize(B.Client->Calculer(42, LNom, LValeur));
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_AppelServiceBoucle);

// An array of 100 Integer in, an array of 100 strings out.
void BM_AppelServiceTableaux(benchmark::State& AEtat) {
  TBoucleBench B;
  const TArray<Integer> LEntiers(100, 7);
  TArray<String> LTextes;
  for (auto _ : AEtat) {
    B.Client->Lister(LEntiers, LTextes);
    benchmark::DoNotOptimize(LTextes.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_AppelServiceTableaux);

// Building the description of an interface from its declaration.
void BM_DescriptionService(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceBench>();
    benchmark::DoNotOptimize(I.get());
  }
}
BENCHMARK(BM_DescriptionService);

// ---- Baselines: the same operations called directly on the service object
// (one virtual call, no marshalling), what the machinery adds to.

void BM_AppelDirect(benchmark::State& AEtat) {
  TListeProxiesServicesInvocables LServeur;
  IServiceBench* LService = Construire<TServiceBench>(&LServeur);
  const String LNom = u"réservation";
  Double LValeur = 1;
  for (auto _ : AEtat) {
    if (LValeur > 1e300) LValeur = 1;
    benchmark::DoNotOptimize(LService->Calculer(42, LNom, LValeur));
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_AppelDirect);

void BM_AppelDirectTableaux(benchmark::State& AEtat) {
  TListeProxiesServicesInvocables LServeur;
  IServiceBench* LService = Construire<TServiceBench>(&LServeur);
  const TArray<Integer> LEntiers(100, 7);
  TArray<String> LTextes;
  for (auto _ : AEtat) {
    LService->Lister(LEntiers, LTextes);
    benchmark::DoNotOptimize(LTextes.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_AppelDirectTableaux);

}  // namespace
