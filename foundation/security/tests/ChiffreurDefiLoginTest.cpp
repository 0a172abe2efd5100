#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurDefiLogin.h"

namespace cy {
namespace test_ChiffreurDefiLoginTest {

TypeLoginOffusque L(const String& S) { return TypeLoginOffusque::Create(S); }
TypeMotDePasseOffusque M(const String& S) { return TypeMotDePasseOffusque::Create(S); }
String Chiffre(const IPtr<IChiffreur>& C) { return OctetsEnHexa(C->Chiffrer(TBytes{'d', 'e', 'f', 'i'})); }

TEST(ChiffreurDefiLogin, VecteurDeReference) {
  // "$jean-Secret$": SHA-384 gives the AES-256 key (bytes 0-31) and the
  // initial vector (32-47); "defi" enciphered in CBC with PKCS#7 padding.
  EXPECT_EQ(Chiffre(CreerChiffreurDefiLogin(L(u"JEAN"), M(u"Secret"))), u"28CC7B2B996CA95934ABA2C1D304ADDB");
  EXPECT_EQ(Chiffre(CreerChiffreurDefiLogin(L(u"jean"), {}, M(u"Secret"))), u"28CC7B2B996CA95934ABA2C1D304ADDB");
}

TEST(ChiffreurDefiLogin, ReplisSelonLeMode) {
  const TypeModeComparaison LCasse{ocIgnorerCasse};
  EXPECT_EQ(Chiffre(CreerChiffreurDefiLogin(L(u"Jean"), LCasse, M(u"pw"))),
            Chiffre(CreerChiffreurDefiLogin(L(u"jEAN"), LCasse, M(u"pw"))));
  EXPECT_NE(Chiffre(CreerChiffreurDefiLogin(L(u"Jean"), {}, M(u"pw"))),
            Chiffre(CreerChiffreurDefiLogin(L(u"jEAN"), {}, M(u"pw"))));
  // The password is never folded.
  EXPECT_NE(Chiffre(CreerChiffreurDefiLogin(L(u"jean"), LCasse, M(u"pw"))),
            Chiffre(CreerChiffreurDefiLogin(L(u"jean"), LCasse, M(u"PW"))));
  const TypeModeComparaison LTout{ocIgnorerCasse, ocIgnorerAccents};
  EXPECT_EQ(Chiffre(CreerChiffreurDefiLogin(L(u"\u0130RÈNE"), LTout, M(u"pw"))),
            Chiffre(CreerChiffreurDefiLogin(L(u"irene"), LTout, M(u"pw"))));
  // The server's check of a client's answer.
  auto LServeur = CreerChiffreurDefiLogin(L(u"jean"), M(u"pw"));
  const TBytes LDefi{1, 2, 3, 4, 5};
  EXPECT_TRUE(LServeur->EstChiffrementDe(LDefi, CreerChiffreurDefiLogin(L(u"JEAN"), LCasse, M(u"pw"))->Chiffrer(LDefi)));
  EXPECT_FALSE(LServeur->EstChiffrementDe(LDefi, CreerChiffreurDefiLogin(L(u"JEAN"), LCasse, M(u"pW"))->Chiffrer(LDefi)));
}

struct JetonICal : ::testing::Test {
  void TearDown() override {
    OublierCleChiffrementUrlICal();
    if (!Chemin.empty()) std::remove(Chemin.c_str());
  }
  void EcrireFichier(const std::string& AContenu, mode_t AMode) {
    Chemin = ::testing::TempDir() + "cle_ical_" + std::to_string(::getpid()) + ".txt";
    std::remove(Chemin.c_str());
    std::ofstream(Chemin) << AContenu;
    ::chmod(Chemin.c_str(), AMode);
  }
  std::string Chemin;
};

TEST_F(JetonICal, VecteurDeReference) {
  EXPECT_THROW(CalculerJetonICalSecurise(2, 5, u"D", u"h"), Exception);  // no key: no token
  EcrireFichier("# calendar links\ncle = 000102030405060708090A0B0C0D0E0F\n", 0600);
  ChargerCleChiffrementUrlICal(UTF8ToString(Chemin));
  ASSERT_TRUE(CleChiffrementUrlICalDefinie());
  // AES-128-CBC, zero initial vector, of the UTF-8 text "2◌5◌D◌h".
  EXPECT_EQ(CalculerJetonICalSecurise(2, 5, u"D", u"h"), u"5154B7DC1CDD7DCEEF9452B00C91BD56");
  EXPECT_EQ(CalculerJetonICalSecurise(2, 5, u"D", u"h"), CalculerJetonICalSecurise(2, 5, u"D", u"h"));
  for (const String& H : {String(), String(u"abcdefghijklmnop"), String(40, u'x')})
    EXPECT_EQ(CalculerJetonICalSecurise(255, 0, u"É", H).size() % 32, 0u);
}

TEST_F(JetonICal, FichierDeCleRefuse) {
  const String LChemin = [&] {
    EcrireFichier("cle=000102030405060708090A0B0C0D0E0F\n", 0644);
    return UTF8ToString(Chemin);
  }();
  EXPECT_THROW(ChargerCleChiffrementUrlICal(LChemin), Exception);  // readable by others
  for (const char* LContenu : {"cle=0001\n", "cle=zz\n", "autre=000102030405060708090A0B0C0D0E0F\n",
                               "cle=000102030405060708090A0B0C0D0E0F\ncle=000102030405060708090A0B0C0D0E0F\n", ""}) {
    EcrireFichier(LContenu, 0600);
    EXPECT_THROW(ChargerCleChiffrementUrlICal(UTF8ToString(Chemin)), Exception) << LContenu;
  }
  EXPECT_THROW(ChargerCleChiffrementUrlICal(u"/nonexistent/cle"), Exception);
  EXPECT_FALSE(CleChiffrementUrlICalDefinie());
  EXPECT_THROW(DefinirCleChiffrementUrlICal(TBytes(15, 1)), Exception);
}

}  // namespace test_ChiffreurDefiLoginTest
}  // namespace cy
