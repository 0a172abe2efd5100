// Login lock-out under a large table: the check that follows the end of a
// wave of failures (100,000 identifiers, the older half of them expired), and
// one attempt (check, then success report) while 100,000 identifiers are
// counting failures. Every authentication takes the lock-out's lock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "foundation/base/Format.h"
#include "foundation/security/BlacklistageParLogin.h"
#include "foundation/security/SecretAuthentification.h"

namespace {

using namespace cy;

constexpr Int64 cMinute = 60000;
constexpr int cNombreIdentifiants = 100000;

std::atomic<Int64> gTick{0};
Int64 Horloge() { return gTick.load(std::memory_order_relaxed); }

// The identifiers in the order of their digests, computed once: a table
// filled in that order never moves its tail, so that filling it stays cheap
// whatever the table is.
const std::vector<TypeLoginOffusque>& Identifiants() {
  static const std::vector<TypeLoginOffusque> s = [] {
    std::vector<std::pair<TBytes, TypeLoginOffusque>> L;
    L.reserve(cNombreIdentifiants);
    for (int I = 0; I < cNombreIdentifiants; ++I) {
      TypeLoginOffusque LLogin = TypeLoginOffusque::Create(Format(u"eleve.%d", I));
      L.emplace_back(CalculerEmpreinteEmpreinteLogin(LLogin), LLogin);
    }
    std::sort(L.begin(), L.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TypeLoginOffusque> R;
    R.reserve(L.size());
    for (auto& E : L) R.push_back(std::move(E.second));
    return R;
  }();
  return s;
}

// One failure for each identifier: the first half at 0, the second half 10
// minutes later; the clock then stands at 20 minutes, so that the first half
// is expired (15 minutes of amnesty) and the second is not.
IPtr<IBlacklistageParLogin> TableMoitiePerimee() {
  const auto& LIdentifiants = Identifiants();
  IPtr<IBlacklistageParLogin> B(
      Construire<TBlacklistageParLogin>(nullptr, 3, 15 * cMinute, 15 * cMinute, &Horloge));
  gTick = 0;
  Int64 D = 0;
  for (std::size_t I = 0; I < LIdentifiants.size(); ++I) {
    if (I == LIdentifiants.size() / 2) gTick = 10 * cMinute;
    B->SignalerEchec(LIdentifiants[I], D);
  }
  gTick = 20 * cMinute;
  return B;
}

void BM_BlacklistagePremierControleApresExpiration(benchmark::State& AEtat) {
  const TypeLoginOffusque LInconnu = TypeLoginOffusque::Create(u"inconnu");
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    IPtr<IBlacklistageParLogin> B = TableMoitiePerimee();
    AEtat.ResumeTiming();
    benchmark::DoNotOptimize(B->EstAutorise(LInconnu));
    AEtat.PauseTiming();
    B = nullptr;
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_BlacklistagePremierControleApresExpiration)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BlacklistageTentativeReussie(benchmark::State& AEtat) {
  IPtr<IBlacklistageParLogin> B = TableMoitiePerimee();
  gTick = 5 * cMinute;  // nothing expired: 100,000 identifiers counting
  const TypeLoginOffusque LInconnu = TypeLoginOffusque::Create(u"inconnu");
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(B->EstAutorise(LInconnu));
    B->SignalerReussite(LInconnu);
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_BlacklistageTentativeReussie)->Unit(benchmark::kMicrosecond);

}  // namespace
