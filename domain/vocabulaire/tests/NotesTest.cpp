#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "domain/vocabulaire/Notes.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"

using namespace cy;

namespace test_NotesTest {

// The 8 bytes of a mark as stored (little-endian).
std::array<Byte, 8> Octets(TypeNote N) {
  std::array<Byte, 8> R;
  std::memcpy(R.data(), &N.Valeur, 8);
  return R;
}

// Sets the decimal separator for one test and puts it back.
struct TSeparateur {
  Char FAncien;
  explicit TSeparateur(Char C) : FAncien(FormatSettings().DecimalSeparator) { FormatSettings().DecimalSeparator = C; }
  ~TSeparateur() { FormatSettings().DecimalSeparator = FAncien; }
};

String Texte(TypeNote N, bool AIDNB, bool ASIDI, bool AFelicitations = true) {
  return TUtilitaireNoteString::NoteToStr(N, false, 2, TypeNote(20.0), AFelicitations, AIDNB, true, ASIDI);
}

TypeNote Lire(const String& S, Integer ADecimales = 2, Double ABareme = 20.0) {
  return TUtilitaireNoteString::StrToNote(S, ADecimales, TypeNote(ABareme), [](Double V) { return V; });
}

struct TLigneSpeciale {
  TypeNote Note;
  std::array<Byte, 8> OctetsLE;
  const char16_t* Plain;
  const char16_t* IDNB;
  const char16_t* SIDI;
};

}  // namespace test_NotesTest

using namespace test_NotesTest;

// Every special mark: its stored bytes, written by hand from the documented
// patterns, and its three text forms (scale 20, 2 decimals, French separator).
TEST(Notes, SpecialMarksBytesAndTexts) {
  TSeparateur LSep(u',');
  const TLigneSpeciale kTable[] = {
      {NoteVide, {0x00, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"", u"", u""},
      {NoteGrilleSaisie, {0x01, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"xx,xx", u"xx,xx", u"xx,xx"},
      {NoteNonRendue, {0x10, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"N.Rdu", u"NN", u"N.Rdu"},
      {NoteAbsent, {0x11, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"Abs", u"AB", u"Abs"},
      {NoteInapte, {0x12, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"Inap", u"DI", u"Inap"},
      {NoteDispense, {0x13, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"Disp", u"DI", u"Disp"},
      {NoteNonNotee, {0x14, 0, 0, 0, 0, 0, 0xF8, 0xFF}, u"N.Not", u"NN", u"NC"},
      {NoteNonRendueZero, {0x10, 0, 0, 0, 0, 0, 0xF8, 0x7F}, u"N.Rdu*", u"NN", u"N.Rdu*"},
      {NoteAbsentZero, {0x11, 0, 0, 0, 0, 0, 0xF8, 0x7F}, u"Abs*", u"AB", u"Abs*"},
      {NoteFelicitations, {0x12, 0, 0, 0, 0, 0, 0xF8, 0x7F}, u"20,00+", u"20,00+", u"20,00+"},
  };
  for (const TLigneSpeciale& L : kTable) {
    SCOPED_TRACE(testing::Message() << std::hex << L.Note.Bits());
    EXPECT_EQ(Octets(L.Note), L.OctetsLE);
    EXPECT_EQ(Texte(L.Note, false, false), L.Plain);
    EXPECT_EQ(Texte(L.Note, true, false), L.IDNB);
    EXPECT_EQ(Texte(L.Note, false, true), L.SIDI);
    // IDNB wins over SIDI.
    EXPECT_EQ(Texte(L.Note, true, true), L.IDNB);
    // The plain text reads back to the same pattern.
    EXPECT_EQ(Lire(L.Plain).Bits(), L.Note.Bits());
  }
  // Congratulations without the "+" asked for.
  EXPECT_EQ(Texte(NoteFelicitations, false, false, false), u"20,00");
}

TEST(Notes, ParsingWords) {
  TSeparateur LSep(u',');
  struct {
    const char16_t* Texte;
    UInt64 Bits;
  } const kCas[] = {
      {u"abs", TypeNote::kBitsAbsent},         {u"ABS*", TypeNote::kBitsAbsentZero},
      {u"disp", TypeNote::kBitsDispense},      {u"n.not", TypeNote::kBitsNonNotee},
      {u"INAP", TypeNote::kBitsInapte},        {u"n.rdu", TypeNote::kBitsNonRendue},
      {u"N.rdu*", TypeNote::kBitsNonRendueZero}, {u"XX,XX", TypeNote::kBitsGrilleSaisie},
      {u"20,00+", TypeNote::kBitsFelicitations}, {u"", TypeNote::kBitsVide},
  };
  for (const auto& C : kCas) EXPECT_EQ(Lire(C.Texte).Bits(), C.Bits) << std::u16string(C.Texte).size();
  // Congratulations are the scale with the decimals asked for, then "+".
  EXPECT_EQ(Lire(u"20+", 0).Bits(), TypeNote::kBitsFelicitations);
  EXPECT_THROW(Lire(u"20+", 2), EConvertError);
  EXPECT_EQ(Lire(u"15,5+", 1, 15.5).Bits(), TypeNote::kBitsFelicitations);
}

TEST(Notes, ParsingNumbersGoesThroughTheCallersRounding) {
  TSeparateur LSep(u',');
  auto AuQuart = [](Double V) { return std::round(V * 4) / 4; };
  EXPECT_EQ(TUtilitaireNoteString::StrToNote(u"12,6", 2, TypeNote(20.0), AuQuart).Valeur, 12.5);
  // No check against the scale.
  EXPECT_EQ(Lire(u"25").Valeur, 25.0);
  EXPECT_EQ(Lire(u"-3,25").Valeur, -3.25);
  EXPECT_THROW(Lire(u"douze"), EConvertError);
  EXPECT_THROW(Lire(u"12.5"), EConvertError);  // not the current separator
  try {
    Lire(u"x1");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"'x1' n'est pas une valeur en virgule flottante correcte");
  }
}

TEST(Notes, NumberFormat) {
  struct {
    Double Valeur;
    bool AvecZero;
    Integer Decimales;
    bool AfficherDecimale;
    const char16_t* Attendu;
  } const kCas[] = {
      {12.5, false, 2, true, u"12.50"},  {12.5, false, 2, false, u"12.5"},  {12.0, false, 2, false, u"12"},
      {12.0, false, 2, true, u"12.00"},  {5.0, true, 2, false, u"05"},      {5.25, true, 2, true, u"05.25"},
      {15.0, true, 0, false, u"15"},     {12.345, false, 2, true, u"12.35"}, {12.344, false, 2, true, u"12.34"},
      {9.999, false, 2, true, u"10.00"}, {0.004, false, 2, false, u"0"},     {0.005, false, 2, true, u"0.01"},
      {-0.001, false, 2, true, u"0.00"}, {-7.5, false, 1, true, u"-7.5"},    {0.6, false, 0, false, u"1"},
      {1234567.125, false, 3, true, u"1234567.125"},
  };
  for (const auto& C : kCas)
    EXPECT_EQ(TUtilitaireNoteString::NombreToStr(C.Valeur, C.AvecZero, C.Decimales, C.AfficherDecimale), C.Attendu)
        << C.Valeur;
  // A number is printed through the same format.
  EXPECT_EQ(TUtilitaireNoteString::NoteToStr(TypeNote(12.5), false, 2, TypeNote(20.0), false, false, true, false),
            u"12.50");
  EXPECT_EQ(TUtilitaireNoteString::NoteToStr(TypeNote(12.5), false, 2, TypeNote(20.0), false, false, false, false),
            u"12.5");
  // Infinities and foreign NaNs print nothing.
  EXPECT_EQ(Texte(TypeNote(INFINITY), false, false), u"");
  EXPECT_EQ(Texte(TypeNote::DepuisBits(0x7FF8000000000099ULL), false, false), u"");
}

TEST(Notes, Predicates) {
  struct {
    TypeNote N;
    bool Numerique, Speciale, Renseignee;
  } const kCas[] = {
      {TypeNote(12.0), true, false, true},       {TypeNote(-0.0), true, false, true},
      {NoteVide, false, false, false},           {NoteGrilleSaisie, false, false, false},
      {NoteNonRendue, false, true, true},        {NoteAbsent, false, true, true},
      {NoteInapte, false, true, true},           {NoteDispense, false, true, true},
      {NoteNonNotee, false, true, true},         {NoteNonRendueZero, false, true, true},
      {NoteAbsentZero, false, true, true},       {NoteFelicitations, false, true, true},
      {TypeNote(INFINITY), false, false, false}, {TypeNote(std::nan("")), false, false, false},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(testing::Message() << std::hex << C.N.Bits());
    EXPECT_EQ(C.N.EstNumerique(), C.Numerique);
    EXPECT_EQ(C.N.EstNoteSpeciale(), C.Speciale);
    EXPECT_EQ(C.N.EstRenseignee(), C.Renseignee);
    // A special mark equals only itself (a NaN never equals itself as a real).
    EXPECT_TRUE(C.N.MemeValeurQue(C.N));
  }
  EXPECT_TRUE(TypeNote(0.0).MemeValeurQue(TypeNote(-0.0)));
  EXPECT_FALSE(NoteAbsent.MemeValeurQue(NoteAbsentZero));
  EXPECT_FALSE(NoteVide.MemeValeurQue(TypeNote(std::nan(""))));
  EXPECT_TRUE(TypeCoefficient(2.0).EstNumerique());
  EXPECT_FALSE(TypeCoefficient(NoteVide.Valeur).EstNumerique());
  EXPECT_TRUE(TypeCoefficient(0.0).MemeValeurQue(TypeCoefficient(-0.0)));
}

TEST(Notes, StarredValuesAndComparisonValues) {
  EXPECT_EQ(NoteAbsentZero.ValeurEtoileeEnZero().Bits(), 0u);
  EXPECT_EQ(NoteNonRendueZero.ValeurEtoileeEnZero().Bits(), 0u);
  EXPECT_EQ(NoteFelicitations.ValeurEtoileeEnZero().Bits(), TypeNote::kBitsFelicitations);
  EXPECT_EQ(NoteAbsent.ValeurEtoileeEnZero().Bits(), TypeNote::kBitsAbsent);
  EXPECT_EQ(TypeNote(7.5).ValeurEtoileeEnZero().Valeur, 7.5);
  EXPECT_EQ(NoteAbsentZero.ValeurDeComparaison().Bits(), 0x8000000000000000ULL);  // -0
  EXPECT_EQ(NoteFelicitations.ValeurDeComparaison().Bits(), 0x7FF0000000000000ULL);  // +infinity
  EXPECT_EQ(NoteAbsent.ValeurDeComparaison().Bits(), TypeNote::kBitsAbsent);
}

TEST(Notes, OrderOfMarks) {
  EXPECT_EQ(NoteAbsentZero.Comparer(TypeNote(0.0)), 0);
  EXPECT_EQ(NoteNonRendueZero.Comparer(TypeNote(-0.0)), 0);
  EXPECT_LT(NoteAbsentZero.Comparer(TypeNote(0.5)), 0);
  EXPECT_LT(NoteAbsent.Comparer(TypeNote(-1e300)), 0);
  EXPECT_GT(NoteFelicitations.Comparer(TypeNote(1e300)), 0);
  EXPECT_EQ(NoteFelicitations.Comparer(TypeNote(INFINITY)), 0);
  // The whole order: negative patterns by decreasing bits, then numbers,
  // starred marks with 0, congratulations at the top.
  TypeListe<TypeNote> L{TypeNote(12.0), NoteFelicitations, NoteVide,      NoteAbsentZero, NoteAbsent,
                        TypeNote(0.5),  NoteNonNotee,      NoteGrilleSaisie, NoteDispense, NoteInapte,
                        NoteNonRendue,  TypeNote(-1.0)};
  L.SortInPlace();
  const UInt64 kAttendu[] = {TypeNote::kBitsNonNotee,  TypeNote::kBitsDispense,    TypeNote::kBitsInapte,
                             TypeNote::kBitsAbsent,    TypeNote::kBitsNonRendue,   TypeNote::kBitsGrilleSaisie,
                             TypeNote::kBitsVide,      TypeNote(-1.0).Bits(),      TypeNote::kBitsAbsentZero,
                             TypeNote(0.5).Bits(),     TypeNote(12.0).Bits(),      TypeNote::kBitsFelicitations};
  ASSERT_EQ(L.Count(), 12);
  for (Integer I = 0; I < 12; ++I) EXPECT_EQ(L[I].Bits(), kAttendu[I]) << I;
  // The order of marks is installed once; a second one is refused.
  EXPECT_THROW(TypeListe<TypeNote>::SetComparer(std::make_shared<TCompareTypeNote>()), ENotSupportedException);
  try {
    TypeEnsemble<TypeNote>::SetComparer(std::make_shared<TCompareTypeNote>());
    FAIL();
  } catch (const ENotSupportedException& E) {
    EXPECT_EQ(E.Message(), u"Réaffectation double non autorisée");
  }
}

TEST(Notes, Arithmetic) {
  EXPECT_EQ(TypeNote(15.0).SurBareme(TypeNote(20.0)).Valeur, 0.75);
  EXPECT_EQ(NoteAbsent.SurBareme(TypeNote(20.0)).Bits(), TypeNote::kBitsAbsent);
  EXPECT_EQ(TypeNote(0.75).MultiplieePar(20.0).Valeur, 15.0);
  EXPECT_EQ(NoteFelicitations.MultiplieePar(2.0).Bits(), TypeNote::kBitsFelicitations);
  EXPECT_EQ(TypeNote(10.0).ChangerDeBareme(TypeNote(20.0), TypeNote(10.0)).Valeur, 5.0);
  EXPECT_EQ(TypeNote(13.0).ChangerDeBareme(TypeNote(20.0), TypeNote(20.0)).Valeur, 13.0);
  EXPECT_EQ(NoteDispense.ChangerDeBareme(TypeNote(20.0), TypeNote(10.0)).Bits(), TypeNote::kBitsDispense);
  EXPECT_TRUE(TypeNote(9.0).EstInferieureA(TypeNote(10.0), false));
  EXPECT_FALSE(TypeNote(10.0).EstInferieureA(TypeNote(10.0), true));
  EXPECT_TRUE(NoteAbsent.EstInferieureA(TypeNote(10.0), true));
  EXPECT_FALSE(TypeNote(9.0).EstInferieureA(NoteVide, false));
  EXPECT_TRUE(TypeNote(11.0).EstSuperieureA(TypeNote(10.0), false));
  EXPECT_FALSE(NoteFelicitations.EstSuperieureA(TypeNote(10.0), false));
}

TEST(Notes, Rounding) {
  struct {
    Double Valeur;
    TypeArrondi Arrondi;
    Double Attendu;
  } const kCas[] = {
      {12.31, QuartPointSuperieur, 12.5},       {12.31, QuartPointLePlusProche, 12.25},
      {12.375, QuartPointLePlusProche, 12.5},   {12.31, PasDArrondi, 12.31},
      {12.01, PointSuperieur, 13.0},            {12.0, PointSuperieur, 12.0},
      {12.5, PointLePlusProche, 13.0},          {12.49, PointLePlusProche, 12.0},
      {12.04, DixiemePointSuperieur, 12.1},     {12.04, DixiemePointLePlusProche, 12.0},
      {12.25, DemiPointLePlusProche, 12.5},     {12.1, DemiPointSuperieur, 12.5},
      {12.3, static_cast<TypeArrondi>(42), 12.3},
  };
  for (const auto& C : kCas) EXPECT_DOUBLE_EQ(Arrondir(C.Valeur, C.Arrondi), C.Attendu) << C.Valeur << " " << C.Arrondi;
  const Integer kPas[] = {0, 10, 4, 2, 1, 10, 4, 2, 1};
  for (Integer I = 0; I <= PointLePlusProche; ++I) {
    const auto A = static_cast<TypeArrondi>(I);
    EXPECT_EQ(InvPrecision(A), kPas[I]);
    EXPECT_EQ(EstArrondiSuperieur(A), I >= 1 && I <= 4);
    EXPECT_EQ(ModeArrondi(A), I >= 1 && I <= 4 ? TypeModeArrondi::rmUp : TypeModeArrondi::rmNearest);
  }
  EXPECT_EQ(InvPrecision(static_cast<TypeArrondi>(9)), 0);
  EXPECT_EQ(TypeInfo<TypeArrondi>()->NomValeur(2), u"QuartPointSuperieur");
}

TEST(Notes, RoundingWhatIsNoNumber) {
  // A NaN or an infinity is no mark: the empty mark, never a clamped number.
  const UInt64 kSansNote[] = {0x7FF8000000000000ULL, 0x7FF0000000000001ULL, 0xFFF8000000000099ULL,
                              0x7FF0000000000000ULL, 0xFFF0000000000000ULL, TypeNote::kBitsVide};
  // The marks the domain names stay as they are.
  const UInt64 kNommees[] = {TypeNote::kBitsGrilleSaisie, TypeNote::kBitsAbsent,      TypeNote::kBitsNonNotee,
                             TypeNote::kBitsAbsentZero,   TypeNote::kBitsNonRendueZero, TypeNote::kBitsFelicitations};
  for (Integer I = 0; I <= PointLePlusProche; ++I) {
    const auto A = static_cast<TypeArrondi>(I);
    for (const UInt64 B : kSansNote)
      EXPECT_EQ(TypeNote(Arrondir(TypeNote::DepuisBits(B).Valeur, A)).Bits(), TypeNote::kBitsVide)
          << std::hex << B << " " << std::dec << I;
    for (const UInt64 B : kNommees)
      EXPECT_EQ(TypeNote(Arrondir(TypeNote::DepuisBits(B).Valeur, A)).Bits(), B) << std::hex << B << " " << std::dec << I;
  }
  EXPECT_EQ(TypeInfo<TypeNote>()->Kind, tkFloat);
  EXPECT_EQ(TypeInfo<TypeNote>()->Taille, 8u);
}
