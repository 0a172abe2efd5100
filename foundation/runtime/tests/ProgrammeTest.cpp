// Whole runs of a program built on the runtime: start, main loop with a
// scheduled task and a secondary thread, stop by SIGTERM in order with the
// traces written; single instance per execution context; service
// notifications to the service manager.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <ctime>
#include <thread>

#include "OutilsTestRuntime.h"

using namespace cy_test;

namespace {

const std::string cProgramme = CY_PROGRAMME_TEST;

std::vector<std::string> ArgumentsProgramme(const std::string& AServeur, const TDossierTemporaire& ADossier,
                                            bool AService = false) {
  std::vector<std::string> R{cProgramme, "-Serveur", AServeur, "-Dossier", ADossier.Chemin(),
                             "-Verrous", ADossier.Chemin()};
  if (AService) R.push_back("-svc");
  return R;
}

std::string NomFichierDuJour() {
  const time_t T = time(nullptr);
  tm U{};
  gmtime_r(&T, &U);
  char B[32];
  std::snprintf(B, sizeof B, "%.4d-%.2d-%.2d.log", U.tm_year + 1900, U.tm_mon + 1, U.tm_mday);
  return B;
}

// The lines of a day file, BOM checked and removed, CR LF split.
std::vector<std::string> LignesTrace(const std::string& AContenu) {
  EXPECT_EQ(AContenu.compare(0, 3, "\xEF\xBB\xBF"), 0) << "un fichier créé commence par la marque UTF-8";
  std::vector<std::string> R;
  std::size_t P = 3;
  for (;;) {
    const auto Q = AContenu.find("\r\n", P);
    if (Q == std::string::npos) break;
    R.push_back(AContenu.substr(P, Q - P));
    P = Q + 2;
  }
  EXPECT_EQ(P, AContenu.size()) << "chaque ligne finit par CR LF";
  return R;
}

bool LigneHorodatee(const std::string& L, std::string& ATexte) {
  // "hh:mm:ss.zzzZ " then the text.
  if (L.size() < 14) return false;
  for (int I : {0, 1, 3, 4, 6, 7, 9, 10, 11})
    if (!isdigit(static_cast<unsigned char>(L[I]))) return false;
  if (L[2] != ':' || L[5] != ':' || L[8] != '.' || L[12] != 'Z' || L[13] != ' ') return false;
  ATexte = L.substr(14);
  return true;
}

}  // namespace

namespace test_Programme {

void ArretParSIGTERMDansLOrdre() {
  TDossierTemporaire D;
  TProcessus P(ArgumentsProgramme("Alpha", D));
  ASSERT_GT(P.Pid(), 0);
  ASSERT_TRUE(P.AttendreLigne("PRET"));
  // The task and the thread's result both come through the main loop.
  std::string L;
  bool LTache = false, LThread = false;
  while ((!LTache || !LThread) && P.LireLigne(L)) {
    LTache |= L == "TACHE";
    LThread |= L == "THREAD FINI";
  }
  ASSERT_TRUE(LTache && LThread);
  const auto LDebutArret = std::chrono::steady_clock::now();
  ASSERT_EQ(kill(P.Pid(), SIGTERM), 0);
  const auto LReste = P.LireTout();
  EXPECT_EQ(P.Attendre(), 0) << "le signal est traité : fin normale";
  // Well under the writer's ten seconds: the stop wrote the queue itself.
  EXPECT_LT(std::chrono::steady_clock::now() - LDebutArret, std::chrono::seconds(8));
  ASSERT_GE(LReste.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(LReste.end() - 4, LReste.end()),
            (std::vector<std::string>{"ARRET", "LANCER FINI", "FINALISER", "FIN"}));

  const std::string LFichier = D.Chemin() + "/Journaux/RequetesSW/" + NomFichierDuJour();
  const auto LLignes = LignesTrace(LireFichier(LFichier));
  std::vector<std::string> LTextes;
  for (const auto& X : LLignes) {
    std::string T;
    ASSERT_TRUE(LigneHorodatee(X, T)) << X;
    LTextes.push_back(T);
  }
  EXPECT_EQ(LTextes, (std::vector<std::string>{"démarrage du contexte Alpha", "tâche planifiée exécutée",
                                               "thread secondaire terminé : 42", "boucle principale arrêtée",
                                               "finalisation"}));
}

// One processor for the program and the test, shared with a thread of the
// test that never sleeps: the program's threads and its main loop are
// scheduled against each other at every hand-over.
void ArretParSIGTERMSurUnCoeurOccupe() {
  cpu_set_t LPermis;
  CPU_ZERO(&LPermis);
  ASSERT_EQ(sched_getaffinity(0, sizeof LPermis, &LPermis), 0);
  int LCoeur = 0;
  while (!CPU_ISSET(LCoeur, &LPermis)) ++LCoeur;
  cpu_set_t LUn;
  CPU_ZERO(&LUn);
  CPU_SET(LCoeur, &LUn);
  ASSERT_EQ(sched_setaffinity(0, sizeof LUn, &LUn), 0);  // inherited by the program started next
  std::atomic<bool> LFin{false};
  std::thread LOccupe([&] {
    while (!LFin.load(std::memory_order_relaxed)) {
    }
  });
  for (int I = 0; I < 5 && !::testing::Test::HasFailure(); ++I) ArretParSIGTERMDansLOrdre();
  LFin = true;
  LOccupe.join();
}

}  // namespace test_Programme

TEST(ProgrammeTest, ArretParSIGTERMDansLOrdreAvecTracesEcrites) { test_Programme::ArretParSIGTERMDansLOrdre(); }

TEST(ProgrammeTest, ArretParSIGTERMSurUnCoeurOccupe) {
  CY_DANS_UN_PROCESSUS_NEUF(test_Programme::ArretParSIGTERMSurUnCoeurOccupe);
}

TEST(ProgrammeTest, UneSeuleInstanceParContexte) {
  TDossierTemporaire D;
  TProcessus P1(ArgumentsProgramme("Alpha", D));
  ASSERT_TRUE(P1.AttendreLigne("PRET"));

  // Same context: refused at initialisation with the system's message.
  TProcessus P2(ArgumentsProgramme("Alpha", D));
  const auto L2 = P2.LireTout();
  EXPECT_EQ(P2.Attendre(), 1);
  ASSERT_FALSE(L2.empty());
  EXPECT_EQ(L2[0],
            "Échec à l'initialisation - [Exception] Cette application ne peut être lancée qu'une seule fois sur ce poste.");

  // Another context starts beside it.
  TProcessus P3(ArgumentsProgramme("Beta", D));
  EXPECT_TRUE(P3.AttendreLigne("PRET"));
  kill(P3.Pid(), SIGTERM);
  EXPECT_EQ(P3.Attendre(), 0);

  kill(P1.Pid(), SIGTERM);
  EXPECT_EQ(P1.Attendre(), 0);

  // Once the first has gone, the context is free again.
  TProcessus P4(ArgumentsProgramme("Alpha", D));
  EXPECT_TRUE(P4.AttendreLigne("PRET"));
  kill(P4.Pid(), SIGTERM);
  EXPECT_EQ(P4.Attendre(), 0);
}

TEST(ProgrammeTest, ServiceSignaleDemarrageEtArretAuGestionnaire) {
  TDossierTemporaire D;
  const std::string LSocket = D.Chemin() + "/notify.sock";
  const int S = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(S, 0);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  std::snprintf(A.sun_path, sizeof A.sun_path, "%s", LSocket.c_str());
  ASSERT_EQ(bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
  auto Recevoir = [&](int ADelaiMs) {
    pollfd F{S, POLLIN, 0};
    if (poll(&F, 1, ADelaiMs) <= 0) return std::string();
    char B[1024];
    const ssize_t N = recv(S, B, sizeof B, 0);
    return N > 0 ? std::string(B, static_cast<std::size_t>(N)) : std::string();
  };

  TProcessus P(ArgumentsProgramme("Gamma", D, true), {"NOTIFY_SOCKET=" + LSocket});
  EXPECT_EQ(Recevoir(5000).rfind("STATUS=Demarrage\nMAINPID=" + std::to_string(P.Pid()), 0), 0u);
  EXPECT_EQ(Recevoir(5000).rfind("READY=1", 0), 0u);
  ASSERT_TRUE(P.AttendreLigne("PRET"));
  kill(P.Pid(), SIGTERM);
  const std::string LArret = Recevoir(5000);
  EXPECT_EQ(LArret.rfind("STOPPING=1", 0), 0u) << LArret;
  EXPECT_NE(LArret.find("EXTEND_TIMEOUT_USEC=60000000"), std::string::npos) << LArret;
  std::string LDernier, M;
  while (!(M = Recevoir(3000)).empty()) LDernier = M;
  EXPECT_EQ(LDernier, "STATUS=Arrete\nEXIT_STATUS=0");
  P.LireTout();
  EXPECT_EQ(P.Attendre(), 0);
  close(S);
}

TEST(ProgrammeTest, ServiceRefuseDansLeMemeContexteSortAvecLaRaison) {
  TDossierTemporaire D;
  const std::string LSocket = D.Chemin() + "/notify.sock";
  const int S = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  std::snprintf(A.sun_path, sizeof A.sun_path, "%s", LSocket.c_str());
  ASSERT_EQ(bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
  TProcessus P1(ArgumentsProgramme("Epsilon", D));
  ASSERT_TRUE(P1.AttendreLigne("PRET"));
  TProcessus P2(ArgumentsProgramme("Epsilon", D, true), {"NOTIFY_SOCKET=" + LSocket});
  P2.LireTout();
  // A same-context server is not worth restarting: the manager sees why.
  EXPECT_EQ(P2.Attendre(), 152);
  std::string LDernier;
  for (;;) {
    pollfd F{S, POLLIN, 0};
    if (poll(&F, 1, 2000) <= 0) break;
    char B[1024];
    const ssize_t N = recv(S, B, sizeof B, 0);
    if (N <= 0) break;
    LDernier.assign(B, static_cast<std::size_t>(N));
  }
  EXPECT_EQ(LDernier, "STATUS=Arrete\nEXIT_STATUS=152");
  close(S);
  kill(P1.Pid(), SIGTERM);
  EXPECT_EQ(P1.Attendre(), 0);
}

TEST(ProgrammeTest, FichierDeTestDuLancementDeService) {
  // The launch test file beside the program asks for a failure before the start.
  const std::string LFichier = cProgramme + ".TestServiceWindows";
  EcrireFichier(LFichier, "\xEF\xBB\xBF[AvantDemarrage]\r\nTempsSleep=10\r\nDeclencherException=1\r\n");
  TDossierTemporaire D;
  TProcessus P(ArgumentsProgramme("Zeta", D));
  const auto L = P.LireTout();
  std::filesystem::remove(LFichier);
  EXPECT_EQ(P.Attendre(), 1);
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L[0], "Échec à l'initialisation - [Exception] GestionTestsLancementServiceWindows");
}

TEST(ProgrammeTest, ServiceSansSocketDuGestionnaireRefuseDeDemarrer) {
  TDossierTemporaire D;
  TProcessus P(ArgumentsProgramme("Delta", D, true), {"NOTIFY_SOCKET="});
  const auto L = P.LireTout();
  EXPECT_EQ(P.Attendre(), 1);
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L[0], "Échec à l'initialisation - [Exception] Erreur d'initialisation du service.");
}
