#include <gtest/gtest.h>

#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Hexadecimal.h"

namespace cy {
namespace {

TBytes H(const String& S) { return HexaEnOctets(S); }
TBytes Ascii(const char* S) { return TBytes(S, S + std::char_traits<char>::length(S)); }

// Published vectors of every digest the security layer uses.
TEST(Condensats, VecteursPublies) {
  struct Cas {
    BCRYPT_ALG_HANDLE Algo;
    const char* Message;
    const char16_t* Attendu;
  } const Cas[] = {
      {BCRYPT_MD5_ALG_HANDLE, "abc", u"900150983CD24FB0D6963F7D28E17F72"},
      {BCRYPT_MD5_ALG_HANDLE, "", u"D41D8CD98F00B204E9800998ECF8427E"},
      {BCRYPT_SHA1_ALG_HANDLE, "abc", u"A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {BCRYPT_SHA256_ALG_HANDLE, "abc", u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {BCRYPT_SHA256_ALG_HANDLE, "", u"E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {BCRYPT_SHA384_ALG_HANDLE, "abc",
       u"CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7"},
  };
  for (const auto& C : Cas) EXPECT_EQ(OctetsEnHexa(CalculerHachage(C.Algo, Ascii(C.Message))), C.Attendu) << C.Message;
}

// NIST SP 800-38A F.2.1, F.2.3 and F.2.5: CBC-AES128/192/256, two blocks.
TEST(ChiffreurAES, VecteursNistCbc) {
  struct Cas {
    const char16_t *Cle, *Chiffre;
  } const Cas[] = {
      {u"2B7E151628AED2A6ABF7158809CF4F3C", u"7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2"},
      {u"8E73B0F7DA0E6452C810F32B809079E562F8EAD2522C6B7B",
       u"4F021DB243BC633D7178183A9FA071E8B4D9ADA9AD7DEDF4E5E738763F69145A"},
      {u"603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4",
       u"F58C4C04D6E5F1BA779EABFB5F7BFBD69CFC4E967EDB808D679F777BC6702C7D"},
  };
  const TBytes LIV = H(u"000102030405060708090A0B0C0D0E0F");
  const TBytes LClair = H(u"6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51");
  for (const auto& C : Cas) {
    auto LChiffreur = CreerChiffreurAES(H(C.Cle), LIV);
    const TBytes LChiffre = LChiffreur->Chiffrer(LClair);
    ASSERT_EQ(LChiffre.size(), 48u);  // a whole padding block is added
    EXPECT_EQ(OctetsEnHexa(TBytes(LChiffre.begin(), LChiffre.begin() + 32)), C.Chiffre);
    EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair);
    // The working vector is reset between operations.
    EXPECT_EQ(LChiffreur->Chiffrer(LClair), LChiffre);
    EXPECT_TRUE(LChiffreur->EstChiffrementDe(LClair, LChiffre));
    EXPECT_TRUE(LChiffreur->EstChiffrementDe(LClair, LChiffre));
  }
  EXPECT_TRUE(TesterChiffreurSymetrique());
}

TEST(ChiffreurAES, TestDeDemarrageSurLaChaineDesRoutines) {
  // The unit registers its test while it is initialised, before main.
  EXPECT_TRUE(TRoutinesDemarrage::Contient(VerifierChiffreurSymetriqueAuDemarrage));
  EXPECT_NO_THROW(VerifierChiffreurSymetriqueAuDemarrage());
}

TEST(ChiffreurAES, TaillesEtBourrage) {
  auto LChiffreur = CreerChiffreurAESAleatoire();
  for (std::size_t N : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
    const TBytes LClair(N, 0x42);
    const TBytes LChiffre = LChiffreur->Chiffrer(LClair);
    EXPECT_EQ(LChiffre.size(), 16 * (N / 16 + 1)) << N;
    EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair) << N;
  }
}

TEST(ChiffreurAES, DonneesIncorrectesRefuseesSansPlantage) {
  const TBytes LIV = H(u"000102030405060708090A0B0C0D0E0F");
  auto LChiffreur = CreerChiffreurAES(H(u"2B7E151628AED2A6ABF7158809CF4F3C"), LIV);
  const TBytes LChiffre =
      LChiffreur->Chiffrer(H(u"6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"));
  // Without its padding block, the last clear block ends with 0x51: bad padding.
  const TBytes LSansBourrage(LChiffre.begin(), LChiffre.begin() + 32);
  const TBytes LCas[] = {TBytes(), TBytes(15, 1), TBytes(17, 1), LSansBourrage};
  for (const TBytes& LDonnees : LCas) {
    TBytes LResultat{1, 2, 3};
    EXPECT_FALSE(LChiffreur->TryDechiffrer(LDonnees, LResultat)) << LDonnees.size();
    EXPECT_TRUE(LResultat.empty());
    try {
      LChiffreur->Dechiffrer(LDonnees);
      ADD_FAILURE() << LDonnees.size();
    } catch (const EExceptionChiffrement& E) {
      EXPECT_EQ(E.Message(), u"Échec de l'opération de chiffrement");
    }
  }
  // A wrong key is refused (or, rarely, gives other bytes), never accepted as the clear value.
  auto LAutre = CreerChiffreurAESAleatoire();
  EXPECT_FALSE(LAutre->EstChiffrementDe(TBytes(20, 7), LChiffreur->Chiffrer(TBytes(20, 7))));
  try {
    LAutre->VerifierChiffrementDe(TBytes(20, 7), LChiffreur->Chiffrer(TBytes(20, 7)));
    ADD_FAILURE();
  } catch (const EExceptionChiffrement& E) {
    EXPECT_EQ(E.Message(), u"Échec de l'opération de chiffrement");
  }
}

TEST(ChiffreurAES, ClesEtVecteursDeTailleIncorrecte) {
  const TBytes LCle16(16, 1);
  for (std::size_t N : {0u, 15u, 20u, 33u})
    EXPECT_THROW(CreerChiffreurAES(TBytes(N, 1), {}), EExceptionChiffrement) << N;
  EXPECT_THROW(CreerChiffreurAES(LCle16, TBytes(15, 0)), EExceptionChiffrement);
  EXPECT_THROW(CreerChiffreurAES(LCle16, TBytes(17, 0)), EExceptionChiffrement);
  EXPECT_THROW(CreerChiffreurSymetrique(TypeAlgorithmeSymetrique::AesCbc, LCle16, {}, 16, 12, 16),
               EExceptionChiffrement);
  // No initial vector means an all-zero one.
  EXPECT_EQ(CreerChiffreurAES(LCle16, {})->Chiffrer(TBytes(5, 9)),
            CreerChiffreurAES(LCle16, TBytes(16, 0))->Chiffrer(TBytes(5, 9)));
}

TEST(ChiffreurAES, DepuisSecret) {
  const TBytes LCondensat = CalculerHachage(BCRYPT_SHA384_ALG_HANDLE, Ascii("mot secret é"));
  auto LReference = CreerChiffreurAES(TBytes(LCondensat.begin(), LCondensat.begin() + 32),
                                      TBytes(LCondensat.begin() + 32, LCondensat.end()));
  const TBytes LClair = Ascii("valeur");
  const TBytes LChiffre = LReference->Chiffrer(LClair);
  const std::string LUtf8 = "mot secret \xC3\xA9";
  EXPECT_EQ(CreerChiffreurAESDepuisSecret(TBytes(LUtf8.begin(), LUtf8.end()))->Chiffrer(LClair), LChiffre);
  EXPECT_EQ(CreerChiffreurAESDepuisSecret(String(u"mot secret é"))->Chiffrer(LClair), LChiffre);
  EXPECT_NE(CreerChiffreurAESDepuisSecret(String(u"mot secret e"))->Chiffrer(LClair), LChiffre);
}

TEST(ChiffreurAES, AleatoiresDistincts) {
  const TBytes LClair(10, 1);
  EXPECT_NE(CreerChiffreurAESAleatoire()->Chiffrer(LClair), CreerChiffreurAESAleatoire()->Chiffrer(LClair));
  EXPECT_EQ(GenererOctetsAleatoires(0).size(), 0u);
  EXPECT_EQ(GenererOctetsAleatoires(33).size(), 33u);
  EXPECT_NE(GenererOctetsAleatoires(16), GenererOctetsAleatoires(16));
}

}  // namespace
}  // namespace cy
