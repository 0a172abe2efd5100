// The table content of a 500,000-row product table written and read through
// a stored layout declared in the declaration form, beside the engine's own
// stored binding of the same fields written by hand (NetXiBench.cpp: its
// "EcrireContenu" and "LireContenu" cases); then a declared layout with two
// references and one enciphered text, whose difference with the copies-only
// layout gives the cost of one reference conversion.
#include <benchmark/benchmark.h>

#include <random>

#include "dataengine/NetBase.h"
#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"
#include "domain/base/RegistreBaseCY.h"
#include "domain/base/essai/BaseCYEssai.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Stream.h"
#include "foundation/security/essai/SecretFixeEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/commun/ConversionsNetCY.h"

namespace cy {
namespace bench_StockageDeclare {

#define CY_CHAMPS_TypeSalleDeclareBench(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_LIGNE(TypeSalleDeclareBench);
CY_DEFINIR_RECORD(TypeSalleDeclareBench)
#define CY_TABLE_TXiSalleDeclareBench(I, R, G)
CY_DECLARER_TABLE_CS(TXiSalleDeclareBench, TypeSalleDeclareBench);
CY_DEFINIR_TABLE_CS(TXiSalleDeclareBench)

// The fields of the engine's benchmark.
#define CY_CHAMPS_TypeLigneDeclareBench(C) \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Double, Poids) C(Boolean, Actif) C(Cardinal, NumeroSalle)
CY_DECLARER_LIGNE(TypeLigneDeclareBench);
CY_DEFINIR_RECORD(TypeLigneDeclareBench)
#define CY_TABLE_TXiDeclareBench(I, R, G)
CY_DECLARER_TABLE_CS(TXiDeclareBench, TypeLigneDeclareBench);
CY_DEFINIR_TABLE_CS(TXiDeclareBench)

#define CY_CHAMPS_TypeNetDeclareBench(C) \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Double, Poids) C(Boolean, Actif) C(Cardinal, NumeroSalle)
CY_DECLARER_RECORD(TypeNetDeclareBench);
CY_DEFINIR_RECORD(TypeNetDeclareBench)
#define CY_CONVERSIONS_TNetDeclareBench(V)                                                                    \
  V(Copie, Ident, Ident) V(Copie, Nom, Nom) V(Copie, Code, Code) V(Copie, Poids, Poids) V(Copie, Actif, Actif) \
  V(Copie, NumeroSalle, NumeroSalle)
CY_DEFINIR_NET_CY(TNetDeclareBench, TypeLigneDeclareBench, TypeNetDeclareBench);

// Copies, two references and one enciphered text.
#define CY_CHAMPS_TypeLigneRefsBench(C)                                                                        \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Double, Poids) C(Boolean, Actif) C(Cardinal, NumeroSalle) \
  C(Cardinal, NumeroSalleSecours) C(TypeChaineChiffree, Secret)
CY_DECLARER_LIGNE(TypeLigneRefsBench);
CY_DEFINIR_RECORD(TypeLigneRefsBench)
#define CY_TABLE_TXiRefsBench(I, R, G)
CY_DECLARER_TABLE_CS(TXiRefsBench, TypeLigneRefsBench);
CY_DEFINIR_TABLE_CS(TXiRefsBench)

#define CY_CHAMPS_TypeNetRefsBench(C)                                                                        \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Double, Poids) C(Boolean, Actif) C(Cardinal, IdentSalle) \
  C(Cardinal, IdentSalleSecours) C(TypeNetChaineChiffree, Secret)
CY_DECLARER_RECORD(TypeNetRefsBench);
CY_DEFINIR_RECORD(TypeNetRefsBench)
#define CY_CONVERSIONS_TNetRefsBench(V)                                                                       \
  V(Copie, Ident, Ident) V(Copie, Nom, Nom) V(Copie, Code, Code) V(Copie, Poids, Poids) V(Copie, Actif, Actif) \
  V(Reference, IdentSalle, NumeroSalle, TXiSalleDeclareBench, ZeroAucun, Erreur)                             \
  V(Reference, IdentSalleSecours, NumeroSalleSecours, TXiSalleDeclareBench, ZeroAucun, Defaut(0))            \
  V(Chiffree, Secret, Secret)
CY_DEFINIR_NET_CY(TNetRefsBench, TypeLigneRefsBench, TypeNetRefsBench);

// The two references without the enciphered text (same rows, the text left in memory).
#define CY_TABLE_TXiRefsSeulesBench(I, R, G)
CY_DECLARER_TABLE_CS(TXiRefsSeulesBench, TypeLigneRefsBench);
CY_DEFINIR_TABLE_CS(TXiRefsSeulesBench)
#define CY_CHAMPS_TypeNetRefsSeulesBench(C)                                                                  \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Double, Poids) C(Boolean, Actif) C(Cardinal, IdentSalle) \
  C(Cardinal, IdentSalleSecours)
CY_DECLARER_RECORD(TypeNetRefsSeulesBench);
CY_DEFINIR_RECORD(TypeNetRefsSeulesBench)
#define CY_CONVERSIONS_TNetRefsSeulesBench(V)                                                                 \
  V(Copie, Ident, Ident) V(Copie, Nom, Nom) V(Copie, Code, Code) V(Copie, Poids, Poids) V(Copie, Actif, Actif) \
  V(Reference, IdentSalle, NumeroSalle, TXiSalleDeclareBench, ZeroAucun, Erreur)                             \
  V(Reference, IdentSalleSecours, NumeroSalleSecours, TXiSalleDeclareBench, ZeroAucun, Defaut(0))            \
  V(NonStocke, Secret)
CY_DEFINIR_NET_CY(TNetRefsSeulesBench, TypeLigneRefsBench, TypeNetRefsSeulesBench);

const TypeDeclarationNetTableCY& DeclarationRefsSeulesBench() {
  static const TypeDeclarationNetTableCY s{.Nom = u"BENCHREFSSEULES",
                                           .ClasseXi = &TXiRefsSeulesBench::ClassInfo(),
                                           .Courante = &FabriqueNetCY<TNetRefsSeulesBench>};
  return s;
}
const TypeDeclarationNetTableCY& DeclarationDeclareBench() {
  static const TypeDeclarationNetTableCY s{.Nom = u"BENCH",
                                           .ClasseXi = &TXiDeclareBench::ClassInfo(),
                                           .Courante = &FabriqueNetCY<TNetDeclareBench>};
  return s;
}
const TypeDeclarationNetTableCY& DeclarationRefsBench() {
  static const TypeDeclarationNetTableCY s{
      .Nom = u"BENCHREFS", .ClasseXi = &TXiRefsBench::ClassInfo(), .Courante = &FabriqueNetCY<TNetRefsBench>};
  return s;
}

// ---- A product base holding the three tables --------------------------------------------------------

class TNetBaseDeclareBench : public TNetBase {
  CY_CLASSE(TNetBaseDeclareBench, TNetBase)
 public:
  using TNetBase::TNetBase;
};

template <class T>
TObject* CreerTableBench(const TContexteRegistreBaseCY&) {
  return Construire<T>();
}
const TypeEntreeRegistreBaseCY cTablesBench[] = {
    {u"TXiSalleDeclareBench", nullptr, nullptr, 0, 1, nullptr, 0, true, &CreerTableBench<TXiSalleDeclareBench>},
    {u"TXiDeclareBench", nullptr, nullptr, 0, 2, nullptr, 0, true, &CreerTableBench<TXiDeclareBench>},
    {u"TXiRefsBench", nullptr, nullptr, 0, 3, nullptr, 0, true, &CreerTableBench<TXiRefsBench>},
    {u"TXiRefsSeulesBench", nullptr, nullptr, 0, 4, nullptr, 0, true, &CreerTableBench<TXiRefsSeulesBench>},
};
const TypeRegistreBaseCY cRegistreBench{u"bench", {}, cTablesBench, {}, {}, {}};

constexpr int kLignes = 500000;

struct TBaseBench {
  IPtr<IInformationApplication> Information{InformationApplicationEssai(u"Bench")};
  // A fixed secret, the same key for both sensitivities: the enciphered text
  // of every row is enciphered once.
  TBaseCYEssai BaseCY{{.Rang = 1,
                       .Information = Information.get(),
                       .Fabrique = std::make_shared<TFabriqueRegistreEssai>(cRegistreBench),
                       .Secret = IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretFixeEssai>(1, 2, 1, 2))}};
  TBaseXiCY* Base = BaseCY.Base();
  TNetBase* N;
  TNetXi* Net = nullptr;
  TNetXi* NetRefs = nullptr;
  TNetXi* NetRefsSeules = nullptr;

  TBaseBench() {
    N = Construire<TNetBaseDeclareBench>(1, Base, Byte(0), Information.get());
    N->PreparerConversion(TypeVersion{2026, 0, 0, 0}, false);
    N->CreerNetDonnee(nullptr, &TXiSalleDeclareBench::ClassInfo(), u"", {}, 20, 0, false, SD_Normale);
    auto* S = static_cast<TXiSalleDeclareBench*>(Base->TableNom(u"TXiSalleDeclareBench"));
    for (int I = 0; I < 700; ++I) {
      TypeSalleDeclareBench L;
      L.Nom = TChainePartagee(u"Salle " + IntToStr(I));
      S->Creer(L);
    }
    Net = InstancierNetTableCY(DeclarationDeclareBench(), N, 40, false);
    NetRefs = InstancierNetTableCY(DeclarationRefsBench(), N, 77, false);
    NetRefsSeules = InstancierNetTableCY(DeclarationRefsSeulesBench(), N, 48, false);
  }
  // The binding goes before the base (freed with BaseCY).
  ~TBaseBench() { N->Detruire(); }
  TXiDeclareBench* Table() const { return static_cast<TXiDeclareBench*>(Base->TableNom(u"TXiDeclareBench")); }
  TXiRefsBench* TableRefs() const { return static_cast<TXiRefsBench*>(Base->TableNom(u"TXiRefsBench")); }
  TXiRefsSeulesBench* TableRefsSeules() const {
    return static_cast<TXiRefsSeulesBench*>(Base->TableNom(u"TXiRefsSeulesBench"));
  }

  // The rows of the engine's benchmark (same seed, same values).
  void Remplir() {
    std::mt19937 G(3);
    for (int I = 0; I < kLignes; ++I) {
      TypeLigneDeclareBench L;
      L.Nom = TChainePartagee(u"Salle " + IntToStr(static_cast<Integer>(G() % 1000000)));
      L.Code = static_cast<Integer>(G());
      L.Poids = I * 0.25;
      L.Actif = I % 3 != 0;
      L.NumeroSalle = static_cast<Cardinal>(I % 700);
      Table()->Creer(L);
    }
  }
  // AGenre 1: copies, references and the enciphered text; 2: copies and references.
  void RemplirRefs(int AGenre) {
    std::mt19937 G(3);
    const TypeChaineChiffree LSecret = Base->ChiffrerChaine(u"secret de la ligne");
    for (int I = 0; I < kLignes; ++I) {
      TypeLigneRefsBench L;
      L.Nom = TChainePartagee(u"Salle " + IntToStr(static_cast<Integer>(G() % 1000000)));
      L.Code = static_cast<Integer>(G());
      L.Poids = I * 0.25;
      L.Actif = I % 3 != 0;
      L.NumeroSalle = static_cast<Cardinal>(I % 700 + 1);
      L.NumeroSalleSecours = static_cast<Cardinal>((I + 7) % 700 + 1);
      L.Secret = LSecret;
      if (AGenre == 1)
        TableRefs()->Creer(L);
      else
        TableRefsSeules()->Creer(L);
    }
  }
};

TBytes Ecrire(TNetXi* ANet) {
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  ANet->Serialiser(F.get(), TFSTout::Classe());
  return LFlux->Extraire();
}

TNetXi* NetDuGenre(TBaseBench& B, int AGenre) { return AGenre == 0 ? B.Net : AGenre == 1 ? B.NetRefs : B.NetRefsSeules; }
void Remplir(TBaseBench& B, int AGenre) {
  if (AGenre == 0)
    B.Remplir();
  else
    B.RemplirRefs(AGenre);
}

void MesurerEcriture(benchmark::State& AEtat, int AGenre) {
  TBaseBench B;
  Remplir(B, AGenre);
  TNetXi* LNet = NetDuGenre(B, AGenre);
  std::size_t LTaille = 0;
  for (auto _ : AEtat) {
    TBytes L = Ecrire(LNet);
    LTaille = L.size();
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LTaille));
  AEtat.counters["octets"] = static_cast<double>(LTaille);
}

void MesurerLecture(benchmark::State& AEtat, int AGenre) {
  TBytes LSection;
  {
    TBaseBench B;
    Remplir(B, AGenre);
    LSection = Ecrire(NetDuGenre(B, AGenre));
  }
  TBaseBench B;
  TNetXi* LNet = NetDuGenre(B, AGenre);
  TXiClientServeur_* LTable = LNet->GetXi();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    LTable->Vider();
    auto* LFlux = new TBytesStream(LSection);
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    AEtat.ResumeTiming();
    LNet->Deserialiser(F.get(), TFSTout::Classe());
  }
  if (LTable->GetNombreArticles() != kLignes) AEtat.SkipWithError("lecture incomplète");
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LSection.size()));
}

void BM_NetDeclare_EcrireContenu(benchmark::State& AEtat) { MesurerEcriture(AEtat, 0); }
BENCHMARK(BM_NetDeclare_EcrireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclare_LireContenu(benchmark::State& AEtat) { MesurerLecture(AEtat, 0); }
BENCHMARK(BM_NetDeclare_LireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclareRefs_EcrireContenu(benchmark::State& AEtat) { MesurerEcriture(AEtat, 1); }
BENCHMARK(BM_NetDeclareRefs_EcrireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclareRefs_LireContenu(benchmark::State& AEtat) { MesurerLecture(AEtat, 1); }
BENCHMARK(BM_NetDeclareRefs_LireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclareRefsSeules_EcrireContenu(benchmark::State& AEtat) { MesurerEcriture(AEtat, 2); }
BENCHMARK(BM_NetDeclareRefsSeules_EcrireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclareRefsSeules_LireContenu(benchmark::State& AEtat) { MesurerLecture(AEtat, 2); }
BENCHMARK(BM_NetDeclareRefsSeules_LireContenu)->Unit(benchmark::kMillisecond);

}  // namespace bench_StockageDeclare
}  // namespace cy
