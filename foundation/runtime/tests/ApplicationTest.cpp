// The application object's life cycle, its console reports and the chain of
// start-up routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/runtime/ApplicationBrenva.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/system/GestionIcu.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/runtime/ImplSurchargeRepertoiresWindows.h"
#include "foundation/runtime/NotifFermetureApplication.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "OutilsTestRuntime.h"

using namespace cy;

namespace test_ApplicationTest {

std::vector<std::string> gJournal;

enum TEchec { eAucun, eInitialiser, eLancer, eFinaliser, eLancerEtFinaliser, eLancerAutreFamille };

class TApplicationTest : public TApplicationBrenvaConsole {
  CY_CLASSE(TApplicationTest, TApplicationBrenvaConsole)
 public:
  TApplicationTest(IInformationApplication* AInfo, IContexteExecution* AContexte, TEchec AEchec)
      : TApplicationBrenvaConsole(AInfo, AContexte, false), FEchec(AEchec) {}
  std::vector<String> FLignes;

 protected:
  void Initialiser() override {
    gJournal.push_back("Initialiser");
    TApplicationBrenvaConsole::Initialiser();
    if (FEchec == eInitialiser) throw EConvertError(u"init");
  }
  void Lancer() override {
    gJournal.push_back("Lancer");
    // What the initialisation registered is there while the mode runs.
    EXPECT_TRUE(Get<IAttente>(true));
    EXPECT_TRUE(Get<IListePersistanceParametresApplicatif>(true));
    EXPECT_TRUE(Get<IGestionIcu>(true));
    EXPECT_EQ(static_cast<bool>(Get<IDossierSpecial>(true)), static_cast<bool>(Get<IInformationApplication>(true)));
    if (FEchec == eLancer || FEchec == eLancerEtFinaliser) throw EAbort(u"lancer");
    if (FEchec == eLancerAutreFamille) throw std::runtime_error("autre");
  }
  void Finaliser() override {
    gJournal.push_back("Finaliser");
    TApplicationBrenvaConsole::Finaliser();
    EXPECT_FALSE(Get<IAttente>(true));
    EXPECT_FALSE(Get<IGestionIcu>(true));
    if (FEchec == eFinaliser || FEchec == eLancerEtFinaliser) throw EListError(u"fin");
  }
  void EcrireLigne(const String& ALigne) override {
    gJournal.push_back("Rapport");
    FLignes.push_back(ALigne);
  }

 private:
  TEchec FEchec;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    DefinirCodeSortieProcessus(0);
    TRoutinesDemarrage::Vider();
  }
  void TearDown() override { DefinirCodeSortieProcessus(0); }
};


TEST_F(ApplicationTest, OrdreDuCycleEtRapportsDesEchecs) {
  auto Corps = [&] {
    struct TCas {
      TEchec Echec;
      std::vector<std::string> Journal;
      std::vector<String> Lignes;
      Integer Code;
    };
    const TCas cCas[] = {
        {eAucun, {"Initialiser", "Lancer", "Finaliser"}, {}, 0},
        {eInitialiser, {"Initialiser", "Rapport", "Finaliser"}, {u"Échec à l'initialisation - [EConvertError] init"}, 1},
        {eLancer, {"Initialiser", "Lancer", "Rapport", "Finaliser"}, {u"Échec - [EAbort] lancer"}, 2},
        {eFinaliser, {"Initialiser", "Lancer", "Finaliser", "Rapport"}, {u"Échec à la finalisation - [EListError] fin"}, 3},
        {eLancerEtFinaliser,
         {"Initialiser", "Lancer", "Rapport", "Finaliser", "Rapport"},
         {u"Échec - [EAbort] lancer", u"Échec à la finalisation - [EListError] fin"},
         3},
    };
    for (const auto& C : cCas) {
      SetUp();
      auto* A = Construire<TApplicationTest>(nullptr, nullptr, C.Echec);
      A->Execute();
      EXPECT_EQ(gJournal, C.Journal) << static_cast<int>(C.Echec);
      EXPECT_EQ(A->FLignes, C.Lignes) << static_cast<int>(C.Echec);
      EXPECT_EQ(CodeSortieProcessus(), C.Code) << static_cast<int>(C.Echec);
      A->Free();
    }
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

TEST_F(ApplicationTest, ExceptionHorsFamilleSortApresFinaliser) {
  auto Corps = [&] {
    auto* A = Construire<TApplicationTest>(nullptr, nullptr, eLancerAutreFamille);
    EXPECT_THROW(A->Execute(), std::runtime_error);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Initialiser", "Lancer", "Finaliser"}));
    A->Free();
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

TEST_F(ApplicationTest, InformationEtContexteEnregistresEnsembleSeulement) {
  auto Corps = [&] {
    IPtr<IInformationApplication> I(Construire<TInformationApplication>(u"CALYRA", PBV_CY, GAI_ServiceWeb,
                                                                        TypeVersion{2026}, linux64, FRANCE, 0));
    IPtr<IContexteExecution> C(Construire<TContexteExecution>(u"S1", true));
    {
      auto* A = Construire<TApplicationTest>(nullptr, C.get(), eAucun);
      EXPECT_FALSE(A->Get<IContexteExecution>(true));
      A->Free();
    }
    {
      auto* A = Construire<TApplicationTest>(I.get(), C.get(), eAucun);
      EXPECT_EQ(A->Get<IContexteExecution>(false)->GetNom(), u"S1");
      EXPECT_EQ(A->Get<IInformationApplication>(false).get(), I.get());
    EXPECT_TRUE(A->Get<ISurchargeRepertoiresWindows>(false));
    A->Execute();  // the special folders exist while it runs (checked in Lancer), not after
    EXPECT_FALSE(A->Get<IDossierSpecial>(true));
      A->Free();
    }
    // Destruction removed both and finalised the process-wide registries.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Get<IInformationApplication>(true));
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

void Routine1() {
  gJournal.push_back("R1");
  throw EConvertError(u"routine");
}
void Routine2() { gJournal.push_back("R2"); }
void Routine3() { gJournal.push_back("R3"); }

TEST_F(ApplicationTest, RoutinesDeDemarrageDansLOrdreEtArretAuPremierEchec) {
  auto Corps = [&] {
    TRoutinesDemarrage::Enregistrer(Routine2);
    TRoutinesDemarrage::Enregistrer(Routine3);
    auto* A = Construire<TApplicationTest>(nullptr, nullptr, eAucun);
    A->Execute();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Initialiser", "R2", "R3", "Lancer", "Finaliser"}));
    EXPECT_TRUE(TRoutinesDemarrage::EstVide()) << "la console vide la chaîne après l'avoir exécutée";
    A->Free();

    SetUp();
    TRoutinesDemarrage::Enregistrer(Routine1);
    TRoutinesDemarrage::Enregistrer(Routine2);
    auto* B = Construire<TApplicationTest>(nullptr, nullptr, eAucun);
    B->Execute();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Initialiser", "R1", "Rapport", "Finaliser"}));
    EXPECT_EQ(B->FLignes, (std::vector<String>{u"Échec à l'initialisation - [EConvertError] routine"}));
    EXPECT_EQ(CodeSortieProcessus(), 1);
    B->Free();
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

TEST_F(ApplicationTest, MessageSeulTitreParDefaut) {
  auto Corps = [&] {
    auto* A = Construire<TApplicationMinAffichageMessage>(u"problème", String());
    EXPECT_EQ(A->Titre(), u"Lancement impossible");
    A->Free();
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}


// A subscriber of the closing notification that notes whether the event
// management is still registered when it is told; may raise.
class TAbonneFermeture : public TObjetInterfacable, public virtual INotifFermetureApplication {
  CY_CLASSE(TAbonneFermeture, TObjetInterfacable)
  CY_INTERFACES(INotifFermetureApplication)
 public:
  explicit TAbonneFermeture(bool AEchoue) : FEchoue(AEchoue) {}
  void FermetureApplication() override {
    gJournal.push_back("Fermeture");
    if (FEchoue) throw EAbort(u"abonné");
  }
  bool FEchoue;
};

// Subscribes its subscribers while it runs, as a component of the mode would.
class TApplicationAbonnee : public TApplicationBrenvaConsole {
  CY_CLASSE(TApplicationAbonnee, TApplicationBrenvaConsole)
 public:
  TApplicationAbonnee(TArray<IPtr<INotifFermetureApplication>> AAbonnes)
      : TApplicationBrenvaConsole(nullptr, nullptr, false), FAbonnes(std::move(AAbonnes)) {}
  std::vector<String> FLignes;

 protected:
  void Lancer() override {
    const auto LGestion = Get<IGestionGlobaleEvenements>(false);
    const auto LInvocateur = LGestion->GetGestionnaireInvocateurs()->GetInvocateur<TNotifFermetureApplication>();
    for (const auto& A : FAbonnes) LInvocateur->Abonner(A.get(), false);
  }
  void Finaliser() override {
    TApplicationBrenvaConsole::Finaliser();
    gJournal.push_back("Finalise");
  }
  void EcrireLigne(const String& ALigne) override {
    gJournal.push_back("Rapport");
    FLignes.push_back(ALigne);
  }

 private:
  TArray<IPtr<INotifFermetureApplication>> FAbonnes;
};


TEST_F(ApplicationTest, NotificationDeFermetureAChaqueAbonne) {
  auto Corps = [&] {
    IPtr<INotifFermetureApplication> A(Construire<TAbonneFermeture>(false)), B(Construire<TAbonneFermeture>(false));
    auto* LApp = Construire<TApplicationAbonnee>(TArray<IPtr<INotifFermetureApplication>>{A, B});
    LApp->Execute();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Fermeture", "Fermeture", "Finalise"}));
    EXPECT_TRUE(LApp->FLignes.empty());
    EXPECT_FALSE(LApp->Get<IGestionGlobaleEvenements>(true));
    LApp->Free();
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

TEST_F(ApplicationTest, AbonneEnEchecRapporteEtComposantsRetires) {
  auto Corps = [&] {
    IPtr<INotifFermetureApplication> A(Construire<TAbonneFermeture>(true)), B(Construire<TAbonneFermeture>(false));
    auto* LApp = Construire<TApplicationAbonnee>(TArray<IPtr<INotifFermetureApplication>>{A, B});
    LApp->Execute();
    // The process's event management gives up at the first failing subscriber.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Fermeture", "Rapport"}));
    EXPECT_EQ(LApp->FLignes, (std::vector<String>{u"Échec à la finalisation - [EAbort] abonné"}));
    EXPECT_EQ(CodeSortieProcessus(), 3);
    EXPECT_FALSE(LApp->Get<IGestionGlobaleEvenements>(true));
    EXPECT_FALSE(LApp->Get<IGestionIcu>(true));
    EXPECT_FALSE(LApp->Get<IAttente>(true));
    LApp->Free();
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

}  // namespace test_ApplicationTest
