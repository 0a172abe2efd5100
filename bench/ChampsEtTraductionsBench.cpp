// Field comparers on row records (the key of every sorted index) and the
// load of a program text through the translation dictionary.
#include <benchmark/benchmark.h>

#include <unicode/ucol.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>

#include "foundation/base/Chaine.h"
#include "foundation/base/ComparaisonLocale.h"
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

// ---- Baselines: the same comparisons written by hand for the row type (what
// the comparers driven by field descriptors add to), the locale's order
// through the same ICU collator at the same strength; and a text looked up by
// its key in a hash map (what the dictionary's languages and loading add to).

int ComparerManuel(const TypeLigneBench& A, const TypeLigneBench& B) {
  if (A.Numero != B.Numero) return A.Numero < B.Numero ? -1 : 1;
  if (A.Date.Valeur != B.Date.Valeur) return A.Date.Valeur > B.Date.Valeur ? -1 : 1;
  return 0;
}

void BM_ComparerManuel_EntierDate(benchmark::State& S) {
  const auto L = Lignes(1024);
  std::size_t K = 0;
  for (auto _ : S) {
    benchmark::DoNotOptimize(ComparerManuel(L[K & 1023], L[(K + 1) & 1023]));
    ++K;
  }
}
BENCHMARK(BM_ComparerManuel_EntierDate);

void BM_TrierManuel_TexteEntier(benchmark::State& S) {
  UErrorCode E = U_ZERO_ERROR;
  UCollator* C = ucol_open(UTF8Encode(LocaleComparaison()).c_str(), &E);
  ucol_setStrength(C, UCOL_SECONDARY);
  const auto LSource = Lignes(10000);
  for (auto _ : S) {
    auto L = LSource;
    std::sort(L.begin(), L.end(), [&](const TypeLigneBench& A, const TypeLigneBench& B) {
      const String& NA = A.Nom;
      const String& NB = B.Nom;
      const UCollationResult R =
          NA == NB ? UCOL_EQUAL
                   : ucol_strcoll(C, reinterpret_cast<const UChar*>(NA.data()), static_cast<int32_t>(NA.size()),
                                  reinterpret_cast<const UChar*>(NB.data()), static_cast<int32_t>(NB.size()));
      if (R != UCOL_EQUAL) return R == UCOL_LESS;
      return A.Numero < B.Numero;
    });
    benchmark::DoNotOptimize(L.data());
  }
  ucol_close(C);
  S.SetItemsProcessed(S.iterations() * 10000);
}
BENCHMARK(BM_TrierManuel_TexteEntier)->Unit(benchmark::kMillisecond);

void BM_ChaineDepuisTableHachee(benchmark::State& S) {
  std::unordered_map<std::string, String> LTextes;
  for (int I = 0; I < 2000; ++I) LTextes["ChampsEtTraductionsBench_S" + std::to_string(I)] = u"Texte " + IntToStr(I);
  LTextes["ChampsEtTraductionsBench_SMessage"] = u"Measure message %s";
  const std::string LCle = "ChampsEtTraductionsBench_SMessage";
  for (auto _ : S) {
    String L = LTextes.find(LCle)->second;
    benchmark::DoNotOptimize(L.data());
  }
}
BENCHMARK(BM_ChaineDepuisTableHachee);

}  // namespace
