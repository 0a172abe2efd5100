// Status callbacks, progress objects, remote launching, debugger evaluations,
// scheduled tasks, secondary threads, stop signals and the hosted-installation
// parameter.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/runtime/BouclePrincipale.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/runtime/GestionArret.h"
#include "foundation/runtime/LancementADistance.h"
#include "foundation/runtime/ParamInstallationHebergee.h"
#include "foundation/runtime/ServiceThreadSecondaire.h"
#include "foundation/runtime/TachesPlanifiees.h"
#include "foundation/system/LigneDeCommande.h"

using namespace cy;

namespace test_ServicesDiversTest {

// A display that records what it is told.
class TAffichage : public TObjetInterfacable, public virtual IFabriqueProgressionAsyncLocale {
  CY_CLASSE(TAffichage, TObjetInterfacable)
 public:
  explicit TAffichage(bool ALocale = true) : FLocale(ALocale) {}
  std::vector<Integer> FValeurs;
  std::vector<std::string> FAppels;
  TBVPatienceOptions FOptions;
  bool FInterruption = false;
  bool FLocale;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (!FLocale && AIID == IFabriqueProgressionAsyncLocale::IID) {
      *AObj = nullptr;
      return false;
    }
    return TObjetInterfacable::ChercherInterface(AIID, AObj) ||
           detail_interfaces::Chercher<TAffichage, IFabriqueProgressionAsync, IFabriqueProgressionAsyncLocale>(
               this, AIID, AObj);
  }
  void Instancier(const TGUID&, TBVPatienceOptions O, const String&) override { FOptions = O; }
  void Liberer(const TGUID&) override { FAppels.push_back("Liberer"); }
  void Afficher(const TGUID&) override { FAppels.push_back("Afficher"); }
  void Masquer(const TGUID&) override { FAppels.push_back("Masquer"); }
  void SetChangeTitre(const TGUID&, const String&) override {}
  void SetTexteInfo(const TGUID&, const String&) override {}
  void SetValeur(const TGUID&, Integer V) override { FValeurs.push_back(V); }
  void SetValeurMin(const TGUID&, Integer) override {}
  void SetValeurMax(const TGUID&, Integer) override {}
  void SetOptions(const TGUID&, TBVPatienceOptions O) override { FOptions = O; }
  bool Interruption(const TGUID&) override { return FInterruption; }
  void NettoyerInterruption(const TGUID&) override { FInterruption = false; }
  TRectEcran GetScreenRect(const TGUID&) override { return {}; }
};

IPtr<IAttente> Attente() { return IPtr<IAttente>(Construire<TAttenteBloquante>()); }


TEST(CallbackTest, SuccesAvantAttenteEtEchecs) {
  auto C = CreerCallbackAvecAttente();
  C->SignalerSucces();
  auto A = Attente();
  EXPECT_NO_THROW(C->Attendre(A.get(), nullptr, 1000));
  IPtr<ICallbackServiceAsynchrone> LAsync;
  ASSERT_TRUE(Supports<ICallbackServiceAsynchrone>(static_cast<IInterface*>(C.get()), LAsync));
  LAsync->SignalerAbandon(0, u"trop tard");
  EXPECT_TRUE(C->EstUnSucces());

  auto C0 = CreerCallbackAvecAttente();
  try {
    C0->Attendre(A.get(), nullptr, 0);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Délai d'attente dépassé");
  }
  EXPECT_EQ(C0->CodeErreur(), cCodeDelaiDepasse);

  auto C2 = CreerCallbackAvecAttente();
  IPtr<ICallbackServiceAsynchrone> LAsync2;
  Supports<ICallbackServiceAsynchrone>(static_cast<IInterface*>(C2.get()), LAsync2);
  LAsync2->SignalerAbandon(3, u"canal perdu");
  EXPECT_EQ(C2->CodeErreur(), cCodeAbandon);
  EXPECT_EQ(C2->Erreur(), u"canal perdu");
}

TEST(CallbackTest, ResultatDUnAutreThreadReveilleLAttente) {
  auto C = CreerCallbackAvecAttente();
  auto A = Attente();
  std::thread T([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    C->SignalerCodeEchec(77, u"refusé à distance");
    A->Reveiller();
  });
  try {
    C->Attendre(A.get(), nullptr, 60000);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"refusé à distance");
  }
  T.join();
  EXPECT_EQ(C->CodeErreur(), 77u);
}

TEST(CallbackTest, ProgressionAfficheeApresDeuxSecondesEtInterruption) {
  IPtr<TAffichage> D(Construire<TAffichage>());
  auto P = CreerFabriqueProgression(D.get())->CreerProgression({BVPOAvecInterruption}, u"Attente");
  auto C = CreerCallbackAvecAttente();
  auto A = Attente();
  // Short wait: the display is never shown.
  std::thread T([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    C->SignalerSucces();
    A->Reveiller();
  });
  C->Attendre(A.get(), P.get(), 60000);
  T.join();
  EXPECT_TRUE(D->FAppels.empty());
  // An interruption by the user once shown.
  auto C2 = CreerCallbackAvecAttente();
  P->Afficher();
  D->FInterruption = true;
  EXPECT_THROW(C2->Attendre(A.get(), P.get(), 60000), Exception);
  EXPECT_EQ(C2->CodeErreur(), cCodeInterruptionUtilisateur);
  EXPECT_EQ(D->FAppels, (std::vector<std::string>{"Afficher", "Masquer"}));
}

TEST(CallbackTest, ProceduresEncapsulationEtMultiple) {
  std::vector<std::string> J;
  auto C = CreerCallbackAvecProcedures([&](Cardinal Code, const String& M) { J.push_back(std::to_string(Code) + UTF8Encode(M)); },
                                       [&] { J.push_back("ok"); });
  auto E = CreerCallbackEncapsulant(C.get());
  E->SignalerSucces();
  E->SignalerEchec(u"x");
  EXPECT_EQ(J, (std::vector<std::string>{"ok", "1x"}));
  EXPECT_TRUE(E->EstUnEchec());

  auto* M = Construire<TCallbackMultiple>();
  EXPECT_TRUE(M->TousFaits());
  auto C1 = CreerCallbackAvecAttente(), C2 = CreerCallbackAvecAttente();
  M->AjouterCallback(C1.get());
  M->AjouterCallback(C2.get());
  C1->SignalerSucces();
  EXPECT_FALSE(M->TousFaits());
  M->SignalerEchecATous(9, u"fin");
  EXPECT_TRUE(M->TousFaits());
  EXPECT_TRUE(C1->EstUnSucces());
  EXPECT_EQ(C2->CodeErreur(), 9u);
  M->Free();
}

TEST(ProgressionTest, EnvoisLimitesEtBornesToujoursEnvoyees) {
  IPtr<TAffichage> D(Construire<TAffichage>());
  IPtr<IProgression> P(Construire<TProgressionFabriqueAsync>(D.get(), TBVPatienceOptions{}, u"p"));
  P->SetValeurMax(1000);
  for (int I = 1; I <= 999; ++I) P->SetValeur(I);
  P->SetValeur(5000);
  EXPECT_EQ(D->FValeurs, (std::vector<Integer>{1, 1000}));
  EXPECT_EQ(P->GetValeur(), 1000);
  P->SetValeur(-3);
  EXPECT_EQ(D->FValeurs.back(), 0);
  IPtr<TAffichage> Distant(Construire<TAffichage>(false));
  IPtr<IProgression> P2(Construire<TProgressionFabriqueAsync>(Distant.get(), TBVPatienceOptions{BVPOAvecInterruption}, u"p"));
  EXPECT_FALSE(Distant->FOptions.Contains(BVPOAvecInterruption));
  P2->Afficher();
  Distant->FInterruption = true;
  EXPECT_FALSE(P2->EstInterrompu());
  IPtr<IProgression> P3(Construire<TProgressionFabriqueAsync>(D.get(), TBVPatienceOptions{BVPOInfinie}, u"p"));
  EXPECT_EQ(P3->GetValeurMax(), 2147483647);
}

TEST(LancementADistanceTest, LigneDeCommandeOriginale) {
  const TArray<String> LAvant{TLigneDeCommande::ParamStr(0)};
  TLigneDeCommande::DefinirArguments(
      {u"prog", u"-CopieLocale", u"-ExeOriginal", u"/mnt/partage/prog", u"X", u"-Serveur", u"S", u"-Contexte", u"C"});
  TSingletonLancementADistance::Reinitialiser();
  EXPECT_TRUE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
  EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), u"/mnt/partage/prog");
  EXPECT_EQ(TSingletonLancementADistance::LigneDeCommandeOriginale(), u"/mnt/partage/prog X -Serveur S ");
  TLigneDeCommande::DefinirArguments(LAvant);
  TSingletonLancementADistance::Reinitialiser();
}

TEST(TamponEvaluationsTest, NumerosEtTailles) {
  EXPECT_EQ(TTamponEvaluationsDebogueur::AjouterEvaluation(String()), 0);
  EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(0), u"");
  const Integer N = TTamponEvaluationsDebogueur::AjouterEvaluation(u"l'été");
  EXPECT_GT(N, 0);
  EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(N), u"l'été");
  EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(N), 8);  // 'l''été'
}

// ---- Scheduled tasks and secondary threads ------------------------------------

class TTacheCompteur : public TObjetInterfacable, public virtual ITachePlanifieeMin {
  CY_CLASSE(TTacheCompteur, TObjetInterfacable)
  CY_INTERFACES(ITachePlanifieeMin)
 public:
  explicit TTacheCompteur(bool ALever = false) : FLever(ALever) {}
  int FAppels = 0;
  bool FLever;
  bool Executer() override {
    ++FAppels;
    if (FLever) throw std::runtime_error("toujours en panne");
    return false;
  }
};

class TachesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    TServicesApplication::SetBouclePrincipaleActive(true);
  }
  void TearDown() override {
    TServicesApplication::SetBouclePrincipaleActive(false);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  }
};

TEST_F(TachesTest, TachesDoublesEtTachesEnPanne) {
  IPtr<TTacheCompteur> T(Construire<TTacheCompteur>());
  TSingletonTachesPlanifiees::Enlever(T.get(), dsiBouclePrincApp);
  EXPECT_FALSE(TSingletonTachesPlanifiees::Existe());
  IPtr<TTacheCompteur> Panne(Construire<TTacheCompteur>(true));
  TSingletonTachesPlanifiees::Ajouter(Panne.get(), dsiBouclePrincApp);
  TSingletonTachesPlanifiees::Ajouter(T.get(), dsiBouclePrincApp);
  TSingletonTachesPlanifiees::Ajouter(T.get(), dsiBouclePrincApp);
  // The tasks never keep the loop awake.
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  EXPECT_EQ(T->FAppels, 2);
  EXPECT_EQ(Panne->FAppels, 1);
  TSingletonTachesPlanifiees::Enlever(T.get(), dsiBouclePrincApp);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(T->FAppels, 3);
  EXPECT_EQ(Panne->FAppels, 2);
  TSingletonTachesPlanifiees::Enlever(T.get(), dsiBouclePrincApp);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(T->FAppels, 3);
}

class TThreadLent : public TThread {
  CY_CLASSE(TThreadLent, TThread)
 public:
  std::atomic<bool> FLibre{false};
  int FResultat = 0;

 protected:
  void Execute() override {
    while (!FLibre) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    FResultat = 7;
  }
};

class TServiceLent : public TServiceTraitementLongBloquantThreadSecondaire {
  CY_CLASSE(TServiceLent, TServiceTraitementLongBloquantThreadSecondaire)
 public:
  TThreadLent* Demarrer() {
    auto* T = Construire<TThreadLent>();
    FThread = T;
    T->Start();
    Enregistrer();
    return T;
  }
  int FResultat = -1, FApres = 0;

 protected:
  void TraiterFinThread() override { FResultat = static_cast<TThreadLent*>(FThread)->FResultat; }
  void ApresTraitement() override { ++FApres; }
};

TEST_F(TachesTest, ThreadSecondaireTraiteSurLeThreadPrincipal) {
  // Registered under the idle trigger: use a fresh process (the idle trigger
  // may have been stopped by an application run of this one).
  EXPECT_EXIT(
      {
        TServicesApplication::SetBouclePrincipaleActive(false);
        IPtr<TServiceLent> S(Construire<TServiceLent>());
        TThreadLent* T = S->Demarrer();
        bool LOk = TServicesApplication::Invoquer(dsiIdle) && S->FResultat == -1 && S->GetActif();
        T->FLibre = true;
        while (!T->Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        TServicesApplication::Invoquer(dsiIdle);
        LOk = LOk && S->FResultat == 7 && S->FApres == 1 && !S->GetActif() && TServicesApplication::Nombre(dsiIdle) == 0;
        // Shutdown while a call runs: the stop of the idle trigger waits for it.
        IPtr<TServiceLent> S2(Construire<TServiceLent>());
        TThreadLent* T2 = S2->Demarrer();
        std::thread X([T2] {
          std::this_thread::sleep_for(std::chrono::milliseconds(30));
          T2->FLibre = true;
        });
        TServicesApplication::Arreter(dsiIdle);
        X.join();
        LOk = LOk && !S2->GetActif() && S2->FResultat == -1;
        std::exit(LOk ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- Stop signals -------------------------------------------------------------

class TArretCompte : public TObjetInterfacable, public virtual IGestionArretApp {
  CY_CLASSE(TArretCompte, TObjetInterfacable)
  CY_INTERFACES(IGestionArretApp)
 public:
  std::atomic<int> FDemandes{0};
  void DemanderArret() override { ++FDemandes; }
};

TEST(GestionArretTest, SignauxTraitesPuisComportementParDefaut) {
  IPtr<TArretCompte> G(Construire<TArretCompte>());
  InstallerGestionSignauxArret(G.get());
  raise(SIGINT);
  raise(SIGTERM);
  for (int I = 0; I < 500 && G->FDemandes < 2; ++I) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(G->FDemandes, 2);
  InstallerGestionSignauxArret(nullptr);
  EXPECT_EXIT(raise(SIGTERM), ::testing::KilledBySignal(SIGTERM), "");

  IPtr<IGestionSignauxArretApp> T(Construire<TGestionSignauxArretApp>(nullptr));
  for (Cardinal C : {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT})
    EXPECT_TRUE(T->TraiterSignal(C));
  EXPECT_FALSE(T->TraiterSignal(3));
}

TEST(GestionArretTest, DemandeDArretTermineLaBoucle) {
  ReinitialiserQuitter();
  IPtr<IGestionArretApp> G(Construire<TGestionArretAppGraphique>());
  G->DemanderArret();
  EXPECT_TRUE(QuitterDemande());
  ReinitialiserQuitter();
}

// ---- Hosted-installation parameter ------------------------------------------------

TEST(ParamInstallationHebergeeTest, AllerRetourEtEchappement) {
  TypeParamInstallationHebergee P;
  P.ConfigInstallationServiceNT.Action = GAIH_Installation;
  P.ConfigInstallationServiceNT.GUID = u"{1234}";
  P.ConfigInstallationServiceNT.Libelle = u"Campus ; Nord \\ Sud";
  P.ConfigInstallationServiceNT.NomCompte = u"svc-cy";
  P.ConfigAdministrationDistance.EstSecurise = true;
  P.ConfigAdministrationDistance.PortEcoute = 8443;
  P.ConfigAdministrationDistance.RacineUrl = u"/admin";
  P.ConfigDivers.SurchargeProgramData = u"/srv/cy";
  const String T = P.EnTexte();
  EXPECT_EQ(T, u"CIHB3;GAIH_Installation;{1234};Campus \\; Nord \\\\ Sud;svc-cy;;-1;;8443;/admin;/srv/cy;");
  const auto R = TypeParamInstallationHebergee::DepuisTexte(T);
  EXPECT_EQ(R.ConfigInstallationServiceNT.Libelle, P.ConfigInstallationServiceNT.Libelle);
  EXPECT_EQ(R.ConfigInstallationServiceNT.Action, GAIH_Installation);
  EXPECT_TRUE(R.ConfigAdministrationDistance.EstSecurise);
  EXPECT_EQ(R.ConfigAdministrationDistance.PortEcoute, 8443);
  EXPECT_EQ(R.ConfigDivers.SurchargeProgramData, u"/srv/cy");
}

TEST(ParamInstallationHebergeeTest, MotDePasseLuMaisJamaisRendu) {
  const auto R = TypeParamInstallationHebergee::DepuisTexte(
      u"CIHB3;GAIH_Desinstallation;g;l;compte;S3cret\\;x;0;ignoré;80;;;");
  EXPECT_EQ(R.ConfigInstallationServiceNT.MotDePasse.EnClair(), u"S3cret;x");
  EXPECT_EQ(R.ConfigInstallationServiceNT.MotDePasse.EnTrace().find(u"S3cret"), String::npos);
  EXPECT_EQ(R.EnTexte().find(u"S3cret"), String::npos);
}

TEST(ParamInstallationHebergeeTest, TextesRefuses) {
  struct {
    const char16_t* Texte;
    const char16_t* Message;
  } cCas[] = {
      {u"CIHB3;GAIH_Aucune;g;l;c;p;0;;80;u;d", u"Chaîne de caractères tronquée"},
      {u"CIHB3;GAIH_Aucune;g;l;c;p;0;;80;u;d;\\", u"Chaîne de caractères tronquée"},
      {u"CIHB3;GAIH_Aucune;g;l;c;p;0;;80;u;", u"Paramètre incorrect"},
      {u"CIHB3;GAIH_Aucune;g;l;c;p;0;;80;u;d;e;", u"Paramètre incorrect"},
      {u"CIHB2;GAIH_Aucune;g;l;c;p;0;;80;u;d;", u"Paramètre incorrect"},
      {u"CIHB3;GAIH_Aucune;g;l;c;p;peut-être;;80;u;d;", u"'peut-être' n'est pas une valeur booléenne"},
      {u"CIHB3;GAIH_Aucune;g;l;c;p;0;;huit;u;d;", u"'huit' n'est pas une valeur entière correcte"},
      {u"CIHB3;GAIH_Aucune;g;l;c;p;0;;70000;u;d;", u"'70000' n'est pas une valeur entière correcte"},
  };
  for (const auto& C : cCas) {
    try {
      TypeParamInstallationHebergee::DepuisTexte(C.Texte);
      ADD_FAILURE() << UTF8Encode(C.Texte);
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message) << UTF8Encode(C.Texte);
    }
  }
}

}  // namespace test_ServicesDiversTest
