#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "net/AdressesIp.h"

using namespace cy;

namespace test_AdressesIp {

TBytes IPv6(std::initializer_list<Word> AGroupes) {
  TBytes R;
  for (Word G : AGroupes) {
    R.push_back(static_cast<Byte>(G >> 8));
    R.push_back(static_cast<Byte>(G));
  }
  return R;
}

String Texte(const TypeBlocsIp& L) {
  String R;
  for (const TypeBlocIp& B : L) R += (R.empty() ? u"" : u" ") + BlocIpEnTexte(B);
  return R;
}

TypeBlocsIp Blocs(std::initializer_list<const char16_t*> ATextes) {
  TypeBlocsIp R;
  for (const char16_t* T : ATextes) R.push_back(TexteEnBlocIp(T));
  return R;
}

}  // namespace test_AdressesIp

using namespace test_AdressesIp;

TEST(AdressesIp, LectureDesTextes) {
  struct {
    const char16_t* Texte;
    bool Lu;
    TBytes Attendu;
  } Table[] = {
      {u"1.2.3.4", true, {1, 2, 3, 4}},
      {u"0.0.0.0", true, {0, 0, 0, 0}},
      {u"255.255.255.255", true, {255, 255, 255, 255}},
      {u"01.002.3.4", true, {1, 2, 3, 4}},  // leading zeros are decimal, never octal
      {u"010.0.0.0010", true, {10, 0, 0, 10}},
      {u"1.2.3", false, {}},
      {u"1.2.3.4.5", false, {}},
      {u"256.1.1.1", false, {}},  // out-of-range octet
      {u"1.2.3.1000", false, {}},
      {u"1..3.4", false, {}},
      {u"1.2.3.", false, {}},
      {u"+1.2.3.4", false, {}},  // no sign, blank or hexadecimal prefix in a part
      {u" 1.2.3.4", false, {}},
      {u"0x1.2.3.4", false, {}},
      {u"", true, {}},  // the empty text is the empty address
      {u"::", true, TBytes(16, 0)},
      {u"::1", true, IPv6({0, 0, 0, 0, 0, 0, 0, 1})},
      {u"1::", true, IPv6({1, 0, 0, 0, 0, 0, 0, 0})},
      {u"1:2:3:4:5:6:7:8", true, IPv6({1, 2, 3, 4, 5, 6, 7, 8})},
      {u"FE80::aBcD", true, IPv6({0xfe80, 0, 0, 0, 0, 0, 0, 0xabcd})},
      {u"1:2:3:4:5:6::8", false, {}},  // seven explicit groups around "::"
      {u"1:2:3:4:5:6:7::", false, {}},
      {u"1::2::3", false, {}},
      {u":1::2", false, {}},
      {u"1::2:", false, {}},
      {u"12345::1", false, {}},
      {u"1:2:3:4:5:6:7", false, {}},
      {u"1:2:3:4:5:6:7:8:9", false, {}},
      {u"::ffff:1.2.3.4", false, {}},  // an IPv4-mapped address in dotted form is not read
      {u"::ffff:102:304", true, IPv6({0, 0, 0, 0, 0, 0xffff, 0x102, 0x304})},
      {u"fe80::1%eth0", false, {}},  // no zone in an address
      {u"fe80::1%2", false, {}},
      {u"[::1]", false, {}},
      {u"g::1", false, {}},
      {u":::", false, {}},
  };
  for (const auto& C : Table) {
    TBytes A{9};
    EXPECT_EQ(EssayerTexteEnAdresseIp(C.Texte, A), C.Lu) << UTF8Encode(C.Texte);
    if (C.Lu) {
      EXPECT_EQ(A, C.Attendu) << UTF8Encode(C.Texte);
    }
  }
  try {
    TexteEnAdresseIp(u"256.1.1.1");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"\"256.1.1.1\" n'est pas une adresse IP valide.");
  }
}

TEST(AdressesIp, EcritureDesTextes) {
  struct {
    TBytes Adresse;
    const char16_t *Complet, *SansZeros, *Compresse;
  } Table[] = {
      {IPv6({0, 0, 0, 0, 0, 0, 0, 1}), u"0000:0000:0000:0000:0000:0000:0000:0001", u"0:0:0:0:0:0:0:1", u"::1"},
      {TBytes(16, 0), u"0000:0000:0000:0000:0000:0000:0000:0000", u"0:0:0:0:0:0:0:0", u"::"},
      {IPv6({1, 0, 0, 1, 0, 0, 0, 1}), nullptr, nullptr, u"1:0:0:1::1"},  // the longer run wins
      {IPv6({1, 0, 0, 1, 1, 0, 0, 1}), nullptr, nullptr, u"1::1:1:0:0:1"},  // the first of two equal runs
      {IPv6({1, 0, 2, 0, 3, 0, 4, 0}), nullptr, nullptr, u"1:0:2:0:3:0:4:0"},  // a single zero group stays
      {IPv6({0xfe80, 0, 0, 0, 0, 0, 0, 1}), u"fe80:0000:0000:0000:0000:0000:0000:0001", nullptr, u"fe80::1"},
      {IPv6({1, 0, 0, 0, 0, 0, 0, 0}), nullptr, nullptr, u"1::"},
      {IPv6({0, 0, 0, 0, 0, 0xffff, 0x102, 0x304}), nullptr, u"0:0:0:0:0:ffff:102:304", u"::ffff:102:304"},
      {IPv6({0xABCD, 0x0A0, 0, 0, 0, 0, 0, 0}), nullptr, u"abcd:a0:0:0:0:0:0:0", u"abcd:a0::"},
  };
  for (const auto& C : Table) {
    if (C.Complet) {
      EXPECT_EQ(AdresseIpEnTexte(C.Adresse, FIP6_Complet), C.Complet);
    }
    if (C.SansZeros) {
      EXPECT_EQ(AdresseIpEnTexte(C.Adresse, FIP6_SansZerosInitiaux), C.SansZeros);
    }
    EXPECT_EQ(AdresseIpEnTexte(C.Adresse, FIP6_Compresse), C.Compresse);
    // Each form reads back as the same address.
    for (TypeFormatIPv6 F : {FIP6_Complet, FIP6_SansZerosInitiaux, FIP6_Compresse})
      EXPECT_EQ(TexteEnAdresseIp(AdresseIpEnTexte(C.Adresse, F)), C.Adresse);
  }
  EXPECT_EQ(AdresseIpEnTexte(TBytes{10, 0, 0, 7}), u"10.0.0.7");
  EXPECT_EQ(AdresseIpEnTexte(TBytes{}), u"");
  for (std::size_t N : {1u, 5u, 15u, 17u}) {
    try {
      AdresseIpEnTexte(TBytes(N, 1));
      FAIL() << N;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Adresse IP invalide.");
    }
  }
}

TEST(AdressesIp, OrdreEtVoisines) {
  const TBytes A{10, 0, 0, 255}, B{10, 0, 1, 0};
  EXPECT_EQ(ComparerAdressesIp(A, A), 0);
  EXPECT_EQ(ComparerAdressesIp(A, TBytes(A)), 0);
  EXPECT_LT(ComparerAdressesIp(A, B), 0);
  EXPECT_GT(ComparerAdressesIp(TBytes{200, 0, 0, 0}, TBytes{10, 0, 0, 0}), 0);  // bytes compare unsigned
  EXPECT_EQ(ComparerAdressesIp(TBytes(16, 0), TBytes(4, 255)), 12);             // IPv4 before IPv6
  TBytes R;
  EXPECT_TRUE(AdresseIpSuivante(A, R));
  EXPECT_EQ(R, B);
  EXPECT_TRUE(AdresseIpPrecedente(B, R));
  EXPECT_EQ(R, A);
  EXPECT_FALSE(AdresseIpSuivante(TBytes(4, 255), R));
  EXPECT_FALSE(AdresseIpPrecedente(TBytes(16, 0), R));
  EXPECT_TRUE(EstAuPlusSuivante(A, B));
  EXPECT_TRUE(EstAuPlusSuivante(A, A));
  EXPECT_TRUE(EstAuPlusSuivante(B, A));
  EXPECT_FALSE(EstAuPlusSuivante(A, TBytes{10, 0, 1, 1}));
  EXPECT_FALSE(EstAuPlusSuivante(A, TBytes(16, 0)));
  EXPECT_TRUE(EstAuPlusSuivante(TBytes(4, 255), TBytes(4, 255)));
}

TEST(AdressesIp, Blocs) {
  TypeBlocIp B = CreerBlocIp(TBytes{10, 1, 2, 3}, 8);
  EXPECT_EQ(B.Plage.Debut, (TBytes{10, 0, 0, 0}));
  EXPECT_EQ(B.Plage.Fin, (TBytes{10, 255, 255, 255}));
  B = CreerBlocIp(TBytes{172, 31, 200, 1}, 12);
  EXPECT_EQ(B.Plage.Debut, (TBytes{172, 16, 0, 0}));
  EXPECT_EQ(B.Plage.Fin, (TBytes{172, 31, 255, 255}));
  B = CreerBlocIp(TBytes{1, 2, 3, 4}, 0);
  EXPECT_EQ(B.Plage.Debut, TBytes(4, 0));
  EXPECT_EQ(B.Plage.Fin, TBytes(4, 255));
  B = CreerBlocIp(IPv6({0xfe80, 0, 0, 0, 0, 0, 0, 1}), 128);
  EXPECT_EQ(B.Plage.Debut, B.Plage.Fin);
  try {
    CreerBlocIp(TBytes{10, 0, 0, 0}, 33);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Le suffixe /33 est hors bornes, sa valeur doit être comprise entre 0 et 32.");
  }
  EXPECT_THROW(CreerBlocIp(TBytes{10, 0, 0, 0}, -1), Exception);
  EXPECT_THROW(CreerBlocIp(TBytes(16, 0), 129), Exception);

  struct {
    const char16_t* Texte;
    bool Lu;
    const char16_t* Ecrit;
  } Table[] = {
      {u"192.168.1.77/24", true, u"192.168.1.0/24"},  // host bits cleared
      {u"10.0.0.0/8", true, u"10.0.0.0/8"},
      {u"0.0.0.0/0", true, u"0.0.0.0/0"},
      {u"1.2.3.4/32", true, u"1.2.3.4/32"},
      {u"::/0", true, u"::/0"},
      {u"::1/128", true, u"::1/128"},
      {u"fe80::1:2/64", true, u"fe80::/64"},
      {u"fc00::/7", true, u"fc00::/7"},
      {u"/0", true, u"/0"},  // empty addresses: a block that holds no address
      {u"10.0.0.0/33", false, nullptr},
      {u"::/129", false, nullptr},
      {u"10.0.0.0", false, nullptr},
      {u"10.0.0.0/-1", false, nullptr},
      {u"10.0.0.0/+8", false, nullptr},
      {u"10.0.0.0/", false, nullptr},
      {u"10.0.0.0/8/8", false, nullptr},
      {u"10.0.0.0/99999999999999999999", false, nullptr},
      {u"/1", false, nullptr},
      {u"256.0.0.0/8", false, nullptr},
      {u"fe80::1%eth0/64", false, nullptr},
  };
  for (const auto& C : Table) {
    TypeBlocIp LBloc;
    EXPECT_EQ(EssayerTexteEnBlocIp(C.Texte, LBloc), C.Lu) << UTF8Encode(C.Texte);
    if (C.Lu) {
      EXPECT_EQ(BlocIpEnTexte(LBloc), C.Ecrit) << UTF8Encode(C.Texte);
    }
  }
  try {
    TexteEnBlocIp(u"10.0.0.0");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"\"10.0.0.0\" n'est pas un bloc d'adresses IP valide.");
  }
  EXPECT_FALSE(EstDansBlocsIp({TexteEnBlocIp(u"/0")}, TBytes{}));
  EXPECT_FALSE(EstDansBlocsIp({TexteEnBlocIp(u"/0")}, TBytes{1, 2, 3, 4}));
}

TEST(AdressesIp, RechercheDansLesBlocs) {
  struct {
    const char16_t* Adresse;
    bool Privee, BoucleLocale, Tous;
  } Table[] = {
      {u"10.1.2.3", true, false, true},       {u"9.255.255.255", false, false, true},
      {u"11.0.0.0", false, false, true},      {u"172.16.0.0", true, false, true},
      {u"172.31.255.255", true, false, true}, {u"172.32.0.0", false, false, true},
      {u"172.15.255.255", false, false, true}, {u"192.168.44.1", true, false, true},
      {u"127.0.0.1", false, true, true},      {u"127.255.255.254", false, true, true},
      {u"::1", false, true, true},            {u"::2", false, false, true},
      {u"fc00::", true, false, true},         {u"fdff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true, false, true},
      {u"fe00::", false, false, true},        {u"fbff::1", false, false, true},
      {u"::ffff:a00:1", false, false, true},  // the IPv4-mapped form of 10.0.0.1 is an IPv6 address
      {u"", false, false, false},
  };
  for (const auto& C : Table) {
    const TBytes A = TexteEnAdresseIp(C.Adresse);
    EXPECT_EQ(EstAdresseIpPrivee(A), C.Privee) << UTF8Encode(C.Adresse);
    EXPECT_EQ(EstAdresseIpBoucleLocale(A), C.BoucleLocale) << UTF8Encode(C.Adresse);
    EXPECT_EQ(EstDansBlocsIp(BlocsIpTous(), A), C.Tous) << UTF8Encode(C.Adresse);
  }
  // An IPv6 address never lies in an IPv4 block, nor the reverse.
  EXPECT_FALSE(EstDansBlocsIp(Blocs({u"0.0.0.0/0"}), TBytes(16, 0)));
  EXPECT_FALSE(EstDansBlocsIp(Blocs({u"::/0"}), TBytes{1, 2, 3, 4}));
  EXPECT_FALSE(EstDansBlocsIp({}, TBytes{1, 2, 3, 4}));
  // Halving over a longer ordered list finds every block and nothing between.
  TypeBlocsIp L;
  for (Byte I = 0; I < 50; ++I) L.push_back(CreerBlocIp(TBytes{10, static_cast<Byte>(2 * I), 0, 0}, 16));
  for (Byte I = 0; I < 100; ++I)
    EXPECT_EQ(EstDansBlocsIp(L, TBytes{10, I, 7, 7}), I % 2 == 0) << int(I);
  EXPECT_TRUE(EstTexteAdresseBoucleLocale(u"127.0.0.1"));
  EXPECT_FALSE(EstTexteAdresseBoucleLocale(u"localhost"));
  EXPECT_FALSE(EstTexteAdresseBoucleLocale(u""));
}

TEST(AdressesIp, DecompositionDesPlages) {
  struct {
    const char16_t *Debut, *Fin, *Blocs;
  } Table[] = {
      {u"10.0.0.1", u"10.0.0.6", u"10.0.0.1/32 10.0.0.2/31 10.0.0.4/31 10.0.0.6/32"},
      {u"10.0.0.0", u"10.0.1.255", u"10.0.0.0/23"},
      {u"10.0.0.5", u"10.0.0.5", u"10.0.0.5/32"},
      {u"0.0.0.0", u"255.255.255.255", u"0.0.0.0/0"},
      {u"0.0.0.1", u"255.255.255.255",
       u"0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29 0.0.0.16/28 0.0.0.32/27 0.0.0.64/26 0.0.0.128/25 0.0.1.0/24 "
       u"0.0.2.0/23 0.0.4.0/22 0.0.8.0/21 0.0.16.0/20 0.0.32.0/19 0.0.64.0/18 0.0.128.0/17 0.1.0.0/16 0.2.0.0/15 "
       u"0.4.0.0/14 0.8.0.0/13 0.16.0.0/12 0.32.0.0/11 0.64.0.0/10 0.128.0.0/9 1.0.0.0/8 2.0.0.0/7 4.0.0.0/6 "
       u"8.0.0.0/5 16.0.0.0/4 32.0.0.0/3 64.0.0.0/2 128.0.0.0/1"},
      {u"192.168.0.255", u"192.168.1.0", u"192.168.0.255/32 192.168.1.0/32"},
      {u"::", u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", u"::/0"},
      {u"::1", u"::2", u"::1/128 ::2/128"},
      {u"fc00::", u"fdff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", u"fc00::/7"},
  };
  for (const auto& C : Table) {
    const TypePlageIp P{TexteEnAdresseIp(C.Debut), TexteEnAdresseIp(C.Fin)};
    const TypeBlocsIp L = DecomposerPlageIp(P);
    EXPECT_EQ(Texte(L), C.Blocs) << UTF8Encode(C.Debut);
    // The blocks follow one another exactly from the start to the end.
    ASSERT_FALSE(L.empty());
    EXPECT_EQ(L.front().Plage.Debut, P.Debut);
    EXPECT_EQ(L.back().Plage.Fin, P.Fin);
    for (std::size_t I = 1; I < L.size(); ++I) {
      TBytes LSuivante;
      ASSERT_TRUE(AdresseIpSuivante(L[I - 1].Plage.Fin, LSuivante));
      EXPECT_EQ(LSuivante, L[I].Plage.Debut);
    }
  }
  try {
    DecomposerPlageIp({TBytes{10, 0, 0, 2}, TBytes{10, 0, 0, 1}});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Plage d'adresses IP vide.");
  }
  EXPECT_THROW(DecomposerPlageIp({TBytes{10, 0, 0, 2}, TBytes(16, 0)}), Exception);
}

TEST(AdressesIp, FusionDesListes) {
  struct {
    TypeBlocsIp A, B;
    const char16_t* Attendu;
  } Table[] = {
      {Blocs({u"10.0.0.0/25"}), Blocs({u"10.0.0.128/25"}), u"10.0.0.0/24"},  // adjacent halves
      {Blocs({u"10.0.0.0/24"}), Blocs({u"10.0.0.0/16"}), u"10.0.0.0/16"},   // contained, same start
      {Blocs({u"10.0.0.0/16"}), Blocs({u"10.0.5.0/24"}), u"10.0.0.0/16"},
      {Blocs({u"10.0.0.0/8"}), Blocs({u"::1/128"}), u"10.0.0.0/8 ::1/128"},  // IPv4 first, never merged
      {Blocs({u"::1/128"}), Blocs({u"10.0.0.0/8"}), u"10.0.0.0/8 ::1/128"},
      {Blocs({u"10.0.0.0/24"}), Blocs({u"10.0.2.0/24"}), u"10.0.0.0/24 10.0.2.0/24"},  // a gap between
      {Blocs({u"10.0.0.0/24", u"10.0.2.0/24"}), Blocs({u"10.0.1.0/24"}), u"10.0.0.0/23 10.0.2.0/24"},
      {Blocs({u"10.0.0.0/24", u"10.0.2.0/23"}), Blocs({u"10.0.1.0/24"}), u"10.0.0.0/22"},
      {Blocs({u"10.0.0.128/25", u"10.0.1.0/24"}), Blocs({u"10.0.0.0/25"}), u"10.0.0.0/23"},
      {Blocs({u"10.0.0.0/30"}), Blocs({u"10.0.0.2/31", u"10.0.0.4/30"}), u"10.0.0.0/29"},  // overlapping and touching
      {Blocs({}), Blocs({u"1.2.3.4/32"}), u"1.2.3.4/32"},
      {Blocs({u"::/0"}), Blocs({u"0.0.0.0/0"}), u"0.0.0.0/0 ::/0"},
      {Blocs({u"fe80::/64"}), Blocs({u"fe80:0:0:1::/64"}), u"fe80::/63"},
      {Blocs({u"255.255.255.254/32"}), Blocs({u"255.255.255.255/32"}), u"255.255.255.254/31"},
  };
  for (const auto& C : Table) {
    const TypeBlocsIp R = FusionnerBlocsIp(C.A, C.B);
    EXPECT_EQ(Texte(R), C.Attendu) << UTF8Encode(Texte(C.A)) << " + " << UTF8Encode(Texte(C.B));
  }
  // A list built by merging one block at a time stays ordered, without
  // overlaps, and holds exactly the addresses of its blocks.
  TypeBlocsIp L;
  const char16_t* Ajouts[] = {u"10.0.0.8/29", u"10.0.0.0/30", u"192.168.0.0/16", u"10.0.0.4/30", u"::1/128",
                              u"10.0.0.16/28", u"192.168.3.0/24", u"10.0.0.32/27", u"172.16.0.0/12"};
  for (const char16_t* T : Ajouts) L = FusionnerBlocsIp(L, Blocs({T}));
  EXPECT_EQ(Texte(L), u"10.0.0.0/26 172.16.0.0/12 192.168.0.0/16 ::1/128");
  // A deep copy does not share its bytes.
  TypeBlocsIp LCopie = CopierBlocsIp(L);
  LCopie[0].Plage.Debut[0] = 99;
  EXPECT_EQ(L[0].Plage.Debut[0], 10);
}

TEST(AdressesIp, PlagesAbsorbees) {
  TypePlageIp R{TBytes{10, 0, 0, 0}, TBytes{10, 0, 0, 9}};
  EXPECT_TRUE(R.AbsorberSuivante({TBytes{10, 0, 0, 3}, TBytes{10, 0, 0, 5}}));  // inside: unchanged
  EXPECT_EQ(R.Fin, (TBytes{10, 0, 0, 9}));
  EXPECT_TRUE(R.AbsorberSuivante({TBytes{10, 0, 0, 10}, TBytes{10, 0, 0, 20}}));  // right after the end
  EXPECT_EQ(R.Fin, (TBytes{10, 0, 0, 20}));
  EXPECT_FALSE(R.AbsorberSuivante({TBytes{10, 0, 0, 22}, TBytes{10, 0, 0, 30}}));  // a gap
  EXPECT_FALSE(R.AbsorberSuivante({TBytes(16, 0), TBytes(16, 255)}));
  EXPECT_EQ(R.Fin, (TBytes{10, 0, 0, 20}));
}

TEST(AdressesIp, AdressesDuPoste) {
  EXPECT_FALSE(EstAdresseDuPoste(u"127.0.0.1", false));
  EXPECT_TRUE(EstAdresseDuPoste(u"127.0.0.1", true));
  EXPECT_TRUE(EstAdresseDuPoste(u"::1", true));
  EXPECT_FALSE(EstAdresseDuPoste(u"", true));
  EXPECT_FALSE(EstAdresseDuPoste(u"pas une adresse", true));
  EXPECT_FALSE(EstAdresseDuPoste(u"192.0.2.123", true));  // documentation range: no machine has it
  EXPECT_TRUE(SontAdressesDuPoste({}));
  EXPECT_FALSE(SontAdressesDuPoste({u"127.0.0.1"}));
  // Whatever the host name resolves to: each answer is a dotted address, and
  // the joined text lists them all.
  const TArray<String> L = GetAdressesIPv4Poste();
  for (const String& A : L) {
    TBytes O;
    EXPECT_TRUE(EssayerTexteEnAdresseIp(A, O));
    EXPECT_EQ(O.size(), 4u);
  }
  EXPECT_EQ(ListeAdressesPosteEnTexte().empty(), L.empty());
}
