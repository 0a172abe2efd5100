// Whole-array compression in the three container forms.
#include <gtest/gtest.h>

#include <zlib.h>

#include "domain/vocabulaire/UtilitairesZLib.h"

using namespace cy;

namespace test_UtilitairesZLibTest {
TBytes Texte(std::size_t ATaille) {
  TBytes B(ATaille);
  for (std::size_t I = 0; I < ATaille; ++I) B[I] = static_cast<Byte>("Tabula Ostrel "[I % 14]);
  return B;
}
}  // namespace test_UtilitairesZLibTest

using namespace test_UtilitairesZLibTest;

TEST(UtilitairesZLib, AllerRetourEtEntetes) {
  const TBytes LOriginal = Texte(5000);
  for (Byte F : {0, 1, 2}) {
    TBytes B = LOriginal;
    CompresserOctets(B, F);
    EXPECT_LT(B.size(), LOriginal.size());
    if (F == 1) {
      EXPECT_EQ((TBytes{B[0], B[1]}), (TBytes{0x78, 0x01}));
    }
    if (F == 2) {
      EXPECT_EQ((TBytes{B[0], B[1]}), (TBytes{0x1F, 0x8B}));
    }
    TBytes C = B;
    DecompresserOctets(C, F);
    EXPECT_EQ(C, LOriginal) << int(F);
    if (F != 0) {
      TBytes D = B;
      DecompresserOctets(D, 3);  // zlib or gzip told apart by the header
      EXPECT_EQ(D, LOriginal) << int(F);
    }
  }
  // A gzip stream read by zlib itself (an independent reader).
  TBytes G = LOriginal;
  CompresserOctets(G, 2);
  TBytes LLu(LOriginal.size());
  z_stream Z{};
  ASSERT_EQ(inflateInit2(&Z, 31), Z_OK);
  Z.next_in = G.data();
  Z.avail_in = static_cast<uInt>(G.size());
  Z.next_out = LLu.data();
  Z.avail_out = static_cast<uInt>(LLu.size());
  EXPECT_EQ(inflate(&Z, Z_FINISH), Z_STREAM_END);
  inflateEnd(&Z);
  EXPECT_EQ(LLu, LOriginal);
  // An empty array compresses to a valid stream and comes back empty.
  TBytes E;
  CompresserOctets(E, 2);
  DecompresserOctets(E, 2);
  EXPECT_TRUE(E.empty());
}

TEST(UtilitairesZLib, SortieQuiGranditParPas) {
  // Highly compressible: the decompressed size is many steps of the input's.
  const TBytes LOriginal(1 << 20, 'a');
  TBytes B = LOriginal;
  CompresserOctets(B, 1);
  ASSERT_LT(B.size() * 100, LOriginal.size());
  DecompresserOctets(B, 1);
  EXPECT_EQ(B, LOriginal);
}

TEST(UtilitairesZLib, LimiteDeTailleDecompressee) {
  // 1 MiB of zeros compresses to about a kilobyte: past a 64 KiB limit it fails.
  const TBytes LOriginal(1 << 20, 0);
  TBytes B = LOriginal;
  CompresserOctets(B, 2);
  const TBytes LCompresse = B;
  try {
    DecompresserOctets(B, 2, 65536);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur de Decompression.");
  }
  EXPECT_EQ(B, LCompresse);
  // Exactly at the limit it passes.
  DecompresserOctets(B, 2, LOriginal.size());
  EXPECT_EQ(B, LOriginal);
  // The process-wide limit when none is given.
  const std::size_t LAvant = TailleMaxDecompression();
  DefinirTailleMaxDecompression(1000);
  TBytes C = LCompresse;
  EXPECT_THROW(DecompresserOctets(C, 2), Exception);
  DefinirTailleMaxDecompression(LAvant);
  DecompresserOctets(C, 2);
  EXPECT_EQ(C, LOriginal);
}

TEST(UtilitairesZLib, ErreursSansToucherAuTableau) {
  TBytes B = Texte(100);
  try {
    CompresserOctets(B, 7);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur de compression.");
  }
  EXPECT_EQ(B, Texte(100));
  TBytes C = Texte(3000);
  CompresserOctets(C, 2);
  const struct {
    const char* Nom;
    TBytes Octets;
    Byte Forme;
  } LCas[] = {
      {"vide", {}, 1},
      {"tronqué", TBytes(C.begin(), C.begin() + static_cast<long>(C.size() / 2)), 2},
      {"pas du zlib", Texte(50), 1},
      {"gzip lu comme zlib", C, 1},
  };
  for (const auto& X : LCas) {
    TBytes D = X.Octets;
    try {
      DecompresserOctets(D, X.Forme);
      ADD_FAILURE() << X.Nom;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Erreur de Decompression.") << X.Nom;
    }
    EXPECT_EQ(D, X.Octets) << X.Nom;
  }
}
