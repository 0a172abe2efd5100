#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Stream.h"
#include "foundation/system/Hachage.h"
#include "foundation/system/RestrictionsApiWindows.h"

using namespace cy;

namespace test_HachageTest {

std::string Hex(const TBytes& A) {
  static const char* cChiffres = "0123456789abcdef";
  std::string R;
  for (Byte B : A) {
    R += cChiffres[B >> 4];
    R += cChiffres[B & 15];
  }
  return R;
}

TBytes Octets(const std::string& S) { return TBytes(S.begin(), S.end()); }

// Published vectors (RFC 1321, FIPS 180-2, RFC 2202, RFC 4231).
struct TVecteur {
  BCRYPT_ALG_HANDLE Algorithme;
  std::string Donnees;
  const char* Attendu;
};
const TVecteur cVecteurs[] = {
    {BCRYPT_MD5_ALG_HANDLE, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {BCRYPT_MD5_ALG_HANDLE, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {BCRYPT_MD5_ALG_HANDLE, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {BCRYPT_SHA1_ALG_HANDLE, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {BCRYPT_SHA256_ALG_HANDLE, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {BCRYPT_SHA256_ALG_HANDLE, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {BCRYPT_SHA256_ALG_HANDLE, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {BCRYPT_SHA384_ALG_HANDLE, "abc",
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
    {BCRYPT_SHA512_ALG_HANDLE, "abc",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
};

// Runs the body once with the one-call hash and pseudo-handles, once through
// create/hash/finish with substituted handles, as the restrictions steer it.
template <class F>
void DansLesDeuxModes(F AFonction) {
  TypeRestrictionsApiWindows& R = RestrictionsApiWindows();
  const TypeRestrictionsApiWindows LAvant = R;
  AFonction();
  R.SansBCryptHash = true;
  R.SansSupportPseudoHandlesBCrypt = true;
  try {
    AFonction();
  } catch (...) {
    R = LAvant;
    throw;
  }
  R = LAvant;
}


TEST(Hachage, VecteursPublies) {
  DansLesDeuxModes([] {
    for (const TVecteur& V : cVecteurs) {
      EXPECT_EQ(Hex(CalculerHachage(V.Algorithme, Octets(V.Donnees))), V.Attendu) << V.Donnees;
      EXPECT_EQ(Hex(CalculerHachage(V.Algorithme, V.Donnees.data(), static_cast<Cardinal>(V.Donnees.size()))),
                V.Attendu);
      EXPECT_EQ(GetTailleHachage(V.Algorithme) * 2, std::string(V.Attendu).size());
    }
    EXPECT_EQ(Hex(CalculerMD5(String())), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(CalculerSHA256(String(u"abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  });
}

TEST(Hachage, TexteEnUtf8) {
  EXPECT_EQ(CalculerMD5(String(u"é")), CalculerMD5(TBytes{0xC3, 0xA9}));
  EXPECT_EQ(CalculerSHA256(String(u"aé€")), CalculerSHA256(Octets("a\xC3\xA9\xE2\x82\xAC")));
}

TEST(Hachage, Hmac) {
  struct {
    BCRYPT_ALG_HANDLE Algorithme;
    std::string Cle, Donnees;
    const char* Attendu;
  } Table[] = {
      {BCRYPT_HMAC_MD5_ALG_HANDLE, "Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
      {BCRYPT_HMAC_SHA1_ALG_HANDLE, "Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {BCRYPT_HMAC_SHA256_ALG_HANDLE, "Jefe", "what do ya want for nothing?",
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {BCRYPT_HMAC_SHA256_ALG_HANDLE, std::string(20, '\x0b'), "Hi There",
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
  };
  for (const auto& C : Table) {
    TBytes LSortie(GetTailleHachage(C.Algorithme));
    BCryptHashVerifie(C.Algorithme, C.Cle.data(), static_cast<Cardinal>(C.Cle.size()), C.Donnees.data(),
                      static_cast<Cardinal>(C.Donnees.size()), LSortie.data(), static_cast<Cardinal>(LSortie.size()));
    EXPECT_EQ(Hex(LSortie), C.Attendu);
    // Same result fed in two pieces.
    BCRYPT_HASH_HANDLE H = nullptr;
    BCryptCreateHashVerifie(C.Algorithme, H, C.Cle.data(), static_cast<Cardinal>(C.Cle.size()), 0);
    BCryptHashDataVerifie(H, C.Donnees.data(), 3, 0);
    BCryptHashDataVerifie(H, C.Donnees.data() + 3, static_cast<Cardinal>(C.Donnees.size() - 3), 0);
    TBytes LMorceaux(LSortie.size());
    BCryptFinishHashVerifie(H, LMorceaux.data(), static_cast<Cardinal>(LMorceaux.size()), 0);
    BCryptDestroyHash(H);
    EXPECT_EQ(LMorceaux, LSortie);
  }
}

TEST(Hachage, FluxEntierPositionRestauree) {
  char LModele[] = "/tmp/cy_hachage_XXXXXX";
  const int F = mkstemp(LModele);
  ASSERT_GE(F, 0);
  close(F);
  const String LNom = UTF8ToString(LModele);
  {
    // A million 'a' (FIPS 180-2), over many 16 KiB chunks.
    TFileStream LFlux(LNom, fmCreate);
    const std::string LBloc(1000, 'a');
    for (int I = 0; I < 1000; ++I) LFlux.WriteBuffer(LBloc.data(), static_cast<Int64>(LBloc.size()));
  }
  {
    TFileStream LFlux(LNom, fmOpenRead);
    LFlux.SetPosition(123457);
    DansLesDeuxModes([&] {
      EXPECT_EQ(Hex(CalculerSHA256(LFlux)), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
      EXPECT_EQ(LFlux.GetPosition(), 123457);
    });
  }
  std::remove(LModele);

  TMemoryStream LMemoire;
  LMemoire.WriteBuffer("abc", 3);
  EXPECT_EQ(Hex(CalculerMD5(LMemoire)), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(LMemoire.GetPosition(), 3);
}

TEST(Hachage, EchecsVerifies) {
  try {
    CalculerHachage(0x99, "x", 1);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_TRUE(StartsStr(u"Erreur interne (BCryptGetProperty, 0xC0000008) : ", E.Message())) << E.what();
  }
  BCRYPT_HASH_HANDLE H = nullptr;
  try {
    BCryptCreateHashVerifie(BCRYPT_SHA256_ALG_HANDLE, H, "cle", 3, 0);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_TRUE(StartsStr(u"Échec de l'opération de hachage (BCryptCreateHash, 0xC000000D) : ", E.Message())) << E.what();
  }
  EXPECT_EQ(H, nullptr);
  TBytes LCourt(16);
  EXPECT_THROW(BCryptHashVerifie(BCRYPT_SHA256_ALG_HANDLE, nullptr, 0, "a", 1, LCourt.data(), 16), Exception);
  EXPECT_EQ(ErreurTailleHachage().Message(), u"La valeur de hachage n'a pas la taille attendue");
}

TEST(Hachage, OctetsIdentiques) {
  EXPECT_TRUE(OctetsIdentiques({}, {}));
  EXPECT_TRUE(OctetsIdentiques({1, 2, 3}, {1, 2, 3}));
  EXPECT_FALSE(OctetsIdentiques({1, 2, 3}, {1, 2, 3, 4}));
  EXPECT_FALSE(OctetsIdentiques({1, 2, 3}, {1, 2, 4}));
}

}  // namespace test_HachageTest
