// Cost for a producer of one asynchronous trace line: one lock and one copy,
// never the disk (the writer thread writes every ten seconds meanwhile).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "foundation/base/Chaine.h"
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

// Baseline: what the asynchronous writer spares its producers, the same line
// formatted and written by the producer itself to a buffered file under a
// lock (the stdio buffer, flushed when full, as a synchronous trace would).
std::FILE* gFichier = nullptr;
std::mutex gVerrou;

void TracerSynchrone(benchmark::State& AEtat) {
  if (AEtat.thread_index() == 0) {
    gDossier = new TDossier;
    gFichier = std::fopen((gDossier->Chemin + "/trace.log").c_str(), "w");
  }
  const String LTexte = u"GET /api/v1/cours?annee=2026 200 12 ms";
  for (auto _ : AEtat) {
    const std::string L = UTF8Encode(LTexte);
    std::lock_guard<std::mutex> V(gVerrou);
    std::fprintf(gFichier, "%02d:%02d:%02d.%03dZ %s\n", 12, 0, 0, 0, L.c_str());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
  if (AEtat.thread_index() == 0) {
    std::fclose(gFichier);
    delete gDossier;
  }
}

}  // namespace

BENCHMARK(TracerUneLigne)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(TracerSynchrone)->Threads(1)->Threads(4)->UseRealTime();
