// Little-endian coding: the shared module against the byte-by-byte shifts and
// pushes that the ZIP and security units used before, on 64 Ki numbers.
#include <benchmark/benchmark.h>

#include "foundation/base/CodageLE.h"

namespace bench_CodageLE {

using namespace cy;

constexpr std::size_t kNombre = 65536;

TBytes Image() {
  TBytes R(kNombre * 4 + 1);
  for (std::size_t I = 0; I < R.size(); ++I) R[I] = static_cast<Byte>(I * 131 + 7);
  return R;
}

// Baseline: the shift form (reading at an odd offset, as inside a record).
void LectureParDecalages(benchmark::State& AEtat) {
  const TBytes L = Image();
  for (auto _ : AEtat) {
    Cardinal S = 0;
    const Byte* P = L.data() + 1;
    for (std::size_t I = 0; I < kNombre; ++I, P += 4)
      S += Cardinal(P[0]) | (Cardinal(P[1]) << 8) | (Cardinal(P[2]) << 16) | (Cardinal(P[3]) << 24);
    benchmark::DoNotOptimize(S);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kNombre * 4));
}
BENCHMARK(LectureParDecalages);

void LectureLireLE(benchmark::State& AEtat) {
  const TBytes L = Image();
  for (auto _ : AEtat) {
    Cardinal S = 0;
    const Byte* P = L.data() + 1;
    for (std::size_t I = 0; I < kNombre; ++I, P += 4) S += LireLE<Cardinal>(P);
    benchmark::DoNotOptimize(S);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kNombre * 4));
}
BENCHMARK(LectureLireLE);

void LectureTLecteurLE(benchmark::State& AEtat) {
  const TBytes L = Image();
  for (auto _ : AEtat) {
    Cardinal S = 0;
    TLecteurLE R(L.data() + 1, L.size() - 1);
    for (std::size_t I = 0; I < kNombre; ++I) S += R.Lire<Cardinal>();
    benchmark::DoNotOptimize(S);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kNombre * 4));
}
BENCHMARK(LectureTLecteurLE);

void LectureTableauLE(benchmark::State& AEtat) {
  const TBytes L = Image();
  std::vector<Cardinal> V(kNombre);
  for (auto _ : AEtat) {
    LireTableauLE(L.data() + 1, V.data(), kNombre);
    benchmark::DoNotOptimize(V.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kNombre * 4));
}
BENCHMARK(LectureTableauLE);

// Baseline: one push_back per byte.
void EcritureParOctets(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TBytes R;
    for (Cardinal I = 0; I < kNombre; ++I)
      for (int K = 0; K < 4; ++K) R.push_back(static_cast<Byte>(I >> (8 * K)));
    benchmark::DoNotOptimize(R.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kNombre * 4));
}
BENCHMARK(EcritureParOctets);

void EcritureAjouterLE(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TBytes R;
    for (Cardinal I = 0; I < kNombre; ++I) AjouterLE<Cardinal>(R, I);
    benchmark::DoNotOptimize(R.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kNombre * 4));
}
BENCHMARK(EcritureAjouterLE);

}  // namespace bench_CodageLE
