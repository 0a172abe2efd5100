// Replay of a stream of 100,000 modification commands from the main server
// (70,000 creations then 30,000 modifications of one table with a name index)
// through the command player, the transaction door and the transactional
// binding, in MB/s of stream bytes and commands per second; beside it the
// baselines: the same 100,000 changes made directly on the table through the
// same binding, and the commands only read from the stream (no change).
#include <benchmark/benchmark.h>

#include <random>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/NetBaseTrans.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/NetXiTrans.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Stream.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

#define CY_CHAMPS_TypeLigneBenchRejeu(C) \
  C(Cardinal, Ident)                     \
  C(String, Nom)                         \
  C(Integer, Code)                       \
  C(Double, Poids)                       \
  C(Boolean, Actif)
CY_DECLARER_RECORD(TypeLigneBenchRejeu);
CY_DEFINIR_RECORD(TypeLigneBenchRejeu)

#define CY_CHAMPS_TypeNetLigneBenchRejeu(C) CY_CHAMPS_TypeLigneBenchRejeu(C)
CY_DECLARER_RECORD(TypeNetLigneBenchRejeu);
CY_DEFINIR_RECORD(TypeNetLigneBenchRejeu)

#define CY_TABLE_TTableBenchRejeu(I, R, G) I(IndexNom, NonUnique, "", "Nom")
CY_DECLARER_TABLE_CS(TTableBenchRejeu, TypeLigneBenchRejeu);
CY_DEFINIR_TABLE_CS(TTableBenchRejeu)

class TBaseBenchRejeu : public TBaseXi {
  CY_CLASSE(TBaseBenchRejeu, TBaseXi)
 public:
  TBaseBenchRejeu() : TBaseXi(0) {}
  void CreerTables() override {
    Table = Construire<TTableBenchRejeu>();
    AjouterTable(Table);
  }
  TTableBenchRejeu* Table = nullptr;
};

class TNetBenchRejeu : public TNetXiTransType<TypeLigneBenchRejeu, TypeNetLigneBenchRejeu> {
  CY_CLASSE(TNetBenchRejeu, TNetXiTrans)
 public:
  explicit TNetBenchRejeu(TBaseBenchRejeu* ABase)
      : TNetXiTransType(nullptr, nullptr, ABase, ABase->Table, u"BENCH", nullptr, {1}, 40, 0, ABase->GetChiffreurBase(),
                        false, SD_Normale) {}
  IPtr<IResultat> ConvertirNetEnXi(const TypeNetLigneBenchRejeu& E, TypeLigneBenchRejeu& A) override {
    A.Ident = E.Ident;
    A.Nom = E.Nom;
    A.Code = E.Code;
    A.Poids = E.Poids;
    A.Actif = E.Actif;
    return nullptr;
  }
  IPtr<IResultat> ConvertirXiEnNet(const TypeLigneBenchRejeu& A, TypeNetLigneBenchRejeu& E) override {
    E.Ident = A.Ident;
    E.Nom = A.Nom;
    E.Code = A.Code;
    E.Poids = A.Poids;
    E.Actif = A.Actif;
    return nullptr;
  }
};

class TFormateurBenchRejeu : public TNetDatabaseFormatter {
  CY_CLASSE(TFormateurBenchRejeu, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 7778; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
};

class TListeFormateursBenchRejeu : public TListeNetFormatterClass {
  CY_CLASSE(TListeFormateursBenchRejeu, TListeNetFormatterClass)
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerClasses() override {
    FClasseEcriture = ClasseNetFormatter<TFormateurBenchRejeu>();
    FClassesLecture = {FClasseEcriture};
  }
};

// The NetBase as the transaction side sees it: a loaded local base.
class THoteBenchRejeu : public TObjetInterfacable, public virtual IHoteNetBaseTrans {
  CY_CLASSE(THoteBenchRejeu, TObjetInterfacable)
  CY_INTERFACES(IHoteNetBaseTrans)
 public:
  TBaseXi* GetBaseXiHote() override { return BaseXi; }
  Boolean EstDetachee() override { return false; }
  Boolean GetTransmissionModifications() override { return false; }
  Boolean LectureFichierEnCours() override { return false; }
  void DebuterSessionDeTravail() override {}
  Boolean TransactionEnCoursNetBase() override { return false; }
  void SurChangementSimulation(Integer) override {}
  void EnregistrerBase() override {}
  TLectureEcritureCommandesModifications* GetLectureEcritureCommandes() override { return Lecteur; }
  TGUID GetIdentifiantPremierInterlocuteur() override { return {}; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return {}; }
  Boolean EstChargee() override { return true; }
  TDictionnaireConvertisseurs* GetConvertisseurs() override { return nullptr; }
  IPtr<IBaseTrans> GetBaseTransHote() override { return Porte; }
  IPtr<IGestionNetModifParametreBase> GetGestionNetModifParametreBase() override { return nullptr; }
  TBaseXi* BaseXi = nullptr;
  TLectureEcritureCommandesModifications* Lecteur = nullptr;
  IPtr<IBaseTrans> Porte;
};

// One copy of the base with its door, binding and player.
struct TCopieBenchRejeu {
  TCopieBenchRejeu() {
    Base = Construire<TBaseBenchRejeu>();
    Hote = IPtr<THoteBenchRejeu>(Construire<THoteBenchRejeu>());
    Hote->BaseXi = Base;
    Porte = IPtr<TNetBaseTrans>(Construire<TNetBaseTrans>(Hote.get()));
    Hote->Porte = IPtr<IBaseTrans>(static_cast<IBaseTrans*>(Porte.get()));
    Porte->AttacherBaseXi(Base);
    Net = Construire<TNetBenchRejeu>(Base);
    Contexte = IPtr<TContexteSerialisation>(Construire<TContexteSerialisation>());
    Contexte->SetValeur(Net->GetNom(), Net);
    IPtr<TListeFormateursBenchRejeu> L(Construire<TListeFormateursBenchRejeu>(nullptr));
    Lecteur = new TLectureEcritureCommandesModifications(
        IPtr<IListeNetFormatterClass>(static_cast<IListeNetFormatterClass*>(L.get())),
        IPtr<IContexteSerialisation>(static_cast<IContexteSerialisation*>(Contexte.get())));
    Lecteur->SetGardeTransactions(Porte.get());
    Hote->Lecteur = Lecteur;
  }
  ~TCopieBenchRejeu() {
    Hote->Lecteur = nullptr;
    delete Lecteur;
    Net->Free();
    Porte->DetacherBaseXi(Base);
    Hote->Porte = nullptr;
    Porte = nullptr;
    Base->Free();
  }
  TBaseBenchRejeu* Base;
  IPtr<THoteBenchRejeu> Hote;
  IPtr<TNetBaseTrans> Porte;
  TNetBenchRejeu* Net;
  IPtr<TContexteSerialisation> Contexte;
  TLectureEcritureCommandesModifications* Lecteur;
};

}  // namespace cy

using namespace cy;

namespace bench_RejeuCommandesBench {

constexpr int kCreations = 70000;
constexpr int kModifications = 30000;
constexpr int kCommandes = kCreations + kModifications;

struct TChangement {
  Boolean Creation;
  Cardinal Cible;  // for a modification: the index of the created row
  TypeLigneBenchRejeu Ligne;
};

std::vector<TChangement> Changements() {
  std::vector<TChangement> R;
  R.reserve(kCommandes);
  std::mt19937 G(7);
  for (int I = 0; I < kCreations; ++I) {
    TChangement C{true, 0, {}};
    C.Ligne.Nom = u"Cours " + IntToStr(static_cast<Integer>(G() % 1000000));
    C.Ligne.Code = static_cast<Integer>(G());
    C.Ligne.Poids = I * 0.5;
    C.Ligne.Actif = I % 2 == 0;
    R.push_back(C);
  }
  for (int I = 0; I < kModifications; ++I) {
    TChangement C{false, static_cast<Cardinal>(G() % kCreations), {}};
    C.Ligne.Nom = u"Modifié " + IntToStr(I);
    C.Ligne.Code = I;
    C.Ligne.Poids = 1.0;
    C.Ligne.Actif = true;
    R.push_back(C);
  }
  return R;
}

// Applies the changes to a copy directly; answers the numbers of the created rows.
std::vector<Cardinal> Appliquer(TCopieBenchRejeu& ACopie, const std::vector<TChangement>& AChangements) {
  std::vector<Cardinal> LNumeros;
  LNumeros.reserve(kCreations);
  for (const TChangement& C : AChangements) {
    TypeLigneBenchRejeu L = C.Ligne;
    if (C.Creation) {
      LNumeros.push_back(ACopie.Base->Table->Creer(L));
    } else {
      const Cardinal N = LNumeros[C.Cible];
      L.Ident = ACopie.Base->Table->Ligne(N).Ident;
      ACopie.Base->Table->Modifier(N, L);
    }
  }
  return LNumeros;
}

// The stream the main server sends for these changes, made on a server copy.
TBytes FluxServeur() {
  TCopieBenchRejeu LServeur;
  const std::vector<TChangement> L = Changements();
  std::vector<Cardinal> LNumeros;
  TBytesStream LFlux;
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  TNetFormatter* W = ClasseNetFormatter<TFormateurBenchRejeu>()->CreerSurFormateur(F.get(), nullptr);
  for (const TChangement& C : L) {
    TypeLigneBenchRejeu R = C.Ligne;
    Cardinal N;
    if (C.Creation) {
      N = LServeur.Base->Table->Creer(R);
      LNumeros.push_back(N);
    } else {
      N = LNumeros[C.Cible];
      R.Ident = LServeur.Base->Table->Ligne(N).Ident;
      LServeur.Base->Table->Modifier(N, R);
    }
    auto* Cmd = Construire<TCommandeModificationArticleElementaire>(LServeur.Net, C.Creation ? 0 : 1, N);
    W->EcrireCommande(Cmd);
    Cmd->Free();
  }
  W->Free();
  return LFlux.Bytes();
}

const TBytes& Flux() {
  static const TBytes L = FluxServeur();
  return L;
}

void BM_Rejeu_100000Commandes(benchmark::State& AEtat) {
  const TBytes& LFlux = Flux();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* LCopie = new TCopieBenchRejeu();
    AEtat.ResumeTiming();
    LCopie->Lecteur->LireCommandes(LFlux, nullptr, false);
    AEtat.PauseTiming();
    if (LCopie->Base->Table->GetNombreArticles() != static_cast<Cardinal>(kCreations)) AEtat.SkipWithError("rows");
    delete LCopie;
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LFlux.size()));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * kCommandes));
  AEtat.counters["octets"] = static_cast<double>(LFlux.size());
}
BENCHMARK(BM_Rejeu_100000Commandes)->Unit(benchmark::kMillisecond);

// The same commands as 1,000 streams of 100: one transaction of its own per stream.
void BM_Rejeu_1000FluxDe100(benchmark::State& AEtat) {
  const TBytes& LFlux = Flux();
  // Cut at section boundaries: each section is "CMD" (4 + 3 bytes), its size, its bytes.
  std::vector<TBytes> LFlux1000;
  std::size_t P = 0;
  while (P < LFlux.size()) {
    const std::size_t LDebut = P;
    for (int I = 0; I < 100 && P < LFlux.size(); ++I) {
      P += 7;
      const Integer S = static_cast<Integer>(LFlux[P] | LFlux[P + 1] << 8 | LFlux[P + 2] << 16 | LFlux[P + 3] << 24);
      P += 4 + static_cast<std::size_t>(S);
    }
    LFlux1000.emplace_back(LFlux.begin() + static_cast<std::ptrdiff_t>(LDebut), LFlux.begin() + static_cast<std::ptrdiff_t>(P));
  }
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* LCopie = new TCopieBenchRejeu();
    AEtat.ResumeTiming();
    for (const TBytes& L : LFlux1000) LCopie->Lecteur->LireCommandes(L, nullptr, false);
    AEtat.PauseTiming();
    if (LCopie->Base->Table->GetNombreArticles() != static_cast<Cardinal>(kCreations)) AEtat.SkipWithError("rows");
    delete LCopie;
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LFlux.size()));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * kCommandes));
  AEtat.counters["flux"] = static_cast<double>(LFlux1000.size());
}
BENCHMARK(BM_Rejeu_1000FluxDe100)->Unit(benchmark::kMillisecond);

// Baseline: the same changes made directly on the table, through the same binding.
void BM_Rejeu_BaseDirecte(benchmark::State& AEtat) {
  const std::vector<TChangement> L = Changements();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* LCopie = new TCopieBenchRejeu();
    AEtat.ResumeTiming();
    benchmark::DoNotOptimize(Appliquer(*LCopie, L).size());
    AEtat.PauseTiming();
    delete LCopie;
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Flux().size()));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * kCommandes));
}
BENCHMARK(BM_Rejeu_BaseDirecte)->Unit(benchmark::kMillisecond);

// Baseline: the same direct changes inside one base transaction, committed
// (what playing the stream as one unit adds to the direct changes).
void BM_Rejeu_BaseDirecteEnTransaction(benchmark::State& AEtat) {
  const std::vector<TChangement> L = Changements();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* LCopie = new TCopieBenchRejeu();
    AEtat.ResumeTiming();
    IPtr<ITransactionBase> T = LCopie->Base->DemarrerTransaction(false);
    benchmark::DoNotOptimize(Appliquer(*LCopie, L).size());
    T->Commit();
    AEtat.PauseTiming();
    T = nullptr;
    delete LCopie;
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Flux().size()));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * kCommandes));
}
BENCHMARK(BM_Rejeu_BaseDirecteEnTransaction)->Unit(benchmark::kMillisecond);

// Baseline: the commands only read and decoded from the stream, nothing applied.
void BM_Rejeu_LectureSeule(benchmark::State& AEtat) {
  const TBytes& LFlux = Flux();
  TCopieBenchRejeu LCopie;
  for (auto _ : AEtat) {
    TBytesStream LStream(LFlux);
    IPtr<IFormatter> F = CreerFormateurBinaire(&LStream, false);
    TNetFormatter* R = ClasseNetFormatter<TFormateurBenchRejeu>()->CreerSurFormateur(F.get(), nullptr);
    R->SetContexteSerialisation(LCopie.Contexte.get());
    int N = 0;
    while (R->LireTagCommande()) {
      TCommandeModification* C = nullptr;
      R->LireCommande(C);
      if (auto* A = dynamic_cast<TCommandeModificationArticleElementaire*>(C)) benchmark::DoNotOptimize(A->GetConteneur());
      C->Free();
      ++N;
    }
    R->Free();
    if (N != kCommandes) AEtat.SkipWithError("commandes");
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LFlux.size()));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * kCommandes));
}
BENCHMARK(BM_Rejeu_LectureSeule)->Unit(benchmark::kMillisecond);

}  // namespace bench_RejeuCommandesBench
