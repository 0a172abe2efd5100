// Memory streams: a size raised again after a shrink shows zeros, never the
// bytes that were cut off, whether the capacity grows or not.
#include <gtest/gtest.h>

#include "foundation/base/Stream.h"

namespace cy::test_FluxMemoire {

TEST(FluxMemoire, TailleAgrandieApresReductionMontreDesZeros) {
  TBytesStream S;
  const TBytes LOctets{1, 2, 3, 4, 5, 6, 7, 8};
  S.WriteBuffer(LOctets.data(), 8);
  S.SetSize(3);  // capacity kept, bytes 3..7 still in it
  S.SetSize(6);  // within the old capacity
  EXPECT_EQ(S.Bytes(), (TBytes{1, 2, 3, 0, 0, 0}));
  S.SetSize(2);
  S.SetSize(static_cast<Int64>(S.Capacite()) + 5);  // past the old capacity
  const TBytes L = S.Bytes();
  ASSERT_EQ(L.size(), static_cast<std::size_t>(S.GetSize()));
  EXPECT_EQ(L[0], 1);
  EXPECT_EQ(L[1], 2);
  for (std::size_t K = 2; K < L.size(); ++K) EXPECT_EQ(L[K], 0) << K;
  EXPECT_EQ(S.GetPosition(), 2);  // the position never passes the end
}

}  // namespace cy::test_FluxMemoire
