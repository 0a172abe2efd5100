// Memory streams: a size raised again after a shrink shows zeros, never the
// bytes that were cut off, whether the capacity grows or not; a stream grown
// many times (announced pieces, byte by byte, over and past its end) keeps
// every byte; appending from another stream stops at that stream's end.
#include <gtest/gtest.h>

#include <set>

#include "foundation/base/Stream.h"

namespace cy::test_FluxMemoire {

// The byte at offset K of the test patterns (not a multiple of the growth steps).
Byte Motif(std::size_t K) { return static_cast<Byte>((K * 131 + K / 251) & 0xFF); }

TBytes MotifDe(std::size_t ADebut, std::size_t ANombre) {
  TBytes R(ANombre);
  for (std::size_t K = 0; K < ANombre; ++K) R[K] = Motif(ADebut + K);
  return R;
}

// A source that hands out at most 1000 bytes per read, as a pipe or a file
// read piece by piece would.
class TSourceParMorceaux : public TBytesStream {
 public:
  using TBytesStream::TBytesStream;
  Int64 Read(void* ABuffer, Int64 ANombre) override { return TBytesStream::Read(ABuffer, std::min<Int64>(ANombre, 1000)); }
};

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

// Writing past the end after a shrink: the gap reads as zeros, not as the
// bytes the shrink cut off.
TEST(FluxMemoire, EcritureAuDelaDeLaFinLaisseDesZeros) {
  TBytesStream S;
  const TBytes LOctets{1, 2, 3, 4, 5, 6, 7, 8};
  S.WriteBuffer(LOctets.data(), 8);
  S.SetSize(2);
  S.SetPosition(5);
  const Byte LNeuf = 9;
  S.WriteBuffer(&LNeuf, 1);
  EXPECT_EQ(S.Bytes(), (TBytes{1, 2, 0, 0, 0, 9}));
  EXPECT_EQ(S.GetPosition(), 6);
}

// Writes over the content, across its end and past it, each checked against
// the same edits made on a plain byte array.
TEST(FluxMemoire, EcrituresSurEtAuDelaDuContenu) {
  struct Cas {
    Int64 Position;
    std::size_t Nombre;
  };
  const Cas LCas[] = {{0, 3}, {4, 2}, {6, 4}, {10, 5}, {13, 1}, {20, 3}, {0, 23}, {22, 70000}};
  TBytesStream S;
  TBytes LAttendu;
  std::size_t LOrigine = 0;
  for (const Cas& C : LCas) {
    const TBytes LBloc = MotifDe(LOrigine, C.Nombre);
    LOrigine += C.Nombre;
    const std::size_t P = static_cast<std::size_t>(C.Position);
    if (LAttendu.size() < P + C.Nombre) LAttendu.resize(P + C.Nombre);
    std::copy(LBloc.begin(), LBloc.end(), LAttendu.begin() + C.Position);
    S.SetPosition(C.Position);
    S.WriteBuffer(LBloc.data(), static_cast<Int64>(LBloc.size()));
    EXPECT_EQ(S.GetPosition(), C.Position + static_cast<Int64>(C.Nombre));
    ASSERT_EQ(S.Bytes(), LAttendu) << C.Position << "+" << C.Nombre;
  }
}

// A stream grown many times keeps every byte, whether the writer announces
// each piece (as a file writer announces each section) or writes byte by
// byte; the capacity grows geometrically, so the content is moved a bounded
// number of times.
TEST(FluxMemoire, CroissancesRepeteesGardentLesOctets) {
  const std::size_t LTotal = 3'000'017;
  for (const bool LAnnonce : {true, false}) {
    TBytesStream S;
    std::set<Int64> LCapacites;
    std::size_t LEcrits = 0;
    for (std::size_t LMorceau = 1; LEcrits < LTotal; LMorceau = LMorceau * 3 % 4099 + 1) {
      const std::size_t N = std::min(LMorceau, LTotal - LEcrits);
      if (LAnnonce) S.AjusterCapacite(S.GetPosition() + static_cast<Int64>(N));
      const TBytes LBloc = MotifDe(LEcrits, N);
      if (LAnnonce) {
        S.WriteBuffer(LBloc.data(), static_cast<Int64>(N));
      } else {
        for (Byte B : LBloc) S.WriteBuffer(&B, 1);
      }
      LEcrits += N;
      LCapacites.insert(S.Capacite());
    }
    EXPECT_LT(LCapacites.size(), 40u) << LAnnonce;
    ASSERT_EQ(S.GetSize(), static_cast<Int64>(LTotal));
    const TBytes L = S.Bytes();
    std::size_t LFaux = 0;
    for (std::size_t K = 0; K < LTotal; ++K) LFaux += L[K] != Motif(K);
    EXPECT_EQ(LFaux, 0u) << LAnnonce;
    // Read back through the stream too.
    S.SetPosition(LTotal - 3);
    Byte LFin[5] = {};
    EXPECT_EQ(S.Read(LFin, 5), 3);
    EXPECT_EQ(LFin[2], Motif(LTotal - 1));
  }
}

// A first announcement on an empty stream reserves exactly what it asks.
TEST(FluxMemoire, PremiereAnnonceExacte) {
  TBytesStream S;
  S.AjusterCapacite(1'000'003);
  EXPECT_EQ(S.Capacite(), 1'000'003);
  EXPECT_EQ(S.GetSize(), 0);
  S.AjusterCapacite(10);  // never shrinks
  EXPECT_EQ(S.Capacite(), 1'000'003);
}

// Appending from another stream: what was there stays, the source is read
// from its position to its end (in pieces when it hands out pieces), the
// count says how many came, and the stream's position does not move.
TEST(FluxMemoire, AjouterDepuisUneSource) {
  struct Cas {
    std::size_t TailleSource;
    Int64 PositionSource;
    Int64 Demande;
    Int64 Attendu;
  };
  const Cas LCas[] = {
      {200'001, 0, 200'001, 200'001},  // several buffers' worth, not a multiple
      {200'001, 1, 200'001, 200'000},  // the source ends early
      {5, 0, 3, 3},                    // less asked than there is
      {5, 5, 10, 0},                   // nothing left
      {5, 0, 0, 0},
  };
  for (const Cas& C : LCas) {
    TSourceParMorceaux LSource(MotifDe(0, C.TailleSource));
    LSource.SetPosition(C.PositionSource);
    TBytesStream S(TBytes{7, 7});
    S.SetPosition(1);
    EXPECT_EQ(S.AjouterDepuis(LSource, C.Demande), C.Attendu) << C.TailleSource << " " << C.PositionSource;
    EXPECT_EQ(S.GetPosition(), 1);
    TBytes LAttendu{7, 7};
    const TBytes LLu = MotifDe(static_cast<std::size_t>(C.PositionSource), static_cast<std::size_t>(C.Attendu));
    LAttendu.insert(LAttendu.end(), LLu.begin(), LLu.end());
    EXPECT_EQ(S.Bytes(), LAttendu) << C.TailleSource << " " << C.PositionSource;
  }
}

// Giving the content away and clearing leave an empty stream that works again.
TEST(FluxMemoire, ExtraireEtVider) {
  TBytesStream S;
  const TBytes LBloc = MotifDe(0, 100);
  S.WriteBuffer(LBloc.data(), 100);
  EXPECT_EQ(S.Extraire(), LBloc);
  EXPECT_EQ(S.GetSize(), 0);
  EXPECT_EQ(S.GetPosition(), 0);
  S.WriteBuffer(LBloc.data(), 10);
  S.Clear();
  EXPECT_EQ(S.GetSize(), 0);
  EXPECT_EQ(S.Capacite(), 0);
  S.WriteBuffer(LBloc.data(), 4);
  EXPECT_EQ(S.Bytes(), TBytes(LBloc.begin(), LBloc.begin() + 4));
}

}  // namespace cy::test_FluxMemoire
