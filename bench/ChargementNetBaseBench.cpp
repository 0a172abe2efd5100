// A generated base of 20 tables and 500,000 rows in all (each table with an
// index on a number field and a reference to the first table) saved to a base
// file and loaded from it by a NetBase. Beside the loading: `cat file >
// /dev/null` on the same file (the target: loading at least half as fast).
// The saving is timed too, and the loading reports the resident memory the
// loaded base takes against the raw bytes of its rows (target: 1.5 times).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "dataengine/BaseXi.h"
#include "dataengine/tests/BaseVingtTablesEssai.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/IndexXi.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "foundation/system/LanceurProcessus.h"
#include "dataengine/tests/PersonnalisationNetBaseEssai.h"
#include "dataengine/tests/ServeurSecretFixeEssai.h"

namespace cy {

// The secret's server side with fixed keys (a bench has no main server).
using TServeurSecretBenchNB = test_ServeurSecretFixeEssai::TServeurFixeFichierEssai;

class TFormateurBenchNB : public TNetDatabaseFormatter {
  CY_CLASSE(TFormateurBenchNB, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 2120; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
  static Integer GetDrapeauxFichier() { return 7; }
};

class TListeFormateursBenchNB : public TListeNetFormatterClass {
  CY_CLASSE(TListeFormateursBenchNB, TListeNetFormatterClass)
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerClasses() override {
    FClasseEcriture = ClasseNetFormatter<TFormateurBenchNB>();
    FClassesLecture = {ClasseNetFormatter<TFormateurBenchNB>()};
  }
};

class TPersonnalisationBenchNB : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationBenchNB, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<TServeurSecretBenchNB> Serveur{Construire<TServeurSecretBenchNB>()};
  IPtr<IListeNetFormatterClass> Liste{Construire<TListeFormateursBenchNB>(
      static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())))};

  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return Liste; }
};

}  // namespace cy

using namespace cy;

namespace bench_ChargementNetBaseBench {


// A base and its NetBase, freed with the holder.
struct TBaseBenchNB {
  IPtr<TPersonnalisationBenchNB> Perso{Construire<TPersonnalisationBenchNB>()};
  TBaseXiVingtTables* Base = Construire<TBaseXiVingtTables>();
  TNetBaseVingtTables* N;
  TBaseBenchNB() {
    IPtr<IInformationApplication> I(Construire<TInformationApplication>(
        String(u"Bench"), PBV_CY, GAI_ServiceWeb, TypeVersion{2024, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0)));
    N = Construire<TNetBaseVingtTables>(1, Base, Byte(0), I.get(), Perso.get());
  }
  ~TBaseBenchNB() {
    N->Detruire();
    Base->Free();
  }
};

// One file per bench process: two runs at once (several build folders) never
// remove or rewrite each other's file.
std::string NomFichierNB() {
  static const std::string sNom =
      (std::filesystem::temp_directory_path() / ("cy_bench_netbase_" + std::to_string(::getpid()) + ".cyb")).string();
  return sNom;
}

// The raw bytes of the rows: their fixed fields and the UTF-8 of their texts.
Int64 sOctetsBruts = 0;


void GenererDansCeProcessus() {
  TBaseBenchNB B;
  B.N->CreerBaseVide(nullptr, true, false);
  GenererVingtTables(B.Base);
  if (IPtr<IResultat> R = B.N->CreerBase(UTF8ToString(NomFichierNB()), {}, nullptr))
    std::fprintf(stderr, "creation: %s\n", UTF8Encode(TexteResultat(R.get())).c_str());
}

// The base is generated and saved by a child process, so that this process's
// memory holds nothing of it before the measures.
void GenererFichierNB() {
  static bool sFait = false;
  if (sFait) return;
  sFait = true;
  // The file goes when the bench ends (the children leave through _exit);
  // its name is built first, so that it outlives the clean-up.
  NomFichierNB();
  static const struct TNettoyageNB {
    ~TNettoyageNB() {
      std::error_code E;
      std::filesystem::remove(NomFichierNB(), E);
    }
  } sNettoyage;
  std::filesystem::remove(NomFichierNB());
  const pid_t P = ::fork();
  if (P == 0) {
    GenererDansCeProcessus();
    ::_exit(0);
  }
  int LStatut = 0;
  ::waitpid(P, &LStatut, 0);
  sOctetsBruts = OctetsBrutsVingtTables();
}

Int64 RssOctets() {
  std::ifstream F("/proc/self/status");
  std::string L;
  while (std::getline(F, L))
    if (L.rfind("VmRSS:", 0) == 0) return std::stoll(L.substr(6)) * 1024;
  return 0;
}

// Where the memory of a loaded base goes, measured once by a fresh child of
// this process (before anything was loaded here, so that it inherits nothing).
struct TMemoireNB {
  Int64 RssAvant = 0, RssApres = 0;
  Int64 TasAvant = 0, TasApres = 0;  // bytes the allocator hands out (mallinfo2)
  Int64 TasLibre = 0, TasMmap = 0;    // free bytes kept in the heap; large blocks mapped apart
  Int64 RssApresTrim = 0;             // once the allocator gave its free pages back
  Int64 FautesPages = 0;              // minor page faults of the load (fresh pages touched)
  Int64 Articles = 0;                // article blocks and slot lists of the tables
  Int64 Index = 0;                   // comparison indexes (nodes and pending sets)
  Int64 Textes = 0;                  // text blocks of the rows, allocator chunks included
};

Int64 OctetsTexteNB(const TChainePartagee& C) {
  if (C.empty()) return 0;
  // glibc chunk: request + 8 bytes of header, rounded up to 16, at least 32.
  const std::size_t LDemande = 8 + C.size() * sizeof(Char);
  return static_cast<Int64>(std::max<std::size_t>(32, (LDemande + 8 + 15) & ~std::size_t(15)));
}

TMemoireNB MesurerMemoireNB() {
  static TMemoireNB sMesure;
  static bool sFait = false;
  if (sFait) return sMesure;
  sFait = true;
  int LTube[2];
  if (::pipe(LTube) != 0) return sMesure;
  const pid_t P = ::fork();
  if (P == 0) {
    ::close(LTube[0]);
    TMemoireNB M;
    M.RssAvant = RssOctets();
    M.TasAvant = static_cast<Int64>(::mallinfo2().uordblks);
    auto* B = new TBaseBenchNB();
    struct rusage LUsage0, LUsage1;
    ::getrusage(RUSAGE_SELF, &LUsage0);
    IPtr<IResultat> R;
    B->N->Ouvrir(R, UTF8ToString(NomFichierNB()), {cModeOuvertureLectureSeule}, nullptr);
    ::getrusage(RUSAGE_SELF, &LUsage1);
    M.FautesPages = LUsage1.ru_minflt - LUsage0.ru_minflt;
    M.RssApres = RssOctets();
    const struct mallinfo2 LInfos = ::mallinfo2();
    M.TasApres = static_cast<Int64>(LInfos.uordblks);
    M.TasLibre = static_cast<Int64>(LInfos.fordblks);
    M.TasMmap = static_cast<Int64>(LInfos.hblkhd);
    ::malloc_trim(0);
    M.RssApresTrim = RssOctets();
    for (Integer T = 0; T < B->Base->GetNombreTables(); ++T) {
      TXiClientServeur_* X = B->Base->GetTableIndice(T);
      M.Articles += static_cast<Int64>(X->OctetsOccupes());
      for (THookXi* H : X->Hooks())
        if (auto* I = dynamic_cast<TIndexComparaison_*>(H)) M.Index += static_cast<Int64>(I->OctetsOccupes());
      X->EnumererNumeros([&](Cardinal N) {
        M.Textes += OctetsTexteNB(static_cast<const TypeLigneVingtTables*>(X->GetPtrContenuNumero(N))->Nom);
      });
    }
    if (::write(LTube[1], &M, sizeof M) != sizeof M) ::_exit(1);
    ::_exit(0);
  }
  ::close(LTube[1]);
  if (::read(LTube[0], &sMesure, sizeof sMesure) != sizeof sMesure) sMesure = TMemoireNB{};
  ::close(LTube[0]);
  int LStatut = 0;
  ::waitpid(P, &LStatut, 0);
  return sMesure;
}

void BM_NetBase_Charger(benchmark::State& AEtat) {
  GenererFichierNB();
  const Int64 LTaille = static_cast<Int64>(std::filesystem::file_size(NomFichierNB()));
  const TMemoireNB M = MesurerMemoireNB();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* B = new TBaseBenchNB();
    AEtat.ResumeTiming();
    IPtr<IResultat> R;
    B->N->Ouvrir(R, UTF8ToString(NomFichierNB()), {cModeOuvertureLectureSeule}, nullptr);
    AEtat.PauseTiming();
    if (R || B->Base->GetNombreTables() != kTablesVingt || B->Base->GetTableIndice(kTablesVingt - 1)->GetNombreArticles() !=
                                                              static_cast<Cardinal>(kLignesVingt / kTablesVingt))
      AEtat.SkipWithError("chargement incomplet");
    delete B;
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * LTaille);
  AEtat.counters["octets_fichier"] = static_cast<double>(LTaille);
  AEtat.counters["octets_bruts_lignes"] = static_cast<double>(sOctetsBruts);
  const double LBruts = static_cast<double>(sOctetsBruts);
  AEtat.counters["rss_apres_chargement"] = static_cast<double>(M.RssApres);
  AEtat.counters["rss_base_seule"] = static_cast<double>(M.RssApres - M.RssAvant);
  AEtat.counters["rss_sur_bruts"] = static_cast<double>(M.RssApres) / LBruts;
  AEtat.counters["base_seule_sur_bruts"] = static_cast<double>(M.RssApres - M.RssAvant) / LBruts;
  // The breakdown of the base's memory, per row of the base.
  const double LLignes = static_cast<double>(kLignesVingt);
  AEtat.counters["tas_par_ligne"] = static_cast<double>(M.TasApres - M.TasAvant) / LLignes;
  AEtat.counters["articles_par_ligne"] = static_cast<double>(M.Articles) / LLignes;
  AEtat.counters["index_par_ligne"] = static_cast<double>(M.Index) / LLignes;
  AEtat.counters["tas_libre_par_ligne"] = static_cast<double>(M.TasLibre) / LLignes;
  AEtat.counters["tas_mmap_par_ligne"] = static_cast<double>(M.TasMmap) / LLignes;
  AEtat.counters["rss_apres_trim_sur_bruts"] = static_cast<double>(M.RssApresTrim) / LBruts;
  AEtat.counters["fautes_pages_chargement"] = static_cast<double>(M.FautesPages);
  AEtat.counters["textes_par_ligne"] = static_cast<double>(M.Textes) / LLignes;
  AEtat.counters["bruts_par_ligne"] = LBruts / LLignes;
}
BENCHMARK(BM_NetBase_Charger)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline: cat of the same file to /dev/null (a process, as the shell runs it).
void BM_NetBase_CatFichier(benchmark::State& AEtat) {
  GenererFichierNB();
  const Int64 LTaille = static_cast<Int64>(std::filesystem::file_size(NomFichierNB()));
  for (auto _ : AEtat) {
    if (ExecuterProgrammeFichiers({u"/bin/cat", UTF8ToString(NomFichierNB())}, u"/dev/null", u"/dev/null") != 0)
      AEtat.SkipWithError("cat");
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * LTaille);
}
BENCHMARK(BM_NetBase_CatFichier)->Unit(benchmark::kMillisecond);

void BM_NetBase_Enregistrer(benchmark::State& AEtat) {
  GenererFichierNB();
  const Int64 LTaille = static_cast<Int64>(std::filesystem::file_size(NomFichierNB()));
  TBaseBenchNB B;
  IPtr<IResultat> R;
  B.N->Ouvrir(R, UTF8ToString(NomFichierNB()), {cModeOuvertureLectureEcriture}, nullptr);
  for (auto _ : AEtat) {
    IPtr<IResultat> E;
    B.N->Enregistrer(E, nullptr);
    if (E) AEtat.SkipWithError("enregistrement");
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * LTaille);
}
BENCHMARK(BM_NetBase_Enregistrer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace bench_ChargementNetBaseBench
