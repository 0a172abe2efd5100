// Waits of the main thread, the thread base class and the application
// services registry.
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

#include "OutilsTestRuntime.h"
#include "foundation/runtime/BouclePrincipale.h"
#include "foundation/runtime/BVThread.h"
#include "foundation/runtime/ServiceThreadSecondaire.h"
#include "foundation/runtime/ServicesApplication.h"

using namespace cy;

namespace test_AttenteEtServicesTest {

// A condition scripted by a function of the call number.
class TConditionScript : public TObjetInterfacable, public virtual IConditionFinDAttente {
  CY_CLASSE(TConditionScript, TObjetInterfacable)
  CY_INTERFACES(IConditionFinDAttente)
 public:
  std::function<bool(int, bool)> FReponse;
  int FAppels = 0;
  bool EstAtteinte(bool, bool AApresAttente) override { return FReponse(FAppels++, AApresAttente); }
};

// A blocking wait that records its sleeps instead of sleeping.
class TAttenteEspion : public TAttenteBloquante {
  CY_CLASSE(TAttenteEspion, TAttenteBloquante)
 public:
  std::vector<Int64> FTranches;
  int FEtats = 0;
  std::function<void()> FPendantSommeil;

 protected:
  void EtatAttente(bool& APeutBloquer, bool& AVerifierApres) override {
    ++FEtats;
    TAttenteBloquante::EtatAttente(APeutBloquer, AVerifierApres);
  }
  void Dormir(Int64 ATranche) override {
    FTranches.push_back(ATranche);
    if (FPendantSommeil) FPendantSommeil();
  }
};

IPtr<TConditionScript> Condition(std::function<bool(int, bool)> F) {
  auto* C = Construire<TConditionScript>();
  C->FReponse = std::move(F);
  return IPtr<TConditionScript>(C);
}


TEST(AttenteTest, ConditionDejaAtteinteNeDemandePasLEtat) {
  IPtr<TAttenteEspion> A(Construire<TAttenteEspion>());
  auto C = Condition([](int, bool) { return true; });
  A->Attendre(C.get(), 0);
  EXPECT_EQ(A->FEtats, 0);
  EXPECT_TRUE(A->FTranches.empty());
  EXPECT_FALSE(A->EstEnAttente());
}

TEST(AttenteTest, TranchesDesAttentesImbriqueesEtReveilSurInactivite) {
  IPtr<TAttenteEspion> A(Construire<TAttenteEspion>());
  // Outer wait at 2000 ms; during its first sleep a nested wait at 500 ms.
  bool LImbrique = false;
  A->FPendantSommeil = [&] {
    if (LImbrique) return;
    LImbrique = true;
    EXPECT_TRUE(A->EstEnAttente());
    auto CI = Condition([](int N, bool) { return N >= 1; });
    A->Attendre(CI.get(), 500);
  };
  auto C = Condition([](int N, bool) { return N >= 2; });
  A->Attendre(C.get(), 2000);
  EXPECT_EQ(A->FTranches, (std::vector<Int64>{2000, 500, 2000}));
  EXPECT_EQ(A->DelaiMaxAvantVerif(), 0);

  // A nested wait cannot lengthen the slices.
  A->FTranches.clear();
  A->FPendantSommeil = nullptr;
  A->ActiverReveilSurInactiviteLongue();
  auto C2 = Condition([](int N, bool) { return N >= 1; });
  A->Attendre(C2.get(), 0);
  EXPECT_EQ(A->FTranches, (std::vector<Int64>{60000}));
  A->FTranches.clear();
  auto C3 = Condition([](int N, bool) { return N >= 1; });
  A->Attendre(C3.get(), 1000);
  EXPECT_EQ(A->FTranches, (std::vector<Int64>{1000}));
}

TEST(AttenteTest, ReveilDUnAutreThreadTermineLaTranche) {
  IPtr<TAttenteBloquante> A(Construire<TAttenteBloquante>());
  std::atomic<bool> LPret{false};
  auto C = Condition([&](int, bool) { return LPret.load(); });
  std::thread T([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    LPret = true;
    A->Reveiller();
  });
  const Int64 LDebut = TickCount64();
  A->Attendre(C.get(), 0);  // no slice limit: only the wake-up ends the sleep
  T.join();
  EXPECT_LT(TickCount64() - LDebut, 5000);
}

TEST(AttenteTest, AttendreDelai) {
  IPtr<TAttenteEspion> A(Construire<TAttenteEspion>());
  AttendreDelai(A.get(), 0);
  EXPECT_EQ(A->FEtats, 0);
  IPtr<TAttenteBloquante> B(Construire<TAttenteBloquante>());
  const Int64 LDebut = TickCount64();
  AttendreDelai(B.get(), 60);
  EXPECT_GE(TickCount64() - LDebut, 60);
}

class TThreadInit : public TBVThread {
  CY_CLASSE(TThreadInit, TBVThread)
 public:
  explicit TThreadInit(int AMode) : TBVThread(nullptr, true), FMode(AMode) {}

 protected:
  void Execute() override {
    if (FMode == 1) throw EConvertError(u"échec au démarrage");
    if (FMode == 2) return;
    SignalerFinInitialisation();
    while (!Terminated()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  int FMode;
};

TEST(BVThreadTest, AttendreFinInitialisation) {
  auto* T = Construire<TThreadInit>(0);
  T->Start();
  EXPECT_NO_THROW(T->AttendreFinInitialisation());
  T->Free();

  auto* E = Construire<TThreadInit>(1);
  E->Start();
  try {
    E->AttendreFinInitialisation();
    ADD_FAILURE();
  } catch (const EConvertError& X) {
    EXPECT_EQ(X.Message(), u"échec au démarrage");
  }
  E->Free();

  auto* S = Construire<TThreadInit>(2);
  S->Start();
  try {
    S->AttendreFinInitialisation();
    ADD_FAILURE();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), u"Aucun message");
  }
  S->Free();
}

// ---- Application services ----------------------------------------------------


class TServiceTest : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceTest, TServiceBrenvaNonReentrant)
 public:
  std::function<bool()> FTravail;
  int FAppels = 0;
  std::vector<bool> FActivations;
  bool Executer() override {
    ++FAppels;
    return FTravail ? FTravail() : true;
  }
  void SetActif(bool A) override {
    FActivations.push_back(A);
    TServiceBrenvaNonReentrant::SetActif(A);
  }
};

IPtr<TServiceTest> Service(std::function<bool()> F = nullptr) {
  auto* S = Construire<TServiceTest>();
  S->FTravail = std::move(F);
  return IPtr<TServiceTest>(S);
}

class ServicesApplicationTest : public ::testing::Test {
 protected:
  // The idle trigger is stopped for good by any application run of this
  // process; these tests use the main-loop trigger, with a loop said to run.
  void SetUp() override {
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    TServicesApplication::SetBouclePrincipaleActive(true);
  }
  void TearDown() override {
    TServicesApplication::SetBouclePrincipaleActive(false);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  }
};


TEST_F(ServicesApplicationTest, AjoutDoubleDeplaceLeService) {
  auto S = Service();
  EXPECT_TRUE(TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiEnPremier, true));
  EXPECT_FALSE(TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiEnDernier, true));
  EXPECT_EQ(TServicesApplication::Nombre(dsiBouclePrincApp), 1u);
  EXPECT_TRUE(TServicesApplication::Enlever(S.get()));
  EXPECT_FALSE(TServicesApplication::Enlever(S.get()));
}

TEST_F(ServicesApplicationTest, ResultatDesPassesEtOrdreDesPriorites) {
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  std::vector<int> LOrdre;
  auto A = Service([&] { LOrdre.push_back(3); return true; });
  auto B = Service([&] { LOrdre.push_back(1); return false; });
  auto C = Service([&] { LOrdre.push_back(2); return true; });
  auto Inactif = Service([&] { LOrdre.push_back(9); return false; });
  TServicesApplication::Ajouter(A.get(), dsiBouclePrincApp, psiEnDernier, true);
  TServicesApplication::Ajouter(B.get(), dsiBouclePrincApp, psiEnPremier, true);
  TServicesApplication::Ajouter(C.get(), dsiBouclePrincApp, psiIndifferent, true);
  TServicesApplication::Ajouter(Inactif.get(), dsiBouclePrincApp, psiIndifferent, false);
  EXPECT_FALSE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  EXPECT_EQ(LOrdre, (std::vector<int>{1, 2, 3}));
  TServicesApplication::Enlever(B.get());
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
}

TEST_F(ServicesApplicationTest, ReentreeIgnoreeEtExceptionSansEffetSurLesAutres) {
  int LImbrique = 0;
  IPtr<TServiceTest> S;
  S = Service([&] {
    ++LImbrique;
    TServicesApplication::Invoquer(dsiBouclePrincApp);  // its own trigger: skipped in the nested pass
    return true;
  });
  auto Echec = Service([]() -> bool { throw EConvertError(u"panne"); });
  auto Suivant = Service();
  TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiEnPremier, true);
  TServicesApplication::Ajouter(Echec.get(), dsiBouclePrincApp, psiIndifferent, true);
  TServicesApplication::Ajouter(Suivant.get(), dsiBouclePrincApp, psiEnDernier, true);
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  EXPECT_EQ(LImbrique, 1);
  EXPECT_EQ(S->FAppels, 1);
  // The nested pass ran the others once more, the outer pass once.
  EXPECT_EQ(Echec->FAppels, 2);
  EXPECT_EQ(Suivant->FAppels, 2);
  // The failing service left itself (Sortir) and stays registered.
  EXPECT_TRUE(Echec->EssayerEntrer());
  Echec->Sortir();
  EXPECT_EQ(TServicesApplication::Nombre(dsiBouclePrincApp), 3u);
}

int RedirectionSansBouclePrincipale() {
  TServicesApplication::SetBouclePrincipaleActive(false);
  auto S = Service();
  TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiIndifferent, true);
  TServicesApplication::Invoquer(dsiIdle);
  return S->FAppels == 1 && TServicesApplication::Nombre(dsiIdle) == 1 ? 0 : 1;
}

TEST(ServicesApplicationRedirectionTest, SansBouclePrincipaleLesServicesDeBoucleSontDIdle) {
  EXPECT_EXIT(std::exit(RedirectionSansBouclePrincipale()), ::testing::ExitedWithCode(0), "");
}

int ArreterDansUnProcessusNeuf() {
  TServicesApplication::SetBouclePrincipaleActive(true);
  auto S = Service();
  TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiIndifferent, true);
  TServicesApplication::Arreter(dsiBouclePrincApp);
  bool LRefuse = false;
  try {
    TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiIndifferent, true);
  } catch (const Exception& E) {
    LRefuse = E.Message() == u"Arrêt de l'application en cours...";
  }
  const bool LOk = LRefuse && S->FActivations == std::vector<bool>{true, false} &&
                   TServicesApplication::Nombre(dsiBouclePrincApp) == 0 &&
                   TServicesApplication::GetArretEnCours(dsiBouclePrincApp);
  return LOk ? 0 : 1;
}

TEST(ServicesApplicationArretTest, ArreterDesactiveEtRefuseLesAjouts) {
  // Stopping a trigger lasts for the process: done in a child process.
  EXPECT_EXIT(std::exit(ArreterDansUnProcessusNeuf()), ::testing::ExitedWithCode(0), "");
}

// ---- Hand-over from a secondary thread and the main loop, under contention ----

namespace test_AttenteEtServices {

// A console wait whose sleeps are capped; a sleep that runs to the cap is a
// wake-up the wait missed (the tests' threads end within milliseconds).
class TAttenteConsoleBornee : public TAttenteApplicationConsole {
  CY_CLASSE(TAttenteConsoleBornee, TAttenteApplicationConsole)
 public:
  TAttenteConsoleBornee() = default;
  static constexpr Int64 cPlafond = 2000;
  int FSommeilsAuPlafond = 0;

 protected:
  void Dormir(Int64 ATranche) override {
    const Int64 LTranche = (ATranche <= 0 || ATranche > cPlafond) ? cPlafond : ATranche;
    const Int64 LDebut = TickCount64();
    TAttenteApplicationConsole::Dormir(LTranche);
    if (TickCount64() - LDebut >= LTranche) ++FSommeilsAuPlafond;
  }
};

// Hands its result over by waking the main thread as it ends.
class TThreadRemetResultat : public TBVThread {
  CY_CLASSE(TThreadRemetResultat, TBVThread)
 public:
  TThreadRemetResultat() : TBVThread(nullptr, false) {}
  int FResultat = 0;

 protected:
  void Execute() override {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    FResultat = 42;
  }
  void DoTerminate() override {
    TBVThread::DoTerminate();
    ReveillerThreadControle();
  }
};

class TServiceRemiseResultat : public TServiceTraitementLongBloquantThreadSecondaire {
  CY_CLASSE(TServiceRemiseResultat, TServiceTraitementLongBloquantThreadSecondaire)
 public:
  TServiceRemiseResultat() = default;
  int FResultat = 0;
  void Demarrer() {
    auto* T = Construire<TThreadRemetResultat>();
    FThread = T;
    T->Start();
    Enregistrer();
  }

 protected:
  void TraiterFinThread() override { FResultat = static_cast<TThreadRemetResultat*>(FThread)->FResultat; }
};

class TConditionResultat : public TObjetInterfacable, public virtual IConditionFinDAttente {
  CY_CLASSE(TConditionResultat, TObjetInterfacable)
  CY_INTERFACES(IConditionFinDAttente)
 public:
  explicit TConditionResultat(TServiceRemiseResultat* AService) : FService(AService) {}
  bool EstAtteinte(bool, bool) override { return FService->FResultat != 0; }

 private:
  TServiceRemiseResultat* FService;
};

// Pins the calling thread (and the threads it starts afterwards) to the
// first processor it may run on; returns false when that is refused.
bool EpinglerSurUnCoeur() {
  cpu_set_t LPermis;
  CPU_ZERO(&LPermis);
  if (sched_getaffinity(0, sizeof LPermis, &LPermis) != 0) return false;
  for (int C = 0; C < CPU_SETSIZE; ++C)
    if (CPU_ISSET(C, &LPermis)) {
      cpu_set_t LUn;
      CPU_ZERO(&LUn);
      CPU_SET(C, &LUn);
      return sched_setaffinity(0, sizeof LUn, &LUn) == 0;
    }
  return false;
}

// On one processor shared with a thread that never sleeps, the woken main
// thread runs before the ending thread has finished its end: it must still
// see the thread finished, every time.
void ReveilDeFinDeThreadSurUnCoeurOccupe() {
  ASSERT_TRUE(EpinglerSurUnCoeur());
  std::atomic<bool> LFin{false};
  std::thread LOccupe([&] {
    while (!LFin.load(std::memory_order_relaxed)) {
    }
  });
  TServicesApplication::SetBouclePrincipaleActive(false);
  IPtr<TAttenteConsoleBornee> A(Construire<TAttenteConsoleBornee>());
  int LTour = 0;
  for (; LTour < 200 && A->FSommeilsAuPlafond == 0; ++LTour) {
    IPtr<TServiceRemiseResultat> S(Construire<TServiceRemiseResultat>());
    S->Demarrer();
    IPtr<IConditionFinDAttente> C(Construire<TConditionResultat>(S.get()));
    A->Attendre(C.get(), 0);
    ASSERT_EQ(S->FResultat, 42);
    ASSERT_FALSE(S->GetActif());
  }
  LFin = true;
  LOccupe.join();
  EXPECT_EQ(A->FSommeilsAuPlafond, 0) << "réveil perdu au tour " << LTour;
}

class TServiceCompte : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceCompte, TServiceBrenvaNonReentrant)
 public:
  TServiceCompte() = default;
  std::function<bool()> FTravail;
  bool Executer() override { return FTravail(); }
};

IPtr<TServiceCompte> ServiceCompte(std::function<bool()> F) {
  auto* S = Construire<TServiceCompte>();
  S->FTravail = std::move(F);
  return IPtr<TServiceCompte>(S);
}

// An idle service that always has work left: the main-loop services still
// run after its first cycle, not once it gives up.
void BouclePrincipaleServieMalgreUnServiceIdleOccupe() {
  ReinitialiserQuitter();
  TServicesApplication::SetBouclePrincipaleActive(true);
  IPtr<TAttenteApplicationConsole> A(Construire<TAttenteApplicationConsole>());
  int LCyclesIdle = 0, LCyclesAuPassage = 0;
  bool LThreadBoucle = false, LAutreThread = true;
  auto LIdle = ServiceCompte([&] {
    if (++LCyclesIdle == 10000) PosterQuitter();  // the loop ends even when starved
    return false;
  });
  auto LBoucle = ServiceCompte([&] {
    if (LCyclesAuPassage == 0) {
      LCyclesAuPassage = LCyclesIdle;
      // The loop's thread is known as such while the loop runs, and only it.
      LThreadBoucle = EstThreadBouclePrincipale();
      std::thread([&] { LAutreThread = EstThreadBouclePrincipale(); }).join();
      PosterQuitter();
    }
    return true;
  });
  TServicesApplication::Ajouter(LIdle.get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(LBoucle.get(), dsiBouclePrincApp, psiIndifferent, true);
  ExecuterBouclePrincipale(A.get());
  EXPECT_EQ(LCyclesAuPassage, 1) << "services de la boucle principale affamés";
  EXPECT_TRUE(LThreadBoucle);
  EXPECT_FALSE(LAutreThread);
  EXPECT_FALSE(EstThreadBouclePrincipale());
}

}  // namespace test_AttenteEtServices

TEST(BVThreadTest, ReveilDeFinDeThreadJamaisPerduSurUnCoeurOccupe) {
  CY_DANS_UN_PROCESSUS_NEUF(test_AttenteEtServices::ReveilDeFinDeThreadSurUnCoeurOccupe);
}

TEST(BouclePrincipaleTest, ServicesDeBoucleExecutesApresChaqueCycleIdle) {
  CY_DANS_UN_PROCESSUS_NEUF(test_AttenteEtServices::BouclePrincipaleServieMalgreUnServiceIdleOccupe);
}

}  // namespace test_AttenteEtServicesTest
