#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DossierTemporaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVZipFile.h"
#include "foundation/system/ChangementDeLangue.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/VCLRegis.h"

using namespace cy;

namespace {

CY_RESOURCESTRING(ChangementDeLangueTest, SFermer, u"Fermer");

TBytes Octets(const std::string& S) { return TBytes(S.begin(), S.end()); }

// A resource module built at run time: French and English bases and a version.
void EcrireModule(const String& AFichier, const std::string& AVersion) {
  TBVZipFile* Z = Construire<TBVZipFile>();
  Z->Open(AFichier, zmWrite);
  Z->Add(Octets("<chaine numero=\"1\" cle=\"ChangementDeLangueTest_SFermer\">Fermer</chaine>"), u"CHAINES/12");
  Z->Add(Octets("<chaine numero=\"1\" cle=\"ChangementDeLangueTest_SFermer\">Close</chaine>"), u"CHAINES/9");
  if (!AVersion.empty()) Z->Add(Octets(AVersion), u"VERSION");
  Z->Close();
  Z->Free();
}

void EcrireTexte(const std::filesystem::path& AChemin, const std::string& ATexte) {
  std::ofstream F(AChemin, std::ios::binary);
  F << ATexte;
}

class ChangementDeLangueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TRegistre::DefinirRacineMachine(FDossier.S() + u"/etc");
    TRegistre::DefinirRacineUtilisateur(FDossier.S() + u"/config");
    TLigneDeCommande::DefinirArguments({u"programme"});
    DefinirLangueUtilisateur(0x040C);
    EcrireModule(FDossier.F("ressources.zip"), "2024.1.7.3");
    EcrireTexte(FDossier.Chemin / "programme.lng",
                "\xEF\xBB\xBF[Configuration]\n"
                "[Module_Absent]\nFichier=absent.zip\nLangues=1036\n"
                "[Module_Remonte]\nFichier=../ressources.zip\nLangues=1036\n"
                "[Module_Principal]\nFichier=ressources.zip\nLangues=1036,1033,2057,16\nLangueParDefaut=1036\n"
                "[Module_Autre]\nFichier=ressources.zip\nLangues=16\n");
  }
  void TearDown() override {
    TRegistre::DefinirRacineMachine(u"");
    TRegistre::DefinirRacineUtilisateur(u"");
    TLigneDeCommande::DefinirArguments({u"programme"});
    DefinirLanguesPreferees({});
    DefinirLanguesPrefereesThread({});
    DefinirLangueUtilisateur(0);
    InstallerChargeurChaineRessource(nullptr);
    TSingletonDictionnaireTraductions::Finaliser();
    AttacherModuleDeRessources(nullptr);
    DefinirVersionExecutable(TypeVersion());
  }
  String Configuration() const { return FDossier.F("programme.lng"); }
  test::TDossierTemporaire FDossier;
};

TEST_F(ChangementDeLangueTest, ModuleEtLanguesDuFichierDeConfiguration) {
  TChangementDeLangue* C = Construire<TChangementDeLangue>(Configuration());
  EXPECT_EQ(C->NomFichierDll(), FDossier.F("ressources.zip"));
  EXPECT_TRUE(C->CheminMiseAJour().empty());
  EXPECT_EQ(C->LangueChoisie(), 1036);  // LangueParDefaut
  const TypeDefinitionsLangues& D = C->DefinitionsLangues();
  ASSERT_EQ(D.size(), 4u);
  EXPECT_EQ(D[0].IdLangue, 1036);
  EXPECT_EQ(D[0].IdLangueNeutre, 12);
  EXPECT_TRUE(D[0].SeuleLangueDeCetteLangueNeutre);
  EXPECT_EQ(D[0].Description, u"Français");
  EXPECT_TRUE(D[0].Actif);
  // Two languages of one primary language: their names with the country.
  EXPECT_FALSE(D[1].SeuleLangueDeCetteLangueNeutre);
  EXPECT_EQ(D[1].Description, u"English (United States)");
  EXPECT_EQ(D[2].Description, u"English (United Kingdom)");
  EXPECT_FALSE(D[1].Actif);
  EXPECT_EQ(D[3].IdLangue, 16);
  EXPECT_EQ(D[3].Description, u"Italiano");
  // The chosen language became the process's preferred language.
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{1036}));
  C->Free();
}

TEST_F(ChangementDeLangueTest, PrecedenceDuChoixDeLaLangue) {
  TRegistre* R = Construire<TRegistre>();
  R->Racine = u"Software\\Brenva\\Locales";
  // The registry value is named by the program's full path.
  char LChemin[4096];
  const ssize_t N = ::readlink("/proc/self/exe", LChemin, sizeof LChemin - 1);
  ASSERT_GT(N, 0);
  const String LProgramme = UTF8ToString(std::string_view(LChemin, static_cast<std::size_t>(N)));
  R->EcrireEntier(true, LProgramme, 2057);  // the machine's settings
  R->Free();
  Word L = 0;
  EXPECT_TRUE(LireLangueRegistre(false, LProgramme, L));
  EXPECT_EQ(L, 2057);
  EXPECT_FALSE(LireLangueRegistre(true, LProgramme, L));

  TChangementDeLangue* C = Construire<TChangementDeLangue>(Configuration());
  EXPECT_EQ(C->LangueChoisie(), 2057);
  C->Free();

  TLigneDeCommande::DefinirArguments({u"programme", u"-Locale", u"1033"});
  C = Construire<TChangementDeLangue>(Configuration());
  EXPECT_EQ(C->LangueChoisie(), 1033);
  EXPECT_TRUE(C->DefinitionsLangues()[1].Actif);
  C->Free();
}

TEST_F(ChangementDeLangueTest, ModuleIntrouvableEtNomsRefuses) {
  EcrireTexte(FDossier.Chemin / "vide.lng",
              "[Configuration]\nCheminMiseAJour=\n[module_minuscule]\nFichier=ressources.zip\n"
              "[Module_Absolu]\nFichier=/etc/passwd\n[Module_Remonte]\nFichier=../ressources.zip\n");
  try {
    Construire<TChangementDeLangue>(FDossier.F("vide.lng"));
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Module de ressource introuvable");
  }
  EXPECT_EQ(DecoderLangues(u"12,10\\33"), (TArray<Word>{12, 1033}));
  EXPECT_TRUE(DecoderLangues(u"").empty());
  EXPECT_THROW(DecoderLangues(u"12,abc"), EConvertError);
}

TEST_F(ChangementDeLangueTest, VersionDuModuleEtChargement) {
  DefinirVersionExecutable(TypeVersion{2024, 1, 7});
  struct {
    const char* Version;
    bool Faux;
    bool Charge;
  } const kCas[] = {
      {"2024.1.7.3", false, true}, {"1", false, true},       {"2024.1.5", false, false},
      {"2024.1.5", true, true},    {"", false, false},       {"2024.1", false, false},
  };
  for (const auto& K : kCas) {
    EcrireModule(FDossier.F("ressources.zip"), K.Version);
    TLigneDeCommande::DefinirArguments(K.Faux ? TArray<String>{u"programme", u"-MettreAJourDll", u"faux"}
                                              : TArray<String>{u"programme"});
    AttacherModuleDeRessources(nullptr);
    TChangementDeLangue* C = Construire<TChangementDeLangue>(Configuration());
    EXPECT_EQ(C->ChargerModuleDeRessources(), K.Charge) << K.Version << " " << K.Faux;
    EXPECT_EQ(static_cast<bool>(ModuleDeRessourcesAttache()), K.Charge) << K.Version;
    C->Free();
  }
}

TEST_F(ChangementDeLangueTest, DuModuleAuxTextesTraduits) {
  DefinirVersionExecutable(TypeVersion{2024, 1, 7});
  TChangementDeLangue* C = Construire<TChangementDeLangue>(Configuration());
  ASSERT_TRUE(C->ChargerModuleDeRessources());
  C->Free();
  InstallerTraductions();
  DefinirLanguesPrefereesThread({1033});
  EXPECT_EQ(LoadResString(SFermer), u"Close");
  DefinirLanguesPrefereesThread({1036});
  EXPECT_EQ(LoadResString(SFermer), u"Fermer");
}

// ---- Start-up check and end of the process-wide configuration ---------------------------------

TArray<int> gOrdreDemarrage;
void RoutineAvantVerification() { gOrdreDemarrage.push_back(1); }

TEST_F(ChangementDeLangueTest, VerificationDesTraductionsSurLaChaineDeDemarrage) {
  TRoutinesDemarrage::Vider();
  gOrdreDemarrage.clear();
  TRoutinesDemarrage::Enregistrer(&RoutineAvantVerification);
  // The program's start-up of its texts puts the check on the chain, once.
  DefinirVersionExecutable(TypeVersion{2024, 1, 7});
  EXPECT_FALSE(InitialiserTraductionsProgramme());  // no module beside the test program
  InstallerVerificationTraductions();
  EXPECT_TRUE(TRoutinesDemarrage::Contient(&VerifierTraductionsAuDemarrage));

  // No valid dictionary: the start-up stops, after the step registered before.
  try {
    TRoutinesDemarrage::Executer();
    ADD_FAILURE() << "the start-up went on without translations";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Installation incorrecte : impossible de charger le module de ressources.");
  }
  EXPECT_EQ(gOrdreDemarrage, (TArray<int>{1}));

  // With the module attached the dictionary is valid and the start-up goes on;
  // the check ran once per run although installed twice.
  TChangementDeLangue* C = Construire<TChangementDeLangue>(Configuration());
  ASSERT_TRUE(C->ChargerModuleDeRessources());
  C->Free();
  // A failed creation is not tried again until the dictionary is released.
  TSingletonDictionnaireTraductions::Finaliser();
  gOrdreDemarrage.clear();
  {
    IPtr<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
    ASSERT_TRUE(D);
    EXPECT_TRUE(D->EstValide());
  }
  EXPECT_NO_THROW(TRoutinesDemarrage::Executer());
  EXPECT_EQ(gOrdreDemarrage, (TArray<int>{1}));
  TRoutinesDemarrage::Vider();
}

TEST_F(ChangementDeLangueTest, LaFinDuDictionnaireLibereLaConfiguration) {
  // The process-wide configuration is the ".lng" file beside the program.
  const std::string LProgramme = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  const std::filesystem::path LFichier = UTF8Encode(GetDossierBin()) + LProgramme + ".lng";
  // The module named must be a file of that folder: the program itself does.
  const std::string LUneLangue = "[Configuration]\n[Module_Principal]\nFichier=" + LProgramme + "\nLangues=1036\n";
  const std::string LDeuxLangues = "[Configuration]\n[Module_Principal]\nFichier=" + LProgramme + "\nLangues=1036,1033\n";
  LibererChangementDeLangue();
  EcrireTexte(LFichier, LUneLangue);
  EXPECT_EQ(DefinitionsLangues().size(), 1u);
  EcrireTexte(LFichier, LDeuxLangues);
  EXPECT_EQ(DefinitionsLangues().size(), 1u);  // read once, kept
  // Releasing the translation dictionary releases the configuration with it:
  // the next use reads the file again.
  TSingletonDictionnaireTraductions::Finaliser();
  EXPECT_EQ(DefinitionsLangues().size(), 2u);
  std::filesystem::remove(LFichier);
  LibererChangementDeLangue();
}

TEST_F(ChangementDeLangueTest, MiseAJourSeulementEnHttpsEtContreUneEmpreinteConnue) {
  const String F = FDossier.F("ressources.zip");
  const TBytes LAvant = TFile::LireTout(F);
  const String LEmpreinte = OctetsEnHexa(CalculerSHA256(LAvant), true);
  TModuleDeRessources* M = Construire<TModuleDeRessources>(F);
  // Not over plain HTTP, not without an expected digest.
  EXPECT_FALSE(M->MettreAJour(u"http://127.0.0.1:9/", LEmpreinte));
  EXPECT_FALSE(M->MettreAJour(u"https://127.0.0.1:9/", u""));
  // The file already has the digest (any letter case): nothing is asked of the server.
  EXPECT_TRUE(M->MettreAJour(u"https://127.0.0.1:9/", LEmpreinte));
  // Another digest and no server: false, and the file is left as it was.
  EXPECT_FALSE(M->MettreAJour(u"HTTPS://127.0.0.1:9/modules/", String(64, u'0')));
  EXPECT_EQ(TFile::LireTout(F), LAvant);
  M->Free();
}

// ---- Update from a real HTTPS server on the loopback ------------------------------------------

// Starts a program with an argument vector (no shell), in a folder, output discarded.
pid_t Lancer(const std::vector<std::string>& AArguments, const std::string& ADossier) {
  posix_spawn_file_actions_t A;
  posix_spawn_file_actions_init(&A);
  posix_spawn_file_actions_addchdir_np(&A, ADossier.c_str());
  posix_spawn_file_actions_addopen(&A, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&A, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> LArgv;
  for (const auto& S : AArguments) LArgv.push_back(const_cast<char*>(S.c_str()));
  LArgv.push_back(nullptr);
  pid_t P = -1;
  if (posix_spawn(&P, LArgv[0], &A, nullptr, LArgv.data(), environ) != 0) P = -1;
  posix_spawn_file_actions_destroy(&A);
  return P;
}

int PortLibre() {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t L = sizeof A;
  ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A);
  ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L);
  ::close(S);
  return ntohs(A.sin_port);
}

bool Joignable(int APort) {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  A.sin_port = htons(static_cast<uint16_t>(APort));
  const bool R = ::connect(S, reinterpret_cast<sockaddr*>(&A), sizeof A) == 0;
  ::close(S);
  return R;
}

TEST_F(ChangementDeLangueTest, MiseAJourDepuisUnServeurHttpsLocal) {
  const std::string kOpenssl = "/usr/bin/openssl";
  if (!std::filesystem::exists(kOpenssl)) GTEST_SKIP() << "openssl is not installed";
  const std::filesystem::path D = FDossier.Chemin;
  std::filesystem::create_directories(D / "srv");
  std::filesystem::create_directories(D / "local");
  // A self-signed certificate for 127.0.0.1, used as the CA bundle of the check.
  const pid_t G = Lancer({kOpenssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "cle.pem", "-out",
                          "cert.pem", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                         D.string());
  ASSERT_GT(G, 0);
  int LStatut = 0;
  ::waitpid(G, &LStatut, 0);
  ASSERT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0);
  EcrireModule(UTF8ToString((D / "srv" / "ressources.zip").string()), "2024.1.7.9");
  const TBytes LServi = TFile::LireTout(UTF8ToString((D / "srv" / "ressources.zip").string()));
  const String LEmpreinte = OctetsEnHexa(CalculerSHA256(LServi), false);

  const int LPort = PortLibre();
  const pid_t S = Lancer({kOpenssl, "s_server", "-accept", "127.0.0.1:" + std::to_string(LPort), "-cert",
                          (D / "cert.pem").string(), "-key", (D / "cle.pem").string(), "-WWW", "-quiet"},
                         (D / "srv").string());
  ASSERT_GT(S, 0);
  bool LPret = false;
  for (int I = 0; I < 100 && !(LPret = Joignable(LPort)); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const String LBase = u"https://127.0.0.1:" + IntToStr(LPort) + u"/";
  const String LCA = UTF8ToString((D / "cert.pem").string());
  const String LLocal = UTF8ToString((D / "local" / "ressources.zip").string());
  if (LPret) {
    TModuleDeRessources* M = Construire<TModuleDeRessources>(LLocal);
    // The server's certificate is not trusted by the system's store.
    EXPECT_FALSE(M->MettreAJour(LBase, LEmpreinte));
    EXPECT_FALSE(std::filesystem::exists(D / "local" / "ressources.zip"));
    // A digest that the served file does not have: nothing written.
    EXPECT_FALSE(M->MettreAJour(LBase, String(64, u'a'), LCA));
    EXPECT_FALSE(std::filesystem::exists(D / "local" / "ressources.zip"));
    // Missing locally: downloaded, checked, written.
    EXPECT_TRUE(M->MettreAJour(LBase, LEmpreinte, LCA));
    EXPECT_EQ(TFile::LireTout(LLocal), LServi);
    EXPECT_EQ(M->Version(), (TypeVersion{2024, 1, 7, 9}));
    // A different local file is replaced.
    TFile::EcrireAtomique(LLocal, TBytes{1, 2, 3});
    EXPECT_TRUE(M->MettreAJour(LBase, LEmpreinte, LCA));
    EXPECT_EQ(TFile::LireTout(LLocal), LServi);
    M->Free();
    // A file the server does not have.
    TModuleDeRessources* A = Construire<TModuleDeRessources>(UTF8ToString((D / "local" / "autre.zip").string()));
    EXPECT_FALSE(A->MettreAJour(LBase, LEmpreinte, LCA));
    A->Free();
  }
  ::kill(S, SIGTERM);
  ::waitpid(S, &LStatut, 0);
  ASSERT_TRUE(LPret) << "the HTTPS server did not start";
}

}  // namespace
