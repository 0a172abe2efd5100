// The process's random source and the system's error texts.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "foundation/base/Aleatoire.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Guid.h"
#include "foundation/base/Hexadecimal.h"

namespace test_AleatoireEtErreursTest {

using namespace cy;

TEST(Aleatoire, TiragesDansLIntervalleEtTousAtteints) {
  for (Integer LMax : {0, 1, 2, 7, 1000}) {
    std::set<Integer> LVus;
    for (int I = 0; I < 2000; ++I) {
      const Integer V = EntierAleatoire(LMax);
      ASSERT_GE(V, 0);
      ASSERT_LT(V, LMax < 1 ? 1 : LMax);
      LVus.insert(V);
    }
    if (LMax > 1 && LMax <= 7) {
      EXPECT_EQ(LVus.size(), static_cast<std::size_t>(LMax));
    }
  }
  EXPECT_EQ(EntierAleatoire(-5), 0);
  EXPECT_EQ(CardinalAleatoire(0), 0u);
  // The top of the unsigned range is reachable without overflow.
  for (int I = 0; I < 100; ++I) EXPECT_LT(CardinalAleatoire(0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST(Aleatoire, OctetsDistinctsEtGuidVersion4) {
  Byte A[32] = {}, B[32] = {};
  RemplirAleatoire(A, sizeof A);
  RemplirAleatoire(B, sizeof B);
  EXPECT_NE(BufferEnHexa(A, sizeof A), BufferEnHexa(B, sizeof B));
  RemplirAleatoire(nullptr, 0);
  const TGUID G = CreateGUID();
  EXPECT_EQ(G.D3 >> 12, 4);
  EXPECT_EQ(G.D4[0] & 0xC0, 0x80);
  EXPECT_NE(AleatoireOrdinaire32() ^ AleatoireOrdinaire32() ^ AleatoireOrdinaire32(), 0u);
}

TEST(ErreurSysteme, TexteDuSystemeSansPointFinal) {
  const String L = MessageErreurSysteme(ENOENT);
  ASSERT_FALSE(L.empty());
  EXPECT_NE(L.back(), u'.');
  EXPECT_NE(L.back(), u' ');
  EXPECT_NE(MessageErreurSysteme(ENOENT), MessageErreurSysteme(EACCES));
  // An unknown code still gives a text rather than nothing.
  EXPECT_FALSE(MessageErreurSysteme(0x7FFFFFF0u).empty());
}

}  // namespace test_AleatoireEtErreursTest
