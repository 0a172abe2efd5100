// Cost of counted interface references: copying and assigning IPtr over an
// interfaced object (atomic count), against a raw pointer copy.
#include <benchmark/benchmark.h>

#include "foundation/base/ObjetInterfacable.h"

namespace cy {
struct IBenchValeur : virtual IInterface {
  CY_INTERFACE(IBenchValeur, "{5B1E0A3C-7D2F-4E61-9A8B-0C1D2E3F4A5B}")
  virtual Integer Valeur() = 0;
};
}  // namespace cy

namespace {

using namespace cy;

class TBenchObjet : public TObjetInterfacable, public virtual IBenchValeur {
  CY_CLASSE(TBenchObjet, TObjetInterfacable)
  CY_INTERFACES(IBenchValeur)
 public:
  Integer Valeur() override { return 1; }
};

void BM_IPtrCopie(benchmark::State& AEtat) {
  IPtr<IBenchValeur> LSource(Construire<TBenchObjet>());
  for (auto _ : AEtat) {
    IPtr<IBenchValeur> LCopie(LSource);
    benchmark::DoNotOptimize(LCopie);
  }
}
BENCHMARK(BM_IPtrCopie);

void BM_IPtrAffectation(benchmark::State& AEtat) {
  IPtr<IBenchValeur> A(Construire<TBenchObjet>());
  IPtr<IBenchValeur> B(Construire<TBenchObjet>());
  IPtr<IBenchValeur> LCible;
  bool LBascule = false;
  for (auto _ : AEtat) {
    LCible = LBascule ? A : B;
    LBascule = !LBascule;
    benchmark::DoNotOptimize(LCible);
  }
}
BENCHMARK(BM_IPtrAffectation);

void BM_PointeurBrutCopie(benchmark::State& AEtat) {
  TBenchObjet* LObjet = Construire<TBenchObjet>();
  IBenchValeur* LSource = LObjet;
  for (auto _ : AEtat) {
    IBenchValeur* LCopie = LSource;
    benchmark::DoNotOptimize(LCopie);
  }
  IPtr<IBenchValeur> LLiberation(LObjet);
}
BENCHMARK(BM_PointeurBrutCopie);

}  // namespace
