// The binary form on a record-heavy object: writing and reading back an
// object holding thousands of rows (numbers, text, date, enumeration, set),
// as the stored bases and remote calls carry them.
#include <benchmark/benchmark.h>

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

}  // namespace
