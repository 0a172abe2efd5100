// The table content of a 500,000-row table written and read through its
// stored binding (canaries, stored records through the record serialiser,
// Ident index order, the Ident index rebuilt on reading), in MB/s of section
// bytes; beside it the baseline: the same fields written and read by hand
// with the little-endian coder into and from a std::vector of the row struct.
#include <benchmark/benchmark.h>

#include <random>

#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

namespace cy {

#define CY_CHAMPS_TypeLigneBenchNetXi(C) \
  C(Cardinal, Ident)                     \
  C(String, Nom)                         \
  C(Integer, Code)                       \
  C(Double, Poids)                       \
  C(Boolean, Actif)                      \
  C(Cardinal, NumeroSalle)
CY_DECLARER_RECORD(TypeLigneBenchNetXi);
CY_DEFINIR_RECORD(TypeLigneBenchNetXi)

// The stored layout: the same fields.
#define CY_CHAMPS_TypeNetLigneBenchNetXi(C) CY_CHAMPS_TypeLigneBenchNetXi(C)
CY_DECLARER_RECORD(TypeNetLigneBenchNetXi);
CY_DEFINIR_RECORD(TypeNetLigneBenchNetXi)

#define CY_TABLE_TTableBenchNetXi(I, R, G)
CY_DECLARER_TABLE_CS(TTableBenchNetXi, TypeLigneBenchNetXi);
CY_DEFINIR_TABLE_CS(TTableBenchNetXi)

class TNetXiBench : public TNetXi {
  CY_CLASSE(TNetXiBench, TNetXi)
 public:
  explicit TNetXiBench(TXiClientServeur_* ATable)
      : TNetXi(nullptr, nullptr, nullptr, ATable, u"BENCH", nullptr, {1}, 40, 0,
               IPtr<IChiffreurBase>(static_cast<IChiffreurBase*>(Construire<TChiffreurBase>())), false, SD_Normale) {}
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetLigneBenchNetXi>(), 0);
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) override {
    const auto& S = *static_cast<const TypeNetLigneBenchNetXi*>(C->AdresseValeur());
    auto& L = *static_cast<TypeLigneBenchNetXi*>(A);
    L.Ident = S.Ident;
    L.Nom = S.Nom;
    L.Code = S.Code;
    L.Poids = S.Poids;
    L.Actif = S.Actif;
    L.NumeroSalle = S.NumeroSalle;
    return nullptr;
  }
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer, Cardinal) override {
    const auto& L = *static_cast<const TypeLigneBenchNetXi*>(A);
    auto& S = *static_cast<TypeNetLigneBenchNetXi*>(C->AdresseValeur());
    S.Ident = L.Ident;
    S.Nom = L.Nom;
    S.Code = L.Code;
    S.Poids = L.Poids;
    S.Actif = L.Actif;
    S.NumeroSalle = L.NumeroSalle;
    return nullptr;
  }
  void EnregistrerCreation(Cardinal) override {}
  void EnregistrerModification(Cardinal) override {}
  void EnregistrerSuppression(const std::vector<Cardinal>&) override {}
};

}  // namespace cy

using namespace cy;

namespace bench_NetXiBench {

constexpr int kLignesNetXi = 500000;

std::vector<TypeLigneBenchNetXi> LignesNetXi() {
  std::vector<TypeLigneBenchNetXi> R(kLignesNetXi);
  std::mt19937 G(3);
  for (int I = 0; I < kLignesNetXi; ++I) {
    TypeLigneBenchNetXi& L = R[static_cast<std::size_t>(I)];
    L.Ident = static_cast<Cardinal>(I + 1);
    L.Nom = u"Salle " + IntToStr(static_cast<Integer>(G() % 1000000));
    L.Code = static_cast<Integer>(G());
    L.Poids = I * 0.25;
    L.Actif = I % 3 != 0;
    L.NumeroSalle = static_cast<Cardinal>(I % 700);
  }
  return R;
}

// A filled table with its binding, and the section it writes.
struct TTableRemplie {
  TTableBenchNetXi* Table = Construire<TTableBenchNetXi>();
  TNetXiBench* Net = Construire<TNetXiBench>(Table);
  TTableRemplie() {
    for (TypeLigneBenchNetXi L : LignesNetXi()) Table->Creer(L);
  }
  ~TTableRemplie() {
    Net->Free();
    Table->Free();
  }
  TBytes Ecrire() {
    auto* LFlux = new TBytesStream();
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    Net->Serialiser(F.get(), TFSTout::Classe());
    return LFlux->Extraire();
  }
};

void BM_NetXi_EcrireContenu(benchmark::State& AEtat) {
  TTableRemplie T;
  std::size_t LTaille = 0;
  for (auto _ : AEtat) {
    TBytes L = T.Ecrire();
    LTaille = L.size();
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LTaille));
  AEtat.counters["octets"] = static_cast<double>(LTaille);
}
BENCHMARK(BM_NetXi_EcrireContenu)->Unit(benchmark::kMillisecond);

void BM_NetXi_LireContenu(benchmark::State& AEtat) {
  TBytes LSection;
  {
    TTableRemplie T;
    LSection = T.Ecrire();
  }
  TTableBenchNetXi* LTable = Construire<TTableBenchNetXi>();
  TNetXiBench* LNet = Construire<TNetXiBench>(LTable);
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    LTable->Vider();
    auto* LFlux = new TBytesStream(LSection);
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    AEtat.ResumeTiming();
    LNet->Deserialiser(F.get(), TFSTout::Classe());
  }
  if (LTable->GetNombreArticles() != kLignesNetXi) AEtat.SkipWithError("lecture incomplète");
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LSection.size()));
  LNet->Free();
  LTable->Free();
}
BENCHMARK(BM_NetXi_LireContenu)->Unit(benchmark::kMillisecond);

// The baseline: the same entries (canary, then the fields) written and read
// by hand, the rows kept in a std::vector.
void EcrireBase(const std::vector<TypeLigneBenchNetXi>& ALignes, TBytes& AOctets) {
  AOctets.clear();
  AjouterLE<Cardinal>(AOctets, static_cast<Cardinal>(ALignes.size()));
  AjouterLE<Integer>(AOctets, static_cast<Integer>(ALignes.size()));
  for (const TypeLigneBenchNetXi& L : ALignes) {
    AjouterLE<Cardinal>(AOctets, cCanaryArticleEcrit);
    AjouterLE<Cardinal>(AOctets, L.Ident);
    const std::string N = UTF8Encode(L.Nom);
    AjouterLE<Integer>(AOctets, static_cast<Integer>(N.size()));
    AOctets.insert(AOctets.end(), N.begin(), N.end());
    AjouterLE<Integer>(AOctets, L.Code);
    AjouterLE<Double>(AOctets, L.Poids);
    AOctets.push_back(L.Actif ? 1 : 0);
    AjouterLE<Cardinal>(AOctets, L.NumeroSalle);
  }
}

void BM_NetXi_BaselineEcrire(benchmark::State& AEtat) {
  const std::vector<TypeLigneBenchNetXi> L = LignesNetXi();
  TBytes O;
  for (auto _ : AEtat) {
    EcrireBase(L, O);
    benchmark::DoNotOptimize(O.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * O.size()));
}
BENCHMARK(BM_NetXi_BaselineEcrire)->Unit(benchmark::kMillisecond);

void BM_NetXi_BaselineLire(benchmark::State& AEtat) {
  TBytes O;
  EcrireBase(LignesNetXi(), O);
  std::vector<TypeLigneBenchNetXi> R;
  for (auto _ : AEtat) {
    R.clear();
    TLecteurLE Lc(O.data(), O.size());
    Lc.Lire<Cardinal>();
    const Integer N = Lc.Lire<Integer>();
    R.reserve(static_cast<std::size_t>(N));
    for (Integer I = 0; I < N; ++I) {
      if (Lc.Lire<Cardinal>() != cCanaryArticleEcrit) AEtat.SkipWithError("canary");
      TypeLigneBenchNetXi L;
      L.Ident = Lc.Lire<Cardinal>();
      const Integer T = Lc.Lire<Integer>();
      const std::size_t P = Lc.Position();
      Lc.Sauter(static_cast<std::size_t>(T));
      L.Nom = UTF8ToString(O.data() + P, static_cast<std::size_t>(T));
      L.Code = Lc.Lire<Integer>();
      L.Poids = Lc.Lire<Double>();
      L.Actif = Lc.Lire<Byte>() != 0;
      L.NumeroSalle = Lc.Lire<Cardinal>();
      R.push_back(std::move(L));
    }
    benchmark::DoNotOptimize(R.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * O.size()));
}
BENCHMARK(BM_NetXi_BaselineLire)->Unit(benchmark::kMillisecond);

}  // namespace bench_NetXiBench
