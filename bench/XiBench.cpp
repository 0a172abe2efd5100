// In-memory tables against a plain baseline (a std::vector of the same row
// struct with std::map indexes): creating a million rows of a ten-field row
// type with a unique and a non-unique index, finding by the unique index, and
// modifying 100,000 rows inside a transaction rolled back. Counters give the
// bytes per row and per index entry held by each side (the texts' own heap
// blocks, the same on both sides, are left out). The creation, the reads of
// every row and the rolled-back modifications also run on the same rows with
// their text held as a String (the <TTableBenchXiS> runs).
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <type_traits>

#include "dataengine/DeclarationTable.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

#define CY_CHAMPS_TypeLigneBenchXi(C) \
  C(Cardinal, Ident)                  \
  C(String, Nom)                      \
  C(Integer, Code)                    \
  C(Integer, Groupe)                  \
  C(Double, Poids)                    \
  C(TDateTime, Date)                  \
  C(Boolean, Actif)                   \
  C(Cardinal, NumeroSalle)            \
  C(Int64, Total)                     \
  C(Word, Rang)
CY_DECLARER_LIGNE(TypeLigneBenchXi);
CY_DEFINIR_RECORD(TypeLigneBenchXi)

#define CY_INDEX_TTableBenchXi(I)    \
  I(IndexCode, Unique, "", "Code")   \
  I(IndexNom, NonUnique, "", "Nom")
CY_DECLARER_TABLE(TTableBenchXi, TypeLigneBenchXi);
CY_DEFINIR_TABLE(TTableBenchXi)

// The same rows with their text held as a String (the row form before texts
// were shared), to measure what sharing saves.
#define CY_CHAMPS_TypeLigneBenchXiS(C) CY_CHAMPS_TypeLigneBenchXi(C)
CY_DECLARER_RECORD(TypeLigneBenchXiS);
CY_DEFINIR_RECORD(TypeLigneBenchXiS)
#define CY_INDEX_TTableBenchXiS(I) CY_INDEX_TTableBenchXi(I)
CY_DECLARER_TABLE(TTableBenchXiS, TypeLigneBenchXiS);
CY_DEFINIR_TABLE(TTableBenchXiS)

}  // namespace cy

using namespace cy;

namespace bench_XiBench {

constexpr int kLignes = 1000000;
constexpr int kModifiees = 100000;

// Rows with distinct codes in shuffled order and names of 9 to 10 characters.
const std::vector<TypeLigneBenchXi>& Lignes() {
  static const std::vector<TypeLigneBenchXi> s = [] {
    std::vector<TypeLigneBenchXi> R(kLignes);
    std::mt19937 G(7);
    std::vector<Integer> LCodes(kLignes);
    for (int I = 0; I < kLignes; ++I) LCodes[static_cast<std::size_t>(I)] = I * 3 + 1;
    std::shuffle(LCodes.begin(), LCodes.end(), G);
    for (int I = 0; I < kLignes; ++I) {
      TypeLigneBenchXi& L = R[static_cast<std::size_t>(I)];
      L.Code = LCodes[static_cast<std::size_t>(I)];
      L.Nom = TChainePartagee(u"Nom" + IntToStr(static_cast<Integer>(G() % 2000000)));
      L.Groupe = static_cast<Integer>(G() % 100);
      L.Poids = I * 0.5;
      L.Date = TDateTime(45000.0 + I % 365);
      L.Actif = I % 3 != 0;
      L.NumeroSalle = static_cast<Cardinal>(I % 500);
      L.Total = I;
      L.Rang = static_cast<Word>(I);
    }
    return R;
  }();
  return s;
}

const std::vector<TypeLigneBenchXiS>& LignesS() {
  static const std::vector<TypeLigneBenchXiS> s = [] {
    std::vector<TypeLigneBenchXiS> R;
    R.reserve(kLignes);
    for (const TypeLigneBenchXi& L : Lignes())
      R.push_back({L.Ident, L.Nom.EnChaine(), L.Code, L.Groupe, L.Poids, L.Date, L.Actif, L.NumeroSalle, L.Total, L.Rang});
    return R;
  }();
  return s;
}

template <class T>
const std::vector<typename T::TLigne>& LignesDe() {
  if constexpr (std::is_same_v<typename T::TLigne, TypeLigneBenchXi>)
    return Lignes();
  else
    return LignesS();
}

std::vector<Integer> CodesCherches() {
  std::vector<Integer> R;
  std::mt19937 G(11);
  for (int I = 0; I < 4096; ++I) R.push_back(Lignes()[G() % kLignes].Code);
  return R;
}

// Names in the order the tables give texts (the system's text comparison:
// without case, by the locale), so that both sides do the same work.
struct TOrdreTexte {
  bool operator()(const TChainePartagee& A, const TChainePartagee& B) const {
    Integer R = 0;
    ComparerTextes(A.EnChaine(), B.EnChaine(), R);
    return R < 0;
  }
};

// The baseline: rows in a vector, a unique map on the code and a multimap on the name.
struct TBase {
  std::vector<TypeLigneBenchXi> Lignes;
  std::map<Integer, std::size_t> ParCode;
  std::multimap<TChainePartagee, std::size_t, TOrdreTexte> ParNom;

  bool Creer(const TypeLigneBenchXi& L) {
    const auto [I, LNouveau] = ParCode.emplace(L.Code, Lignes.size());
    if (!LNouveau) return false;
    ParNom.emplace(L.Nom, Lignes.size());
    Lignes.push_back(L);
    return true;
  }
};

// Bytes of a red-black tree node holding a value of type V, with the
// allocator's header and rounding to 16 bytes.
template <class V>
constexpr double OctetsNoeudMap() {
  return static_cast<double>((32 + sizeof(V) + 8 + 15) / 16 * 16);
}

template <class TTable>
void BM_XiCreation(benchmark::State& S) {
  const auto& L = LignesDe<TTable>();
  for (auto _ : S) {
    auto* T = new TTable;
    for (const auto& R : L) T->Creer(R);
    // The rows of the non-unique index are placed by its first read: part of
    // the work of filling the table.
    benchmark::DoNotOptimize(T->IndexNom->Nombre());
    S.PauseTiming();
    S.counters["octets_par_ligne"] = static_cast<double>(T->OctetsOccupes()) / kLignes;
    S.counters["octets_par_ligne_utilises"] = static_cast<double>(T->OctetsUtilises()) / kLignes;
    S.counters["octets_par_entree_code"] = static_cast<double>(T->IndexCode->OctetsOccupes()) / kLignes;
    S.counters["octets_par_entree_nom"] = static_cast<double>(T->IndexNom->OctetsOccupes()) / kLignes;
    S.counters["taille_struct"] = sizeof(typename TTable::TLigne);
    delete T;
    S.ResumeTiming();
  }
}
BENCHMARK(BM_XiCreation<TTableBenchXi>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XiCreation<TTableBenchXiS>)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BaseCreation(benchmark::State& S) {
  const auto& L = Lignes();
  for (auto _ : S) {
    auto* B = new TBase;
    for (const TypeLigneBenchXi& R : L) B->Creer(R);
    S.PauseTiming();
    S.counters["octets_par_ligne"] =
        static_cast<double>(B->Lignes.capacity() * sizeof(TypeLigneBenchXi)) / kLignes;
    S.counters["octets_par_ligne_utilises"] = static_cast<double>(sizeof(TypeLigneBenchXi));
    S.counters["octets_par_entree_code"] = OctetsNoeudMap<std::pair<const Integer, std::size_t>>();
    S.counters["octets_par_entree_nom"] = OctetsNoeudMap<std::pair<const TChainePartagee, std::size_t>>();
    delete B;
    S.ResumeTiming();
  }
}
BENCHMARK(BM_BaseCreation)->Unit(benchmark::kMillisecond)->Iterations(3);

// One filled table (or baseline) per type, built on first use and kept for
// the find and modify benchmarks.
template <class T>
T& Remplie() {
  static T* s = [] {
    auto* LTable = new T;
    if constexpr (std::is_same_v<T, TBase>)
      for (const TypeLigneBenchXi& R : Lignes()) LTable->Creer(R);
    else
      for (const auto& R : LignesDe<T>()) LTable->Creer(R);
    return LTable;
  }();
  return *s;
}

// Every row read out of the table (each read copies the row).
template <class TTable>
void BM_XiLireToutesLesLignes(benchmark::State& S) {
  TTable& T = Remplie<TTable>();
  typename TTable::TLigne L;
  for (auto _ : S) {
    for (Cardinal N = 1; N <= kLignes; ++N) {
      T.Lire(N, L);
      benchmark::DoNotOptimize(L);
    }
  }
}
BENCHMARK(BM_XiLireToutesLesLignes<TTableBenchXi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiLireToutesLesLignes<TTableBenchXiS>)->Unit(benchmark::kMillisecond);

void BM_XiTrouverParIndexUnique(benchmark::State& S) {
  TTableBenchXi& T = Remplie<TTableBenchXi>();
  const std::vector<Integer> LCodes = CodesCherches();
  TypeLigneBenchXi LCle;
  std::size_t K = 0;
  for (auto _ : S) {
    LCle.Code = LCodes[K++ & 4095];
    const Cardinal N = T.IndexCode->GetPremierNumero(LCle);
    benchmark::DoNotOptimize(T.LigneSansControle(N).Total);
  }
}
BENCHMARK(BM_XiTrouverParIndexUnique);

void BM_BaseTrouverParIndexUnique(benchmark::State& S) {
  TBase& B = Remplie<TBase>();
  const std::vector<Integer> LCodes = CodesCherches();
  std::size_t K = 0;
  for (auto _ : S) {
    const auto I = B.ParCode.find(LCodes[K++ & 4095]);
    benchmark::DoNotOptimize(B.Lignes[I->second].Total);
  }
}
BENCHMARK(BM_BaseTrouverParIndexUnique);

// 100,000 rows spread over the table get a new weight and total (no key
// moves) inside one transaction, which is then rolled back.
template <class TTable>
void BM_XiModifierPuisAnnuler(benchmark::State& S) {
  TTable& T = Remplie<TTable>();
  for (auto _ : S) {
    T.DebuterTransaction();
    for (int I = 0; I < kModifiees; ++I) {
      const Cardinal N = static_cast<Cardinal>(I * 10 + 1);
      typename TTable::TLigne L = T.LigneSansControle(N);
      L.Poids += 1;
      L.Total += 1;
      T.Modifier(N, L);
    }
    T.AnnulerTransaction();
  }
}
BENCHMARK(BM_XiModifierPuisAnnuler<TTableBenchXi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiModifierPuisAnnuler<TTableBenchXiS>)->Unit(benchmark::kMillisecond);

// The baseline keeps each row before its first change and puts them back.
void BM_BaseModifierPuisAnnuler(benchmark::State& S) {
  TBase& B = Remplie<TBase>();
  for (auto _ : S) {
    std::vector<std::pair<std::size_t, TypeLigneBenchXi>> LSauvegardes;
    for (int I = 0; I < kModifiees; ++I) {
      const std::size_t P = static_cast<std::size_t>(I) * 10;
      TypeLigneBenchXi L = B.Lignes[P];
      L.Poids += 1;
      L.Total += 1;
      LSauvegardes.emplace_back(P, B.Lignes[P]);
      B.Lignes[P] = L;
    }
    for (auto I = LSauvegardes.rbegin(); I != LSauvegardes.rend(); ++I) B.Lignes[I->first] = std::move(I->second);
  }
}
BENCHMARK(BM_BaseModifierPuisAnnuler)->Unit(benchmark::kMillisecond);

// The same with the name (a key of the non-unique index) changed as well.
void BM_XiModifierCleesPuisAnnuler(benchmark::State& S) {
  TTableBenchXi& T = Remplie<TTableBenchXi>();
  for (auto _ : S) {
    T.DebuterTransaction();
    for (int I = 0; I < kModifiees; ++I) {
      const Cardinal N = static_cast<Cardinal>(I * 10 + 1);
      TypeLigneBenchXi L = T.LigneSansControle(N);
      L.Nom = TChainePartagee(L.Nom.EnChaine() + u"x");
      T.Modifier(N, L);
    }
    T.AnnulerTransaction();
  }
}
BENCHMARK(BM_XiModifierCleesPuisAnnuler)->Unit(benchmark::kMillisecond);

void BM_BaseModifierCleesPuisAnnuler(benchmark::State& S) {
  TBase& B = Remplie<TBase>();
  auto Deplacer = [&](std::size_t P, const TChainePartagee& AAncien, const TChainePartagee& ANouveau) {
    auto [D, F] = B.ParNom.equal_range(AAncien);
    for (; D != F; ++D)
      if (D->second == P) {
        B.ParNom.erase(D);
        break;
      }
    B.ParNom.emplace(ANouveau, P);
  };
  for (auto _ : S) {
    std::vector<std::pair<std::size_t, TypeLigneBenchXi>> LSauvegardes;
    for (int I = 0; I < kModifiees; ++I) {
      const std::size_t P = static_cast<std::size_t>(I) * 10;
      TypeLigneBenchXi L = B.Lignes[P];
      L.Nom = TChainePartagee(L.Nom.EnChaine() + u"x");
      LSauvegardes.emplace_back(P, B.Lignes[P]);
      Deplacer(P, B.Lignes[P].Nom, L.Nom);
      B.Lignes[P] = L;
    }
    for (auto I = LSauvegardes.rbegin(); I != LSauvegardes.rend(); ++I) {
      Deplacer(I->first, B.Lignes[I->first].Nom, I->second.Nom);
      B.Lignes[I->first] = std::move(I->second);
    }
  }
}
BENCHMARK(BM_BaseModifierCleesPuisAnnuler)->Unit(benchmark::kMillisecond);

}  // namespace bench_XiBench
