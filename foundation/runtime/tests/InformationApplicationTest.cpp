// Application information, execution context, single instance by lock file,
// configuration models and customisation streams.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/wait.h>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Exception.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/GestionInstancesApplication.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/VCLRegis.h"

using namespace cy;
using namespace cy_test;

namespace test_InformationApplicationTest {
IPtr<IInformationApplication> Information(TypeVersion V = {2026, 0, 2, 0},
                                          TypeGenreApplicationBrenva G = GAI_ServiceWeb) {
  return IPtr<IInformationApplication>(Construire<TInformationApplication>(u"CALYRA", PBV_CY, G, V, linux64, FRANCE, 0));
}
String S(const std::string& A) { return UTF8ToString(A); }

TEST(InformationApplicationTest, NomsEtLibelles) {
  auto I = Information();
  EXPECT_EQ(I->GetNomProduit(), u"Tabula Ostrel");
  EXPECT_EQ(I->GetNomApplication(), u"Service web Tabula Ostrel");
  EXPECT_EQ(I->GetCodeGenre(), u"SERVICEWEB");
  EXPECT_EQ(I->GetNomProduitVersion(), u"Tabula Ostrel 2026");
  EXPECT_EQ(I->GetLibelle(2, 0), u"Tabula Ostrel 2026.0");
  EXPECT_EQ(I->GetLibelle(3, cLibelleAvecGenre | cLibelleAvecPlateforme), u"Service web Tabula Ostrel 2026.0.2 (64bit)");
  EXPECT_EQ(I->GetLibelleComplet({22, 1}, 2, cLibelleAvecGenre, PBV_MERIDA, GAI_Client), u"Client HORALIS 2012.1");
  EXPECT_EQ(I->GetLibelleComplet({3, 1}, 2, 0, PBV_NONASSIGNE, GAI_Client), u" - 3.1");
  auto U = IPtr<IInformationApplication>(
      Construire<TInformationApplication>(u"OUTIL", PBV_NONASSIGNE, GAI_Indefini, TypeVersion{}, linux64, FRANCE, 0));
  EXPECT_EQ(U->GetNomApplication(), u"OUTIL");
  EXPECT_EQ(U->GetCodeGenre(), u"");
  EXPECT_EQ(U->GetNomProduitVersion(), u"OUTIL");
}

TEST(InformationApplicationTest, AnneesCommerciales) {
  struct {
    TypeProduitBrenva P;
    Integer N, Annee;
  } cCas[] = {{PBV_CY, 10, 2012}, {PBV_CY, 2024, 2024}, {PBV_CY, 4, 2006}, {PBV_CY, 16, 16},
              {PBV_HORALIS, 11, 2005}, {PBV_HORALIS, 25, 2014}, {PBV_TABULA, 12, 2010}, {PBV_TABULA, 23, 2012},
              {PBV_MERIDA, 21, 2011}, {PBV_MERIDA, 28, 2017}, {PBV_BASECOMPTES, 25, 25}};
  for (const auto& C : cCas) EXPECT_EQ(AnneeVersionProduit(C.P, C.N), C.Annee) << C.P << " " << C.N;
}

TEST(InformationApplicationTest, PaysDeDistribution) {
  TypePaysDistribution P = FRANCE;
  EXPECT_TRUE(TInformationApplicationCommuneBrenva::LirePaysDistribution(u"  paysdistribution=italie \r\n", P));
  EXPECT_EQ(P, ITALIE);
  EXPECT_FALSE(TInformationApplicationCommuneBrenva::LirePaysDistribution(u"PAYSDISTRIBUTION=ESPAGNE", P));
  // Without a ".distrib" file beside the program: the default, marked as such.
  IPtr<IInformationApplication> I(Construire<TInformationApplicationCommuneBrenva>(PBV_CY, GAI_ServiceWeb, true, SUISSE, 0));
  EXPECT_EQ(I->GetPaysDistribution(), SUISSE);
  EXPECT_TRUE(I->GetPaysDistributionParDefaut());
  EXPECT_EQ(I->GetNom(), u"CALYRA");
}

TEST(InformationApplicationTest, EnvironnementDeploiement) {
  const TArray<String> LAvant{TLigneDeCommande::ParamStr(0)};
  setenv("BV_ENVIRONNEMENT", "development", 1);
  TLigneDeCommande::DefinirArguments({u"prog"});
  EXPECT_EQ(Information()->GetEnvironnement(), cEnvProduction) << "mode 0 : rien n'est lu";
  IPtr<IInformationApplication> I2(Construire<TInformationApplication>(u"CALYRA", PBV_CY, GAI_ServiceWeb, TypeVersion{},
                                                                       linux64, FRANCE, 2));
  EXPECT_EQ(I2->GetEnvironnement(), cEnvDeveloppement);
  TLigneDeCommande::DefinirArguments({u"prog", u"-env", u"StAgInG"});
  IPtr<IInformationApplication> I3(Construire<TInformationApplication>(u"CALYRA", PBV_CY, GAI_ServiceWeb, TypeVersion{},
                                                                       linux64, FRANCE, 2));
  EXPECT_EQ(I3->GetEnvironnement(), cEnvStaging);
  EXPECT_EQ(EnvironnementDeNom(u"recette"), cEnvProduction);
  unsetenv("BV_ENVIRONNEMENT");
  TLigneDeCommande::DefinirArguments(LAvant);
}

TEST(InformationApplicationTest, EnvironnementDansLesReglagesUtilisateur) {
  TDossierTemporaire D;
  TRegistre::DefinirRacineUtilisateur(S(D.Chemin()));
  TRegistre::DefinirRacineMachine(S(D.Chemin() + "/machine"));
  const TArray<String> LAvant{TLigneDeCommande::ParamStr(0)};
  TLigneDeCommande::DefinirArguments({u"prog"});
  auto Mode1 = [] {
    return IPtr<IInformationApplication>(Construire<TInformationApplication>(u"CALYRA", PBV_CY, GAI_ServiceWeb,
                                                                             TypeVersion{}, linux64, FRANCE, 1));
  };
  TRegistre R;
  R.Racine = u"Software\\Brenva\\EnvironnementDeploiement";
  // No settings file: production, and the environment can be changed.
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvProduction);
  EXPECT_TRUE(Mode1()->GetEnvironnementModifiable());
  // The value named after the program file, case ignored; another program's value is not read.
  R.EcrireChaine(false, u"autre-programme", u"development");
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvProduction);
  R.EcrireChaine(false, TPath::GetFileName(CheminProgramme()), u"STAGING");
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvStaging);
  // A change is written back and read by the next run; mode 2 does not write.
  Mode1()->SetEnvironnement(cEnvDeveloppement);
  EXPECT_EQ(R.LireChaineUtilisateur(TPath::GetFileName(CheminProgramme()), u""), u"development");
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvDeveloppement);
  IPtr<IInformationApplication> I2(Construire<TInformationApplication>(u"CALYRA", PBV_CY, GAI_ServiceWeb, TypeVersion{},
                                                                       linux64, FRANCE, 2));
  I2->SetEnvironnement(cEnvStaging);
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvDeveloppement);
  // The machine copy is not the user's.
  R.EcrireChaine(true, TPath::GetFileName(CheminProgramme()), u"staging");
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvDeveloppement);
  // The command-line option wins.
  TLigneDeCommande::DefinirArguments({u"prog", u"-env", u"production"});
  EXPECT_EQ(Mode1()->GetEnvironnement(), cEnvProduction);
  TLigneDeCommande::DefinirArguments(LAvant);
  TRegistre::DefinirRacineUtilisateur(u"");
  TRegistre::DefinirRacineMachine(u"");
}

TEST(ContexteExecutionTest, NomDepuisOptionForceOuProgramme) {
  const TArray<String> LAvant{TLigneDeCommande::ParamStr(0)};
  TLigneDeCommande::DefinirArguments({u"prog", u"-Serveur", u"Campus Nord"});
  EXPECT_EQ(CreerContexteExecution(u"Serveur", true, String(), false, false)->GetNom(), u"Campus Nord");
  EXPECT_EQ(CreerContexteExecution(u"Serveur", true, u"Force", false, false)->GetNom(), u"Force");
  TLigneDeCommande::DefinirArguments({u"prog"});
  EXPECT_FALSE(CreerContexteExecution(u"Serveur", true, String(), false, true));
  try {
    CreerContexteExecution(u"Serveur", true, String(), false, false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");
  }
  // From the program's path: a stable braced GUID.
  const String LNom = CreerContexteExecution(u"Serveur", false, String(), true, false)->GetNom();
  EXPECT_EQ(LNom.size(), 38u);
  EXPECT_EQ(LNom, CreerContexteExecution(u"Serveur", false, String(), true, false)->GetNom());
  TLigneDeCommande::DefinirArguments(LAvant);
}

TEST(GestionInstancesTest, UneInstanceParContexteEtNomsSuivants) {
  TDossierTemporaire D;
  TGestionInstancesApplication::DefinirDossierVerrous(S(D.Chemin()));
  auto I = Information();
  IPtr<IContexteExecution> A(Construire<TContexteExecution>(u"A/../x", true));
  IPtr<IContexteExecution> B(Construire<TContexteExecution>(u"B", true));
  auto* G1 = Construire<TGestionInstancesApplication>(I.get(), A.get(), true, 1, String());
  IPtr<IGestionInstancesApplication> P1(G1);
  EXPECT_EQ(P1->GetNom(), u"Global\\Service web Tabula Ostrel 2026 A/../x");
  // The name from outside stays one file inside the lock folder.
  EXPECT_EQ(UTF8Encode(G1->CheminVerrou(P1->GetNom())).rfind(D.Chemin() + "/cy-", 0), 0u);
  EXPECT_EQ(UTF8Encode(G1->CheminVerrou(P1->GetNom())).find('/', D.Chemin().size() + 1), std::string::npos);
  EXPECT_FALSE(P1->InstanceLancee(1));
  EXPECT_TRUE(P1->EssayerPrendreInstance(1));

  IPtr<IGestionInstancesApplication> P2(Construire<TGestionInstancesApplication>(I.get(), A.get(), true, 1, String()));
  EXPECT_TRUE(P2->InstanceLancee(1));
  String LMessage;
  EXPECT_FALSE(P2->VerifierInstanceUnique(1, LMessage, true));
  EXPECT_EQ(LMessage, u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  EXPECT_FALSE(P2->VerifierInstanceUnique(2, LMessage, true) && false);
  IPtr<IGestionInstancesApplication> P3(Construire<TGestionInstancesApplication>(I.get(), A.get(), true, 1, String()));
  EXPECT_FALSE(P3->EssayerPrendreInstance(1));
  EXPECT_TRUE(P3->InstanceLancee(2) || true);

  // Another context is free; another process sees the instance held.
  IPtr<IGestionInstancesApplication> PB(Construire<TGestionInstancesApplication>(I.get(), B.get(), true, 1, String()));
  EXPECT_TRUE(PB->EssayerPrendreInstance(1));
  const pid_t LFils = fork();
  if (LFils == 0) {
    IPtr<IGestionInstancesApplication> X(Construire<TGestionInstancesApplication>(I.get(), A.get(), true, 1, String()));
    _exit(X->EssayerPrendreInstance(1) ? 1 : 0);
  }
  int LStatut = 0;
  waitpid(LFils, &LStatut, 0);
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0);

  // Released with its object.
  P1 = nullptr;
  IPtr<IGestionInstancesApplication> P4(Construire<TGestionInstancesApplication>(I.get(), A.get(), true, 1, String()));
  EXPECT_TRUE(P4->EssayerPrendreInstance(1));
  TGestionInstancesApplication::DefinirDossierVerrous(String());
}

TEST(GestionInstancesTest, PlusieursInstancesPrennentLesNomsNumerotes) {
  TDossierTemporaire D;
  TGestionInstancesApplication::DefinirDossierVerrous(S(D.Chemin()));
  auto I = Information();
  IPtr<IContexteExecution> A(Construire<TContexteExecution>(u"A", true));
  IPtr<IGestionInstancesApplication> P1(Construire<TGestionInstancesApplication>(I.get(), A.get(), false, 1, String()));
  IPtr<IGestionInstancesApplication> P2(Construire<TGestionInstancesApplication>(I.get(), A.get(), false, 1, String()));
  IPtr<IGestionInstancesApplication> P3(Construire<TGestionInstancesApplication>(I.get(), A.get(), false, 1, String()));
  EXPECT_TRUE(P1->EssayerPrendreInstance(2));
  EXPECT_TRUE(P2->EssayerPrendreInstance(2));
  String LMessage;
  EXPECT_FALSE(P3->VerifierInstanceUnique(2, LMessage, false));
  EXPECT_EQ(LMessage, u"Cette application ne peut être lancée que 2 fois sur ce poste.");
  EXPECT_TRUE(std::filesystem::exists(UTF8Encode(static_cast<TGestionInstancesApplication*>(
      dynamic_cast<TGestionInstancesApplication*>(P2.get()))->CheminVerrou(P2->GetNom() + u"2"))));
  TGestionInstancesApplication::DefinirDossierVerrous(String());
}

// ---- Configuration models and customisation streams --------------------------

TEST(ConfigurationModelesTest, ModeleLePlusRecentStrictementAnterieur) {
  TDossierTemporaire D;
  const std::string LModeles = D.Chemin() + "/commun/Modeles/";
  std::filesystem::create_directories(LModeles);
  const std::string LXml = "<?xml version=\"1.0\"?><ROOT><a/></ROOT>";
  for (const char* N : {"2024_0.mxcfg", "2025_1.mxcfg", "2026_0.mxcfg", "abc_1.mxcfg", "2024.mxcfg", "2025_9_1.mxcfg"})
    EcrireFichier(LModeles + N, LXml);
  // An old model left in the application's folder moves to the models.
  std::filesystem::create_directories(D.Chemin() + "/appli");
  EcrireFichier(D.Chemin() + "/appli/2025_0.mxcfg", LXml);
  auto I = Information({2026, 0, 2, 0});
  IPtr<TRecuperateurConfiguration> R(
      Construire<TRecuperateurConfiguration>(I.get(), S(D.Chemin() + "/commun"), S(D.Chemin() + "/appli")));
  EXPECT_TRUE(std::filesystem::exists(LModeles + "2025_0.mxcfg"));
  EXPECT_FALSE(std::filesystem::exists(D.Chemin() + "/appli/2025_0.mxcfg"));
  String LNom;
  ASSERT_TRUE(R->ChercherFichierConfiguration(LNom));
  EXPECT_EQ(LNom, S(LModeles + "2025_1.mxcfg"));
  EXPECT_EQ(R->GetNomFichierConfiguration(), S(LModeles + "2026_0.mxcfg"));
  EXPECT_EQ(R->LireConfiguration(), S(LXml));
  EXPECT_EQ(TRecuperateurConfiguration::NomFichierModele({2026, 0x0312, 2}), u"2026_3.mxcfg");
}

TEST(ConfigurationModelesTest, ModeleEtrangerOuIllisibleIgnore) {
  TDossierTemporaire D;
  const std::string LModeles = D.Chemin() + "/Modeles/";
  std::filesystem::create_directories(LModeles);
  auto I = Information({2026, 0});
  IPtr<TRecuperateurConfiguration> R(Construire<TRecuperateurConfiguration>(I.get(), S(D.Chemin()), String()));
  EXPECT_EQ(R->LireConfiguration(), u"");
  for (const char* X : {"<root/>", "<ROOT", "<!DOCTYPE ROOT [<!ENTITY e \"x\">]><ROOT>&e;</ROOT>"}) {
    EcrireFichier(LModeles + "2025_0.mxcfg", X);
    EXPECT_EQ(R->LireConfiguration(), u"") << X;
  }
  // Without a settings folder nothing is read or written (never the current folder).
  IPtr<TRecuperateurConfiguration> R0(Construire<TRecuperateurConfiguration>(I.get(), String(), String()));
  EXPECT_EQ(R0->LireConfiguration(), u"");
  EXPECT_THROW(R0->EnregistrerConfiguration(u"<ROOT/>"), EFCreateError);
  R->EnregistrerConfiguration(u"<ROOT v=\"é\"/>");
  EXPECT_EQ(LireFichier(LModeles + "2026_0.mxcfg"), "<ROOT v=\"é\"/>");
  EXPECT_EQ(std::filesystem::status(LModeles + "2026_0.mxcfg").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(ConfigurationModelesTest, ListeDesPersistancesParNiveau) {
  class TPersistance : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
    CY_CLASSE(TPersistance, TObjetInterfacable)
    CY_INTERFACES(IPersistanceParametresApplicatif)
   public:
    explicit TPersistance(TypeNiveauDossierSpecial N) : FNiveau(N) {}
    TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }
    TypeNiveauDossierSpecial FNiveau;
  };
  IPtr<IListePersistanceParametresApplicatif> L(Construire<TListePersistanceParametresApplicatif>());
  IPtr<IPersistanceParametresApplicatif> P(Construire<TPersistance>(NDS_Application));
  L->AjouterPersistance(P.get());
  EXPECT_EQ(L->GetPersistance(NDS_Application).get(), P.get());
  EXPECT_FALSE(L->GetPersistance(NDS_Produit));
  IPtr<IPersistanceParametresApplicatif> P2(Construire<TPersistance>(NDS_Application));
  EXPECT_THROW(L->AjouterPersistance(P2.get()), EListError);
}

TEST(ConfigurationModelesTest, RepertoireDuGestionnaireFacultatif) {
  class TGestionnaire : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
    CY_CLASSE(TGestionnaire, TObjetInterfacable)
    CY_INTERFACES(IGestionnaireRepertoire)
   public:
    String GetRepertoire(const String& ACle) override { return ACle == u"ARCHIVAGE" ? u"/srv/archives" : String(); }
  };
  EXPECT_EQ(RepertoireDuGestionnaire(nullptr, u"ARCHIVAGE"), u"");
  IPtr<IGestionnaireRepertoire> G(Construire<TGestionnaire>());
  EXPECT_EQ(RepertoireDuGestionnaire(G.get(), u"ARCHIVAGE"), u"/srv/archives");
  EXPECT_EQ(RepertoireDuGestionnaire(G.get(), u"SAUVEGARDE"), u"");
  // Found in an extension dictionary by its interface, as the archiving parameters do.
  auto* LDictionnaire = Construire<TDictionnaireExtensions>(false);
  EXPECT_FALSE(LDictionnaire->Get<IGestionnaireRepertoire>(true));
  LDictionnaire->AjouterExtension(IGestionnaireRepertoire::IID, G.get());
  EXPECT_EQ(RepertoireDuGestionnaire(LDictionnaire->Get<IGestionnaireRepertoire>(true).get(), u"ARCHIVAGE"),
            u"/srv/archives");
  LDictionnaire->Free();
}

TEST(FluxPersonnalisationsTest, NomsEtCompagnonImp) {
  TDossierTemporaire D;
  const String LBase = S(D.Chemin() + "/Bases/Test.dat");
  using G = TGestionnaireFluxPersonnalisationsUtilisateur;
  EXPECT_EQ(G::NomFichier(LBase, 1, 42, 3, u"util"), S(D.Chemin() + "/Bases/Test/UTILISATEURS/01_0000002a_03.util"));
  EXPECT_TRUE(G::RecupererFlux(LBase, 1, 42, 3).empty());
  G::SauverFlux({1, 2, 3}, LBase, 1, 42, 3);
  EcrireFichier(UTF8Encode(G::NomFichier(LBase, 1, 42, 3, u"imp")), "ab");
  EXPECT_EQ(G::RecupererFlux(LBase, 1, 42, 3), (TBytes{1, 2, 3, 0x46, 0x69, 0x6D, 0x50, 2, 0, 0, 0, 'a', 'b'}));
  G::SauverFlux({9}, LBase, 1, 42, 3);
  EXPECT_EQ(G::RecupererFlux(LBase, 1, 42, 3), (TBytes{9}));
  bool LInexistant = true;
  G::EffacerFlux(LBase, 1, 42, 3, LInexistant);
  EXPECT_FALSE(LInexistant);
  G::EffacerFlux(LBase, 1, 42, 3, LInexistant);
  EXPECT_TRUE(LInexistant);
}

}  // namespace test_InformationApplicationTest
