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
#include "domain/CYBaseXi.h"
#include "domain/I_ExtensionsBaseCY.h"
#include "domain/I_InfosPublicationEnCours.h"
#include "domain/RegistreBaseCY.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Stream.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/SessionUtilisateur.h"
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

struct TDroitsBench : TObjetInterfacable, IGestionDroitsFonctionnelsBase {
  CY_CLASSE(TDroitsBench, TObjetInterfacable)
  CY_INTERFACES(IGestionDroitsFonctionnelsBase)
};
struct TGestionBaseUtiBench : TObjetInterfacable, IGestionBaseUtilisateurs {
  CY_CLASSE(TGestionBaseUtiBench, TObjetInterfacable)
  CY_INTERFACES(IGestionBaseUtilisateurs)
};
struct TInfosPublicationBench : TObjetInterfacable, IInfosPublicationEnCours {
  CY_CLASSE(TInfosPublicationBench, TObjetInterfacable)
  CY_INTERFACES(IInfosPublicationEnCours)
};
struct TAccesseurBench : TObjetInterfacable, IAccesseurLectureSessionCourante {
  CY_CLASSE(TAccesseurBench, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = nullptr; }
};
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
};
const TypeRegistreBaseCY cRegistreBench{u"bench", {}, cTablesBench, {}, {}, {}};
class TFabriqueBench : public TFabriqueBaseCY {
 public:
  const TypeRegistreBaseCY& Registre() const override { return cRegistreBench; }
  void ReinitialiserParametres(const TypeEntreeRegistreBaseCY&, TParametresBase*,
                               const TypeDescriptionGrille&) override {}
  TObject* CreerUsineSemaineEtPlace(TParametresBase*, TParametresBase*) override { return nullptr; }
};

constexpr int kLignes = 500000;

struct TBaseBench {
  IPtr<IInformationApplication> Information{Construire<TInformationApplication>(
      String(u"Bench"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 0, 0, 0}, linux64, FRANCE, Byte(0))};
  IPtr<IGestionDroitsFonctionnelsBase> Droits{Construire<TDroitsBench>()};
  IPtr<IGestionBaseUtilisateurs> GestionBaseUti{Construire<TGestionBaseUtiBench>()};
  IPtr<IInfosPublicationEnCours> InfosPublication{Construire<TInfosPublicationBench>()};
  IPtr<IAccesseurLectureSessionCourante> Accesseur{Construire<TAccesseurBench>()};
  TBaseXiCY* Base;
  TNetBase* N;
  TNetXi* Net = nullptr;
  TNetXi* NetRefs = nullptr;

  TBaseBench() {
    Base = Construire<TBaseXiCY>(1, Accesseur.get(), nullptr, Information.get(), Droits.get(), GestionBaseUti.get(),
                                 InfosPublication.get(), nullptr, std::make_shared<TFabriqueBench>());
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
    NetRefs = InstancierNetTableCY(DeclarationRefsBench(), N, 60, false);
  }
  ~TBaseBench() {
    N->Detruire();
    Base->Free();
  }
  TXiDeclareBench* Table() const { return static_cast<TXiDeclareBench*>(Base->TableNom(u"TXiDeclareBench")); }
  TXiRefsBench* TableRefs() const { return static_cast<TXiRefsBench*>(Base->TableNom(u"TXiRefsBench")); }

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
  void RemplirRefs() {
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
      TableRefs()->Creer(L);
    }
  }
};

TBytes Ecrire(TNetXi* ANet) {
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  ANet->Serialiser(F.get(), TFSTout::Classe());
  return LFlux->Extraire();
}

void MesurerEcriture(benchmark::State& AEtat, Boolean ARefs) {
  TBaseBench B;
  if (ARefs)
    B.RemplirRefs();
  else
    B.Remplir();
  TNetXi* LNet = ARefs ? B.NetRefs : B.Net;
  std::size_t LTaille = 0;
  for (auto _ : AEtat) {
    TBytes L = Ecrire(LNet);
    LTaille = L.size();
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LTaille));
  AEtat.counters["octets"] = static_cast<double>(LTaille);
}

void MesurerLecture(benchmark::State& AEtat, Boolean ARefs) {
  TBytes LSection;
  {
    TBaseBench B;
    if (ARefs)
      B.RemplirRefs();
    else
      B.Remplir();
    LSection = Ecrire(ARefs ? B.NetRefs : B.Net);
  }
  TBaseBench B;
  TNetXi* LNet = ARefs ? B.NetRefs : B.Net;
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

void BM_NetDeclare_EcrireContenu(benchmark::State& AEtat) { MesurerEcriture(AEtat, false); }
BENCHMARK(BM_NetDeclare_EcrireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclare_LireContenu(benchmark::State& AEtat) { MesurerLecture(AEtat, false); }
BENCHMARK(BM_NetDeclare_LireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclareRefs_EcrireContenu(benchmark::State& AEtat) { MesurerEcriture(AEtat, true); }
BENCHMARK(BM_NetDeclareRefs_EcrireContenu)->Unit(benchmark::kMillisecond);
void BM_NetDeclareRefs_LireContenu(benchmark::State& AEtat) { MesurerLecture(AEtat, true); }
BENCHMARK(BM_NetDeclareRefs_LireContenu)->Unit(benchmark::kMillisecond);

}  // namespace bench_StockageDeclare
}  // namespace cy
