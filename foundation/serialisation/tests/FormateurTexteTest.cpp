#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>

#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/FormateurTexte.h"

using namespace cy;

namespace cy {
// A text form that reads its pieces from a list, to exercise the conversions.
class TFormateurTexteLu : public TCustomFormateurTexte {
  CY_CLASSE(TFormateurTexteLu, TCustomFormateurTexte)
 public:
  TFormateurTexteLu() : TCustomFormateurTexte(nullptr, nullptr, true) {}
  String ReadText() override {
    String R = FPieces.front();
    FPieces.pop_front();
    return R;
  }
  void BeginWriteField(const String&) override {}
  void BeginReadField(const String&) override {}
  void EndWriteField() override {}
  void EndReadField() override {}
  std::deque<String> FPieces;
};
}  // namespace cy

namespace {

String Texte(const std::function<void(TFormateurTexte&)>& AEcriture, const String& AEntete = String(),
             TBytesStream* AFlux = nullptr) {
  TBytesStream LFlux;
  TBytesStream* F = AFlux ? AFlux : &LFlux;
  TFormateurTexte* T = Construire<TFormateurTexte>(TEncoding::UTF8(), F, false, AEntete, u"  ");
  AEcriture(*T);
  T->Free();
  return UTF8ToString(F->Memory(), static_cast<std::size_t>(F->GetSize()));
}

TEST(FormateurTexte, LignesEtIndentation) {
  EXPECT_EQ(Texte([](TFormateurTexte& F) {
              F.WriteBoolean(true);
              F.WriteInteger(-5);
              F.WriteString(u"chaîne");
            }),
            u"true\r\n-5\r\nchaîne\r\n");
  EXPECT_EQ(Texte([](TFormateurTexte& F) {
              F.BeginWriteField(u"Nom");
              F.WriteString(u"x");
              F.EndWriteField();
              F.WriteString(u"");
              F.WriteByte(255);
            }),
            u"Nom\r\n  x\r\n\r\n255\r\n");
}

TEST(FormateurTexte, EnteteSeulementEnDebutDeFlux) {
  EXPECT_EQ(Texte([](TFormateurTexte& F) { F.BeginWriteField(u"A"); F.WriteInteger(1); F.EndWriteField(); }, u"# journal\r\n"),
            u"# journal\r\nA\r\n  1\r\n");
  TBytesStream LFlux(TBytes{'x', '\r', '\n'});
  LFlux.Seek(0, soEnd);
  EXPECT_EQ(Texte([](TFormateurTexte& F) { F.WriteInteger(2); }, u"# journal\r\n", &LFlux), u"x\r\n2\r\n");
}

TEST(FormateurTexte, FormesDesValeurs) {
  const struct {
    const char* Nom;
    std::function<void(TFormateurTexte&)> Ecrire;
    const char16_t* Attendu;
  } kCas[] = {
      {"double", [](TFormateurTexte& F) { F.WriteDouble(0.5); }, u"0.5\r\n"},
      {"double grand", [](TFormateurTexte& F) { F.WriteDouble(1e20); }, u"1E20\r\n"},
      {"double petit", [](TFormateurTexte& F) { F.WriteDouble(-1.5e-7); }, u"-1.5E-7\r\n"},
      {"single", [](TFormateurTexte& F) { F.WriteSingle(0.25f); }, u"0.25\r\n"},
      {"int64", [](TFormateurTexte& F) { F.WriteInt64(INT64_MIN); }, u"-9223372036854775808\r\n"},
      {"uint64", [](TFormateurTexte& F) { F.WriteUInt64(UINT64_MAX); }, u"18446744073709551615\r\n"},
      {"char", [](TFormateurTexte& F) { F.WriteChar(u'é'); }, u"é\r\n"},
      {"guid", [](TFormateurTexte& F) { F.WriteGUID(GUID("{c69b3581-a8cd-40b4-a22a-2e1b4dfb30b3}")); },
       u"{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}\r\n"},
      {"octets", [](TFormateurTexte& F) { F.WriteBytes({0xFB, 0xFF}); }, u"+/8=\r\n"},
      {"buffer", [](TFormateurTexte& F) { const Byte B[] = {'a', 'b', 'c'}; F.WriteBuffer(B, 3); }, u"YWJj\r\n"},
      {"date nulle", [](TFormateurTexte& F) { F.WriteDateTime(TDateTime(0), true); }, u"0\r\n"},
      {"date UTC", [](TFormateurTexte& F) { F.WriteDateTime(TDateTime(45000.5 + 1.0 / 86400000 * 123), true); },
       u"2023-03-15T12:00:00.123Z\r\n"},
      {"date ancienne", [](TFormateurTexte& F) { F.WriteDateTime(TDateTime(1.75), true); }, u"1899-12-31T18:00:00.000Z\r\n"},
  };
  for (const auto& C : kCas) EXPECT_EQ(Texte(C.Ecrire), String(C.Attendu)) << C.Nom;
  // Base64 lines of 76 characters.
  const String L = Texte([](TFormateurTexte& F) { F.WriteBytes(TBytes(60, 0)); });
  EXPECT_EQ(L, String(76, u'A') + u"\r\n" + String(4, u'A') + u"\r\n");
}

TEST(FormateurTexte, DecimalPointQuelleQueSoitLaLocale) {
  const TFormatSettings LAvant = FormatSettings();
  FormatSettings().DecimalSeparator = u',';
  EXPECT_EQ(Texte([](TFormateurTexte& F) { F.WriteDouble(0.5); }), u"0.5\r\n");
  FormatSettings() = LAvant;
}

TEST(FormateurTexte, DatesAvecDecalageLocal) {
  const char* LAncien = std::getenv("TZ");
  const std::string LSauve = LAncien ? LAncien : "";
  setenv("TZ", "Europe/Paris", 1);
  tzset();
  // 2023-03-15 12:00 local (winter, UTC+1) and 2023-07-01 12:00 local (summer, UTC+2).
  EXPECT_EQ(TCustomFormateurTexte::TexteDateTime(TDateTime(45000.5), false), u"2023-03-15T12:00:00.000+01:00");
  EXPECT_EQ(TCustomFormateurTexte::TexteDateTime(TDateTime(45108.5), false), u"2023-07-01T12:00:00.000+02:00");
  EXPECT_EQ(TCustomFormateurTexte::DateTimeDeTexte(u"2023-03-15T11:00:00.000Z", false).Valeur, 45000.5);
  EXPECT_NEAR(TCustomFormateurTexte::DateTimeDeTexte(u"2023-03-15T12:00:00.000+01:00", true).Valeur, 45000.0 + 11.0 / 24, 1e-9);
  setenv("TZ", "America/New_York", 1);
  tzset();
  EXPECT_EQ(TCustomFormateurTexte::TexteDateTime(TDateTime(45000.5), false), u"2023-03-15T12:00:00.000-04:00");
  if (LAncien) setenv("TZ", LSauve.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST(FormateurTexte, DatesAvantLeJourZeroFontLAllerRetour) {
  // Before 1899-12-30 the time of day is subtracted from the day number:
  // -1.25 is 1899-12-29 06:00, and reading the text gives the same value back.
  const struct { Double Valeur; const char16_t* Texte; } cas[] = {
      {-1.25, u"1899-12-29T06:00:00.000Z"}, {-2.75, u"1899-12-28T18:00:00.000Z"}, {-693593.5, u"0001-01-01T12:00:00.000Z"}};
  for (const auto& c : cas) {
    EXPECT_EQ(TCustomFormateurTexte::TexteDateTime(TDateTime(c.Valeur), true), c.Texte);
    EXPECT_DOUBLE_EQ(TCustomFormateurTexte::DateTimeDeTexte(c.Texte, true).Valeur, c.Valeur);
  }
}

TEST(FormateurTexte, LecturesEtConversions) {
  TFormateurTexteLu* F = Construire<TFormateurTexteLu>();
  F->FPieces = {u"true", u"-5", u"300", u"-1", u"ab", u"é", u"2.5", u"0", u"2023-03-15T12:00:00.123Z", u"+/8=", u"YWJj",
                u"YWJj", u"vrai", u"{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}", u"200", u"x1"};
  EXPECT_TRUE(F->ReadBoolean());
  EXPECT_EQ(F->ReadShortInt(), -5);
  try {
    F->ReadByte();
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"Débordement d'entier");
  }
  EXPECT_THROW(F->ReadCardinal(), EConvertError);
  try {
    F->ReadChar();
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"L'expression \"ab\" n'a pas le nombre de caractères attendu.");
  }
  EXPECT_EQ(F->ReadChar(), u'é');
  EXPECT_EQ(F->ReadDouble(), 2.5);
  EXPECT_EQ(F->ReadDateTime(true).Valeur, 0.0);
  EXPECT_NEAR(F->ReadDateTime(true).Valeur, 45000.5 + 0.123 / 86400, 1e-9);
  EXPECT_EQ(F->ReadBytes(), (TBytes{0xFB, 0xFF}));
  Byte B[3];
  F->ReadBuffer(B, 3);
  EXPECT_EQ(B[2], 'c');
  EXPECT_THROW(F->ReadBuffer(B, 2), EReadError);
  try {
    F->ReadBoolean();
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"'vrai' n'est pas une valeur booléenne");
  }
  EXPECT_EQ(F->ReadGUID(), GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}"));
  EXPECT_EQ(F->ReadSmallInt(), 200);
  EXPECT_THROW(F->ReadInt64(), EConvertError);
  F->Free();
}

TEST(FormateurTexte, EnumerationsEnsemblesEtObjetsParNom) {
  // The text form writes enumerations and sets by name whatever the options.
  bool B = true;
  TArray<Integer> T{1};
  EXPECT_EQ(Texte([&](TFormateurTexte& F) { EcrireValeur(&F, B); }), u"True\r\n");
  EXPECT_EQ(Texte([&](TFormateurTexte& F) { F.WriteTableauInteger(T); }), u"1\r\n1\r\n");
  // Trace of a parameter object.
  IPtr<IParametreBooleen> P = CreerParametreBooleen(true, u"AVerificationBaseNecessaire");
  EXPECT_EQ(Texte([&](TFormateurTexte& F) { F.WriteObjet(P.get(), TFSPourTrace::Classe()); }),
            u"Objet\r\n"
            u"  NomMetaInfo\r\n    TPARAMETREBOOLEEN\r\n"
            u"  Nom\r\n    AVerificationBaseNecessaire\r\n"
            u"  LibererValeur\r\n    false\r\n"
            u"  Valeur\r\n    true\r\n");
  EXPECT_EQ(Texte([&](TFormateurTexte& F) { F.WriteObjet(nullptr, TFSPourTrace::Classe()); }),
            u"Objet\r\n  NomMetaInfo\r\n    NIL\r\n");
  // Reading through TFormateurTexte gives empty pieces.
  TBytesStream LFlux;
  TFormateurTexte* F = Construire<TFormateurTexte>(TEncoding::UTF8(), &LFlux, false);
  EXPECT_EQ(F->ReadString(), u"");
  EXPECT_THROW(F->ReadInteger(), EConvertError);
  F->Free();
}

}  // namespace
