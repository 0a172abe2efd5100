#include "domain/vocabulaire/Notes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

// ---- Rounding modes ---------------------------------------------------------

Integer InvPrecision(TypeArrondi AArrondi) noexcept {
  switch (AArrondi) {
    case DixiemePointSuperieur:
    case DixiemePointLePlusProche: return 10;
    case QuartPointSuperieur:
    case QuartPointLePlusProche: return 4;
    case DemiPointSuperieur:
    case DemiPointLePlusProche: return 2;
    case PointSuperieur:
    case PointLePlusProche: return 1;
    default: return 0;
  }
}

Boolean EstArrondiSuperieur(TypeArrondi AArrondi) noexcept {
  return AArrondi == DixiemePointSuperieur || AArrondi == QuartPointSuperieur || AArrondi == DemiPointSuperieur ||
         AArrondi == PointSuperieur;
}

TypeModeArrondi ModeArrondi(TypeArrondi AArrondi) noexcept {
  return EstArrondiSuperieur(AArrondi) ? TypeModeArrondi::rmUp : TypeModeArrondi::rmNearest;
}

Double Arrondir(Double AValeur, TypeArrondi AArrondi) {
  // Only numbers are rounded. The marks the domain names come back as they
  // are; anything else that is no number (a stray NaN, an infinity) is no
  // mark, and gives the empty mark rather than the clamp's +-2147483647.
  const TypeNote LNote(AValeur);
  if (!LNote.EstNumerique())
    return LNote.EstNoteSpeciale() || LNote.Est(TypeNote::kBitsGrilleSaisie) ? AValeur : NoteVide.Valeur;
  const Integer N = InvPrecision(AArrondi);
  if (AArrondi == PasDArrondi || N == 0) return AValeur;
  return TMethodesMathematique::ArrondirPrecision(AValeur, N, ModeArrondi(AArrondi));
}

// ---- Coefficients and marks ---------------------------------------------------

Boolean TypeCoefficient::MemeValeurQue(TypeCoefficient AAutre) const noexcept {
  return DoublesEgaux(Valeur, AAutre.Valeur);
}

Boolean TypeNote::MemeValeurQue(TypeNote AAutre) const noexcept { return DoublesEgaux(Valeur, AAutre.Valeur); }

Integer TypeNote::Comparer(TypeNote AAutre) const noexcept {
  return ComparerDoubles(ValeurDeComparaison().Valeur, AAutre.ValeurDeComparaison().Valeur);
}

TypeNote TypeNote::ChangerDeBareme(TypeNote AAncien, TypeNote ANouveau) const noexcept {
  if (AAncien.MemeValeurQue(ANouveau)) return *this;
  return SurBareme(AAncien).MultiplieePar(ANouveau.Valeur);
}

PTypeInfo TypeInfoDe(const TypeNote*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkFloat, u"TypeNote", sizeof(TypeNote), false);
    R->FloatType = ftDouble;
    R->Operations = detail_typeinfo::OperationsDe<TypeNote>();
    return R;
  }();
  return s;
}

PTypeInfo TypeInfoDe(const TypeCoefficient*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkFloat, u"TypeCoefficient", sizeof(TypeCoefficient), false);
    R->FloatType = ftDouble;
    R->Operations = detail_typeinfo::OperationsDe<TypeCoefficient>();
    return R;
  }();
  return s;
}

// ---- Text form ----------------------------------------------------------------

namespace detail_notes {

// The texts of the special marks: plain, then in the IDNB format.
struct TTexteNoteSpeciale {
  UInt64 Bits;
  const char16_t* Texte;
  const char16_t* TexteIDNB;
};

// In the order the printing tests them.
constexpr TTexteNoteSpeciale kTextesSpeciaux[] = {
    {TypeNote::kBitsAbsent, u"Abs", u"AB"},
    {TypeNote::kBitsDispense, u"Disp", u"DI"},
    {TypeNote::kBitsNonNotee, u"N.Not", u"NN"},
    {TypeNote::kBitsInapte, u"Inap", u"DI"},
    {TypeNote::kBitsNonRendue, u"N.Rdu", u"NN"},
    {TypeNote::kBitsAbsentZero, u"Abs*", u"AB"},
    {TypeNote::kBitsNonRendueZero, u"N.Rdu*", u"NN"},
};

// The words read back, in the order the parsing tries them.
constexpr TTexteNoteSpeciale kMotsLus[] = {
    {TypeNote::kBitsAbsent, u"Abs", nullptr},         {TypeNote::kBitsDispense, u"Disp", nullptr},
    {TypeNote::kBitsNonNotee, u"N.Not", nullptr},     {TypeNote::kBitsInapte, u"Inap", nullptr},
    {TypeNote::kBitsNonRendue, u"N.Rdu", nullptr},    {TypeNote::kBitsAbsentZero, u"Abs*", nullptr},
    {TypeNote::kBitsNonRendueZero, u"N.Rdu*", nullptr},
};

constexpr const char16_t* kTexteGrilleSaisie = u"xx,xx";

// Equal without regard to case, in the user's locale.
bool MemeTexte(const String& A, const String& B) {
  Integer R;
  ComparerTextes(A, B, R);
  return R == 0;
}

}  // namespace detail_notes

String TUtilitaireNoteString::NombreToStr(Double AValeur, Boolean AAvecZero, Integer ANbDecimales,
                                          Boolean AAfficherDecimale) {
  if (!std::isfinite(AValeur)) return String();
  if (ANbDecimales < 0) ANbDecimales = 0;
  if (ANbDecimales > 18) ANbDecimales = 18;
  // The value's decimal digits to 15 significant places, as the platform's
  // float formatting takes them, then rounded half away from zero at the
  // last decimal asked for (12.345 with two decimals gives 12.35).
  char LTampon[40];
  std::snprintf(LTampon, sizeof LTampon, "%.14e", std::fabs(AValeur));
  char LChiffres[17];
  Integer LNb = 0;
  const char* P = LTampon;
  for (; *P && *P != 'e'; ++P)
    if (*P >= '0' && *P <= '9') LChiffres[LNb++] = *P;
  const Integer LExposant = *P == 'e' ? static_cast<Integer>(std::strtol(P + 1, nullptr, 10)) : 0;
  // The decimal point sits after LPoint digits (it may be negative or beyond them).
  Integer LPoint = LExposant + 1;
  if (LChiffres[0] == '0') LPoint = 1;  // zero
  const Integer LGardes = LPoint + ANbDecimales;
  if (LGardes < 0) {
    LNb = 0;
  } else if (LGardes < LNb) {
    const bool LMonter = LChiffres[LGardes] >= '5';
    LNb = LGardes;
    if (LMonter) {
      Integer I = LNb - 1;
      while (I >= 0 && LChiffres[I] == '9') LChiffres[I--] = '0';
      if (I >= 0) {
        ++LChiffres[I];
      } else {
        // 9.99 rounded up: one more leading digit.
        for (Integer J = LNb; J > 0; --J) LChiffres[J] = LChiffres[J - 1];
        LChiffres[0] = '1';
        ++LNb;
        ++LPoint;
      }
    } else if (LGardes == 0) {
      LNb = 0;
    }
  }
  auto Chiffre = [&](Integer I) -> char16_t {
    return I >= 0 && I < LNb ? static_cast<char16_t>(LChiffres[I]) : u'0';
  };
  // The integer digits without leading zeros (at least one digit, two with AAvecZero).
  Integer LDebut = 0;
  while (LDebut < LPoint - 1 && Chiffre(LDebut) == u'0') ++LDebut;
  const Integer LNbEntiers = LPoint > 0 ? LPoint - LDebut : 1;
  String LDecimales;
  for (Integer I = 0; I < ANbDecimales; ++I) LDecimales += Chiffre(LPoint + I);
  if (!AAfficherDecimale)
    while (!LDecimales.empty() && LDecimales.back() == u'0') LDecimales.pop_back();
  bool LNul = true;
  for (Integer I = 0; I < LNb; ++I)
    if (LChiffres[I] != '0') LNul = false;
  String R;
  if (AValeur < 0 && !LNul) R += u'-';
  if (AAvecZero && LNbEntiers < 2) R += u'0';
  if (LPoint > 0)
    for (Integer I = LDebut; I < LPoint; ++I) R += Chiffre(I);
  else
    R += u'0';
  if (!LDecimales.empty()) {
    R += FormatSettings().DecimalSeparator;
    R += LDecimales;
  }
  return R;
}

String TUtilitaireNoteString::NoteToStr(TypeNote ANote, Boolean AAvecZero, Integer ANbDecimalesASaisir,
                                        TypeNote ABaremeGeneral, Boolean AAvecFelicitations, Boolean AAuFormatIDNB,
                                        Boolean AAfficherDecimale, Boolean AAuFormatSIDI) {
  using namespace detail_notes;
  const UInt64 B = ANote.Bits();
  for (const TTexteNoteSpeciale& T : kTextesSpeciaux) {
    if (T.Bits != B) continue;
    if (AAuFormatIDNB) return T.TexteIDNB;
    if (AAuFormatSIDI && B == TypeNote::kBitsNonNotee) return u"NC";
    return T.Texte;
  }
  if (B == TypeNote::kBitsFelicitations) {
    String R = NombreToStr(ABaremeGeneral.Valeur, false, ANbDecimalesASaisir, true);
    if (AAvecFelicitations) R += u'+';
    return R;
  }
  if (B == TypeNote::kBitsGrilleSaisie) return kTexteGrilleSaisie;
  if (ANote.EstNumerique()) return NombreToStr(ANote.Valeur, AAvecZero, ANbDecimalesASaisir, AAfficherDecimale);
  return String();
}

TypeNote TUtilitaireNoteString::StrToNote(
    const String& AValue, Integer ANbDecimalesASaisir, TypeNote ABaremeGeneral,
    const TypeFuncReqCPArrondirSelonPrecisionNotation& AArrondirSelonPrecisionNotation) {
  using namespace detail_notes;
  if (AValue.empty()) return NoteVide;
  for (const TTexteNoteSpeciale& T : kMotsLus)
    if (MemeTexte(AValue, T.Texte)) return TypeNote::DepuisBits(T.Bits);
  if (MemeTexte(AValue, kTexteGrilleSaisie)) return NoteGrilleSaisie;
  if (ABaremeGeneral.EstNumerique() &&
      MemeTexte(AValue, NombreToStr(ABaremeGeneral.Valeur, false, ANbDecimalesASaisir, true) + u"+"))
    return NoteFelicitations;
  Double V;
  if (!TryStrToFloat(AValue, V, FormatSettings().DecimalSeparator)) throw EConvertError(SInvalidFloat, AValue);
  return TypeNote(AArrondirSelonPrecisionNotation ? AArrondirSelonPrecisionNotation(V) : V);
}

}  // namespace cy
