#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "OutilsTest.h"
#include "foundation/base/Exception.h"
#include "foundation/serialisation/ObjetSerialisable.h"

using namespace cy;
using namespace cy::test;

namespace cy {
CY_ENUM(TypeCouleurBinaire, cbRouge, cbVert, cbBleu, cbNoir);
CY_ENUM(TypeHuitEssai, h0, h1, h2, h3, h4, h5, h6, h7);
CY_ENUM(TypeSeizeEssai, s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15);
}  // namespace cy

namespace {

// ---- Typed operations: bytes by the documented layouts -------------------------------

TEST(BinaryFormatter, ValeursSimplesOctetParOctet) {
  const struct {
    const char* Nom;
    std::function<void(TBinaryFormatter&)> Ecrire;
    TBytes Attendu;
  } kCas[] = {
      {"Boolean vrai", [](TBinaryFormatter& F) { F.WriteBoolean(true); }, Octets{0x01}},
      {"Boolean faux", [](TBinaryFormatter& F) { F.WriteBoolean(false); }, Octets{0x00}},
      {"ShortInt -2", [](TBinaryFormatter& F) { F.WriteShortInt(-2); }, Octets{0xFE}},
      {"Byte 200", [](TBinaryFormatter& F) { F.WriteByte(200); }, Octets{0xC8}},
      {"SmallInt -2", [](TBinaryFormatter& F) { F.WriteSmallInt(-2); }, Octets{0xFE, 0xFF}},
      {"Word 0x1234", [](TBinaryFormatter& F) { F.WriteWord(0x1234); }, Octets{0x34, 0x12}},
      {"Integer -1", [](TBinaryFormatter& F) { F.WriteInteger(-1); }, Octets{0xFF, 0xFF, 0xFF, 0xFF}},
      {"Nombre 0x01020304", [](TBinaryFormatter& F) { F.WriteNombre(0x01020304); }, Octets{4, 3, 2, 1}},
      {"Cardinal 0xDEADBEEF", [](TBinaryFormatter& F) { F.WriteCardinal(0xDEADBEEFu); },
       Octets{0xEF, 0xBE, 0xAD, 0xDE}},
      {"Int64 -2", [](TBinaryFormatter& F) { F.WriteInt64(-2); },
       Octets{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"UInt64", [](TBinaryFormatter& F) { F.WriteUInt64(0x0102030405060708ull); }, Octets{8, 7, 6, 5, 4, 3, 2, 1}},
      {"Single 1.0", [](TBinaryFormatter& F) { F.WriteSingle(1.0f); }, Octets{0x00, 0x00, 0x80, 0x3F}},
      {"Double 1.0", [](TBinaryFormatter& F) { F.WriteDouble(1.0); }, Octets{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"DateTime 2.5 UTC ignored", [](TBinaryFormatter& F) { F.WriteDateTime(TDateTime(2.5), true); },
       Octets{0, 0, 0, 0, 0, 0, 0x04, 0x40}},
      {"Char U+00E9", [](TBinaryFormatter& F) { F.WriteChar(u'\u00E9'); }, Octets{0xE9, 0x00}},
      {"String vide", [](TBinaryFormatter& F) { F.WriteString(u""); }, Octets{0, 0, 0, 0}},
      {"String e accent", [](TBinaryFormatter& F) { F.WriteString(u"\u00E9"); }, Octets{2, 0, 0, 0, 0xC3, 0xA9}},
      {"String ab", [](TBinaryFormatter& F) { F.WriteString(u"ab"); }, Octets{2, 0, 0, 0, 'a', 'b'}},
      {"Bytes vide", [](TBinaryFormatter& F) { F.WriteBytes({}); }, Octets{0, 0, 0, 0}},
      {"Bytes", [](TBinaryFormatter& F) { F.WriteBytes({1, 2, 3}); }, Octets{3, 0, 0, 0, 1, 2, 3}},
      {"Buffer", [](TBinaryFormatter& F) { const Byte B[] = {9, 8}; F.WriteBuffer(B, 2); }, Octets{9, 8}},
      {"Champs sans octet", [](TBinaryFormatter& F) { F.BeginWriteField(u"X"); F.EndWriteField(); }, Octets{}},
      {"TableauInteger", [](TBinaryFormatter& F) { F.WriteTableauInteger({1, -1}); },
       Octets{2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"TableauInteger vide", [](TBinaryFormatter& F) { F.WriteTableauInteger({}); }, Octets{0, 0, 0, 0}},
      {"TableauCardinal", [](TBinaryFormatter& F) { F.WriteTableauCardinal({7}); }, Octets{1, 0, 0, 0, 7, 0, 0, 0}},
  };
  for (const auto& C : kCas) EXPECT_EQ(Hexa(EcrireBinaire(C.Ecrire)), Hexa(C.Attendu)) << C.Nom;
}

TEST(BinaryFormatter, GuidEnOrdreMemoire) {
  constexpr TGUID G = GUID("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  const TBytes O = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteGUID(G); });
  EXPECT_EQ(Hexa(O), Hexa(Octets{4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16}));
  LireBinaire(O, [&](TBinaryFormatter& F) { EXPECT_EQ(F.ReadGUID(), G); });
}

TEST(BinaryFormatter, RelectureDesValeursSimples) {
  const TBytes O = EcrireBinaire([](TBinaryFormatter& F) {
    F.WriteBoolean(true);
    F.WriteShortInt(-128);
    F.WriteSmallInt(-32768);
    F.WriteInteger(INT32_MIN);
    F.WriteInt64(INT64_MIN);
    F.WriteByte(255);
    F.WriteWord(65535);
    F.WriteCardinal(UINT32_MAX);
    F.WriteUInt64(UINT64_MAX);
    F.WriteSingle(-0.5f);
    F.WriteDouble(std::nan(""));
    F.WriteDateTime(TDateTime(45000.25), false);
    F.WriteChar(u'Z');
    F.WriteString(u"Données \U0001F600");
    F.WriteBytes({0, 255});
    F.WriteTableauInteger({3, 2, 1});
  });
  LireBinaire(O, [](TBinaryFormatter& F) {
    EXPECT_TRUE(F.ReadBoolean());
    EXPECT_EQ(F.ReadShortInt(), -128);
    EXPECT_EQ(F.ReadSmallInt(), -32768);
    EXPECT_EQ(F.ReadInteger(), INT32_MIN);
    EXPECT_EQ(F.ReadInt64(), INT64_MIN);
    EXPECT_EQ(F.ReadByte(), 255);
    EXPECT_EQ(F.ReadWord(), 65535);
    EXPECT_EQ(F.ReadCardinal(), UINT32_MAX);
    EXPECT_EQ(F.ReadUInt64(), UINT64_MAX);
    EXPECT_EQ(F.ReadSingle(), -0.5f);
    EXPECT_TRUE(std::isnan(F.ReadDouble()));
    EXPECT_EQ(F.ReadDateTime(true).Valeur, 45000.25);
    EXPECT_EQ(F.ReadChar(), u'Z');
    EXPECT_EQ(F.ReadString(), u"Données \U0001F600");
    EXPECT_EQ(F.ReadBytes(), (TBytes{0, 255}));
    EXPECT_EQ(F.ReadTableauInteger(), (TArray<Integer>{3, 2, 1}));
    EXPECT_EQ(F.GetFlux()->Restant(), 0);
  });
}

// ---- Typed values through type information ------------------------------------------

TEST(BinaryFormatter, EnumerationsParNombreOuParNom) {
  bool B = true;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, B); })), Hexa(Octets{1, 0, 0, 0}));
  TypeCouleurBinaire C = cbRouge;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, C); })), Hexa(Octets{0, 0, 0, 0}));
  C = cbBleu;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, C, CY_OPTION_PAR_NOM); })),
            Hexa(Octets().Chaine("cbBleu")));

  TypeCouleurBinaire L = cbRouge;
  LireBinaire(Octets().Chaine("cbNoir"), [&](TBinaryFormatter& F) { LireValeur(&F, L, CY_OPTION_PAR_NOM); });
  EXPECT_EQ(L, cbNoir);
  LireBinaire(Octets{2, 0, 0, 0}, [&](TBinaryFormatter& F) { LireValeur(&F, L); });
  EXPECT_EQ(L, cbBleu);
}

TEST(BinaryFormatter, EnumerationHorsBornes) {
  TypeCouleurBinaire C = static_cast<TypeCouleurBinaire>(9);
  try {
    EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, C); });
    FAIL();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur d'écriture dans le flux");
  }
  const TBytes Sept = Octets{7, 0, 0, 0};
  try {
    LireBinaire(Sept, [&](TBinaryFormatter& F) { LireValeur(&F, C); });
    FAIL();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de lecture du flux");
  }
  C = cbNoir;
  LireBinaire(Sept, [&](TBinaryFormatter& F) { LireValeur(&F, C, CY_OPTION_TOLERANT); });
  EXPECT_EQ(C, cbRouge);
  // A name that no value bears: an error, or the lowest value when tolerant.
  EXPECT_THROW(LireBinaire(Octets().Chaine("ceMauve"), [&](TBinaryFormatter& F) { LireValeur(&F, C, CY_OPTION_PAR_NOM); }),
               ERangeError);
  C = cbNoir;
  LireBinaire(Octets().Chaine("ceMauve"),
              [&](TBinaryFormatter& F) { LireValeur(&F, C, CY_OPTION_PAR_NOM | CY_OPTION_TOLERANT); });
  EXPECT_EQ(C, cbRouge);
}

TEST(BinaryFormatter, EnsemblesDispositionDesOctets) {
  TSet<TypeHuitEssai> E8{h0, h3};
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, E8); })), Hexa(Octets{0x09}));
  TSet<TypeSeizeEssai> E16{s8};
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, E16); })), Hexa(Octets{0x00, 0x01}));
  // By name: the count, then the names from the lowest ordinal.
  TSet<TypeCouleurBinaire> EC{cbBleu, cbVert};
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, EC, CY_OPTION_PAR_NOM); })),
            Hexa(Octets().Int32(2).Chaine("cbVert").Chaine("cbBleu")));
  TSet<TypeCouleurBinaire> Vide;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, Vide, CY_OPTION_PAR_NOM); })),
            Hexa(Octets().Int32(0)));

  TSet<TypeCouleurBinaire> L;
  LireBinaire(Octets().Int32(2).Chaine("cbNoir").Chaine("cbRouge"),
              [&](TBinaryFormatter& F) { LireValeur(&F, L, CY_OPTION_PAR_NOM); });
  EXPECT_EQ(L, (TSet<TypeCouleurBinaire>{cbRouge, cbNoir}));
  // A bit above the highest value: refused, or cleared when tolerant.
  EXPECT_THROW(LireBinaire(Octets{0x31}, [&](TBinaryFormatter& F) { LireValeur(&F, L); }), ERangeError);
  LireBinaire(Octets{0x31}, [&](TBinaryFormatter& F) { LireValeur(&F, L, CY_OPTION_TOLERANT); });
  EXPECT_EQ(L, (TSet<TypeCouleurBinaire>{cbRouge}));
  TSet<TypeCouleurBinaire> Hors;
  Hors.Octets[0] = 0x20;
  EXPECT_THROW(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, Hors); }), ERangeError);
}

// A set over the ordinals 5..20, whose memory image starts at bit 0 = ordinal 0.
TEST(BinaryFormatter, EnsembleDeCinqAVingtSurTroisOctets) {
  TTypeInfo LElement;
  LElement.Kind = tkEnumeration;
  LElement.OrdType = otUByte;
  LElement.MinValue = 5;
  LElement.MaxValue = 20;
  for (int I = 5; I <= 20; ++I) LElement.NomsValeurs.push_back(u"v" + IntToStr(I));
  TTypeInfo LEnsemble;
  LEnsemble.Kind = tkSet;
  LEnsemble.Taille = 4;
  LEnsemble.TypeElement = &LElement;

  TypeDispositionEnsemble D = TypeDispositionEnsemble::De(&LEnsemble);
  EXPECT_EQ(D.PremierBit, 0);
  EXPECT_EQ(D.NombreOctets, 3);
  EXPECT_EQ(D.MasqueDebut, 0x1F);
  EXPECT_EQ(D.MasqueFin, 0xE0);

  Byte V[4] = {0x20, 0x00, 0x10, 0x00};  // {5, 20}
  TBytes O = EcrireBinaire([&](TBinaryFormatter& F) { F.Write(V, 0, &LEnsemble); });
  EXPECT_EQ(Hexa(O), Hexa(Octets{0x20, 0x00, 0x10}));
  O = EcrireBinaire([&](TBinaryFormatter& F) { F.Write(V, CY_OPTION_PAR_NOM, &LEnsemble); });
  EXPECT_EQ(Hexa(O), Hexa(Octets().Int32(2).Chaine("v5").Chaine("v20")));

  Byte L[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  LireBinaire(Octets{0x20, 0x01, 0x10}, [&](TBinaryFormatter& F) { F.Read(L, 0, &LEnsemble); });
  EXPECT_EQ(L[0], 0x20);
  EXPECT_EQ(L[1], 0x01);
  EXPECT_EQ(L[2], 0x10);
  EXPECT_EQ(L[3], 0x00);  // the fourth byte is cleared

  // Layout of a set whose lowest value is not a multiple of 8 and whose highest ends a byte.
  D.Initialiser(9, 23);
  EXPECT_EQ(D.PremierBit, 8);
  EXPECT_EQ(D.NombreOctets, 2);
  EXPECT_EQ(D.MasqueDebut, 0x01);
  EXPECT_EQ(D.MasqueFin, 0x00);
}

TEST(BinaryFormatter, TableauxDynamiquesEtEntiers64) {
  TArray<Word> T{1, 0x0203};
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, T); })),
            Hexa(Octets{2, 0, 0, 0, 1, 0, 3, 2}));
  TArray<String> S{u"a", u""};
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, S); })),
            Hexa(Octets().Int32(2).Chaine("a").Chaine("")));
  TArray<TypeCouleurBinaire> C{cbVert};
  const TBytes OC = EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, C, CY_OPTION_PAR_NOM); });
  EXPECT_EQ(Hexa(OC), Hexa(Octets().Int32(1).Chaine("cbVert")));
  TArray<TypeCouleurBinaire> LC;
  LireBinaire(OC, [&](TBinaryFormatter& F) { LireValeur(&F, LC, CY_OPTION_PAR_NOM); });
  EXPECT_EQ(LC, C);

  TArray<TArray<Integer>> Imbrique{{1}, {}};
  const TBytes OI = EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, Imbrique); });
  EXPECT_EQ(Hexa(OI), Hexa(Octets().Int32(2).Int32(1).Int32(1).Int32(0)));
  TArray<TArray<Integer>> LI;
  LireBinaire(OI, [&](TBinaryFormatter& F) { LireValeur(&F, LI); });
  EXPECT_EQ(LI, Imbrique);

  Int64 I64 = -1;
  UInt64 U64 = 1;
  EXPECT_EQ(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, I64); }).size(), 8u);
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, U64); })), Hexa(Octets{1, 0, 0, 0, 0, 0, 0, 0}));
  ShortInt SI = -1;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, SI); })), Hexa(Octets{0xFF}));
}

}  // namespace
namespace cy {
#define CY_CHAMPS_TypeRecEssai(C)  \
  C(Integer, FA)
CY_DECLARER_RECORD(TypeRecEssai);
CY_DEFINIR_RECORD(TypeRecEssai)
}  // namespace cy
namespace {

TEST(BinaryFormatter, GenreNonGereRefuseAvecSonNom) {
  TypeRecEssai R{1};
  try {
    EcrireBinaire([&](TBinaryFormatter& F) { EcrireValeur(&F, R); });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord");
  }
  try {
    LireBinaire(Octets{0, 0, 0, 0}, [&](TBinaryFormatter& F) { LireValeur(&F, R); });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord");
  }
}

// ---- Streams and probes ------------------------------------------------------------------

TEST(BinaryFormatter, SondesRestaurentLaPosition) {
  LireBinaire(Octets{1, 0}, [](TBinaryFormatter& F) {
    EXPECT_FALSE(F.ReadIntegerIfEqual(1));
    EXPECT_EQ(F.GetFlux()->GetPosition(), 0);
  });
  LireBinaire(Octets{}, [](TBinaryFormatter& F) { EXPECT_FALSE(F.ReadIntegerIfEqual(0)); });
  LireBinaire(Octets().Int32(0).Int32(5), [](TBinaryFormatter& F) {
    EXPECT_TRUE(F.ReadBytesIfEqual({}));
    EXPECT_EQ(F.GetFlux()->GetPosition(), 4);
    EXPECT_FALSE(F.ReadIntegerIfEqual(6));
    EXPECT_TRUE(F.ReadIntegerIfEqual(5));
  });
  LireBinaire(Octets().Chaine("Section").Chaine("Autre"), [](TBinaryFormatter& F) {
    EXPECT_FALSE(F.ReadStringIfEqual(u"Sectio"));
    EXPECT_FALSE(F.ReadStringIfEqual(u"Sectiom"));
    EXPECT_EQ(F.GetFlux()->GetPosition(), 0);
    EXPECT_TRUE(F.ReadStringIfEqual(u"Section"));
    EXPECT_EQ(F.ReadString(), u"Autre");
  });
  // A length announcing more bytes than the stream holds.
  LireBinaire(Octets().Int32(3).Brut({'a'}), [](TBinaryFormatter& F) {
    EXPECT_FALSE(F.ReadBytesIfEqual({'a', 'b', 'c'}));
    EXPECT_EQ(F.GetFlux()->GetPosition(), 0);
  });
}

TEST(BinaryFormatter, FluxEmboites) {
  TBytesStream LVide;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteStream(&LVide); })), Hexa(Octets{0, 0, 0, 0}));
  TBytesStream LSource(TBytes{5, 6, 7});
  LSource.SetPosition(2);  // the whole content is written, from its start
  const TBytes O = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteStream(&LSource); });
  EXPECT_EQ(Hexa(O), Hexa(Octets{3, 0, 0, 0, 5, 6, 7}));
  TBytesStream LDest;
  LireBinaire(O, [&](TBinaryFormatter& F) { F.ReadStream(&LDest); });
  EXPECT_EQ(LDest.Bytes(), (TBytes{5, 6, 7}));
  EXPECT_THROW(LireBinaire(Octets{4, 0, 0, 0, 1}, [&](TBinaryFormatter& F) { F.ReadStream(&LDest); }), EReadError);
}

TEST(BinaryFormatter, FormateurSansFluxPossedeLeSien) {
  TBinaryFormatter* F = Construire<TBinaryFormatter>();
  F->WriteInteger(1);
  EXPECT_EQ(F->GetFlux()->GetSize(), 4);
  F->AjusterCapacite(1000);
  EXPECT_GE(static_cast<TMemoryStream*>(F->GetFlux())->Capacite(), 1004);
  F->Free();  // frees its stream too (checked by the sanitizer builds)
  TBytesStream LFlux;
  {
    TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
    IPtr<IFormatter> I(static_cast<IFormatter*>(G));
    I->WriteBoolean(true);
    I.reset();  // not freed at zero
    G->Free();
  }
  EXPECT_EQ(LFlux.GetSize(), 1);
}

// ---- Untrusted input -------------------------------------------------------------------------

TEST(BinaryFormatter, LongueursEtComptesVerifiesAvantAllocation) {
  const struct {
    const char* Nom;
    TBytes Entree;
    std::function<void(TBinaryFormatter&)> Lire;
  } kCas[] = {
      {"chaine de 2 Go", Octets().Int32(INT32_MAX).Brut({'a'}), [](TBinaryFormatter& F) { F.ReadString(); }},
      {"chaine negative", Octets().Int32(-1), [](TBinaryFormatter& F) { F.ReadString(); }},
      {"octets de 2 Go", Octets().Int32(INT32_MAX), [](TBinaryFormatter& F) { F.ReadBytes(); }},
      {"octets negatifs", Octets().Int32(INT32_MIN), [](TBinaryFormatter& F) { F.ReadBytes(); }},
      {"tableau d'entiers", Octets().Int32(1 << 30).Int32(1), [](TBinaryFormatter& F) { F.ReadTableauInteger(); }},
      {"tableau de cardinaux", Octets().Int32(-5), [](TBinaryFormatter& F) { F.ReadTableauCardinal(); }},
      {"tableau de chaines", Octets().Int32(3).Int32(0).Int32(0),
       [](TBinaryFormatter& F) { TArray<String> T; LireValeur(&F, T); }},
      {"ensemble par nom", Octets().Int32(INT32_MAX),
       [](TBinaryFormatter& F) { TSet<TypeCouleurBinaire> E; LireValeur(&F, E, CY_OPTION_PAR_NOM); }},
      {"flux de 4 Go", Octets().Int32(-1).Brut({1, 2}), [](TBinaryFormatter& F) { TBytesStream D; F.ReadStream(&D); }},
      {"buffer tronque", Octets{1, 2}, [](TBinaryFormatter& F) { Byte B[3]; F.ReadBuffer(B, 3); }},
      {"guid tronque", Octets{1, 2, 3}, [](TBinaryFormatter& F) { F.ReadGUID(); }},
      {"double tronque", Octets{1, 2, 3, 4, 5, 6, 7}, [](TBinaryFormatter& F) { F.ReadDouble(); }},
      {"entier tronque", Octets{1}, [](TBinaryFormatter& F) { F.ReadInteger(); }},
      {"booleen absent", Octets{}, [](TBinaryFormatter& F) { F.ReadBoolean(); }},
      {"chaine tronquee", Octets().Int32(4).Brut({'a', 'b'}), [](TBinaryFormatter& F) { F.ReadString(); }},
  };
  for (const auto& C : kCas) {
    try {
      LireBinaire(C.Entree, C.Lire);
      ADD_FAILURE() << C.Nom << ": no error";
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), u"Erreur de lecture du flux") << C.Nom;
    } catch (...) {
      ADD_FAILURE() << C.Nom << ": not a read error";
    }
  }
}

}  // namespace
