// Week sets on random sets: union, intersection, difference, inclusion,
// counting, the nth week and the cut into runs, each beside the same work
// written with raw uint64_t operations (std::popcount, shifts, masks). A
// week set is one 64-bit word, so each pair should run at the same speed.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/base/Domaine.h"

namespace {

using namespace cy;

constexpr std::size_t kNombre = 4096;  // a power of two
constexpr std::uint64_t kSemaines = 0x7FFFFFFFFFFFFFFEULL;

// Random sets of weeks 1..62, with runs of every length (the and of two
// random words leaves about a quarter of the bits, the or about three).
struct Jeux {
  std::vector<std::uint64_t> Brut, Autre;
  std::vector<TypeDomaine> Domaines, AutresDomaines;
  std::vector<Integer> Rangs;
  Jeux() {
    std::mt19937_64 LAlea(20261217);
    for (std::size_t I = 0; I < kNombre; ++I) {
      std::uint64_t A = LAlea(), B = LAlea();
      A = (I % 2 ? (A | B) : (A & B)) & kSemaines;
      B = (LAlea() | (I % 3 ? 0 : A)) & kSemaines;
      Brut.push_back(A);
      Autre.push_back(B);
      Domaines.push_back(TypeDomaine(A));
      AutresDomaines.push_back(TypeDomaine(B));
      Rangs.push_back(static_cast<Integer>(LAlea() % 40) + 1);
    }
  }
};
const Jeux& LesJeux() {
  static const Jeux s;
  return s;
}

// ---- Binary operations: both sides fold the results of the whole array.

template <class F>
void Boucle(benchmark::State& AEtat, F AOperation) {
  const Jeux& J = LesJeux();
  std::size_t I = 0;
  for (auto _ : AEtat) {
    std::uint64_t LSomme = 0;
    for (std::size_t K = 0; K < kNombre; ++K) LSomme += AOperation(J, K);
    benchmark::DoNotOptimize(LSomme);
    I += kNombre;
  }
  AEtat.SetItemsProcessed(static_cast<std::int64_t>(I));
}

void BM_Domaine_Union(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) { return (J.Domaines[K] + J.AutresDomaines[K]).Valeur; });
}
void BM_Brut_Union(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) { return J.Brut[K] | J.Autre[K]; });
}
void BM_Domaine_Intersection(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) { return (J.Domaines[K] * J.AutresDomaines[K]).Valeur; });
}
void BM_Brut_Intersection(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) { return J.Brut[K] & J.Autre[K]; });
}
void BM_Domaine_Difference(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) { return (J.Domaines[K] - J.AutresDomaines[K]).Valeur; });
}
void BM_Brut_Difference(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) { return J.Brut[K] & ~J.Autre[K]; });
}
void BM_Domaine_Inclusion(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t { return J.Domaines[K] <= J.AutresDomaines[K]; });
}
void BM_Brut_Inclusion(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t { return (J.Brut[K] & ~J.Autre[K]) == 0; });
}
void BM_Domaine_Comptage(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t { return J.Domaines[K].NombreCycles(); });
}
void BM_Brut_Comptage(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t { return std::popcount(J.Brut[K]); });
}

// ---- The nth week: the raw side clears the lowest bits the same way.

void BM_Domaine_NiemeCycle(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t {
    return static_cast<std::uint64_t>(NiemeCycle(J.Domaines[K], J.Rangs[K]));
  });
}
void BM_Brut_NiemeCycle(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t {
    std::uint64_t V = J.Brut[K] & ~std::uint64_t(1);
    const int N = J.Rangs[K];
    if (N > std::popcount(V)) return 0;
    for (int I = 1; I < N; ++I) V &= V - 1;
    return static_cast<std::uint64_t>(std::countr_zero(V));
  });
}

// ---- Runs: the raw side fills a plain array of words by the same masks.

void BM_Domaine_DecouperEnPlages(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t {
    const TypePlagesDomaine P = DecouperEnPlages(J.Domaines[K]);
    std::uint64_t R = static_cast<std::uint64_t>(P.Count());
    for (const TypeDomaine& D : P) R ^= D.Valeur;
    return R;
  });
}
void BM_Brut_DecouperEnPlages(benchmark::State& S) {
  Boucle(S, [](const Jeux& J, std::size_t K) -> std::uint64_t {
    std::array<std::uint64_t, 31> LPlages;
    int N = 0;
    std::uint64_t V = J.Brut[K] & kSemaines;
    while (V) {
      const std::uint64_t LPlage = V & ~(V + (V & (0 - V)));
      LPlages[static_cast<std::size_t>(N++)] = LPlage;
      V &= ~LPlage;
    }
    std::uint64_t R = static_cast<std::uint64_t>(N);
    for (int I = 0; I < N; ++I) R ^= LPlages[static_cast<std::size_t>(I)];
    return R;
  });
}

BENCHMARK(BM_Domaine_Union);
BENCHMARK(BM_Brut_Union);
BENCHMARK(BM_Domaine_Intersection);
BENCHMARK(BM_Brut_Intersection);
BENCHMARK(BM_Domaine_Difference);
BENCHMARK(BM_Brut_Difference);
BENCHMARK(BM_Domaine_Inclusion);
BENCHMARK(BM_Brut_Inclusion);
BENCHMARK(BM_Domaine_Comptage);
BENCHMARK(BM_Brut_Comptage);
BENCHMARK(BM_Domaine_NiemeCycle);
BENCHMARK(BM_Brut_NiemeCycle);
BENCHMARK(BM_Domaine_DecouperEnPlages);
BENCHMARK(BM_Brut_DecouperEnPlages);

}  // namespace
