// The asynchronous trace writer and its daily files: names, line format,
// byte-order mark, day switch, retention, bursts from several threads,
// producers that never wait for the disk.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/TraceurAsync.h"

using namespace cy;
using namespace cy_test;

namespace {

TypeHeureSysteme Date(Word A, Word M, Word J, Word H, Word Mi, Word S, Word Ms) {
  TypeHeureSysteme D;
  D.Annee = A;
  D.Mois = M;
  D.Jour = J;
  D.Heure = H;
  D.Minute = Mi;
  D.Seconde = S;
  D.Millisecondes = Ms;
  return D;
}

// A writer thread that writes at its stop only (a long period).
struct TEcrivain {
  TThreadTraceurAsync* T;
  TEcrivain(const std::string& ADossier, Integer AMax, Int64 ADelai = 3600000)
      : T(Construire<TThreadTraceurAsync>(UTF8ToString(ADossier), AMax, ADelai)) {
    T->Start();
  }
  void Arreter() {
    if (!T) return;
    T->DemanderArret();
    T->WaitFor();
    T->Free();
    T = nullptr;
  }
  ~TEcrivain() { Arreter(); }
};

std::vector<std::string> FichiersLog(const std::string& ADossier) {
  std::vector<std::string> R;
  for (const auto& E : std::filesystem::directory_iterator(ADossier))
    if (E.path().extension() == ".log") R.push_back(E.path().filename().string());
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace

TEST(TraceurAsyncTest, FormatsDuNomEtDesLignes) {
  EXPECT_EQ(NomFichierTraceJour(Date(2026, 3, 7, 0, 0, 0, 0)), u"2026-03-07.log");
  EXPECT_EQ(LigneTraceJour({Date(2026, 3, 7, 4, 5, 6, 7), u"texte é"}), u"04:05:06.007Z texte é\r\n");
  EXPECT_EQ(LigneTraceJour({Date(2026, 3, 7, 23, 59, 59, 999), u"a\r\nb"}), u"23:59:59.999Z a\r\nb\r\n");
}

TEST(TraceurAsyncTest, ChangementDeJourDansUnLotEtMarqueUneSeuleFois) {
  TDossierTemporaire D;
  const std::string LDossier = D.Chemin() + "/a/b/";  // created with its parents
  {
    TEcrivain E(LDossier, 30);
    E.T->AjouterTrace(Date(2026, 3, 7, 23, 59, 59, 999), u"veille");
    E.T->AjouterTrace(Date(2026, 3, 8, 0, 0, 0, 0), u"lendemain");
  }
  EXPECT_EQ(LireFichier(LDossier + "2026-03-07.log"), "\xEF\xBB\xBF" "23:59:59.999Z veille\r\n");
  EXPECT_EQ(LireFichier(LDossier + "2026-03-08.log"), "\xEF\xBB\xBF" "00:00:00.000Z lendemain\r\n");
  // A restart on the same day appends without a second mark.
  {
    TEcrivain E(LDossier, 30);
    E.T->AjouterTrace(Date(2026, 3, 8, 10, 0, 0, 5), u"reprise");
  }
  EXPECT_EQ(LireFichier(LDossier + "2026-03-08.log"),
            "\xEF\xBB\xBF" "00:00:00.000Z lendemain\r\n10:00:00.005Z reprise\r\n");
}

TEST(TraceurAsyncTest, RetentionDuNombreDeFichiers) {
  for (int LAnciens : {29, 30}) {
    TDossierTemporaire D;
    const std::string LDossier = D.Chemin() + "/";
    for (int I = 1; I <= LAnciens; ++I) {
      char N[32];
      std::snprintf(N, sizeof N, "2026-01-%.2d.log", I);
      EcrireFichier(LDossier + N, "x");
    }
    {
      TEcrivain E(LDossier, 30);
      E.T->AjouterTrace(Date(2026, 2, 15, 8, 0, 0, 0), u"nouveau jour");
    }
    const auto L = FichiersLog(LDossier);
    EXPECT_EQ(L.size(), 30u) << LAnciens;
    EXPECT_EQ(L.back(), "2026-02-15.log");
    EXPECT_EQ(L.front(), LAnciens == 30 ? "2026-01-02.log" : "2026-01-01.log");
  }
}

TEST(TraceurAsyncTest, LeProducteurNAttendPasLeDisqueEtLaDestructionEcrit) {
  TDossierTemporaire D;
  auto* T = Construire<TTraceurAsync>(UTF8ToString(D.Chemin()), 30);  // writes every 10 s
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the writer made its folder and sleeps
  T->Tracer(u"première");
  T->Tracer(u"seconde");
  // Queued only: nothing reached the disk yet.
  EXPECT_TRUE(FichiersLog(D.Chemin()).empty());
  T->Free();
  const auto L = FichiersLog(D.Chemin());
  ASSERT_EQ(L.size(), 1u);
  const std::string LContenu = LireFichier(D.Chemin() + "/" + L[0]);
  EXPECT_NE(LContenu.find("Z première\r\n"), std::string::npos);
  EXPECT_NE(LContenu.find("Z seconde\r\n"), std::string::npos);
  EXPECT_LT(LContenu.find("première"), LContenu.find("seconde"));
}

TEST(TraceurAsyncTest, RafaleDePlusieursThreadsSansPerteNiLigneCoupee) {
  TDossierTemporaire D;
  constexpr int cThreads = 8, cLignes = 20000;
  auto* T = Construire<TTraceurAsync>(UTF8ToString(D.Chemin()), 30, 20);  // the writer works meanwhile
  std::vector<std::thread> LProducteurs;
  for (int P = 0; P < cThreads; ++P)
    LProducteurs.emplace_back([T, P] {
      for (int I = 0; I < cLignes; ++I)
        T->Tracer(UTF8ToString(std::string("t").append(std::to_string(P)).append("-").append(std::to_string(I)).append(" ").append(
            60, static_cast<char>('a' + P))));
    });
  for (auto& X : LProducteurs) X.join();
  EXPECT_EQ(T->Thread()->NbTracesPerdues(), 0u);
  T->Free();

  std::set<std::string> LVues;
  std::size_t LTotal = 0;
  for (const auto& F : FichiersLog(D.Chemin())) {
    std::string C = LireFichier(D.Chemin() + "/" + F);
    ASSERT_EQ(C.compare(0, 3, "\xEF\xBB\xBF"), 0);
    std::size_t P = 3;
    for (;;) {
      const auto Q = C.find("\r\n", P);
      if (Q == std::string::npos) break;
      const std::string L = C.substr(P, Q - P);
      P = Q + 2;
      ++LTotal;
      // "hh:mm:ss.zzzZ tP-I aaaa...": whole, never mixed with another line.
      ASSERT_EQ(L.size() > 14 && L[12] == 'Z' && L[13] == ' ', true) << L;
      const std::string X = L.substr(14);
      const auto E = X.find(' ');
      ASSERT_NE(E, std::string::npos) << L;
      const int LProd = X[1] - '0';
      ASSERT_EQ(X.substr(E + 1), std::string(60, 'a' + LProd)) << L;
      ASSERT_TRUE(LVues.insert(X.substr(0, E)).second) << "ligne en double : " << L;
    }
    ASSERT_EQ(P, C.size());
  }
  EXPECT_EQ(LTotal, static_cast<std::size_t>(cThreads * cLignes));
  EXPECT_EQ(LVues.size(), static_cast<std::size_t>(cThreads * cLignes));
}

TEST(TraceurAsyncTest, FileBorneeCompteLesPertes) {
  TDossierTemporaire D;
  auto* T = Construire<TThreadTraceurAsync>(UTF8ToString(D.Chemin()), 30, 3600000, 3);
  T->Start();
  for (int I = 0; I < 5; ++I) T->AjouterTrace(Date(2026, 1, 1, 0, 0, 0, 0), u"x");
  EXPECT_EQ(T->NbTracesPerdues(), 2u);
  T->DemanderArret();
  T->WaitFor();
  T->Free();
  EXPECT_EQ(LireFichier(D.Chemin() + "/2026-01-01.log"),
            "\xEF\xBB\xBF" "00:00:00.000Z x\r\n00:00:00.000Z x\r\n00:00:00.000Z x\r\n");
}
