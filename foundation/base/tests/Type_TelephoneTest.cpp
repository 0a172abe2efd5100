#include <gtest/gtest.h>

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
