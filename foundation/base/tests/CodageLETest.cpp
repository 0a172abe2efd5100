// Little-endian coding: golden byte images written by hand from the layout
// (least significant byte first, IEEE reals), reads at odd addresses, and the
// bounded reader refusing short and lying images.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/base/CodageLE.h"
#include "foundation/base/Exception.h"

namespace test_CodageLETest {

using namespace cy;

// One number of each kind and its hand-written image.
const TBytes kImage = {
    0xAB,                                            // Byte 0xAB
    0xFE,                                            // ShortInt -2
    0x34, 0x12,                                      // Word 0x1234
    0x00, 0x80,                                      // SmallInt -32768
    0x78, 0x56, 0x34, 0x12,                          // Cardinal 0x12345678
    0xFF, 0xFF, 0xFF, 0xFF,                          // Integer -1
    0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01,  // UInt64 0x0123456789ABCDEF
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,  // Int64 minimum
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // Double 1.0
    0x00, 0x00, 0xC0, 0xBF,                          // Single -1.5
    0xE9, 0x00,                                      // Char 'é'
};

TBytes Ecrire() {
  TBytes R;
  AjouterLE<Byte>(R, 0xAB);
  AjouterLE<ShortInt>(R, -2);
  AjouterLE<Word>(R, 0x1234);
  AjouterLE<SmallInt>(R, std::numeric_limits<SmallInt>::min());
  AjouterLE<Cardinal>(R, 0x12345678u);
  AjouterLE<Integer>(R, -1);
  AjouterLE<UInt64>(R, 0x0123456789ABCDEFull);
  AjouterLE<Int64>(R, std::numeric_limits<Int64>::min());
  AjouterLE<Double>(R, 1.0);
  AjouterLE<Single>(R, -1.5f);
  AjouterLE<Char>(R, u'é');
  return R;
}

TEST(CodageLE, ImageEcriteOctetParOctet) { EXPECT_EQ(Ecrire(), kImage); }

TEST(CodageLE, RelectureDeLImage) {
  TLecteurLE L(kImage);
  EXPECT_EQ(L.Lire<Byte>(), 0xAB);
  EXPECT_EQ(L.Lire<ShortInt>(), -2);
  EXPECT_EQ(L.Lire<Word>(), 0x1234);
  EXPECT_EQ(L.Lire<SmallInt>(), std::numeric_limits<SmallInt>::min());
  EXPECT_EQ(L.Lire<Cardinal>(), 0x12345678u);
  EXPECT_EQ(L.Lire<Integer>(), -1);
  EXPECT_EQ(L.Lire<UInt64>(), 0x0123456789ABCDEFull);
  EXPECT_EQ(L.Lire<Int64>(), std::numeric_limits<Int64>::min());
  EXPECT_EQ(L.Lire<Double>(), 1.0);
  EXPECT_EQ(L.Lire<Single>(), -1.5f);
  EXPECT_EQ(L.Lire<Char>(), u'é');
  EXPECT_EQ(L.Restant(), 0u);
  EXPECT_THROW(L.Lire<Byte>(), EReadError);
}

TEST(CodageLE, AdressesNonAlignees) {
  // The same value at each offset of a buffer: no alignment is assumed.
  Byte B[16] = {};
  for (std::size_t D = 0; D < 8; ++D) {
    EcrireLE<UInt64>(B + D, 0x1122334455667788ull);
    EXPECT_EQ(B[D], 0x88);
    EXPECT_EQ(B[D + 7], 0x11);
    EXPECT_EQ(LireLE<UInt64>(B + D), 0x1122334455667788ull);
    EXPECT_EQ(LireLE<Word>(B + D + 1), 0x6677);
  }
}

TEST(CodageLE, RealsSpeciauxBitABit) {
  // NaN payloads and the sign of zero survive: the bits are copied, not the value.
  TBytes R;
  AjouterLE<Double>(R, -0.0);
  AjouterLE<Double>(R, std::numeric_limits<Double>::infinity());
  AjouterLE<UInt64>(R, 0x7FF8000000000123ull);
  EXPECT_EQ(R[7], 0x80);
  EXPECT_EQ((TBytes(R.begin() + 8, R.begin() + 16)), (TBytes{0, 0, 0, 0, 0, 0, 0xF0, 0x7F}));
  TLecteurLE L(R);
  EXPECT_TRUE(std::signbit(L.Lire<Double>()));
  EXPECT_TRUE(std::isinf(L.Lire<Double>()));
  const Double LNaN = L.Lire<Double>();
  EXPECT_TRUE(std::isnan(LNaN));
  TBytes R2;
  AjouterLE<Double>(R2, LNaN);
  EXPECT_EQ(TBytes(R.begin() + 16, R.end()), R2);
}

TEST(CodageLE, TableauxDeNombres) {
  const Word LMots[3] = {0x0102, 0x0304, 0xFFFE};
  TBytes R{0x55};
  AjouterTableauLE(R, LMots, 3);
  EXPECT_EQ(R, (TBytes{0x55, 0x02, 0x01, 0x04, 0x03, 0xFE, 0xFF}));
  Word LRelus[3] = {};
  LireTableauLE(R.data() + 1, LRelus, 3);
  EXPECT_EQ(LRelus[2], 0xFFFE);
  TLecteurLE L(R);
  L.Sauter(1);
  Word LParLecteur[3] = {};
  L.LireTableau(LParLecteur, 3);
  EXPECT_EQ(LParLecteur[0], 0x0102);
  // A count that would overflow the byte size is refused, not wrapped.
  TLecteurLE L2(R);
  EXPECT_THROW(L2.LireTableau(LParLecteur, std::numeric_limits<std::size_t>::max() / 2 + 1), EReadError);
}

TEST(CodageLE, LecteurRefuseLesImagesCourtesOuMenteuses) {
  struct TCas {
    const char* Nom;
    TBytes Image;
    bool Valide;
  };
  const TCas LCas[] = {
      {"compte 2 puis 2 octets", {2, 0, 0, 0, 'a', 'b'}, true},
      {"compte 0", {0, 0, 0, 0}, true},
      {"compte plus grand que l'image", {3, 0, 0, 0, 'a', 'b'}, false},
      {"compte negatif", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, false},
      {"compte immense", {0xFF, 0xFF, 0xFF, 0x7F}, false},
      {"compte tronque", {2, 0, 0}, false},
  };
  for (const TCas& C : LCas) {
    TLecteurLE L(C.Image);
    if (C.Valide) {
      const TBytes R = L.LireBytes();
      EXPECT_EQ(R.size() + 4, C.Image.size()) << C.Nom;
      EXPECT_EQ(L.Restant(), 0u) << C.Nom;
    } else {
      EXPECT_THROW(L.LireBytes(), EReadError) << C.Nom;
    }
  }
  TLecteurLE L(kImage);
  EXPECT_THROW(L.Sauter(kImage.size() + 1), EReadError);
  EXPECT_EQ(L.Position(), 0u);  // a refused read takes nothing
  EXPECT_EQ(L.LireBuffer(2), (TBytes{0xAB, 0xFE}));
}

}  // namespace test_CodageLETest
