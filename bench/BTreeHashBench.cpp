// Speed and memory of the B-tree set and the hash map against std::set and
// std::unordered_map, at 100,000 and 1,000,000 random article numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

#include "foundation/base/BTreeSet.h"
#include "foundation/base/HashMap.h"

using namespace cy;

namespace {

const std::vector<cy::Cardinal>& Cles(std::size_t N) {
  static std::vector<cy::Cardinal> sCles[2];
  auto& v = sCles[N == 100000 ? 0 : 1];
  if (v.size() != N) {
    std::mt19937 rng(42);
    std::set<cy::Cardinal> vus;
    v.clear();
    while (v.size() < N) {
      const cy::Cardinal k = rng();
      if (vus.insert(k).second) v.push_back(k);
    }
  }
  return v;
}

// Lookups in another random order.
std::vector<cy::Cardinal> Melange(const std::vector<cy::Cardinal>& A) {
  std::vector<cy::Cardinal> v(A);
  std::shuffle(v.begin(), v.end(), std::mt19937(7));
  return v;
}

// Counts the bytes a std container asks for.
std::size_t gOctets = 0;
template <class T>
struct TAllocCompte {
  using value_type = T;
  TAllocCompte() = default;
  template <class U>
  TAllocCompte(const TAllocCompte<U>&) {}
  T* allocate(std::size_t n) {
    gOctets += n * sizeof(T);
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    gOctets -= n * sizeof(T);
    ::operator delete(p);
  }
  friend bool operator==(const TAllocCompte&, const TAllocCompte&) { return true; }
};

constexpr cy::Integer kDegre = 32;

void BM_BTreeInsert(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const bool transaction = S.range(1) != 0;
  double octets = 0;
  for (auto _ : S) {
    BTreeSet T(kDegre);
    if (transaction) T.InitTrans();
    for (cy::Cardinal k : cles) T.Add(k);
    benchmark::DoNotOptimize(T.GetCount());
    octets = double(T.OctetsReserves());
    if (transaction) {
      S.PauseTiming();
      T.Commit();
      S.ResumeTiming();
    }
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
  S.counters["octets/elem"] = octets / double(cles.size());
}

void BM_StdSetInsert(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  double octets = 0;
  for (auto _ : S) {
    gOctets = 0;
    std::set<cy::Cardinal, std::less<>, TAllocCompte<cy::Cardinal>> E;
    for (cy::Cardinal k : cles) E.insert(k);
    benchmark::DoNotOptimize(E.size());
    octets = double(gOctets);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
  S.counters["octets/elem"] = octets / double(cles.size());
}

void BM_BTreeFind(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  BTreeSet T(kDegre);
  if (S.range(1)) T.InitTrans();
  for (cy::Cardinal k : cles) T.Add(k);
  for (auto _ : S) {
    std::size_t n = 0;
    for (cy::Cardinal k : ordre) n += T.Contains(k);
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_StdSetFind(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  std::set<cy::Cardinal> E(cles.begin(), cles.end());
  for (auto _ : S) {
    std::size_t n = 0;
    for (cy::Cardinal k : ordre) n += E.count(k);
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_BTreeRank(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  BTreeSet T(kDegre);
  for (cy::Cardinal k : cles) T.Add(k);
  for (auto _ : S) {
    int64_t n = 0;
    for (cy::Cardinal k : ordre) n += T.Rang(k);
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_BTreeNthElement(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  BTreeSet T(kDegre);
  for (cy::Cardinal k : cles) T.Add(k);
  std::vector<cy::Integer> rangs(cles.size());
  std::mt19937 rng(3);
  for (auto& r : rangs) r = cy::Integer(rng() % cles.size()) + 1;
  for (auto _ : S) {
    cy::Cardinal n = 0;
    for (cy::Integer r : rangs) n += T.FindNThElement(r);
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

// Removal then rollback of every element inside one transaction.
void BM_BTreeRemoveRollback(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  BTreeSet T(kDegre);
  for (cy::Cardinal k : cles) T.Add(k);
  for (auto _ : S) {
    T.InitTrans();
    for (cy::Cardinal k : ordre) T.Remove(k);
    T.Rollback();
    benchmark::DoNotOptimize(T.GetCount());
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_HashMapInsert(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  double octets = 0;
  for (auto _ : S) {
    THashMap<cy::Cardinal, cy::Integer> M;
    for (cy::Cardinal k : cles) M.AddOrSetValue(k, cy::Integer(k));
    benchmark::DoNotOptimize(M.Count());
    octets = double(M.NbSlots()) * sizeof(THashMap<cy::Cardinal, cy::Integer>::TItem);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
  S.counters["octets/elem"] = octets / double(cles.size());
}

void BM_StdUnorderedMapInsert(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  double octets = 0;
  for (auto _ : S) {
    gOctets = 0;
    std::unordered_map<cy::Cardinal, cy::Integer, std::hash<cy::Cardinal>, std::equal_to<>,
                       TAllocCompte<std::pair<const cy::Cardinal, cy::Integer>>>
        M;
    for (cy::Cardinal k : cles) M[k] = cy::Integer(k);
    benchmark::DoNotOptimize(M.size());
    octets = double(gOctets);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
  S.counters["octets/elem"] = octets / double(cles.size());
}

void BM_HashMapFind(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  THashMap<cy::Cardinal, cy::Integer> M;
  for (cy::Cardinal k : cles) M.AddOrSetValue(k, cy::Integer(k));
  for (auto _ : S) {
    int64_t n = 0;
    for (cy::Cardinal k : ordre) n += M.GetValue(k);
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_StdUnorderedMapFind(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  std::unordered_map<cy::Cardinal, cy::Integer> M;
  for (cy::Cardinal k : cles) M[k] = cy::Integer(k);
  for (auto _ : S) {
    int64_t n = 0;
    for (cy::Cardinal k : ordre) {
      auto it = M.find(k);
      n += it == M.end() ? 0 : it->second;
    }
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

// ---- Baselines of the operations std::set lacks: rank and n-th element in a
// sorted std::vector (the floor: a static array, no insertion cost), and the
// removal of every element then its reinsertion in a std::set (what a
// rollback does without a journal).

void BM_VecteurTrieRang(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  std::vector<cy::Cardinal> v(cles);
  std::sort(v.begin(), v.end());
  for (auto _ : S) {
    int64_t n = 0;
    for (cy::Cardinal k : ordre) n += std::lower_bound(v.begin(), v.end(), k) - v.begin() + 1;
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_VecteurTrieNieme(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  std::vector<cy::Cardinal> v(cles);
  std::sort(v.begin(), v.end());
  std::vector<cy::Integer> rangs(cles.size());
  std::mt19937 rng(3);
  for (auto& r : rangs) r = cy::Integer(rng() % cles.size()) + 1;
  for (auto _ : S) {
    cy::Cardinal n = 0;
    for (cy::Integer r : rangs) n += v[static_cast<std::size_t>(r - 1)];
    benchmark::DoNotOptimize(n);
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

void BM_StdSetRetraitPuisRemise(benchmark::State& S) {
  const auto& cles = Cles(static_cast<std::size_t>(S.range(0)));
  const auto ordre = Melange(cles);
  std::set<cy::Cardinal> T(cles.begin(), cles.end());
  for (auto _ : S) {
    for (cy::Cardinal k : ordre) T.erase(k);
    for (cy::Cardinal k : ordre) T.insert(k);
    benchmark::DoNotOptimize(T.size());
  }
  S.SetItemsProcessed(S.iterations() * int64_t(cles.size()));
}

}  // namespace

BENCHMARK(BM_BTreeInsert)->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSetInsert)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BTreeFind)->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSetFind)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BTreeRank)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BTreeNthElement)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BTreeRemoveRollback)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VecteurTrieRang)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VecteurTrieNieme)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSetRetraitPuisRemise)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashMapInsert)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdUnorderedMapInsert)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashMapFind)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdUnorderedMapFind)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
