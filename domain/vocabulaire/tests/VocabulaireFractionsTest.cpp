#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <cstdint>
#include <limits>

#include "domain/vocabulaire/ConvertisseursVocabulaire.h"
#include "domain/vocabulaire/Fraction.h"
#include "domain/vocabulaire/FournisseurIdentServiceCY.h"
#include "domain/vocabulaire/SubstitutionParDomaine.h"
#include "domain/vocabulaire/UtilitaireDatesDomainesCustom.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"

using namespace cy;

namespace test_VocabulaireFractionsTest {

TDateTime Date(int A, int M, int J, double AHeures = 0) {
  return TDateTime(EncodeDate(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J)).Valeur + AHeures / 24);
}

class LocaleFrancaise {
 public:
  LocaleFrancaise() : FAvant(icu::Locale::getDefault()) {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("fr_FR"), S);
  }
  ~LocaleFrancaise() {
    UErrorCode S = U_ZERO_ERROR;
    icu::Locale::setDefault(FAvant, S);
  }

 private:
  icu::Locale FAvant;
};

TypeFraction F(UInt64 N, UInt64 D, Integer S) {
  TypeFraction R;
  R.Numerateur = N;
  R.Denominateur = D;
  R.Signe = S;
  return R;
}


// ---- Date-interval texts -------------------------------------------------------------------

TEST(TexteIntervalleDates, FormatsEnMotsEnFrancais) {
  LocaleFrancaise LFr;
  const TDateTime LMin = Date(2000, 1, 1), LMax = Date(2100, 1, 1);
  struct Cas {
    TDateTime Debut, Fin;
    const char16_t* Format;
    const char* Attendu;
  };
  const Cas LCas[] = {
      {Date(2025, 3, 3), Date(2025, 3, 10), u"duau jjjj d mmmm yyyy", "du lundi 3 au lundi 10 mars 2025"},
      {Date(2025, 3, 3), Date(2025, 3, 3), u"duau jjjj d mmmm yyyy", "le lundi 3 mars 2025"},
      {Date(2025, 3, 3), Date(2025, 3, 10), u"tiret dd mm yy", "03/03/25 - 10/03/25"},
      {Date(2025, 6, 1), Date(2025, 6, 15), u"entrele d mmmm", "entre le 1 et le 15 juin"},
      {Date(2025, 5, 1), Date(2025, 6, 15), u"entrele d mmmm", "entre le 1 mai et le 15 juin"},
      // Over two years the start keeps its year.
      {Date(2024, 12, 30), Date(2025, 1, 3), u"duau d mmmm yyyy", "du 30 décembre 2024 au 3 janvier 2025"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Attendu);
    EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(C.Debut, C.Fin, LMin, LMax, C.Format), UTF8ToString(C.Attendu));
  }
}

TEST(TexteIntervalleDates, BornesRameneesAuJourEntier) {
  LocaleFrancaise LFr;
  // A start before the lower bound becomes that bound's day without its time:
  // with the end on the same day, one date is written.
  EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(Date(2025, 2, 1), Date(2025, 3, 3), Date(2025, 3, 3, 8),
                                                      Date(2100, 1, 1), u"duau jjjj d mmmm yyyy"),
            UTF8ToString("le lundi 3 mars 2025"));
  EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(Date(2025, 2, 1), Date(2025, 3, 10), Date(2025, 3, 3, 8),
                                                      Date(2100, 1, 1), u"tiret dd mm yy"),
            u"03/03/25 - 10/03/25");
  // An end after the upper bound becomes the upper bound's day.
  EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(Date(2025, 3, 3), Date(2025, 4, 30), Date(2000, 1, 1),
                                                      Date(2025, 3, 10, 17), u"tiret dd mm yy"),
            u"03/03/25 - 10/03/25");
}

// ---- Fractions ---------------------------------------------------------------------------------

TEST(Fraction, CreationSigneEtValeur) {
  struct Cas {
    Integer N, D;
    UInt64 NumAttendu, DenAttendu;
    Integer Signe;
    Double Valeur;
  };
  const Cas LCas[] = {
      {3, -6, 3, 6, -1, -0.5},
      {-3, 6, 3, 6, -1, -0.5},
      {-3, -6, 3, 6, 1, 0.5},
      {0, -5, 0, 5, 1, 0.0},  // a zero numerator is positive
      {7, 0, 0, 1, 1, 0.0},   // a zero denominator gives 0/1
      {std::numeric_limits<Integer>::min(), 1, 2147483648ULL, 1, -1, -2147483648.0},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.N << "/" << C.D);
    const TypeFraction R = TypeFraction::Create(C.N, C.D);
    EXPECT_EQ(R.Numerateur, C.NumAttendu);
    EXPECT_EQ(R.Denominateur, C.DenAttendu);
    EXPECT_EQ(R.Signe, C.Signe);
    EXPECT_DOUBLE_EQ(R.Valeur(), C.Valeur);
  }
  TypeFraction R = TypeFraction::Create(3, -6);
  R.Reduire();
  EXPECT_EQ(R, F(1, 2, -1));
  EXPECT_DOUBLE_EQ(R.Valeur(), -0.5);
  // A record never made by Create is worth 0.
  EXPECT_EQ(TypeFraction().Valeur(), 0.0);
  EXPECT_EQ(TypeFraction::PGCD(12, 18), 6u);
  EXPECT_EQ(TypeFraction::PGCD(0, 5), 5u);
}

TEST(Fraction, SommesReduites) {
  struct Cas {
    TypeFraction A, B, Attendu;
  };
  const Cas LCas[] = {
      {TypeFraction::Create(1, 2), TypeFraction::Create(1, 3), F(5, 6, 1)},
      {TypeFraction::Create(1, 2), TypeFraction::Create(-1, 2), F(0, 1, 1)},
      {TypeFraction::Create(1, 4), TypeFraction::Create(-3, 4), F(1, 2, -1)},
      {TypeFraction::Create(-1, 6), TypeFraction::Create(-1, 3), F(1, 2, -1)},
      {TypeFraction::Create(3, 0), TypeFraction::Create(2, 4), F(1, 2, 1)},
  };
  for (const Cas& C : LCas) {
    const TypeFraction R = C.A.Ajouter(C.B);
    EXPECT_EQ(R, C.Attendu) << R.Numerateur << "/" << R.Denominateur << " " << R.Signe;
  }
}

TEST(Fraction, SommesDeGrandesFractionsExactes) {
  // 2147483647/65536 + 2147483647/65537: the products overflow 32 bits.
  const TypeFraction A = TypeFraction::Create(2147483647, 65536), B = TypeFraction::Create(2147483647, 65537);
  const TypeFraction R = A.Ajouter(B);
  EXPECT_EQ(R, F(2147483647ULL * (65537 + 65536), 65536ULL * 65537, 1));
  // A quiz of many large partial scores adds up to the exact total.
  TypeFraction LTotal = TypeFraction::Create(0, 1);
  for (int I = 0; I < 1000; ++I) LTotal = LTotal.Ajouter(TypeFraction::Create(1999999999, 1000));
  EXPECT_EQ(LTotal, F(1999999999ULL, 1, 1));
  // Opposite large values cancel.
  EXPECT_EQ(A.Ajouter(TypeFraction::Create(-2147483647, 65536)), F(0, 1, 1));
  // A sum that does not fit in 64 bits is refused rather than wrong.
  const TypeFraction LEnorme = F(std::numeric_limits<UInt64>::max(), 7, 1);
  EXPECT_THROW(LEnorme.Ajouter(F(std::numeric_limits<UInt64>::max(), 11, 1)), EIntOverflow);
}

// ---- Substitution by domain -----------------------------------------------------------------

TEST(SubstitutionParDomaine, SemainesHorsReferenceIgnorees) {
  TSubstitutionParDomaine S = TSubstitutionParDomaine::Create(TypeDomaine::De({2, 3, 4, 10}));
  // No common week: nothing is made.
  S.Substituer(7, TypeDomaine::De({1, 5}), 9);
  EXPECT_EQ(S.Count(), 0);
  EXPECT_FALSE(S.ContainsKey(7));

  S.Substituer(7, TypeDomaine::De({1, 3, 4, 5}), 9);
  TVecteurCycleCardinal V;
  ASSERT_TRUE(S.TryGetValue(7, V));
  for (int W = 1; W <= 62; ++W) EXPECT_EQ(V.GetValeur(static_cast<Byte>(W)), (W == 3 || W == 4) ? 9u : 0u) << W;
  // A second substitution changes only its weeks and keeps the others.
  S.Substituer(7, TypeDomaine::De({4, 10}), 2);
  ASSERT_TRUE(S.TryGetValue(7, V));
  EXPECT_EQ(V.GetValeur(3), 9u);
  EXPECT_EQ(V.GetValeur(4), 2u);
  EXPECT_EQ(V.GetValeur(10), 2u);
  EXPECT_EQ(S.Count(), 1);
  EXPECT_FALSE(S.TryGetValue(8, V));
  EXPECT_EQ(V.GetValeur(3), 0u);
  // Bits 0 and 63, which are no weeks, never reach a vector.
  TSubstitutionParDomaine T(TypeDomaine(~UInt64(0)));
  T.Substituer(1, TypeDomaine(~UInt64(0)), 5);
  ASSERT_TRUE(T.TryGetValue(1, V));
  EXPECT_EQ(V.GetValeur(1), 5u);
  EXPECT_EQ(V.GetValeur(62), 5u);
}

// ---- Small converters -------------------------------------------------------------------------

TEST(ConvertisseursVocabulaire, EnsembleDeDroitsEnTrenteDeuxOctets) {
  Byte LEnsemble[32] = {};
  LEnsemble[0] = 0x02;   // right 1
  LEnsemble[24] = 0x08;  // right 195
  LEnsemble[31] = 0x80;  // right 255
  const TBytes LOctets = EnsembleDroitsEnOctets(LEnsemble);
  ASSERT_EQ(LOctets.size(), 32u);
  EXPECT_EQ(LOctets[0], 0x02);
  EXPECT_EQ(LOctets[24], 0x08);
  EXPECT_EQ(LOctets[31], 0x80);

  Byte LRetour[32] = {};
  ASSERT_TRUE(OctetsEnEnsembleDroits(LOctets, LRetour));
  EXPECT_EQ(TBytes(LRetour, LRetour + 32), LOctets);
  // Any other length leaves the set empty.
  for (std::size_t N : {0u, 31u, 33u}) {
    Byte LCible[32];
    std::fill(LCible, LCible + 32, Byte{0xFF});
    EXPECT_FALSE(OctetsEnEnsembleDroits(TBytes(N, 0x11), LCible)) << N;
    EXPECT_EQ(TBytes(LCible, LCible + 32), TBytes(32, 0)) << N;
  }
}

TEST(ConvertisseursVocabulaire, FormatDateRattrapageEtValeursHautes) {
  EXPECT_EQ(CodeFormatDateRattrapage(1), 6);
  for (Integer A : {0, 2, -1, 6}) EXPECT_EQ(CodeFormatDateRattrapage(A), 2) << A;

  const UInt64 LValeurs[] = {0x0000000500000007ULL, 0xFFFFFFFF00000000ULL, 0x00000000FFFFFFFFULL};
  EXPECT_EQ(ValeursHautesEnListe(LValeurs), (TArray<Cardinal>{5, 0xFFFFFFFFu, 0}));
  EXPECT_TRUE(ValeursHautesEnListe({}).empty());
}

TEST(FournisseurIdentServiceCY, NomDuContexteExecution) {
  IPtr<IContexteExecution> LContexte(
      static_cast<IContexteExecution*>(Construire<TContexteExecution>(u"{ABCD}", true)));
  auto* L = Construire<TFournisseurIdentServiceCY>(LContexte);
  IPtr<IFournisseurIdentService> LFournisseur(static_cast<IFournisseurIdentService*>(L));
  EXPECT_EQ(L->GetIdentService(), u"{ABCD}");
  auto* LSans = Construire<TFournisseurIdentServiceCY>(IPtr<IContexteExecution>());
  IPtr<IFournisseurIdentService> LGarde(static_cast<IFournisseurIdentService*>(LSans));
  EXPECT_EQ(LSans->GetIdentService(), String());
}

}  // namespace test_VocabulaireFractionsTest
