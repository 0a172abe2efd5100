// A generated base of 20 tables and 500,000 rows in all (each table with an
// index on a number field and a reference to the first table) saved to a base
// file and loaded from it by a NetBase. Beside the loading, in the same run:
// `cat file > /dev/null` on the same file (wall time of the process), and
// SQLite's in-memory copy of the same rows with the same indexes (a backup of
// a database file holding them into an in-memory database), the named
// baseline of the memory figures. The loading reports the resident memory of
// the loaded base (after the loading, and its peak during it) against the
// strict raw bytes of its rows (field values as stored, texts as UTF-8
// without length prefixes) and against the raw bytes with a 4-byte length
// per text; SQLite's figures are measured the same way. The saving is timed
// too, and a scan of every table reading every text.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// The raw bytes of the rows: their fixed fields and the UTF-8 of their texts
// with a 4-byte length each; without those lengths, the strict raw bytes.
Int64 sOctetsBruts = 0;
Int64 sOctetsBrutsStricts = 0;

std::string NomFichierSQLite() { return NomFichierNB() + ".sqlite"; }

void ExecuterSQL(sqlite3* B, const char* ARequete) {
  char* LErreur = nullptr;
  if (sqlite3_exec(B, ARequete, nullptr, nullptr, &LErreur) != SQLITE_OK) {
    std::fprintf(stderr, "sqlite: %s\n", LErreur ? LErreur : "?");
    sqlite3_free(LErreur);
  }
}

// The same rows in a SQLite database file: one table per table, the Ident
// unique, an index on Code in every table and on Parent in the nineteen that
// refer to the first (the indexes the engine keeps for them).
void GenererSQLite() {
  sqlite3* B = nullptr;
  if (sqlite3_open(NomFichierSQLite().c_str(), &B) != SQLITE_OK) return;
  ExecuterSQL(B, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
  for (Integer T = 0; T < kTablesVingt; ++T) {
    char LNomTable[16];
    std::snprintf(LNomTable, sizeof LNomTable, "t%02d", static_cast<int>(T));
    const std::string N = LNomTable;
    ExecuterSQL(B, ("CREATE TABLE " + N +
                    " (ident INTEGER NOT NULL UNIQUE, nom TEXT, code INTEGER, poids REAL, actif INTEGER, parent INTEGER)")
                       .c_str());
    ExecuterSQL(B, ("CREATE INDEX " + N + "_code ON " + N + " (code)").c_str());
    if (T > 0) ExecuterSQL(B, ("CREATE INDEX " + N + "_parent ON " + N + " (parent)").c_str());
    sqlite3_stmt* S = nullptr;
    sqlite3_prepare_v2(B, ("INSERT INTO " + N + " VALUES (?, ?, ?, ?, ?, ?)").c_str(), -1, &S, nullptr);
    for (Integer I = 0; I < kParTableVingt; ++I) {
      const std::string LNom = UTF8Encode(NomLigneVingtTables(T, I));
      sqlite3_bind_int64(S, 1, I + 1);
      sqlite3_bind_text(S, 2, LNom.data(), static_cast<int>(LNom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(S, 3, (I * 7919) % 100003);
      sqlite3_bind_double(S, 4, I * 0.5);
      sqlite3_bind_int64(S, 5, (I % 3) != 0);
      sqlite3_bind_int64(S, 6, T == 0 || I % 4 == 0 ? 0 : 1 + (I % kParTableVingt));
      sqlite3_step(S);
      sqlite3_reset(S);
    }
    sqlite3_finalize(S);
  }
  ExecuterSQL(B, "COMMIT");
  sqlite3_close(B);
}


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
  // The files go when the bench ends (the children leave through _exit);
  // their names are built first, so that they outlive the clean-up.
  NomFichierNB();
  static const struct TNettoyageNB {
    ~TNettoyageNB() {
      std::error_code E;
      std::filesystem::remove(NomFichierNB(), E);
      std::filesystem::remove(NomFichierSQLite(), E);
    }
  } sNettoyage;
  std::filesystem::remove(NomFichierNB());
  std::filesystem::remove(NomFichierSQLite());
  const pid_t P = ::fork();
  if (P == 0) {
    GenererDansCeProcessus();
    GenererSQLite();
    ::_exit(0);
  }
  int LStatut = 0;
  ::waitpid(P, &LStatut, 0);
  sOctetsBruts = OctetsBrutsVingtTables();
  sOctetsBrutsStricts = sOctetsBruts - 4 * static_cast<Int64>(kLignesVingt);
}

Int64 LigneStatut(const char* AChamp) {
  std::ifstream F("/proc/self/status");
  std::string L;
  const std::size_t N = std::strlen(AChamp);
  while (std::getline(F, L))
    if (L.compare(0, N, AChamp) == 0) return std::stoll(L.substr(N)) * 1024;
  return 0;
}
Int64 RssOctets() { return LigneStatut("VmRSS:"); }
// The peak resident memory since the last RemettrePic.
Int64 PicOctets() { return LigneStatut("VmHWM:"); }
void RemettrePic() {
  const int F = ::open("/proc/self/clear_refs", O_WRONLY);
  if (F < 0) return;
  if (::write(F, "5", 1) != 1) std::fprintf(stderr, "clear_refs: peak not reset\n");
  ::close(F);
}

// Runs AMesure in a fresh child of this process (before anything was loaded
// here, so that it inherits nothing) and gives back what it wrote.
template <class T, class F>
T DansUnEnfant(F&& AMesure) {
  T R{};
  int LTube[2];
  if (::pipe(LTube) != 0) return R;
  const pid_t P = ::fork();
  if (P == 0) {
    ::close(LTube[0]);
    const T M = AMesure();
    if (::write(LTube[1], &M, sizeof M) != sizeof M) ::_exit(1);
    ::_exit(0);
  }
  ::close(LTube[1]);
  if (::read(LTube[0], &R, sizeof R) != sizeof R) R = T{};
  ::close(LTube[0]);
  int LStatut = 0;
  ::waitpid(P, &LStatut, 0);
  return R;
}

// The memory figures of one loading, against both denominators.
void CompteursMemoire(benchmark::State& AEtat, Int64 ARssAvant, Int64 ARssApres, Int64 APic) {
  const double LStricts = static_cast<double>(sOctetsBrutsStricts);
  const double LBruts = static_cast<double>(sOctetsBruts);
  AEtat.counters["octets_bruts_stricts"] = LStricts;
  AEtat.counters["octets_bruts_lignes"] = LBruts;
  AEtat.counters["rss_base_seule"] = static_cast<double>(ARssApres - ARssAvant);
  AEtat.counters["pic_chargement"] = static_cast<double>(APic - ARssAvant);
  AEtat.counters["base_seule_sur_stricts"] = static_cast<double>(ARssApres - ARssAvant) / LStricts;
  AEtat.counters["pic_sur_stricts"] = static_cast<double>(APic - ARssAvant) / LStricts;
  AEtat.counters["base_seule_sur_bruts"] = static_cast<double>(ARssApres - ARssAvant) / LBruts;
  AEtat.counters["pic_sur_bruts"] = static_cast<double>(APic - ARssAvant) / LBruts;
}

// Where the memory of a loaded base goes, measured once by a fresh child of
// this process (before anything was loaded here, so that it inherits nothing).
struct TMemoireNB {
  Int64 RssAvant = 0, RssApres = 0, Pic = 0;
  Int64 TasAvant = 0, TasApres = 0;  // bytes the allocator hands out (mallinfo2)
  Int64 TasLibre = 0, TasMmap = 0;    // free bytes kept in the heap; large blocks mapped apart
  Int64 RssApresTrim = 0;             // once the allocator gave its free pages back
  Int64 FautesPages = 0;              // minor page faults of the load (fresh pages touched)
  Int64 Articles = 0;                // article blocks and slot lists of the tables
  Int64 Index = 0;                   // comparison indexes (nodes and pending sets)
  Int64 Textes = 0;                  // text blocks of the rows, allocator chunks included
  // The resident memory split: anonymous pages (the heap and the mappings of
  // the base), and pages of files (the program's code touched by the loading).
  Int64 AnonAvant = 0, AnonApres = 0, FichierAvant = 0, FichierApres = 0;
  // The loading in that fresh process (what a service pays when it starts):
  // its CPU time and wall time, in microseconds.
  Int64 CpuUs = 0, MurUs = 0;
};

template <class C>
Int64 OctetsTexteNB(const C& T) {
  if (T.empty()) return 0;
  if constexpr (requires { T.OctetsBloc(); }) {
    return static_cast<Int64>(T.OctetsBloc());
  } else {
    // glibc chunk: request + 8 bytes of header, rounded up to 16, at least 32.
    const std::size_t LDemande = 8 + T.size() * sizeof(Char);
    return static_cast<Int64>(std::max<std::size_t>(32, (LDemande + 8 + 15) & ~std::size_t(15)));
  }
}

TMemoireNB MesurerMemoireNB() {
  static TMemoireNB sMesure;
  static bool sFait = false;
  if (sFait) return sMesure;
  sFait = true;
  sMesure = DansUnEnfant<TMemoireNB>([] {
    TMemoireNB M;
    RemettrePic();
    M.RssAvant = RssOctets();
    M.AnonAvant = LigneStatut("RssAnon:");
    M.FichierAvant = LigneStatut("RssFile:");
    M.TasAvant = static_cast<Int64>(::mallinfo2().uordblks);
    auto* B = new TBaseBenchNB();
    struct rusage LUsage0, LUsage1;
    ::getrusage(RUSAGE_SELF, &LUsage0);
    const auto LMur0 = std::chrono::steady_clock::now();
    IPtr<IResultat> R;
    B->N->Ouvrir(R, UTF8ToString(NomFichierNB()), {cModeOuvertureLectureSeule}, nullptr);
    const auto LMur1 = std::chrono::steady_clock::now();
    ::getrusage(RUSAGE_SELF, &LUsage1);
    auto Us = [](const timeval& T) { return static_cast<Int64>(T.tv_sec) * 1000000 + T.tv_usec; };
    M.CpuUs = Us(LUsage1.ru_utime) + Us(LUsage1.ru_stime) - Us(LUsage0.ru_utime) - Us(LUsage0.ru_stime);
    M.MurUs = std::chrono::duration_cast<std::chrono::microseconds>(LMur1 - LMur0).count();
    M.FautesPages = LUsage1.ru_minflt - LUsage0.ru_minflt;
    M.RssApres = RssOctets();
    M.Pic = PicOctets();
    M.AnonApres = LigneStatut("RssAnon:");
    M.FichierApres = LigneStatut("RssFile:");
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
    return M;
  });
  return sMesure;
}

struct TMemoireSQLite {
  Int64 RssAvant = 0, RssApres = 0, Pic = 0;
  Int64 Lignes = 0;
  Int64 AnonAvant = 0, AnonApres = 0;
};

TMemoireSQLite MesurerMemoireSQLite();

void BM_NetBase_Charger(benchmark::State& AEtat) {
  GenererFichierNB();
  const Int64 LTaille = static_cast<Int64>(std::filesystem::file_size(NomFichierNB()));
  const TMemoireNB M = MesurerMemoireNB();
  MesurerMemoireSQLite();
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
  const double LBruts = static_cast<double>(sOctetsBruts);
  CompteursMemoire(AEtat, M.RssAvant, M.RssApres, M.Pic);
  AEtat.counters["rss_apres_chargement"] = static_cast<double>(M.RssApres);
  // The breakdown of the base's memory, per row of the base.
  const double LLignes = static_cast<double>(kLignesVingt);
  AEtat.counters["tas_par_ligne"] = static_cast<double>(M.TasApres - M.TasAvant) / LLignes;
  AEtat.counters["articles_par_ligne"] = static_cast<double>(M.Articles) / LLignes;
  AEtat.counters["index_par_ligne"] = static_cast<double>(M.Index) / LLignes;
  AEtat.counters["tas_libre_par_ligne"] = static_cast<double>(M.TasLibre) / LLignes;
  AEtat.counters["tas_mmap_par_ligne"] = static_cast<double>(M.TasMmap) / LLignes;
  AEtat.counters["rss_apres_trim_sur_bruts"] = static_cast<double>(M.RssApresTrim) / LBruts;
  AEtat.counters["fautes_pages_chargement"] = static_cast<double>(M.FautesPages);
  AEtat.counters["processus_neuf_cpu_ms"] = static_cast<double>(M.CpuUs) / 1000.0;
  AEtat.counters["processus_neuf_mur_ms"] = static_cast<double>(M.MurUs) / 1000.0;
  AEtat.counters["textes_par_ligne"] = static_cast<double>(M.Textes) / LLignes;
  AEtat.counters["bruts_par_ligne"] = LBruts / LLignes;
  AEtat.counters["rss_anonyme_par_ligne"] = static_cast<double>(M.AnonApres - M.AnonAvant) / LLignes;
  AEtat.counters["rss_fichiers_par_ligne"] = static_cast<double>(M.FichierApres - M.FichierAvant) / LLignes;
  AEtat.counters["base_anonyme_sur_stricts"] = static_cast<double>(M.AnonApres - M.AnonAvant) / static_cast<double>(sOctetsBrutsStricts);
}
BENCHMARK(BM_NetBase_Charger)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The baseline: cat of the same file to /dev/null (a process, as the shell
// runs it), timed by the wall clock (the process's CPU time is not this one's).
void BM_NetBase_CatFichier(benchmark::State& AEtat) {
  GenererFichierNB();
  const Int64 LTaille = static_cast<Int64>(std::filesystem::file_size(NomFichierNB()));
  for (auto _ : AEtat) {
    if (ExecuterProgrammeFichiers({u"/bin/cat", UTF8ToString(NomFichierNB())}, u"/dev/null", u"/dev/null") != 0)
      AEtat.SkipWithError("cat");
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * LTaille);
}
BENCHMARK(BM_NetBase_CatFichier)->Unit(benchmark::kMillisecond)->UseRealTime();

// The named baseline: SQLite's in-memory copy of the same rows and indexes,
// made by a backup of the database file into an in-memory database.
sqlite3* ChargerSQLite() {
  sqlite3* LFichier = nullptr;
  sqlite3* LMemoire = nullptr;
  sqlite3_open_v2(NomFichierSQLite().c_str(), &LFichier, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_open(":memory:", &LMemoire);
  sqlite3_backup* B = sqlite3_backup_init(LMemoire, "main", LFichier, "main");
  if (B) {
    sqlite3_backup_step(B, -1);
    sqlite3_backup_finish(B);
  }
  sqlite3_close(LFichier);
  return LMemoire;
}

// Measured once, in a fresh child, before this process loads anything
// (memory freed by a loading here would be reused without showing).
TMemoireSQLite MesurerMemoireSQLite() {
  static const TMemoireSQLite sMesure = DansUnEnfant<TMemoireSQLite>([] {
    TMemoireSQLite R;
    sqlite3_initialize();
    RemettrePic();
    R.RssAvant = RssOctets();
    R.AnonAvant = LigneStatut("RssAnon:");
    sqlite3* B = ChargerSQLite();
    R.RssApres = RssOctets();
    R.AnonApres = LigneStatut("RssAnon:");
    R.Pic = PicOctets();
    sqlite3_stmt* S = nullptr;
    sqlite3_prepare_v2(B, "SELECT count(*) FROM t19", -1, &S, nullptr);
    if (sqlite3_step(S) == SQLITE_ROW) R.Lignes = sqlite3_column_int64(S, 0);
    sqlite3_finalize(S);
    sqlite3_close(B);
    return R;
  });
  return sMesure;
}

void BM_SQLite_Charger(benchmark::State& AEtat) {
  GenererFichierNB();
  const TMemoireSQLite M = MesurerMemoireSQLite();
  if (M.Lignes != kParTableVingt) AEtat.SkipWithError("copie SQLite incomplète");
  for (auto _ : AEtat) {
    sqlite3* B = ChargerSQLite();
    AEtat.PauseTiming();
    sqlite3_close(B);
    AEtat.ResumeTiming();
  }
  CompteursMemoire(AEtat, M.RssAvant, M.RssApres, M.Pic);
  AEtat.counters["rss_anonyme_par_ligne"] = static_cast<double>(M.AnonApres - M.AnonAvant) / kLignesVingt;
  AEtat.counters["base_anonyme_sur_stricts"] = static_cast<double>(M.AnonApres - M.AnonAvant) / static_cast<double>(sOctetsBrutsStricts);
}
BENCHMARK(BM_SQLite_Charger)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A scan of every table reading every text: each text's units summed in
// place, and each text made a String (what formatters and comparers do).
template <bool AEnChaine>
void BM_NetBase_ParcoursTextes(benchmark::State& AEtat) {
  GenererFichierNB();
  TBaseBenchNB B;
  IPtr<IResultat> R;
  B.N->Ouvrir(R, UTF8ToString(NomFichierNB()), {cModeOuvertureLectureSeule}, nullptr);
  UInt64 LSomme = 0;
  for (auto _ : AEtat) {
    for (Integer T = 0; T < B.Base->GetNombreTables(); ++T) {
      TXiClientServeur_* X = B.Base->GetTableIndice(T);
      X->EnumererNumeros([&](Cardinal N) {
        const auto& L = *static_cast<const TypeLigneVingtTables*>(X->GetPtrContenuNumero(N));
        if constexpr (AEnChaine) {
          const String S = L.Nom.EnChaine();
          LSomme += S.size() + S[0];
        } else {
          const auto V = L.Nom.Vue();
          for (std::size_t I = 0; I < V.size(); ++I) LSomme += V[I];
        }
      });
    }
  }
  benchmark::DoNotOptimize(LSomme);
  AEtat.SetItemsProcessed(AEtat.iterations() * kLignesVingt);
}
BENCHMARK_TEMPLATE(BM_NetBase_ParcoursTextes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_NetBase_ParcoursTextes, true)->Unit(benchmark::kMillisecond);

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
