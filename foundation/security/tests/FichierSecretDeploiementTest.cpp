#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/security/FichierSecretDeploiement.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {
namespace test_FichierSecretDeploiementTest {

namespace fs = std::filesystem;

constexpr const char* cCle = "00112233445566778899AABBCCDDEEFF";

struct FichierSecret : ::testing::Test {
  fs::path Dossier;
  void SetUp() override {
    char M[] = "/tmp/cy-fichier-secret-XXXXXX";
    ASSERT_NE(mkdtemp(M), nullptr);
    Dossier = M;
  }
  void TearDown() override { fs::remove_all(Dossier); }

  std::string Ecrire(const char* ANom, mode_t AMode = 0600) {
    const fs::path P = Dossier / ANom;
    std::ofstream(P, std::ios::binary | std::ios::trunc) << "# essai\ncle=" << cCle << "\n";
    EXPECT_EQ(::chmod(P.c_str(), AMode), 0);
    return P.string();
  }

  static std::vector<TBytes> Lire(const std::string& AChemin) {
    return LireFichierSecretDeploiement(
        UTF8ToString(AChemin), {u"cle"},
        {SSecretDeploiementIntrouvable, SSecretDeploiementNonProtege, SSecretDeploiementMalForme,
         SSecretDeploiementNonOrdinaire, SSecretDeploiementProprietaire});
  }

  // The message of the refusal; it never holds the file's content.
  static std::string Refus(const std::string& AChemin) {
    try {
      Lire(AChemin);
    } catch (const Exception& E) {
      const std::string R = UTF8Encode(E.Message());
      EXPECT_EQ(R.find(cCle), std::string::npos) << R;
      return R;
    }
    return "accepté";
  }

  static std::string NonOrdinaire(const std::string& AChemin) {
    return "Le fichier de secret de déploiement \"" + AChemin +
           "\" doit être un fichier ordinaire (ni lien, ni tube, ni périphérique, ni dossier).";
  }
};

TEST_F(FichierSecret, UnFichierOrdinaireProtegeEstLu) {
  const std::vector<TBytes> R = Lire(Ecrire("bon", 0600));
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0], (TBytes{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE,
                          0xFF}));
  EXPECT_EQ(Lire(Ecrire("lecture-seule", 0400))[0].size(), 16u);
}

TEST_F(FichierSecret, CeQuiNEstPasUnFichierOrdinaireEstRefuse) {
  const std::string LBon = Ecrire("bon");
  const std::string LLien = (Dossier / "lien").string();
  fs::create_symlink(LBon, LLien);
  const std::string LSousDossier = (Dossier / "dossier").string();
  fs::create_directory(LSousDossier);
  for (const std::string& P : {LLien, LSousDossier, std::string("/dev/null")}) EXPECT_EQ(Refus(P), NonOrdinaire(P));
  const std::string LOuvert = Ecrire("ouvert", 0640);
  EXPECT_EQ(Refus(LOuvert), "Le fichier de secret de déploiement \"" + LOuvert +
                                "\" doit n'être accessible qu'à son propriétaire (mode 0600).");
}

// A pipe in the file's place: refused at once. The reading runs in a child
// process, so that a reading that waits for a writer ends with the alarm
// (and this test fails) rather than hanging the suite.
TEST_F(FichierSecret, UnTubeEstRefuseSansAttendreDEcrivain) {
  const std::string LTube = (Dossier / "tube").string();
  ASSERT_EQ(::mkfifo(LTube.c_str(), 0600), 0);
  const std::string LAttendu = NonOrdinaire(LTube);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(30);
        int LCode = 3;
        try {
          Lire(LTube);
        } catch (const Exception& E) {
          LCode = UTF8Encode(E.Message()) == LAttendu ? 0 : 2;
        }
        std::_Exit(LCode);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FichierSecret, UnFichierDUnAutreCompteEstRefuse) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another account needs root";
  const std::string LAutre = Ecrire("autre");
  ASSERT_EQ(::chown(LAutre.c_str(), 4242, 4242), 0);
  EXPECT_EQ(Refus(LAutre), "Le fichier de secret de déploiement \"" + LAutre +
                               "\" appartient à l'uid 4242 : il doit appartenir à root ou au compte du service (uid 0).");
  // Root's own file is read by a service running as root.
  ASSERT_EQ(::chown(LAutre.c_str(), 0, 0), 0);
  EXPECT_EQ(Lire(LAutre)[0].size(), 16u);
}

}  // namespace test_FichierSecretDeploiementTest
}  // namespace cy
