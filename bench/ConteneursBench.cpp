// The value containers against std::vector: list append and search (linear
// and by halving), set ascending insertion and membership.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/base/Ensemble.h"
#include "foundation/base/Liste.h"

namespace {

using namespace cy;

constexpr int kMin = 1 << 6;
constexpr int kMax = 1 << 16;

// Ascending numbers with gaps, as article numbers come.
inline Cardinal Numero(int I) { return static_cast<Cardinal>(I) * 3 + 1; }

void BM_ListeAppend(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    TypeListe<Cardinal> L;
    for (int I = 0; I < N; ++I) L.Append(Numero(I));
    benchmark::DoNotOptimize(L);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_ListeAppend)->Range(kMin, kMax);

void BM_VectorPushBack(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    std::vector<std::uint32_t> V;
    for (int I = 0; I < N; ++I) V.push_back(Numero(I));
    benchmark::DoNotOptimize(V.data());
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_VectorPushBack)->Range(kMin, kMax);

// push_back plus the order tracking the list does on each append, to tell
// the cost of that tracking from the cost of the container.
void BM_VectorPushBackSuiviOrdre(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    std::vector<std::uint32_t> V;
    bool LDesordre = false;
    for (int I = 0; I < N; ++I) {
      const std::uint32_t X = Numero(I);
      if (!LDesordre && !V.empty() && X < V.back()) LDesordre = true;
      V.push_back(X);
    }
    benchmark::DoNotOptimize(V.data());
    benchmark::DoNotOptimize(LDesordre);
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_VectorPushBackSuiviOrdre)->Range(kMin, kMax);

// A vector that lives in memory, as a field of an object does: its address
// escapes before the loop.
void BM_VectorPushBackEnMemoire(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    std::vector<std::uint32_t> V;
    std::vector<std::uint32_t>* P = &V;
    benchmark::DoNotOptimize(P);
    for (int I = 0; I < N; ++I) P->push_back(Numero(I));
    benchmark::DoNotOptimize(V.data());
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_VectorPushBackEnMemoire)->Range(kMin, kMax);

// Searches of present and absent numbers, in a fixed scattered order.
std::vector<Cardinal> Cherches(int N) {
  std::vector<Cardinal> R;
  for (int I = 0; I < 1024; ++I) R.push_back(Numero(static_cast<int>((I * 7919u) % static_cast<unsigned>(N))) + (I & 1));
  return R;
}

void BM_ListeIndexOfTriee(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TypeListe<Cardinal> L;
  for (int I = 0; I < N; ++I) L.Append(Numero(I));
  const std::vector<Cardinal> C = Cherches(N);
  std::size_t K = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(L.IndexOf(C[K++ & 1023]));
  }
}
BENCHMARK(BM_ListeIndexOfTriee)->Range(kMin, kMax);

void BM_VectorLowerBound(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  std::vector<std::uint32_t> V;
  for (int I = 0; I < N; ++I) V.push_back(Numero(I));
  const std::vector<Cardinal> C = Cherches(N);
  std::size_t K = 0;
  for (auto _ : AEtat) {
    const std::uint32_t X = C[K++ & 1023];
    auto It = std::lower_bound(V.begin(), V.end(), X);
    benchmark::DoNotOptimize(It != V.end() && *It == X ? It - V.begin() : -1);
  }
}
BENCHMARK(BM_VectorLowerBound)->Range(kMin, kMax);

void BM_ListeIndexOfLineaire(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TypeListe<Cardinal> L;
  L.Append(0xFFFFFFFFu);  // out of order: searches scan
  for (int I = 1; I < N; ++I) L.Append(Numero(I));
  const std::vector<Cardinal> C = Cherches(N);
  std::size_t K = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(L.IndexOf(C[K++ & 1023]));
  }
}
BENCHMARK(BM_ListeIndexOfLineaire)->Range(kMin, 1 << 12);

void BM_VectorFind(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  std::vector<std::uint32_t> V;
  V.push_back(0xFFFFFFFFu);
  for (int I = 1; I < N; ++I) V.push_back(Numero(I));
  const std::vector<Cardinal> C = Cherches(N);
  std::size_t K = 0;
  for (auto _ : AEtat) {
    const std::uint32_t X = C[K++ & 1023];
    auto It = std::find(V.begin(), V.end(), X);
    benchmark::DoNotOptimize(It != V.end() ? It - V.begin() : -1);
  }
}
BENCHMARK(BM_VectorFind)->Range(kMin, 1 << 12);

void BM_EnsembleAddCroissant(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    TypeEnsemble<Cardinal> E;
    for (int I = 0; I < N; ++I) E.Add(Numero(I));
    benchmark::DoNotOptimize(E);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_EnsembleAddCroissant)->Range(kMin, kMax);

// The same ascending insertion into a sorted vector, checking the last item first.
void BM_VectorAddCroissant(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    std::vector<std::uint32_t> V;
    for (int I = 0; I < N; ++I) {
      const std::uint32_t X = Numero(I);
      if (V.empty() || V.back() < X) {
        V.push_back(X);
      } else {
        auto It = std::lower_bound(V.begin(), V.end(), X);
        if (It == V.end() || *It != X) V.insert(It, X);
      }
    }
    benchmark::DoNotOptimize(V.data());
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_VectorAddCroissant)->Range(kMin, kMax);

void BM_EnsembleContains(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TypeEnsemble<Cardinal> E;
  for (int I = 0; I < N; ++I) E.Add(Numero(I));
  const std::vector<Cardinal> C = Cherches(N);
  std::size_t K = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(E.Contains(C[K++ & 1023]));
  }
}
BENCHMARK(BM_EnsembleContains)->Range(kMin, kMax);

void BM_VectorBinarySearch(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  std::vector<std::uint32_t> V;
  for (int I = 0; I < N; ++I) V.push_back(Numero(I));
  const std::vector<Cardinal> C = Cherches(N);
  std::size_t K = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(std::binary_search(V.begin(), V.end(), C[K++ & 1023]));
  }
}
BENCHMARK(BM_VectorBinarySearch)->Range(kMin, kMax);

// Copying a list value: one shared reference, no item copy.
void BM_ListeCopie(benchmark::State& AEtat) {
  TypeListe<Cardinal> L;
  for (int I = 0; I < 1000; ++I) L.Append(Numero(I));
  for (auto _ : AEtat) {
    TypeListe<Cardinal> M = L;
    benchmark::DoNotOptimize(M);
  }
}
BENCHMARK(BM_ListeCopie);

}  // namespace
