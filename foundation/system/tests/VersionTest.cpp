#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/system/Version.h"

using namespace cy;

namespace {

using V = TypeVersion;

TEST(Version, OrdreSurUneTableDeCas) {
  struct Cas {
    V Gauche, Droite;
    Integer Attendu;
  };
  const Cas LCas[] = {
      {{1, 9}, {1, 10}, -1},          {{1, 2}, {1, 2, 0}, -1},        {{}, {0}, -1},
      {{}, {}, 0},                    {{2024, 0, 3}, {2024, 0, 3}, 0}, {{2, 0}, {1, 99, 99}, 1},
      {{0xFFFFFFFFu}, {1}, 1},  // unsigned: the greatest number is the greatest
      {{1, 2, 0}, {1, 2}, 1},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Gauche.EnChaine() + u" / " + C.Droite.EnChaine()));
    EXPECT_EQ(V::Comparer(C.Gauche, C.Droite), C.Attendu);
    EXPECT_EQ(V::Comparer(C.Droite, C.Gauche), -C.Attendu);
    EXPECT_EQ(C.Gauche < C.Droite, C.Attendu < 0);
    EXPECT_EQ(C.Gauche == C.Droite, C.Attendu == 0);
    EXPECT_EQ(C.Gauche >= C.Droite, C.Attendu >= 0);
  }
  V A{1, 2, 0};
  A.EnleverZerosALaFin();
  EXPECT_EQ(A, (V{1, 2}));
  V Z{0, 0};
  Z.EnleverZerosALaFin();
  EXPECT_TRUE(Z.EstVide());
}

TEST(Version, ConstructionEtNumeros) {
  const V B{2024, 1};
  EXPECT_EQ(V::Create(B, 3, true), (V{2024, 1, 0}));
  EXPECT_EQ(V::Create(B, 3, false), (V{2024, 1}));
  EXPECT_EQ(V::Create(B, 1, true), (V{2024}));
  EXPECT_EQ(V::Create(B, 0, true), V());
  EXPECT_EQ(B.GetNumeroOuZero(1), 1u);
  EXPECT_EQ(B.GetNumeroOuZero(2), 0u);
  EXPECT_EQ(B.GetNumeroOuZero(-1), 0u);
  EXPECT_EQ(V().VersionMajeure(), 0u);
  // A copy does not share later changes.
  V C = B;
  C.Numeros[0] = 1;
  EXPECT_EQ(B.VersionMajeure(), 2024u);
  EXPECT_EQ(VersionDeCompatibilite(V{5}), (V{5, 0}));
  EXPECT_EQ(VersionDeCompatibilite(V{2024, 2051}), (V{2024, 8}));
  EXPECT_EQ(VersionDeCompatibilite(V{2024, 2051, 7}), (V{2024, 8}));
  EXPECT_TRUE(EstVersionSpeciale(V{1, 2, 3, 128}));
  EXPECT_FALSE(EstVersionSpeciale(V{1, 2, 3, 127}));
  EXPECT_FALSE(EstVersionSpeciale(V{1, 2, 3, 200, 0}));
}

TEST(Version, FormeTexte) {
  struct Cas {
    const char16_t* Texte;
    bool Ok;
    V Attendu;
  };
  const Cas LCas[] = {
      {u"2024.0.3", true, {2024, 0, 3}}, {u"2024 0 3", true, {2024, 0, 3}}, {u"ver2024.0-3", true, {2024, 0, 3}},
      {u"..7..", true, {7}},             {u"", true, {}},                   {u"abc", true, {}},
      {u"1.1234567890", false, {}},      {u"999999999", true, {999999999}}, {u"007.01", true, {7, 1}},
  };
  for (const Cas& C : LCas) {
    V R{9};
    EXPECT_EQ(V::TryDepuisChaine(C.Texte, R), C.Ok) << UTF8Encode(C.Texte);
    EXPECT_EQ(R, C.Attendu) << UTF8Encode(C.Texte);
  }
  const V X{2024, 0, 3};
  EXPECT_EQ(X.EnChaine(), u"2024.0.3");
  EXPECT_EQ(X.EnChaine(u".", 1), u"0.3");
  EXPECT_EQ(X.EnChaine(u".", 3), u"");
  EXPECT_EQ(VersionDeCompatibilite(V{2024, 2051}).EnChaine(u"-"), u"2024-8");
}

TEST(Version, FormeOctets) {
  struct Cas {
    V Version;
    TBytes Octets;
  };
  const Cas LCas[] = {
      {{}, {}},
      {{3, 12, 1}, {3, 12, 1}},
      {{254, 1}, {254, 1}},
      {{255, 1}, {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 1}},
      {{1, 256}, {0xFF, 0, 0, 0, 1, 0, 0, 1, 0}},
      {{2024, 0, 3}, {0xFF, 0, 0, 0x07, 0xE8, 0, 0, 0, 0, 0, 0, 0, 3}},
      {{7, 255}, {7, 255}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Version.EnChaine()));
    EXPECT_EQ(C.Version.EnOctets(), C.Octets);
    EXPECT_EQ(V::DepuisOctets(C.Octets), C.Version);
  }
  EXPECT_EQ(V::DepuisOctets({0xFF}), V());
  for (const TBytes& Mauvais : {TBytes{0xFF, 0, 0, 1}, TBytes{0xFF, 0, 0, 0, 1, 2}}) {
    try {
      V::DepuisOctets(Mauvais);
      ADD_FAILURE();
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Numéros de version invalides.");
    }
  }
}

TEST(Version, FormeXml) {
  TDocumentXml D = TDocumentXml::Creer();
  TNoeudXml R = D.CreateElement(u"R");
  D.SetDocumentElement(R);
  R.AppendChild(D.CreateElement(u"Avant"));
  V{1}.SerialiserDansXml(R);
  R.AppendChild(D.CreateElement(u"Apres"));
  // Written again: the former element goes, the new one is last.
  V{2024, 0, 3}.SerialiserDansXml(R);
  EXPECT_EQ(D.SaveToUtf8(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R><Avant/><Apres/><TypeVersion><Numero>2024</Numero>"
            "<Numero>0</Numero><Numero>3</Numero></TypeVersion></R>\n");
  V L;
  L.DeserialiserDepuisXml(R);
  EXPECT_EQ(L, (V{2024, 0, 3}));
  L.DeserialiserDepuisXml(R.SelectSingleNode(u"Avant"));
  EXPECT_TRUE(L.EstVide());
  // Parsed text: an empty Numero gives no number; 4294967295 reads back; a non-number raises.
  TDocumentXml P = TDocumentXml::Creer();
  P.LoadXml(u"<R><TypeVersion><Numero>4294967295</Numero><Numero/><Numero>2</Numero></TypeVersion></R>");
  L.DeserialiserDepuisXml(P.DocumentElement());
  EXPECT_EQ(L, (V{0xFFFFFFFFu, 2}));
  P.LoadXml(u"<R><TypeVersion><Numero>x1</Numero></TypeVersion></R>");
  EXPECT_THROW(L.DeserialiserDepuisXml(P.DocumentElement()), EConvertError);
  P.LoadXml(u"<R><TypeVersion><Numero>4294967296</Numero></TypeVersion></R>");
  EXPECT_THROW(L.DeserialiserDepuisXml(P.DocumentElement()), EConvertError);
}

TEST(Version, VersionDeFichier) {
  for (const char16_t* F : {u"/bin/sh", u"/nexiste/pas"}) {
    try {
      VersionFichier(F);
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_TRUE(StartsStr(String(u"Impossible de lire les informations de version du fichier ") + F + u"\r\n",
                            E.Message()))
          << E.what();
    }
  }
  EXPECT_TRUE(VersionExecutable().EstVide());
  DefinirVersionExecutable(V{3, 1});
  EXPECT_EQ(VersionExecutable(), (V{3, 1}));
  DefinirVersionExecutable(V());
}

TEST(Version, PlateformesEtDescripteur) {
  // This system runs on 64-bit Linux: the program's platform and the one its
  // platform-specific names are chosen for agree, call after call.
  EXPECT_EQ(PlateformeExecutable(), linux64);
  EXPECT_EQ(PlateformeCourante(), linux64);
  EXPECT_EQ(PlateformeCourante(), PlateformeExecutable());
  EXPECT_EQ(TypeInfo<TypePlateforme>()->NomValeur(linux64), u"linux64");
  EXPECT_EQ(TypeInfo<TypePlateforme>()->NomValeur(win64), u"win64");

  const PTypeInfo T = TypeInfo<TypeVersion>();
  ASSERT_EQ(T->Kind, tkRecord);
  ASSERT_EQ(T->Champs.size(), 1u);
  EXPECT_EQ(T->Champs[0].Nom, u"Numeros");
  EXPECT_EQ(T->Champs[0].Type, TypeInfo<TArray<Cardinal>>());
}

}  // namespace
