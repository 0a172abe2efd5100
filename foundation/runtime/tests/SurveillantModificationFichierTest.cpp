#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/SurveillantModificationFichier.h"

using namespace cy;
namespace fs = std::filesystem;

namespace cy {
class TTraitementEssai : public TObjetInterfacable, public virtual ITraitementSurModificationFichier {
  CY_CLASSE(TTraitementEssai, TObjetInterfacable)
  CY_INTERFACES(ITraitementSurModificationFichier)
 public:
  void SurModificationFichier(const String& AFichier) override {
    ++Modifications;
    Fichier = AFichier;
  }
  void SurErreurSurveillance(const String&, Exception* AException) override {
    ++Erreurs;
    Message = AException ? AException->Message() : String();
  }
  int Modifications = 0;
  int Erreurs = 0;
  String Fichier, Message;
};
}  // namespace cy

namespace {

void Ecrire(const fs::path& P, const std::string& T) {
  std::ofstream F(P, std::ios::binary | std::ios::trunc);
  F << T;
}

// Turns the service until the condition holds (bounded: 10 s); whether it held.
template <class F>
bool TournerJusqua(TSurveillantModificationFichier* S, F ACondition) {
  const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < Fin) {
    S->Executer();
    if (ACondition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Turns the service for a while, for the checks that nothing happens.
void Tourner(TSurveillantModificationFichier* S, int AMs) {
  const auto Fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(AMs);
  while (std::chrono::steady_clock::now() < Fin) {
    S->Executer();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

struct Montage {
  cy_test::TDossierTemporaire T;
  fs::path Dossier = fs::path(T.Chemin()) / "d";
  fs::path Fichier = Dossier / "params.xml";
  TTraitementEssai* Traitement = Construire<TTraitementEssai>();
  IPtr<ITraitementSurModificationFichier> IT{Traitement};
  TSurveillantModificationFichier* S = nullptr;
  IPtr<IServiceBrenvaSurveillantModificationFichier> IS;
  Montage() {
    fs::create_directories(Dossier);
    Ecrire(Fichier, "v0");
    S = Construire<TSurveillantModificationFichier>(UTF8ToString(Fichier.string()), IT.get(),
                                                    cNotificationDerniereEcriture);
    IS = IPtr<IServiceBrenvaSurveillantModificationFichier>(S);
    // Let the thread set its watch up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
};

TEST(SurveillantModificationFichier, ModificationDuFichierNotifiee) {
  Montage M;
  Ecrire(M.Fichier, "v1");
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.Traitement->Modifications == 1; }));
  EXPECT_EQ(M.Traitement->Fichier, UTF8ToString(M.Fichier.string()));
  // Another file of the folder: the watched file's time did not change.
  Ecrire(M.Dossier / "autre.txt", "x");
  Tourner(M.S, 300);
  EXPECT_EQ(M.Traitement->Modifications, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Ecrire(M.Fichier, "v2");
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.Traitement->Modifications == 2; }));
  // Replaced by a rename, as atomic writers do.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Ecrire(M.Dossier / "params.tmp", "v3");
  fs::rename(M.Dossier / "params.tmp", M.Fichier);
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.Traitement->Modifications == 3; }));
  EXPECT_EQ(M.Traitement->Erreurs, 0);
}

TEST(SurveillantModificationFichier, DossierSupprimeSignaleUneFoisPuisReprise) {
  Montage M;
  M.S->SetDelaiRedemarrage(200);
  fs::remove_all(M.Dossier);
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.Traitement->Erreurs == 1; }));
  EXPECT_TRUE(StartsStr(u"Erreur interne (inotify_add_watch, 0x00000002)", M.Traitement->Message))
      << UTF8Encode(M.Traitement->Message);
  EXPECT_FALSE(M.S->Surveille());
  // Restarted after the pause, it fails again while the folder is missing.
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.Traitement->Erreurs == 2; }));
  EXPECT_EQ(M.Traitement->Modifications, 0);
  // Once the folder is back, watching resumes.
  fs::create_directories(M.Dossier);
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.S->Surveille(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Ecrire(M.Fichier, "v1");
  ASSERT_TRUE(TournerJusqua(M.S, [&] { return M.Traitement->Modifications == 1; }));
}

TEST(SurveillantModificationFichier, OubliEtDestructionRapide) {
  Montage M;
  M.IS->OublierTraitement();
  Ecrire(M.Fichier, "v1");
  Tourner(M.S, 200);
  EXPECT_EQ(M.Traitement->Modifications, 0);
  // Destruction while the thread waits: the stop event ends the wait (a hang would stop the test run).
  M.IS.reset();
}

}  // namespace
