// The service wrapper's unit files and its use of systemctl (a stand-in
// script records the calls and plays the unit's states).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/MethodesMathematique.h"
#include "foundation/runtime/ServiceNT.h"

using namespace cy;
using namespace cy_test;

namespace test_ServiceNTTest {

String S(const std::string& A) { return UTF8ToString(A); }

// A systemctl that appends its arguments to calls.txt and answers "show"
// from the files state.txt and status.txt; "start" writes the state asked
// for the next start in start.txt.
struct TSystemctlFactice {
  TDossierTemporaire D;
  std::string Dossier() const { return D.Chemin(); }
  TSystemctlFactice() {
    const std::string Script = D.Chemin() + "/systemctl";
    EcrireFichier(Script,
                  "#!/bin/sh\n"
                  "d=\"$(dirname \"$0\")\"\n"
                  "echo \"$*\" >> \"$d/calls.txt\"\n"
                  "case \"$1\" in\n"
                  "  show) echo \"LoadState=$(cat \"$d/load.txt\" 2>/dev/null || echo loaded)\";\n"
                  "        echo \"ActiveState=$(cat \"$d/state.txt\" 2>/dev/null || echo inactive)\";\n"
                  "        echo \"SubState=dead\"; echo \"ExecMainStatus=$(cat \"$d/status.txt\" 2>/dev/null || echo 0)\";;\n"
                  "  start) cp \"$d/start.txt\" \"$d/state.txt\";;\n"
                  "  stop) echo inactive > \"$d/state.txt\";;\n"
                  "esac\n"
                  "exit 0\n");
    chmod(Script.c_str(), 0700);
    std::filesystem::create_directories(D.Chemin() + "/unites");
    TServiceControlManager::DefinirSystemctl(S(Script));
    TServiceControlManager::DefinirDossierUnites(S(D.Chemin() + "/unites"));
  }
  ~TSystemctlFactice() {
    TServiceControlManager::DefinirSystemctl(u"/usr/bin/systemctl");
    TServiceControlManager::DefinirDossierUnites(u"/etc/systemd/system");
  }
  std::string Appels() const { return LireFichier(D.Chemin() + "/calls.txt"); }
  void Ecrire(const char* ANom, const char* AValeur) const { EcrireFichier(D.Chemin() + "/" + ANom, AValeur); }
};

IPtr<IAttente> Attente() { return IPtr<IAttente>(Construire<TAttenteBloquante>()); }


TEST(ServiceNTTest, CodesDesRaisonsDArret) {
  EXPECT_EQ(CodeRaisonArretServiceNT(RA_ServeurMemeContexteExecution), 1002u);
  EXPECT_EQ(CodeRaisonArretServiceNT(RA_MiseAJour), 1000u);
  for (auto R : {RA_NonSpecifiee, RA_MiseAJour, RA_TropInstancesLancees, RA_ServeurMemeContexteExecution}) {
    const Integer C = CodeSortieRaisonArret(R);
    EXPECT_TRUE(C >= 0 && C <= 255);
    EXPECT_EQ(RaisonArretDeCodeSortie(C), R);
  }
  // The server's part of the identifiers: the CRC-32 register of the name's
  // UTF-16LE bytes, started at 0 and not inverted.
  EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"Campus Nord"), 0x0504D766u);
  EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"abc"), 0x1C57DB13u);
}

TEST(ServiceNTTest, ParametresMultiServeur) {
  class TParam : public TParametresServicesNTMultiServeur {
    CY_CLASSE(TParam, TParametresServicesNTMultiServeur)
   public:
    using TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur;
    String GetLibelleServeur() override { return u"Nord"; }
  };
  IPtr<IInformationApplication> I(Construire<TInformationApplication>(u"CALYRA", PBV_CY, GAI_ServiceWeb,
                                                                      TypeVersion{2026, 0x0300}, linux64, FRANCE, 0));
  IPtr<IParametresServicesNT> P(Construire<TParam>(I.get(), nullptr, u"Campus Nord", u"SVCWEBCY",
                                                   u"Service Web Tabula Ostrel", u"desc", u"/opt/cy/cy", TArray<String>{u"HTTP"},
                                                   TypeLoginOffusque(), TypeMotDePasseOffusque()));
  EXPECT_EQ(P->GetIdentifiant(), u"SVCWEBCY20263Service504D766");
  EXPECT_EQ(P->GetParametresLigneDeCommande(), u" -Serveur \"Campus Nord\"");
  EXPECT_EQ(P->GetTitre(), u"Service Web Tabula Ostrel 20263 Nord (504D766)");
}

TEST(ServiceNTTest, TexteDeLUniteSansInjection) {
  const String T = TServiceControlManager::TexteUnite(
      u"SVCWEBCY20260ServiceAD2D6686", u"Titre 100% sûr", u"Ligne 1\nExecStartPre=/bin/evil", u"/opt/cy/Service Web",
      u" -Serveur \"Campus $HOME \\\"Nord\\\"\"", u"svc-cy", {u"HTTP"}, true);
  EXPECT_EQ(T,
            u"[Unit]\n"
            u"Description=Brenva - Titre 100%% sûr\n"
            u"X-Description=Ligne 1 ExecStartPre=/bin/evil\n"
            u"After=network-online.target HTTP.service\n"
            u"Wants=network-online.target HTTP.service\n"
            u"StartLimitIntervalSec=1800\n"
            u"\n[Service]\nType=notify\nNotifyAccess=main\n"
            u"ExecStart=\"/opt/cy/Service Web\" \"-Serveur\" \"Campus $$HOME \\\"Nord\\\"\" -svc\n"
            u"User=svc-cy\n"
            u"Restart=on-failure\nRestartSec=60\nRestartPreventExitStatus=150 151 152\n\n"
            u"[Install]\nWantedBy=multi-user.target\n");
  for (const char16_t* LNom : {u"../x", u"a b", u"x;y", u"", u"-x"})
    EXPECT_THROW(TServiceControlManager::TexteUnite(LNom, u"t", u"d", u"/e", u"", u"", {}, false), EArgumentException);
  EXPECT_THROW(TServiceControlManager::TexteUnite(u"ok", u"t", u"d", u"/e", u"", u"root\nUser=x", {}, false),
               EArgumentException);
  EXPECT_EQ(TServiceControlManager::DecouperLigneDeCommande(u" -a  \"b c\" d\\\"e \"\""),
            (TArray<String>{u"-a", u"b c", u"d\"e", u""}));
}

namespace test_ServiceNT {

// Runs a program (argument vector) and gives its standard output and error
// together, with its exit status (-1 when it could not run or was killed).
int ExecuterAvecSortie(const std::vector<std::string>& AArguments, std::string& ASortie) {
  int T[2];
  if (pipe(T) != 0) return -1;
  posix_spawn_file_actions_t A;
  posix_spawn_file_actions_init(&A);
  posix_spawn_file_actions_adddup2(&A, T[1], 1);
  posix_spawn_file_actions_adddup2(&A, T[1], 2);
  posix_spawn_file_actions_addclose(&A, T[0]);
  std::vector<std::string> LArgs = AArguments;
  std::vector<char*> LArgv;
  for (auto& X : LArgs) LArgv.push_back(X.data());
  LArgv.push_back(nullptr);
  pid_t P = -1;
  const int E = posix_spawn(&P, LArgv[0], &A, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&A);
  close(T[1]);
  char B[4096];
  ssize_t N;
  while ((N = read(T[0], B, sizeof B)) > 0) ASortie.append(B, static_cast<std::size_t>(N));
  close(T[0]);
  if (E != 0) return -1;
  int S = 0;
  if (waitpid(P, &S, 0) != P) return -1;
  return WIFEXITED(S) ? WEXITSTATUS(S) : -1;
}

}  // namespace test_ServiceNT

TEST(ServiceNTTest, UniteAccepteeParSystemdSansRedemarrageApresUnArretVoulu) {
  // Every deliberate stop reason's exit code keeps the service stopped; a failure restarts it.
  const std::string U = UTF8Encode(TServiceControlManager::TexteUnite(
      u"cy-verif", u"Vérification", u"Une description", u"/opt/cy/cy", u"-Serveur S", u"", {}, true));
  const std::string cCle = "\nRestartPreventExitStatus=";
  const auto P = U.find(cCle);
  ASSERT_NE(P, std::string::npos);
  const std::string LCodes = U.substr(P + cCle.size(), U.find('\n', P + 1) - P - cCle.size());
  std::vector<TypeRaisonArretServiceNT> LRaisons;
  for (std::size_t I = 0; I <= LCodes.size();) {
    const auto J = std::min(LCodes.find(' ', I), LCodes.size());
    LRaisons.push_back(RaisonArretDeCodeSortie(std::stoi(LCodes.substr(I, J - I))));
    I = J + 1;
  }
  EXPECT_EQ(LRaisons, (std::vector<TypeRaisonArretServiceNT>{RA_MiseAJour, RA_TropInstancesLancees,
                                                              RA_ServeurMemeContexteExecution}));
  EXPECT_NE(U.find("\nRestart=on-failure\n"), std::string::npos);

  // systemd's own check of the unit, with an executable that exists.
  const char* cAnalyse = "/usr/bin/systemd-analyze";
  if (access(cAnalyse, X_OK) != 0) GTEST_SKIP() << "systemd-analyze absent";
  TDossierTemporaire D;
  const std::string LFichier = D.Chemin() + "/cy-verif.service";
  const std::string LExecutable = std::filesystem::read_symlink("/proc/self/exe").string();
  EcrireFichier(LFichier, UTF8Encode(TServiceControlManager::TexteUnite(
                              u"cy-verif", u"Vérification", u"Une description", UTF8ToString(LExecutable),
                              u"-Serveur \"Campus Nord\"", u"", {u"HTTP"}, true)));
  std::string LSortie;
  EXPECT_EQ(test_ServiceNT::ExecuterAvecSortie({cAnalyse, "verify", LFichier}, LSortie), 0) << LSortie;
  // Anything said about our unit is a fault of it (a misplaced or unknown key, a bad value).
  EXPECT_EQ(LSortie.find("cy-verif"), std::string::npos) << LSortie;
}

TEST(ServiceNTTest, InstallationEtatsEtDesinstallationParSystemctl) {
  TSystemctlFactice F;
  EXPECT_TRUE(TServiceControlManager::InstallerServiceNT(u"cy-test", u"Test", u"Description", u"/opt/cy/cy",
                                                         u"-Serveur S", u"", u"motdepasse-secret", {}, false, false));
  const std::string LUnite = F.Dossier() + "/unites/cy-test.service";
  const std::string LTexte = LireFichier(LUnite);
  EXPECT_NE(LTexte.find("ExecStart=\"/opt/cy/cy\" \"-Serveur\" \"S\" -svc\n"), std::string::npos);
  EXPECT_EQ(LTexte.find("motdepasse-secret"), std::string::npos);
  EXPECT_EQ(F.Appels(), "daemon-reload\nenable cy-test.service\n");
  EXPECT_EQ(F.Appels().find("motdepasse"), std::string::npos);
  // Installed twice: refused, the unit unchanged.
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(u"cy-test", u"Autre", u"", u"/x", u"", u"", u"", {}, false, false));

  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"cy-test"), 1u);
  F.Ecrire("start.txt", "active\n");
  auto A = Attente();
  // The stand-in answers at once: poll it every 20 ms instead of every second.
  constexpr Int64 cSondage = 20;
  Cardinal LEtat = 0, LCode = 99;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"cy-test", 4, A.get(), LEtat, LCode, cSondage));
  EXPECT_EQ(LEtat, 4u);
  EXPECT_EQ(LCode, 0u);
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"cy-test", 1, A.get(), LEtat, LCode, cSondage));
  EXPECT_EQ(LEtat, 1u);

  // A refused start reports the reason carried by the exit code.
  F.Ecrire("start.txt", "failed\n");
  F.Ecrire("status.txt", "152\n");
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"cy-test", 4, A.get(), LEtat, LCode, cSondage));
  EXPECT_EQ(LEtat, 1u);
  EXPECT_EQ(LCode, 1002u);

  EXPECT_TRUE(TServiceControlManager::ChangerDescriptionServiceNT(u"cy-test", u"Nouvelle"));
  EXPECT_NE(LireFichier(LUnite).find("X-Description=Nouvelle\n"), std::string::npos);
  EXPECT_TRUE(TServiceControlManager::DesinstallerServiceNT(u"cy-test"));
  EXPECT_FALSE(std::filesystem::exists(LUnite));
  F.Ecrire("load.txt", "not-found\n");
  F.Ecrire("state.txt", "inactive\n");
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"cy-test"));
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT(u"../../etc/passwd"));
}

TEST(ServiceNTTest, SansCommutateurRienNEstSignale) {
  // Not started by the manager: no notification, the states stay unknown.
  TSingletonServiceNTBrenva::Demarrer(nullptr, 60000);
  EXPECT_FALSE(TSingletonServiceNTBrenva::EstLance());
  TSingletonServiceNTBrenva::SetStatutDemarre();
  TSingletonServiceNTBrenva::SetStatutArretEnCours(0);
  EXPECT_EQ(TSingletonServiceNTBrenva::EtatCourant(), 0u);
  TSingletonServiceNTBrenva::SignalerRaisonArret(RA_MiseAJour);
  EXPECT_EQ(TSingletonServiceNTBrenva::RaisonArret(), RA_MiseAJour);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(TSingletonServiceNTBrenva::RaisonArret(), RA_NonSpecifiee);
}

}  // namespace test_ServiceNTTest
