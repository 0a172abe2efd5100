#include <gtest/gtest.h>

#include "net/DecodeurMorceauxHttp.h"

using namespace cy;

namespace test_DecodeurMorceauxHttp {

using Etat = TDecodeurMorceauxHttp::TypeEtat;

struct Lecture {
  Etat E;
  Word Statut;
  std::string Corps;
  std::size_t Utilises;
};

// The whole text at once, or byte by byte (AParOctet) as a slow client sends it.
Lecture Lire(std::string_view ATexte, bool AParOctet, UInt64 AMax = 1 << 20) {
  TDecodeurMorceauxHttp D(AMax, 64, 128);
  TBytes LCorps;
  std::size_t LTotal = 0, LUtilises = 0;
  Etat E = Etat::Incomplet;
  if (AParOctet) {
    for (std::size_t I = 0; I < ATexte.size() && E == Etat::Incomplet; ++I) {
      E = D.Lire(ATexte.substr(I, 1), LCorps, LUtilises);
      LTotal += LUtilises;
    }
  } else {
    E = D.Lire(ATexte, LCorps, LTotal);
  }
  return {E, D.Statut(), std::string(LCorps.begin(), LCorps.end()), LTotal};
}

}  // namespace test_DecodeurMorceauxHttp

using namespace test_DecodeurMorceauxHttp;

TEST(DecodeurMorceauxHttp, CorpsValides) {
  struct {
    const char* Texte;
    const char* Corps;
    std::size_t Utilises;
  } Table[] = {
      {"5\r\nhello\r\n0\r\n\r\n", "hello", 15},
      {"5\r\nhello\r\n6\r\n world\r\n0\r\n\r\nGET / HTTP/1.1", "hello world", 26},  // the next request stays
      {"A;nom=valeur\r\n0123456789\r\n0\r\n\r\n", "0123456789", 31},
      {"a \t;ext\r\n0123456789\r\n00\r\n\r\n", "0123456789", 27},
      {"0\r\nX-Somme: 1\r\nX-Autre: 2\r\n\r\n", "", 29},
      {"000000000000003\r\nabc\r\n0\r\n\r\n", "abc", 27},
  };
  for (const auto& L : Table) {
    for (bool LParOctet : {false, true}) {
      const Lecture R = Lire(L.Texte, LParOctet);
      EXPECT_EQ(R.E, Etat::Termine) << L.Texte << " " << R.Statut;
      EXPECT_EQ(R.Corps, L.Corps) << L.Texte;
      EXPECT_EQ(R.Utilises, L.Utilises) << L.Texte;
    }
  }
}

TEST(DecodeurMorceauxHttp, CorpsRefuses) {
  struct {
    const char* Texte;
    Word Statut;
  } Table[] = {
      {"\r\nhello\r\n", 400},                        // no size
      {"x\r\n", 400},
      {"5 x\r\nhello\r\n0\r\n\r\n", 400},
      {"5\nhello\r\n0\r\n\r\n", 400},                 // bare LF
      {"5\r\nhello\n0\r\n\r\n", 400},
      {"5\r\nhelloXY0\r\n\r\n", 400},                 // data longer than announced
      {"10000000000000000\r\n", 400},                 // 17 digits
      {"FFFFFFFFFFFFFFFF\r\n", 413},                  // fits in 64 bits, not under the cap
      {"-5\r\n", 400},
      {"5\r1\r\n", 400},
      {"5;\x01\r\n", 400},
      {"0\r\n Suite: 1\r\n\r\n", 400},                // folded trailer
      {"0\r\nSansDeuxPoints\r\n\r\n", 400},
      {"0\r\nX: 1\n\r\n", 400},
  };
  for (const auto& L : Table) {
    for (bool LParOctet : {false, true}) {
      const Lecture R = Lire(L.Texte, LParOctet);
      EXPECT_EQ(R.E, Etat::Refuse) << L.Texte;
      EXPECT_EQ(R.Statut, L.Statut) << L.Texte;
    }
  }
}

TEST(DecodeurMorceauxHttp, Limites) {
  // The cap counts every chunk: refused before the data is read.
  EXPECT_EQ(Lire("4\r\nabcd\r\n3\r\nefg\r\n0\r\n\r\n", false, 6).Statut, 413);
  EXPECT_EQ(Lire("4\r\nabcd\r\n2\r\nef\r\n0\r\n\r\n", false, 6).E, Etat::Termine);
  // A size line and a trailer line have their limits (64 and 128 here).
  EXPECT_EQ(Lire("1;" + std::string(70, 'e') + "\r\n", false).Statut, 400);
  EXPECT_EQ(Lire("0\r\nX: " + std::string(70, 'v') + "\r\n", false).Statut, 431);
  std::string LTrailer = "0\r\n";
  for (int I = 0; I < 10; ++I) LTrailer += "X-Champ: valeur\r\n";
  EXPECT_EQ(Lire(LTrailer + "\r\n", false).Statut, 431);
  // Incomplete input waits; a finished or refused reader reads nothing more.
  EXPECT_EQ(Lire("5\r\nhel", false).E, Etat::Incomplet);
  TDecodeurMorceauxHttp D(100);
  TBytes LCorps;
  std::size_t N = 0;
  EXPECT_EQ(D.Lire("0\r\n\r\n", LCorps, N), Etat::Termine);
  EXPECT_EQ(D.Lire("1\r\na\r\n", LCorps, N), Etat::Termine);
  EXPECT_EQ(N, 0u);
  EXPECT_TRUE(LCorps.empty());
}
