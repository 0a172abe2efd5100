#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/base/ChainePartagee.h"
#include "foundation/base/Exception.h"
#include "foundation/base/TypeInfo.h"

using namespace cy;

namespace test_ChainePartagee {

// Texts that matter for the block layout: empty (no block), one unit, a
// surrogate pair, an embedded zero, Latin-1 only (one byte per unit), units
// above 255 at either end, unpaired surrogates, the longest and the first
// lengths beyond the short length form, a text longer than a block carved
// from a page.
const std::vector<String>& Textes() {
  static const std::vector<String> s = {String(),
                                        u"a",
                                        u"\U0001F600",
                                        String(u"a\0b", 3),
                                        String(1000, u'z'),
                                        u"Élève",
                                        u"\u00FF\u00FE",
                                        u"Ωmega",
                                        u"omegaΩ",
                                        String(1, Char(0xD800)) + u"x",
                                        String(u"x").append(1, Char(0xDC00)),
                                        String(1, Char(0xDBFF)),
                                        String(62, u'é'),
                                        String(63, u'é'),
                                        String(63, u'Ω'),
                                        String(5000, u'q').append(u"Ω"),
                                        String(5000, u'q')};
  return s;
}

}  // namespace test_ChainePartagee

using namespace test_ChainePartagee;

TEST(ChainePartagee, GardeLeContenuEtLaLongueurExacts) {
  for (const String& S : Textes()) {
    const TChainePartagee C(S);
    EXPECT_EQ(C.EnChaine(), S);
    EXPECT_EQ(String(C), S);
    EXPECT_EQ(C.size(), S.size());
    EXPECT_EQ(C.empty(), S.empty());
    EXPECT_TRUE(C == std::u16string_view(S));
  }
}

// The order and equality of the texts, whatever form each is held in, are
// those of their UTF-16 code units.
TEST(ChainePartagee, OrdreEtEgaliteDesUnitesQuelleQueSoitLaForme) {
  for (const String& A : Textes())
    for (const String& B : Textes()) {
      const TChainePartagee X(A), Y(B);
      const int LAttendu = std::u16string_view(A).compare(B);
      EXPECT_EQ(X.Vue().compare(Y.Vue()) < 0, LAttendu < 0);
      EXPECT_EQ(X.Vue().compare(Y.Vue()) > 0, LAttendu > 0);
      EXPECT_EQ((X <=> Y) < 0, LAttendu < 0);
      EXPECT_EQ(X == Y, A == B);
      EXPECT_EQ(X == std::u16string_view(B), A == B);
    }
  const TChainePartagee W(u"Ωmega");
  EXPECT_EQ(W.Vue()[0], u'Ω');
  EXPECT_EQ(W.Vue()[4], u'a');
}

// Many texts carved from pages and dropped in another order: every one keeps
// its content until its last holder goes (leaks and overruns show under the
// sanitizers).
TEST(ChainePartagee, NombreuxTextesLiberesDansUnAutreOrdre) {
  std::vector<TChainePartagee> L;
  std::vector<String> S;
  for (int I = 0; I < 40000; ++I) {
    S.push_back(u"Texte " + String(static_cast<std::size_t>(I % 50), I % 3 ? u'e' : u'Ω') + String(1, Char(I)));
    L.emplace_back(S.back());
  }
  for (std::size_t I = 0; I < L.size(); I += 2) L[I].clear();
  for (std::size_t I = 1; I < L.size(); I += 2) ASSERT_EQ(L[I].EnChaine(), S[I]);
  std::vector<TChainePartagee> Copies(L.begin(), L.end());
  L.clear();
  for (std::size_t I = 1; I < Copies.size(); I += 2) ASSERT_EQ(Copies[I].EnChaine(), S[I]);
}

TEST(ChainePartagee, VideEstSansBloc) {
  const TChainePartagee A;
  const TChainePartagee B{String()};
  EXPECT_TRUE(A.empty());
  EXPECT_TRUE(B.empty());
  EXPECT_EQ(B.OctetsBloc(), 0u);
  EXPECT_EQ(A.NombreDetenteurs(), 0u);
  EXPECT_TRUE(A == B);
  EXPECT_TRUE(A.MemeBloc(B));
}

TEST(ChainePartagee, LesCopiesPartagentUnBlocEtLeDernierLeLibere) {
  TChainePartagee A(u"Salle 12");
  {
    TChainePartagee B = A;  // copy: same block, one more holder
    EXPECT_TRUE(B.MemeBloc(A));
    EXPECT_EQ(A.NombreDetenteurs(), 2u);
    TChainePartagee C;
    C = B;
    EXPECT_EQ(A.NombreDetenteurs(), 3u);
    TChainePartagee D = std::move(C);  // move: no new holder, the source is emptied
    EXPECT_TRUE(C.empty());
    EXPECT_EQ(A.NombreDetenteurs(), 3u);
    D = TChainePartagee(u"autre");  // the old block loses a holder
    EXPECT_EQ(A.NombreDetenteurs(), 2u);
  }
  EXPECT_EQ(A.NombreDetenteurs(), 1u);
  A = A;  // self-assignment keeps the block
  EXPECT_EQ(A.EnChaine(), u"Salle 12");
  A = std::move(A);
  EXPECT_EQ(A.EnChaine(), u"Salle 12");
  A.clear();
  EXPECT_TRUE(A.empty());
}

TEST(ChainePartagee, EgaliteParContenuEtOrdreDesUnites) {
  const TChainePartagee A(u"abc"), B(u"abc"), C(u"abd"), V;
  EXPECT_FALSE(A.MemeBloc(B));
  EXPECT_TRUE(A == B);
  EXPECT_FALSE(A == C);
  EXPECT_TRUE(A < C);
  EXPECT_TRUE(V < A);
}

// Copies handed to other threads and dropped there: the atomic count frees
// the block once, after the last holder (run under the sanitizers too).
TEST(ChainePartagee, CopiesLibereesParPlusieursFils) {
  for (int Tour = 0; Tour < 20; ++Tour) {
    auto* A = new TChainePartagee(u"partagée entre fils");
    std::vector<std::thread> Fils;
    for (int I = 0; I < 4; ++I)
      Fils.emplace_back([Copie = *A] {
        for (int K = 0; K < 1000; ++K) {
          TChainePartagee L = Copie;
          EXPECT_EQ(L.size(), 19u);
        }
      });
    delete A;
    for (auto& F : Fils) F.join();
  }
}

TEST(ChainePartagee, DescripteurDeType) {
  const PTypeInfo T = TypeInfo<TChainePartagee>();
  EXPECT_EQ(T->Kind, tkChainePartagee);
  EXPECT_EQ(T->Taille, sizeof(TChainePartagee));
  EXPECT_TRUE(T->Gere);
  EXPECT_EQ(NomGenreType(tkChainePartagee), u"tkChainePartagee");
  alignas(TChainePartagee) unsigned char Zone[sizeof(TChainePartagee)];
  T->Operations.Construire(Zone);
  const TChainePartagee S(u"x");
  T->Operations.Copier(Zone, &S);
  EXPECT_EQ(S.NombreDetenteurs(), 2u);
  T->Operations.Detruire(Zone);
  EXPECT_EQ(S.NombreDetenteurs(), 1u);
}
