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

namespace cy {

#define CY_CHAMPS_TypeLigneBenchNB(C) \
  C(Cardinal, Ident)                  \
  C(String, Nom)                      \
  C(Integer, Code)                    \
  C(Double, Poids)                    \
  C(Boolean, Actif)                   \
  C(Cardinal, Parent)
CY_DECLARER_LIGNE(TypeLigneBenchNB);
CY_DEFINIR_RECORD(TypeLigneBenchNB)

#define CY_CHAMPS_TypeNetLigneBenchNB(C) \
  C(Cardinal, Ident)                     \
  C(String, Nom)                         \
  C(Integer, Code)                       \
  C(Double, Poids)                       \
  C(Boolean, Actif)                      \
  C(Cardinal, Parent)
CY_DECLARER_RECORD(TypeNetLigneBenchNB);
CY_DEFINIR_RECORD(TypeNetLigneBenchNB)

// The first table; the nineteen others refer to it by Ident.
#define CY_TABLE_TTableBenchNB00(I, R, G) I(IndexCode, NonUnique, "", "Code")
CY_DECLARER_TABLE_CS(TTableBenchNB00, TypeLigneBenchNB);
CY_DEFINIR_TABLE_CS(TTableBenchNB00)
#define CY_TABLE_BENCH_NB_FILLE(I, R, G) \
  I(IndexCode, NonUnique, "", "Code")    \
  R("Parent", TTableBenchNB00, NulAutorise, ParIdent)
#define CY_TABLE_TTableBenchNB01(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB02(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB03(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB04(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB05(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB06(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB07(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB08(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB09(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB10(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB11(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB12(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB13(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB14(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB15(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB16(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB17(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB18(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_TABLE_TTableBenchNB19(I, R, G) CY_TABLE_BENCH_NB_FILLE(I, R, G)
#define CY_BENCH_NB_TABLE(N)                              \
  CY_DECLARER_TABLE_CS(TTableBenchNB##N, TypeLigneBenchNB); \
  CY_DEFINIR_TABLE_CS(TTableBenchNB##N)
#define CY_BENCH_NB_TABLES(X) \
  X(01) X(02) X(03) X(04) X(05) X(06) X(07) X(08) X(09) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19)
CY_BENCH_NB_TABLES(CY_BENCH_NB_TABLE)

class TBaseXiBenchNB : public TBaseXi {
  CY_CLASSE(TBaseXiBenchNB, TBaseXi)
 public:
  TBaseXiBenchNB() : TBaseXi(0) {}
#define CY_BENCH_NB_AJOUTER(N) AjouterTable(Construire<TTableBenchNB##N>());
  void CreerTables() override {
    AjouterTable(Construire<TTableBenchNB00>());
    CY_BENCH_NB_TABLES(CY_BENCH_NB_AJOUTER)
  }
#undef CY_BENCH_NB_AJOUTER
};

// The stored layout of every table: the same fields, the Parent by Ident.
class TNetXiBenchNB : public TNetXi {
  CY_CLASSE(TNetXiBenchNB, TNetXi)
 public:
  using TNetXi::TNetXi;
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetLigneBenchNB>(), 0);
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) override {
    const auto& S = *static_cast<const TypeNetLigneBenchNB*>(C->AdresseValeur());
    auto& L = *static_cast<TypeLigneBenchNB*>(A);
    L.Ident = S.Ident;
    L.Nom = TChainePartagee(S.Nom);
    L.Code = S.Code;
    L.Poids = S.Poids;
    L.Actif = S.Actif;
    L.Parent = S.Parent;
    return nullptr;
  }
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer, Cardinal) override {
    const auto& L = *static_cast<const TypeLigneBenchNB*>(A);
    auto& S = *static_cast<TypeNetLigneBenchNB*>(C->AdresseValeur());
    S.Ident = L.Ident;
    S.Nom = L.Nom.EnChaine();
    S.Code = L.Code;
    S.Poids = L.Poids;
    S.Actif = L.Actif;
    S.Parent = L.Parent;
    return nullptr;
  }
  void EnregistrerCreation(Cardinal) override {}
  void EnregistrerModification(Cardinal) override {}
  void EnregistrerSuppression(const std::vector<Cardinal>&) override {}
};

TNetXi* FabriqueNetXiBenchNB(const TypeCreationNetXi& C) {
  return Construire<TNetXiBenchNB>(C.NetBase, C.InfosNetBase, C.BaseXi, C.Xi, C.Nom, C.SignalModification,
                                   C.PremiereVersion, C.TailleMoyenne, C.CacheServeur, C.ChiffreurBase,
                                   C.PersistanceChiffree, C.Sensibilite);
}

class TNetBaseBenchNB : public TNetBase {
  CY_CLASSE(TNetBaseBenchNB, TNetBase)
 public:
  using TNetBase::TNetBase;
  void CreerNetDonnees() override {
    for (TXiClientServeur_* T : GetBaseXi()->Tables())
      CreerNetDonnee(&FabriqueNetXiBenchNB, T->ClassType(), T->ClassName(), {1, 0}, 40, 0, false, SD_Normale);
  }
  Integer VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                   IPtr<IResultat>& AResultat) override {
    const Integer R = TNetBase::VerifierVersionOuverture(ACode, AVersion, AProduit, AResultat);
    return R != 0 ? R : (ACode == 1 ? 1 : 0);
  }
};

// The secret's server side with fixed keys (a bench has no main server).
class TServeurSecretBenchNB : public TObjetInterfacable,
                              public virtual IGestionChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TServeurSecretBenchNB, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymSecretChiffrementSymetrique)
 public:
  TypeTableauChiffreurs FChiffreurs{CreerChiffreurAES(TBytes(16, 1), TBytes(16, 2)),
                                    CreerChiffreurAES(TBytes(32, 3), TBytes(16, 2))};
  void GetParametresRenouvellement(bool& AAutorise, Integer& AAge) override {
    AAutorise = false;
    AAge = 0;
  }
  void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, Integer, TypeStrategieCertificatChiffrement,
                                          TBytes& AEmpreinte, TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient,
                                          TBytes& ABlocSAV) override {
    AEmpreinte = TBytes(20, 0xAB);
    AChiffreurs = FChiffreurs;
    ABlocClient = {0xC1, 0xC2, 0xC3};
    ABlocSAV.clear();
  }
  void DechiffrerBlocClient(Integer, const TBytes&, const TBytes&, const TypeTableauTailleCles&, Integer,
                            TBytes& AEmpreinte, TDateTime& ADate, TypeTableauChiffreurs& AChiffreurs) override {
    AEmpreinte = TBytes(20, 0xAB);
    ADate = TDateTime(45000.0);
    AChiffreurs = FChiffreurs;
  }
  void DechiffrerBlocSAV(Integer, const TBytes&, const TypeTableauTailleCles&, Integer, TypeTableauChiffreurs&) override {}
  TBytes ChiffrerBlocSAVDureeLimitee(const TBytes&, const TypeTableauTailleCles&, Integer, TDateTime) override {
    return {};
  }
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement, const TBytes& ABlocClient, const TBytes&,
                            const TypeTableauTailleCles&, Integer, TBytes& AEmpreinte) override {
    AEmpreinte = TBytes(20, 0xAB);
    return ABlocClient;
  }
  bool StrategieNecessiteRechiffrement(const TBytes&, TypeStrategieCertificatChiffrement) override { return false; }
  bool EstDansUnContexteEmploye() override { return false; }
};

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

class TPersonnalisationBenchNB : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
  CY_CLASSE(TPersonnalisationBenchNB, TObjetInterfacable)
  CY_INTERFACES(IPersonnalisationNetBase)
 public:
  IPtr<TServeurSecretBenchNB> Serveur{Construire<TServeurSecretBenchNB>()};
  IPtr<IListeNetFormatterClass> Liste{Construire<TListeFormateursBenchNB>(
      static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())))};

  IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
    return IPtr<IContexteSerialisation>(Construire<TContexteSerialisation>());
  }
  IPtr<IFichierNetBase> CreerFichier(TNetBase* N) override {
    return IPtr<IFichierNetBase>(Construire<TFichierNetBase>(static_cast<INetBaseFichier*>(N), String(u".cyb")));
  }
  void GetModesOuverture(std::vector<Byte>& AModes, TNetBase*) override { AModes = {cModeOuvertureLectureEcriture}; }
  IPtr<ISessionDeTravail> CreerSignalModification(TGestionnaireInvocateursMultiples* I, TNetBase* N) override {
    return IPtr<ISessionDeTravail>(Construire<TNetSessionDeTravail>(N->GetBaseXi(), I, nullptr));
  }
  IPtr<IInterface> GetPatcheurs(TNetBase*) override { return nullptr; }
  void AjouterProxies(TNetBase*) override {}
  void ApresChargementDepuisFlux(TNetBase*, Boolean) override {}
  void RetirerProxies(TNetBase*) override {}
  void AvantFermeture(TNetBase*) override {}
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return Liste; }
  TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
  Boolean AvecVerificateur() override { return false; }
  void PreparerProxies(TNetBase*) override {}
  IPtr<IObservateurFichierNetBase> GetObservateurFichier() override { return nullptr; }
  void ApresVerrouillageMAJ(TNetBase*) override {}
};

}  // namespace cy

using namespace cy;

namespace bench_ChargementNetBaseBench {

constexpr Integer kTablesNB = 20;
constexpr Integer kLignesNB = 500000;

// A base and its NetBase, freed with the holder.
struct TBaseBenchNB {
  IPtr<TPersonnalisationBenchNB> Perso{Construire<TPersonnalisationBenchNB>()};
  TBaseXiBenchNB* Base = Construire<TBaseXiBenchNB>();
  TNetBaseBenchNB* N;
  TBaseBenchNB() {
    IPtr<IInformationApplication> I(Construire<TInformationApplication>(
        String(u"Bench"), PBV_CY, GAI_ServiceWeb, TypeVersion{2024, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0)));
    N = Construire<TNetBaseBenchNB>(1, Base, Byte(0), I.get(), Perso.get());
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

String NomLigneNB(Integer T, Integer I) { return u"Élément " + IntToStr(T) + u"-" + IntToStr(I); }

void GenererDansCeProcessus() {
  TBaseBenchNB B;
  B.N->CreerBaseVide(nullptr, true, false);
  const Integer LParTable = kLignesNB / kTablesNB;
  std::vector<Cardinal> LParents;
  for (Integer T = 0; T < kTablesNB; ++T) {
    TXiClientServeur_* X = B.Base->GetTableIndice(T);
    for (Integer I = 0; I < LParTable; ++I) {
      TypeLigneBenchNB L;
      const String LNom = NomLigneNB(T, I);
      L.Nom = TChainePartagee(LNom);
      L.Code = (I * 7919) % 100003;
      L.Poids = I * 0.5;
      L.Actif = (I % 3) != 0;
      L.Parent = T == 0 || I % 4 == 0 ? 0 : LParents[static_cast<std::size_t>(I) % LParents.size()];
      const Cardinal N = X->Creer(&L);
      if (T == 0) LParents.push_back(X->NumeroEnIdent(N));
    }
  }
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
  for (Integer T = 0; T < kTablesNB; ++T)
    for (Integer I = 0; I < kLignesNB / kTablesNB; ++I)
      sOctetsBruts += 4 + 4 + static_cast<Int64>(UTF8Encode(NomLigneNB(T, I)).size()) + 4 + 8 + 1 + 4;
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
        M.Textes += OctetsTexteNB(static_cast<const TypeLigneBenchNB*>(X->GetPtrContenuNumero(N))->Nom);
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
    if (R || B->Base->GetNombreTables() != kTablesNB || B->Base->GetTableIndice(kTablesNB - 1)->GetNombreArticles() !=
                                                              static_cast<Cardinal>(kLignesNB / kTablesNB))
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
  const double LLignes = static_cast<double>(kLignesNB);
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
