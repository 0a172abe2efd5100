// Cost for a producer of one asynchronous trace line: one lock and one copy,
// never the disk (the writer thread writes every ten seconds meanwhile).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "foundation/runtime/TraceurAsync.h"

using namespace cy;

namespace {

struct TDossier {
  std::string Chemin;
  TDossier() {
    std::string L = (std::filesystem::temp_directory_path() / "cybenchXXXXXX").string();
    Chemin = mkdtemp(L.data());
  }
  ~TDossier() {
    std::error_code E;
    std::filesystem::remove_all(Chemin, E);
  }
};

TDossier* gDossier = nullptr;
TTraceurAsync* gTraceur = nullptr;

void TracerUneLigne(benchmark::State& AEtat) {
  if (AEtat.thread_index() == 0) {
    gDossier = new TDossier;
    gTraceur = Construire<TTraceurAsync>(String(gDossier->Chemin.begin(), gDossier->Chemin.end()), 30, 10);
  }
  const String LTexte = u"GET /api/v1/cours?annee=2026 200 12 ms";
  for (auto _ : AEtat) gTraceur->Tracer(LTexte);
  AEtat.SetItemsProcessed(AEtat.iterations());
  if (AEtat.thread_index() == 0) {
    gTraceur->Free();  // writes what is left
    delete gDossier;
  }
}

}  // namespace

BENCHMARK(TracerUneLigne)->Threads(1)->Threads(4)->UseRealTime();
