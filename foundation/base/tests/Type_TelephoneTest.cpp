#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Type_Telephone.h"

using namespace cy;

TEST(TypeTelephone, ChiffresSeulementEtDouzeDerniersChiffres) {
  struct {
    const char16_t* Saisie;
    const char16_t* Numero;
  } const cCas[] = {
      {u"33 06 12 34 56 78 90", u"061234567890"},  // 14 digits: the last 12
      {u"06.12.34.56.78", u"0612345678"},
      {u"+33 (0)6-12-34", u"33061234"},
      {u"", u""},
      {u"abc", u""},
      {u"١٢٣", u""},  // only the ASCII digits count
  };
  for (const auto& C : cCas) {
    TypeTelephone T;
    T.SetNumero(C.Saisie);
    EXPECT_EQ(T.GetNumero(), C.Numero);
  }
  EXPECT_EQ(ChiffresSeulement(u"+(33) 1-2"), u"3312");
}

TEST(TypeTelephone, CreateNormaliseLesDeuxParties) {
  const TypeTelephone T = TypeTelephone::Create(u"+ 0033", u"(0)6 12 34 56 78 90 12 34");
  EXPECT_EQ(T.GetIndicatif(), u"0033");  // the code keeps every digit
  EXPECT_EQ(T.GetNumero(), u"345678901234");  // 16 digits: the last 12
  EXPECT_EQ(T, TypeTelephone::Create(u"0033", u"345678901234"));
}

TEST(TypeTelephone, FormesAffichees) {
  struct {
    const char16_t* Numero;
    const char16_t* Formate;
  } const cNumeros[] = {
      {u"0612345678", u"06 12 34 56 78"},
      {u"612345678", u"6 12 34 56 78"},
      {u"5", u"5"},
      {u"", u""},
      {u"061234567890", u"06 12 34 56 78 90"},
  };
  for (const auto& C : cNumeros) EXPECT_EQ(TypeTelephone::Create(u"33", C.Numero).NumeroFormate(), C.Formate);
  struct {
    const char16_t* Indicatif;
    const char16_t* Formate;
  } const cIndicatifs[] = {
      {u"33", u"(+  33)"}, {u"225", u"(+ 225)"}, {u"1", u"(+   1)"}, {u"", u"(+    )"}, {u"0033", u"(+ 0033)"},
  };
  for (const auto& C : cIndicatifs) EXPECT_EQ(TypeTelephone::Create(C.Indicatif, u"").IndicatifFormate(), C.Formate);
}

TEST(TypeTelephone, ValiditeIndicatifParDefautEtFormePourSMS) {
  EXPECT_TRUE(EstNumeroValide(TypeTelephone::Create(u"33", u"06 12 34 56 78")));
  EXPECT_FALSE(EstNumeroValide(TypeTelephone::Create(u"33", u"00 00")));
  EXPECT_FALSE(EstNumeroValide(TypeTelephone::Create(u"", u"06 12 34 56 78")));
  EXPECT_FALSE(EstNumeroValide(TypeTelephone::Create(u"33", u"")));
  // The default code with its warning, only when a number has none.
  String A = u"x";
  const TypeTelephone T =
      TypeTelephone::AvecIndicatifParDefautEtAvertissement(TypeTelephone::Create(u"", u"0612"), u"33", A);
  EXPECT_EQ(T.GetIndicatif(), u"33");
  EXPECT_EQ(A, u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (33) sera utilisé.");
  const TypeTelephone V = TypeTelephone::AvecIndicatifParDefautEtAvertissement(TypeTelephone(), u"33", A);
  EXPECT_TRUE(V.GetIndicatif().empty());
  EXPECT_TRUE(A.empty());
  EXPECT_EQ(TypeTelephone::AvecIndicatifParDefaut(TypeTelephone::Create(u"41", u"12"), u"33").GetIndicatif(), u"41");
  // International forms for the SMS service.
  const struct {
    const char16_t *Indicatif, *Numero, *Attendu;
  } LCas[] = {
      {u"33", u"06 12 34 56 78", u"+336 12 34 56 78"},
      {u"0033", u"06 12 34 56 78", u"00336 12 34 56 78"},
      {u"+33", u"06 12 34 56 78", u"+336 12 34 56 78"},
      {u"225", u"07 01 02 03 04", u"+22507 01 02 03 04"},
      {u"33", u" 6 12 34 56 78 ", u"+336 12 34 56 78"},
      {u"", u"06 12 34 56 78", u"06 12 34 56 78"},
      {u"33", u"00 00", u"00 00"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TypeTelephone::NumeroTelephoneFormatePourSMS(C.Indicatif, C.Numero), C.Attendu) << UTF8Encode(C.Numero);
  EXPECT_EQ(TypeInfo<TypeGenreTelephone>()->NomValeur(TGTFax), u"TGTFax");
  EXPECT_EQ(String(MasqueNumeroTelephone), u"!99 99 99 99 99 99;0;–");
}
