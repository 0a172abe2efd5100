#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/system/BVPartition.h"
#include "foundation/system/ErreursWindows.h"
#include "foundation/system/LigneDeCommande.h"

using namespace cy;

namespace {

CY_RESOURCESTRING(ErreursWindowsTest, SErreurLectureTest, u"Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s");

// ---- System errors ---------------------------------------------------------

TEST(ErreursWindowsTest, FormatCommun) {
  const String LTexte = MessageErreurSysteme(EACCES);
  ASSERT_FALSE(LTexte.empty());
  EXPECT_NE(LTexte.back(), u'.');
  EXPECT_GT(LTexte.back(), u' ');
  EXPECT_EQ(FormaterErreurWindowsRes(SErreurInterneWindows, EACCES, u"CreateFile"),
            u"Erreur interne (CreateFile, 0x0000000D) : " + LTexte);
  EXPECT_EQ(FormaterErreurWindows(u"[0x%0:.8x] %2:s", 0xBADC0DEu, u"f"), u"[0x0BADC0DE] f");
  // A caller's own format on the same three arguments.
  EXPECT_EQ(FormaterErreurWindowsRes(SErreurLectureTest, 5, u"inutilisé"),
            u"Erreur de lecture (ReadFile, 0x00000005) : " + MessageErreurSysteme(5));
}

TEST(ErreursWindowsTest, DerniereErreurDuThread) {
  errno = ENOENT;
  EXPECT_EQ(DerniereErreurWindows(), static_cast<Cardinal>(ENOENT));
  EXPECT_EQ(CodeErreurSiEchec(true), 0u);
  errno = ENOENT;
  EXPECT_EQ(CodeErreurSiEchec(false), static_cast<Cardinal>(ENOENT));

  // A failed call turned into its exception.
  ASSERT_LT(open("/chemin/qui/n/existe/pas", O_RDONLY), 0);
  const Exception E = CreerExceptionDerniereErreurWindows(SErreurInterneWindows, u"open");
  EXPECT_EQ(E.ClassType(), &Exception::ClassInfo());
  EXPECT_EQ(E.Message(), u"Erreur interne (open, 0x00000002) : " + MessageErreurSysteme(ENOENT));
  errno = EPERM;
  EXPECT_EQ(FormaterDerniereErreurWindows(SErreurInterneWindows, u"kill"),
            u"Erreur interne (kill, 0x00000001) : " + MessageErreurSysteme(EPERM));
  EXPECT_EQ(CreerExceptionErreurWindows(SErreurInterneWindows, EPERM, u"kill").Message(),
            u"Erreur interne (kill, 0x00000001) : " + MessageErreurSysteme(EPERM));
  // A code the system does not know still gives a text.
  EXPECT_FALSE(MessageErreurSysteme(0x7FFFFFF0u).empty());
}

// ---- Command line ----------------------------------------------------------

class LigneDeCommandeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Back to the test program's own command line.
    std::ifstream F("/proc/self/cmdline", std::ios::binary);
    const std::string C((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
    TArray<String> LArguments;
    std::size_t D = 0;
    while (D < C.size()) {
      std::size_t N = C.find('\0', D);
      if (N == std::string::npos) N = C.size();
      LArguments.push_back(UTF8ToString(C.substr(D, N - D)));
      D = N + 1;
    }
    TLigneDeCommande::DefinirArguments(LArguments);
  }
};

TEST_F(LigneDeCommandeTest, DoubleTiretCacheLaSuite) {
  TLigneDeCommande::DefinirArguments({u"prog", u"-env", u"test", u"--", u"-maj"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
  EXPECT_EQ(TLigneDeCommande::ParamStr(0), u"prog");
  EXPECT_EQ(TLigneDeCommande::ParamStr(2), u"test");
  EXPECT_EQ(TLigneDeCommande::ParamStr(3), u"");
  EXPECT_EQ(TLigneDeCommande::ParamStr(4), u"");
  EXPECT_EQ(TLigneDeCommande::ParamStr(-1), u"");
  EXPECT_FALSE(TLigneDeCommande::ParametrePresent(u"maj"));
  String V = u"avant";
  EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"env", V));
  EXPECT_EQ(V, u"test");
  // Absent option: false, value unchanged.
  EXPECT_FALSE(TLigneDeCommande::ValeurParam(u"maj", V));
  EXPECT_EQ(V, u"test");

  // An option right before "--" has no value within the count.
  TLigneDeCommande::DefinirArguments({u"prog", u"-x", u"--", u"valeur"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 1);
  EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"x", V));
  EXPECT_EQ(V, u"");
}

TEST_F(LigneDeCommandeTest, OptionsEtValeurs) {
  struct TCas {
    TArray<String> Ligne;
    const char16_t* Option;
    bool Present;
    bool ResultatValeur;
    const char16_t* Valeur;
  };
  const TCas LCas[] = {
      {{u"prog", u"/svc"}, u"svc", true, true, u""},
      {{u"prog", u"-a", u"-b"}, u"a", true, false, u"-b"},
      {{u"prog", u"-a", u"/b"}, u"a", true, false, u"/b"},
      {{u"prog", u"-env", u"x"}, u"Env", false, false, u"inchangé"},
      {{u"prog", u"-env", u"x"}, u"en", false, false, u"inchangé"},
      {{u"prog", u"--env", u"x"}, u"env", false, false, u"inchangé"},
      {{u"prog", u"-conf", u"/etc/cy/cy.conf"}, u"conf", true, true, u"/etc/cy/cy.conf"},
      {{u"prog", u"-a", u"1", u"-a", u"2"}, u"a", true, true, u"1"},
      {{u"prog"}, u"a", false, false, u"inchangé"},
  };
  for (const TCas& C : LCas) {
    TLigneDeCommande::DefinirArguments(C.Ligne);
    SCOPED_TRACE(UTF8Encode(C.Ligne.back()) + " / " + UTF8Encode(C.Option));
    EXPECT_EQ(TLigneDeCommande::ParametrePresent(C.Option), C.Present);
    String V = u"inchangé";
    EXPECT_EQ(TLigneDeCommande::ValeurParam(C.Option, V), C.ResultatValeur);
    EXPECT_EQ(V, C.Valeur);
  }
  TLigneDeCommande::DefinirArguments({u"prog", u"x", u"/svc"});
  EXPECT_TRUE(TLigneDeCommande::IemeParametreEst(2, u"svc"));
  EXPECT_FALSE(TLigneDeCommande::IemeParametreEst(1, u"svc"));
  EXPECT_FALSE(TLigneDeCommande::IemeParametreEst(3, u"svc"));
}

TEST_F(LigneDeCommandeTest, EstUneOption) {
  EXPECT_FALSE(TLigneDeCommande::ParametreEstUneOption(u""));
  EXPECT_TRUE(TLigneDeCommande::ParametreEstUneOption(u"-"));
  EXPECT_TRUE(TLigneDeCommande::ParametreEstUneOption(u"-a"));
  EXPECT_TRUE(TLigneDeCommande::ParametreEstUneOption(u"/"));
  EXPECT_TRUE(TLigneDeCommande::ParametreEstUneOption(u"/svc"));
  EXPECT_FALSE(TLigneDeCommande::ParametreEstUneOption(u"/var/lib/cy"));
  EXPECT_FALSE(TLigneDeCommande::ParametreEstUneOption(u"a-b"));
}

TEST_F(LigneDeCommandeTest, InitialisationParMainEtLectureDuProcessus) {
  const char* LArgv[] = {"/opt/cy/prog", "-locale", "fr-FR", "-été"};
  TLigneDeCommande::Initialiser(4, LArgv);
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 3);
  EXPECT_TRUE(TLigneDeCommande::ParametrePresent(u"été"));
  String V;
  EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"locale", V));
  EXPECT_EQ(V, u"fr-FR");
  // The process's own arguments, as the system gives them.
  TearDown();
  EXPECT_FALSE(TLigneDeCommande::ParamStr(0).empty());
  EXPECT_GE(TLigneDeCommande::ParamCount(), 0);
}

// ---- Machine queries -------------------------------------------------------

TEST(RequetesMachineTest, Administrateurs) { EXPECT_EQ(EstMembreAdministrateurs(), geteuid() == 0); }

TEST(RequetesMachineTest, DisqueDistant) {
  EXPECT_FALSE(TBVPartition::EstDisqueDistant(u""));
  // A temporary folder and the root are local; a path that does not exist
  // yet is judged by its parent.
  char LModele[] = "/tmp/cy_partitionXXXXXX";
  ASSERT_NE(mkdtemp(LModele), nullptr);
  const String LDossier = UTF8ToString(LModele);
  EXPECT_FALSE(TBVPartition::EstDisqueDistant(LDossier));
  EXPECT_FALSE(TBVPartition::EstDisqueDistant(LDossier + u"/"));
  EXPECT_FALSE(TBVPartition::EstDisqueDistant(LDossier + u"/absent/fichier.txt"));
  EXPECT_FALSE(TBVPartition::EstDisqueDistant(u"/"));
  EXPECT_FALSE(TBVPartition::EstDisqueDistant(u"relatif/absent"));
  rmdir(LModele);
}

}  // namespace
