// The binary form on a record-heavy object: writing and reading back an
// object holding thousands of rows (numbers, text, date, enumeration, set),
// as the stored bases and remote calls carry them.
#include <benchmark/benchmark.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

CY_ENUM(TypeEtatBench, ebActif, ebSuspendu, ebArchive, ebSupprime);

struct TypeLigneBench {
  Cardinal FNumero = 0;
  Integer FQuantite = 0;
  Double FMontant = 0;
  TDateTime FDate;
  String FLibelle;
  TypeEtatBench FEtat = ebActif;
  TSet<TypeEtatBench> FDrapeaux;
};

// An object whose content is a table of rows, written column by column of
// each row with the typed operations.
class TTableBench : public TObjetSerialisable {
  CY_CLASSE(TTableBench, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  TTableBench() = default;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
    F->AjusterCapacite(static_cast<Int64>(FLignes.size()) * 48);
    F->WriteNombre(static_cast<Integer>(FLignes.size()));
    for (const TypeLigneBench& L : FLignes) {
      F->WriteCardinal(L.FNumero);
      F->WriteInteger(L.FQuantite);
      F->WriteDouble(L.FMontant);
      F->WriteDateTime(L.FDate, false);
      F->WriteString(L.FLibelle);
      EcrireValeur(F, L.FEtat);
      EcrireValeur(F, L.FDrapeaux);
    }
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
    const Integer N = F->ReadNombre();
    FLignes.resize(static_cast<std::size_t>(N));
    for (TypeLigneBench& L : FLignes) {
      L.FNumero = F->ReadCardinal();
      L.FQuantite = F->ReadInteger();
      L.FMontant = F->ReadDouble();
      L.FDate = F->ReadDateTime(false);
      L.FLibelle = F->ReadString();
      LireValeur(F, L.FEtat);
      LireValeur(F, L.FDrapeaux);
    }
  }
  std::vector<TypeLigneBench> FLignes;
};

}  // namespace cy

namespace {

using namespace cy;

TTableBench* NouvelleTable(int N) {
  auto* T = Construire<TTableBench>(false);
  T->FLignes.resize(static_cast<std::size_t>(N));
  for (int I = 0; I < N; ++I) {
    TypeLigneBench& L = T->FLignes[static_cast<std::size_t>(I)];
    L.FNumero = static_cast<Cardinal>(I) * 3 + 1;
    L.FQuantite = I % 97;
    L.FMontant = I * 1.25;
    L.FDate = TDateTime(45000 + I / 100.0);
    L.FLibelle = u"Article numéro " + String(static_cast<std::size_t>(I % 20), u'x');
    L.FEtat = static_cast<TypeEtatBench>(I % 4);
    L.FDrapeaux = {static_cast<TypeEtatBench>(I % 4), ebArchive};
  }
  return T;
}

void BM_BinaireEcritureTable(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TTableBench* T = NouvelleTable(N);
  Int64 LOctets = 0;
  for (auto _ : AEtat) {
    TBinaryFormatter* F = Construire<TBinaryFormatter>();
    F->WriteInstance(T, TFSTout::Classe());
    LOctets = F->GetFlux()->GetSize();
    benchmark::DoNotOptimize(LOctets);
    F->Free();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
  AEtat.SetBytesProcessed(AEtat.iterations() * LOctets);
  T->Free();
}

void BM_BinaireLectureTable(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TTableBench* T = NouvelleTable(N);
  TBytesStream LFlux;
  {
    TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
    F->WriteInstance(T, TFSTout::Classe());
    F->Free();
  }
  T->Free();
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
    TObject* L = F->ReadInstance(TFSTout::Classe());
    benchmark::DoNotOptimize(L);
    L->Free();
    F->Free();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
  AEtat.SetBytesProcessed(AEtat.iterations() * LFlux.GetSize());
}

BENCHMARK(BM_BinaireEcritureTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BinaireLectureTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// ---- Baselines: the same rows written and read by hand, field by field, in
// little-endian with UTF-8 texts (what a writer that knows the row type at
// compile time costs), against the formatter driven by the type descriptors.

TBytes EcrireManuel(const std::vector<TypeLigneBench>& ALignes) {
  TBytes R;
  R.reserve(ALignes.size() * 48);
  AjouterLE<Integer>(R, static_cast<Integer>(ALignes.size()));
  for (const TypeLigneBench& L : ALignes) {
    AjouterLE<Cardinal>(R, L.FNumero);
    AjouterLE<Integer>(R, L.FQuantite);
    AjouterLE<Double>(R, L.FMontant);
    AjouterLE<Double>(R, L.FDate.Valeur);
    const std::string U = UTF8Encode(L.FLibelle);
    AjouterLE<Integer>(R, static_cast<Integer>(U.size()));
    R.insert(R.end(), U.begin(), U.end());
    R.push_back(static_cast<Byte>(L.FEtat));
    R.insert(R.end(), std::begin(L.FDrapeaux.Octets), std::end(L.FDrapeaux.Octets));
  }
  return R;
}

void BM_ManuelEcritureTable(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TTableBench* T = NouvelleTable(N);
  Int64 LOctets = 0;
  for (auto _ : AEtat) {
    const TBytes B = EcrireManuel(T->FLignes);
    LOctets = static_cast<Int64>(B.size());
    benchmark::DoNotOptimize(B.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
  AEtat.SetBytesProcessed(AEtat.iterations() * LOctets);
  T->Free();
}

void BM_ManuelLectureTable(benchmark::State& AEtat) {
  const int N = static_cast<int>(AEtat.range(0));
  TTableBench* T = NouvelleTable(N);
  const TBytes B = EcrireManuel(T->FLignes);
  T->Free();
  for (auto _ : AEtat) {
    const Byte* P = B.data();
    std::vector<TypeLigneBench> LLignes(static_cast<std::size_t>(LireLE<Integer>(P)));
    P += 4;
    for (TypeLigneBench& L : LLignes) {
      L.FNumero = LireLE<Cardinal>(P);
      L.FQuantite = LireLE<Integer>(P + 4);
      L.FMontant = LireLE<Double>(P + 8);
      L.FDate = TDateTime(LireLE<Double>(P + 16));
      const Integer LTaille = LireLE<Integer>(P + 24);
      P += 28;
      L.FLibelle = UTF8ToString(P, static_cast<std::size_t>(LTaille));
      P += LTaille;
      L.FEtat = static_cast<TypeEtatBench>(*P++);
      for (Byte& O : L.FDrapeaux.Octets) O = *P++;
    }
    benchmark::DoNotOptimize(LLignes.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<Int64>(B.size()));
}

BENCHMARK(BM_ManuelEcritureTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManuelLectureTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
