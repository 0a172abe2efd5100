#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/UtilitairesBase.h"

using namespace cy;

namespace cy {
CY_ENUM(TypeHuitGenres, g0, g1, g2, g3, g4, g5, g6, g7);
}

namespace {

TEST(UtilitairesBase, OrdreTotalDesReels) {
  const Double Inf = std::numeric_limits<Double>::infinity();
  const Double Ordre[] = {DoubleDepuisBits(0xFFF8000000000001ull), DoubleDepuisBits(0xFFF8000000000000ull), -Inf, -1.0,
                          0.0, 1.0, Inf, DoubleDepuisBits(0x7FF8000000000000ull), DoubleDepuisBits(0x7FF8000000000001ull)};
  for (std::size_t I = 0; I + 1 < std::size(Ordre); ++I) {
    EXPECT_EQ(ComparerDoubles(Ordre[I], Ordre[I + 1]), -1) << I;
    EXPECT_EQ(ComparerDoubles(Ordre[I + 1], Ordre[I]), 1) << I;
  }
  EXPECT_EQ(ComparerDoubles(-0.0, 0.0), 0);
  EXPECT_TRUE(DoublesEgaux(Ordre[7], Ordre[7]));
  EXPECT_TRUE(DoublesDifferents(Ordre[7], Ordre[8]));
  EXPECT_EQ(CategorieDouble(DoubleEnBits(-0.0)), 2);
}

TEST(UtilitairesBase, Numerotations) {
  const struct {
    Integer V;
    TypeNumerotation F;
    const char16_t* Attendu;
  } kCas[] = {{1, nABC, u"A"},    {26, nABC, u"Z"},     {27, nABC, u"AA"},     {52, nABC, u"AZ"},   {53, nABC, u"BA"},
              {702, nABC, u"ZZ"}, {703, nABC, u"AAA"},  {65537, nABC, u"A"},   {0, nABC, u""},      {49, NRoman, u"XLIX"},
              {999, NRoman, u"CMXCIX"}, {1000, NRoman, u""}, {4, NRoman, u"IV"}, {0, NRoman, u""},   {-12, n123, u"-12"}};
  for (const auto& C : kCas)
    EXPECT_EQ(TNumerotation::IntToTypeNumerotation(C.V, C.F), String(C.Attendu)) << C.V << " " << int(C.F);
}

TEST(UtilitairesBase, Textes) {
  const TFormatSettings LAvant = FormatSettings();
  FormatSettings().ThousandSeparator = u' ';
  EXPECT_EQ(EntierAvecSeparateurMilliers(-1234567), u"-1 234 567");
  EXPECT_EQ(EntierAvecSeparateurMilliers(999), u"999");
  EXPECT_EQ(EntierAvecSeparateurMilliers(INT64_MIN), u"-9 223 372 036 854 775 808");
  FormatSettings() = LAvant;
  EXPECT_EQ(JoindreNonVides({u"a", u"", u"b"}, u", "), u"a, b");
  EXPECT_EQ(AjusterSautsDeLigne(u"a\rb\nc\r\nd", TypeStyleSautLigne::slLF), u"a\nb\nc\nd");
  EXPECT_EQ(AjusterSautsDeLigne(u"a\nb"), u"a\r\nb");
  EXPECT_EQ(AdresseEnHexa(reinterpret_cast<const void*>(0xABC)), u"0000000000000ABC");
  EXPECT_NE(TexteAdresseCode(reinterpret_cast<const void*>(&AdresseEnHexa), false).find(u'+'), String::npos);
  EXPECT_EQ(TexteAdresseCode(nullptr, false), u"");

  TSet<TypeHuitGenres> E{g1, g6};
  EXPECT_EQ(TexteValeurOrdinale(&E, TypeInfo<TSet<TypeHuitGenres>>()), u"[g1, g6]");
  TypeHuitGenres G = g3;
  EXPECT_EQ(TexteValeurOrdinale(&G, TypeInfo<TypeHuitGenres>()), u"g3");
  Integer I = 1;
  EXPECT_EQ(TexteValeurOrdinale(&I, TypeInfo<Integer>()), u"Unknown type");
  EXPECT_EQ(TexteValeurOrdinale(&I, nullptr), u"");
}

TEST(UtilitairesBase, EnsemblesEtArrondis) {
  EXPECT_EQ(ArrondirTailleEnsemble(3), 4);
  EXPECT_EQ(ArrondirTailleEnsemble(5), 8);
  EXPECT_EQ(ArrondirTailleEnsemble(9), 9);
  EXPECT_EQ(ArrondirTailleEnsemble(1), 1);
  EXPECT_EQ(TailleEnsemble(TypeInfo<TSet<TypeHuitGenres>>(), false), 1);
  EXPECT_EQ(RegrouperEnsembleEnTrois(0b10001001), 0b101);  // {0, 3, 7} -> {0, 2}
  EXPECT_EQ(RegrouperEnsembleEnTrois(0b10), 0b10);
  EXPECT_EQ(RegrouperEnsembleEnTrois(0b110000), 0b100);
  EXPECT_EQ(RegrouperEnsembleEnTrois(0), 0);
  EXPECT_EQ(ArrondirAuPlusProche(2.5, 1), 2.0);
  EXPECT_EQ(ArrondirAuPlusProche(3.5, 1), 4.0);
  EXPECT_EQ(ArrondirAuPlusProche(7, 5), 5.0);
  EXPECT_NEAR(ArrondirALaSeconde(TDateTime(1.0 + 1.4 / 86400)).Valeur, 1.0 + 1.0 / 86400, 1e-12);
  EXPECT_EQ(LongueurRunMinimale(31), 31);
  EXPECT_EQ(LongueurRunMinimale(64), 16);
  EXPECT_EQ(LongueurRunMinimale(65), 17);
}

TEST(UtilitairesBase, IdentifiantsEtTirages) {
  const String G = TBVFactoryGUID::CreateGUID();
  EXPECT_EQ(G.size(), 38u);
  EXPECT_EQ(G, UpperCase(G));
  EXPECT_EQ(TBVFactoryGUID::CreateGUIDHexa().size(), 32u);
  for (int I = 0; I < 200; ++I) {
    const Cardinal V = TRandomObjet::GetCardinal(3, {1, 3});
    EXPECT_EQ(V, 2u);
  }
  EXPECT_THROW(TRandomObjet::GetCardinal(2, {1, 2}), EArgumentException);
  EXPECT_FALSE(NomUtilisateurCourant().empty());
}

TEST(UtilitairesBase, PoigneeFermeeUneFois) {
  int Tube[2];
  ASSERT_EQ(pipe(Tube), 0);
  {
    IPtr<IHandle> H = CreerHandle(Tube[0]);
    H->SetHandle(Tube[0]);  // the same handle: not closed
    EXPECT_NE(fcntl(Tube[0], F_GETFD), -1);
    H->SetHandle(Tube[1]);  // replaced: the old one is closed
    EXPECT_EQ(fcntl(Tube[0], F_GETFD), -1);
  }
  EXPECT_EQ(fcntl(Tube[1], F_GETFD), -1);  // closed with the object
}

TEST(UtilitairesBase, FonctionnalitesEtIntervalles) {
  IPtr<IActivationFonctionnalite> A(Construire<TActivationFonctionnalite>());
  EXPECT_TRUE(A->Activer(u"x", true));
  EXPECT_FALSE(A->Activer(u"x", true));
  EXPECT_TRUE(A->EstActive(u"x"));
  EXPECT_TRUE(A->Activer(u"x", false));
  EXPECT_FALSE(A->Activer(u"x", false));
  EXPECT_FALSE(A->EstActive(u"x"));
  try {
    VerifierIntervalle(5, 3, 2);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"fromIndex > toIndex");
  }
  EXPECT_THROW(VerifierIntervalle(5, -1, 2), Exception);
  EXPECT_THROW(VerifierIntervalle(5, 0, 6), Exception);
  EXPECT_NO_THROW(VerifierIntervalle(5, 0, 5));
  TEtatTriFusion T;
  T.AssurerCapaciteTampon(5, 4);
  EXPECT_EQ(T.CapaciteTampon(), 8);
}

}  // namespace
