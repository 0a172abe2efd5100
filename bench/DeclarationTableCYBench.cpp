// The finders a product table declares (NumeroArticleDe..., one line each)
// against the engine's search with a key row built once (GetPremierNumero),
// on 100,000 rows of a 40-field row: by a text key and by an integer key.
// What the finder adds is the key row it builds at each call (a zero row of
// 40 fields, its text converted into a row's form).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "dataengine/DeclarationTableCY.h"

namespace cy {

#define CY_CHAMPS_TypeLigneBenchCY(C)                                                                        \
  C(Cardinal, Ident)                                                                                         \
  C(String, Code) C(Integer, Rang) C(String, Nom) C(String, Prenom) C(String, Adresse1) C(String, Adresse2)   \
  C(String, Ville) C(String, CodePostal) C(String, Pays) C(String, Telephone) C(String, Courriel)            \
  C(Integer, Entier1) C(Integer, Entier2) C(Integer, Entier3) C(Integer, Entier4) C(Integer, Entier5)         \
  C(Cardinal, NumeroRef1) C(Cardinal, NumeroRef2) C(Cardinal, NumeroRef3) C(Cardinal, NumeroRef4)           \
  C(Cardinal, NumeroRef5) C(Boolean, Actif) C(Boolean, Visible) C(Boolean, Archive) C(Boolean, Modifiable)   \
  C(Double, Poids) C(Double, Coefficient) C(TDateTime, DateCreation) C(TDateTime, DateModification)         \
  C(TDateTime, DateDebut) C(TDateTime, DateFin) C(Int64, Total) C(Word, Ordre) C(Word, Niveau)                \
  C(Byte, Genre) C(Integer, Couleur) C(String, Commentaire) C(String, Libelle) C(Integer, Entier6)
CY_DECLARER_LIGNE(TypeLigneBenchCY);
CY_DEFINIR_RECORD(TypeLigneBenchCY)

#define CY_TABLE_TXiBenchCY(I, R, G) \
  I(IndexCode, Unique, "", "Code")   \
  I(IndexRang, Unique, "", "Rang")
#define CY_ACCES_TXiBenchCY(N, L, V)     \
  N(NumeroArticleDeCode, IndexCode, Code) \
  N(NumeroArticleDeRang, IndexRang, Rang)
CY_DECLARER_TABLE_CY(TXiBenchCY, TypeLigneBenchCY);
CY_DEFINIR_TABLE_CY(TXiBenchCY)

}  // namespace cy

using namespace cy;

namespace bench_DeclarationTableCYBench {

static_assert(sizeof(TypeLigneBenchCY) > 40 * 4, "a row of forty fields");
constexpr int kLignes = 100000;
constexpr int kRecherches = 4096;

// Distinct codes of a dozen characters.
String CodeDe(int I) {
  const std::string L = "CODE-" + std::to_string(I) + "-X";
  return String(L.begin(), L.end());
}

struct TDonnees {
  TXiBenchCY Table;
  std::vector<String> Codes;    // searched, in random order
  std::vector<Integer> Rangs;
  TDonnees() {
    std::mt19937 LAlea(42);
    for (int I = 0; I < kLignes; ++I) {
      TypeLigneBenchCY L;
      L.Code = TChainePartagee(CodeDe(I));
      L.Rang = I * 7;
      L.Nom = TChainePartagee(u"Nom");
      Table.Creer(L);
    }
    for (int I = 0; I < kRecherches; ++I) {
      const int N = static_cast<int>(LAlea() % kLignes);
      Codes.push_back(CodeDe(N));
      Rangs.push_back(N * 7);
    }
  }
};

TDonnees& Donnees() {
  static TDonnees D;
  return D;
}

void BM_NumeroArticleDeTexte(benchmark::State& AEtat) {
  TDonnees& D = Donnees();
  std::size_t I = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(D.Table.NumeroArticleDeCode(D.Codes[I++ % kRecherches]));
  }
}
BENCHMARK(BM_NumeroArticleDeTexte);

// One key row built outside the loop, its key field set at each search from
// keys already in the row's form: the engine's search alone.
void BM_GetPremierNumeroTexte(benchmark::State& AEtat) {
  TDonnees& D = Donnees();
  std::vector<TChainePartagee> LCodes;
  for (const String& C : D.Codes) LCodes.push_back(TChainePartagee(C));
  TypeLigneBenchCY LCle;
  std::size_t I = 0;
  for (auto _ : AEtat) {
    LCle.Code = LCodes[I++ % kRecherches];
    benchmark::DoNotOptimize(D.Table.IndexCode->GetPremierNumero(LCle, 0));
  }
}
BENCHMARK(BM_GetPremierNumeroTexte);

void BM_NumeroArticleDeEntier(benchmark::State& AEtat) {
  TDonnees& D = Donnees();
  std::size_t I = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(D.Table.NumeroArticleDeRang(D.Rangs[I++ % kRecherches]));
  }
}
BENCHMARK(BM_NumeroArticleDeEntier);

void BM_GetPremierNumeroEntier(benchmark::State& AEtat) {
  TDonnees& D = Donnees();
  TypeLigneBenchCY LCle;
  std::size_t I = 0;
  for (auto _ : AEtat) {
    LCle.Rang = D.Rangs[I++ % kRecherches];
    benchmark::DoNotOptimize(D.Table.IndexRang->GetPremierNumero(LCle, 0));
  }
}
BENCHMARK(BM_GetPremierNumeroEntier);

}  // namespace bench_DeclarationTableCYBench
