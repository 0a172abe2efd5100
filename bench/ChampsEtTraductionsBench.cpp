// Field comparers on row records (the key of every sorted index) and the
// load of a program text through the translation dictionary.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/system/DictionnaireTraductions.h"
#include "foundation/system/LanguesPreferees.h"

namespace cy {
#define CY_CHAMPS_TypeLigneBench(C)  \
  C(Integer, Numero)                 \
  C(String, Nom)                     \
  C(TDateTime, Date)                 \
  C(TGUID, Id)
CY_DECLARER_RECORD(TypeLigneBench);
CY_DEFINIR_RECORD(TypeLigneBench)
}  // namespace cy

using namespace cy;

namespace {

CY_RESOURCESTRING(ChampsEtTraductionsBench, SMessage, u"Message de mesure %s");

TArray<TypeLigneBench> Lignes(std::size_t N) {
  std::mt19937 G(42);
  TArray<TypeLigneBench> R(N);
  for (std::size_t I = 0; I < N; ++I) {
    R[I].Numero = static_cast<Integer>(G() % 1000);
    R[I].Nom = u"Nom " + IntToStr(G() % 5000);
    R[I].Date = TDateTime(static_cast<Double>(G() % 40000));
  }
  return R;
}

// One comparison over integer then date keys (the common index shape).
void BM_ComparerArticles_EntierDate(benchmark::State& S) {
  auto I = ConstruireInfosChamps<TypeLigneBench>();
  auto C = TComparateurChamps::CreerDepuisChamps({u"Numero", u"!Date"}, I.get());
  const auto L = Lignes(1024);
  std::size_t K = 0;
  for (auto _ : S) {
    benchmark::DoNotOptimize(C->ComparerArticles(&L[K & 1023], &L[(K + 1) & 1023]));
    ++K;
  }
}
BENCHMARK(BM_ComparerArticles_EntierDate);

// Sorting 10 000 rows by a text key in the locale's order, then number.
void BM_TrierLignes_TexteEntier(benchmark::State& S) {
  auto I = ConstruireInfosChamps<TypeLigneBench>();
  auto C = TComparateurChamps::CreerDepuisChamps({u"Nom", u"Numero"}, I.get());
  const auto LSource = Lignes(10000);
  for (auto _ : S) {
    auto L = LSource;
    std::sort(L.begin(), L.end(), [&](const auto& A, const auto& B) { return C->ComparerArticles(&A, &B) < 0; });
    benchmark::DoNotOptimize(L.data());
  }
  S.SetItemsProcessed(S.iterations() * 10000);
}
BENCHMARK(BM_TrierLignes_TexteEntier)->Unit(benchmark::kMillisecond);

// A program text through the dictionary, a thread preferring English.
void BM_LoadResString_Dictionnaire(benchmark::State& S) {
  TRessourcesEnMemoire* M = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> LModule(M);
  const std::string LFr = "<chaine cle=\"ChampsEtTraductionsBench_SMessage\">Message de mesure %s</chaine>";
  const std::string LEn = "<chaine cle=\"ChampsEtTraductionsBench_SMessage\">Measure message %s</chaine>";
  M->AjouterRessource(u"CHAINES", 12, TBytes(LFr.begin(), LFr.end()));
  M->AjouterRessource(u"CHAINES", 9, TBytes(LEn.begin(), LEn.end()));
  AttacherModuleDeRessources(LModule);
  InstallerTraductions();
  DefinirLanguesPrefereesThread({0x0409});
  for (auto _ : S) benchmark::DoNotOptimize(LoadResString(SMessage));
  InstallerChargeurChaineRessource(nullptr);
  TSingletonDictionnaireTraductions::Finaliser();
  AttacherModuleDeRessources(nullptr);
  DefinirLanguesPrefereesThread({});
}
BENCHMARK(BM_LoadResString_Dictionnaire);

}  // namespace
