// Marks and coefficients: the 8-byte numbers of grading. Special marks
// (absent, exempted, not marked...) are NaN patterns of their own, so a mark
// stays one double everywhere; they are recognised by their exact bits and
// ordered by the total order of doubles, never by floating comparison.
#pragma once

#include <bit>
#include <functional>

#include "foundation/base/Liste.h"
#include "foundation/base/MethodesMathematique.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

// ---- Rounding modes ---------------------------------------------------------

CY_ENUM(TypeArrondi, PasDArrondi, DixiemePointSuperieur, QuartPointSuperieur, DemiPointSuperieur, PointSuperieur,
        DixiemePointLePlusProche, QuartPointLePlusProche, DemiPointLePlusProche, PointLePlusProche);

// Steps per point (0: no rounding; also for a value outside the enumeration).
Integer InvPrecision(TypeArrondi AArrondi) noexcept;
// True for the four modes that round up.
Boolean EstArrondiSuperieur(TypeArrondi AArrondi) noexcept;
// Up for the modes that round up, nearest for every other value.
TypeModeArrondi ModeArrondi(TypeArrondi AArrondi) noexcept;
// The value taken to a multiple of 1 / InvPrecision in the mode's direction;
// unchanged without rounding. What is no number is not rounded: a special
// mark or the entry grid's placeholder is returned as it is, any other NaN or
// an infinity gives the empty mark (0xFFF8000000000000), whatever the mode.
Double Arrondir(Double AValeur, TypeArrondi AArrondi);

// ---- Coefficients -------------------------------------------------------------

struct TypeCoefficient {
  Double Valeur = 0.0;

  constexpr TypeCoefficient() noexcept = default;
  constexpr explicit TypeCoefficient(Double AValeur) noexcept : Valeur(AValeur) {}

  constexpr UInt64 Bits() const noexcept { return std::bit_cast<UInt64>(Valeur); }
  // A finite number.
  constexpr Boolean EstNumerique() const noexcept {
    return (Bits() & 0x7FF0000000000000ULL) != 0x7FF0000000000000ULL;
  }
  // The same value under the total order of doubles (+0 and -0 alike).
  Boolean MemeValeurQue(TypeCoefficient AAutre) const noexcept;
};

// ---- Marks ----------------------------------------------------------------------

struct TypeNote {
  Double Valeur = 0.0;

  // The special marks, as stored in every table, stream and layout.
  static constexpr UInt64 kBitsVide = 0xFFF8000000000000ULL;             // no mark entered
  static constexpr UInt64 kBitsGrilleSaisie = 0xFFF8000000000001ULL;     // placeholder of the entry grid
  static constexpr UInt64 kBitsNonRendue = 0xFFF8000000000010ULL;        // "N.Rdu"
  static constexpr UInt64 kBitsAbsent = 0xFFF8000000000011ULL;           // "Abs"
  static constexpr UInt64 kBitsInapte = 0xFFF8000000000012ULL;           // "Inap"
  static constexpr UInt64 kBitsDispense = 0xFFF8000000000013ULL;         // "Disp"
  static constexpr UInt64 kBitsNonNotee = 0xFFF8000000000014ULL;         // "N.Not"
  static constexpr UInt64 kBitsNonRendueZero = 0x7FF8000000000010ULL;    // "N.Rdu*", counted as 0
  static constexpr UInt64 kBitsAbsentZero = 0x7FF8000000000011ULL;       // "Abs*", counted as 0
  static constexpr UInt64 kBitsFelicitations = 0x7FF8000000000012ULL;    // above the scale

  constexpr TypeNote() noexcept = default;
  constexpr explicit TypeNote(Double AValeur) noexcept : Valeur(AValeur) {}
  static constexpr TypeNote DepuisBits(UInt64 ABits) noexcept { return TypeNote(std::bit_cast<Double>(ABits)); }

  constexpr UInt64 Bits() const noexcept { return std::bit_cast<UInt64>(Valeur); }
  // This exact pattern.
  constexpr Boolean Est(UInt64 ABits) const noexcept { return Bits() == ABits; }

  // A finite number.
  constexpr Boolean EstNumerique() const noexcept {
    return (Bits() & 0x7FF0000000000000ULL) != 0x7FF0000000000000ULL;
  }
  // Every special mark but the empty one and the placeholder.
  constexpr Boolean EstNoteSpeciale() const noexcept {
    const UInt64 B = Bits() & ~UInt64(0xF);
    return B == 0x7FF8000000000010ULL || B == 0xFFF8000000000010ULL;
  }
  constexpr Boolean EstRenseignee() const noexcept { return EstNumerique() || EstNoteSpeciale(); }
  constexpr Boolean EstFelicitations() const noexcept { return Bits() == kBitsFelicitations; }

  Boolean MemeValeurQue(TypeNote AAutre) const noexcept;

  // A starred mark becomes 0; the congratulations mark and every other value stay.
  constexpr TypeNote ValeurEtoileeEnZero() const noexcept {
    if ((Bits() & ~UInt64(0xF)) == 0x7FF8000000000010ULL && !EstFelicitations()) return TypeNote(0.0);
    return *this;
  }
  // The value a mark is ordered by: starred marks as -0, congratulations as
  // +infinity, anything else as itself.
  constexpr TypeNote ValeurDeComparaison() const noexcept {
    if (EstNumerique()) return *this;
    const UInt64 B = Bits();
    if (B == kBitsNonRendueZero || B == kBitsAbsentZero) return TypeNote(-0.0);
    if (B == kBitsFelicitations) return DepuisBits(0x7FF0000000000000ULL);
    return *this;
  }
  // -1, 0 or 1 under the total order of the comparison values.
  Integer Comparer(TypeNote AAutre) const noexcept;

  // The mark on a scale of one (numbers only).
  constexpr TypeNote SurBareme(TypeNote ABareme) const noexcept {
    return EstNumerique() ? TypeNote(Valeur / ABareme.Valeur) : *this;
  }
  constexpr TypeNote MultiplieePar(Double AFacteur) const noexcept {
    return EstNumerique() ? TypeNote(Valeur * AFacteur) : *this;
  }
  TypeNote ChangerDeBareme(TypeNote AAncien, TypeNote ANouveau) const noexcept;
  // Both numbers: the comparison; otherwise ADefaut.
  constexpr Boolean EstInferieureA(TypeNote AAutre, Boolean ADefaut) const noexcept {
    return EstNumerique() && AAutre.EstNumerique() ? Valeur < AAutre.Valeur : ADefaut;
  }
  constexpr Boolean EstSuperieureA(TypeNote AAutre, Boolean ADefaut) const noexcept {
    return EstNumerique() && AAutre.EstNumerique() ? Valeur > AAutre.Valeur : ADefaut;
  }
};

inline constexpr TypeNote NoteVide = TypeNote::DepuisBits(TypeNote::kBitsVide);
inline constexpr TypeNote NoteGrilleSaisie = TypeNote::DepuisBits(TypeNote::kBitsGrilleSaisie);
inline constexpr TypeNote NoteNonRendue = TypeNote::DepuisBits(TypeNote::kBitsNonRendue);
inline constexpr TypeNote NoteAbsent = TypeNote::DepuisBits(TypeNote::kBitsAbsent);
inline constexpr TypeNote NoteInapte = TypeNote::DepuisBits(TypeNote::kBitsInapte);
inline constexpr TypeNote NoteDispense = TypeNote::DepuisBits(TypeNote::kBitsDispense);
inline constexpr TypeNote NoteNonNotee = TypeNote::DepuisBits(TypeNote::kBitsNonNotee);
inline constexpr TypeNote NoteNonRendueZero = TypeNote::DepuisBits(TypeNote::kBitsNonRendueZero);
inline constexpr TypeNote NoteAbsentZero = TypeNote::DepuisBits(TypeNote::kBitsAbsentZero);
inline constexpr TypeNote NoteFelicitations = TypeNote::DepuisBits(TypeNote::kBitsFelicitations);

// A scale of marks.
using TypeBareme = Double;

PTypeInfo TypeInfoDe(const TypeNote*);
PTypeInfo TypeInfoDe(const TypeCoefficient*);

// The default order of marks: TypeNote::Comparer.
class TCompareTypeNote final : public IComparer<TypeNote> {
 public:
  static Integer Comparer(const TypeNote& A, const TypeNote& B) noexcept { return A.Comparer(B); }
  Integer Compare(const TypeNote& A, const TypeNote& B) const override { return Comparer(A, B); }
};

namespace detail_conteneurs {
// Lists and sets of marks follow the order of marks; it counts as their one
// installed comparer, so a second one is refused.
template <class Tag>
struct TComparaisonInstallee<Tag, TypeNote> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeNote& A, const TypeNote& B) { return TCompareTypeNote::Comparer(A, B); }
};
}  // namespace detail_conteneurs

// ---- Text form ----------------------------------------------------------------

// Rounds a typed number to the grading precision (supplied by the caller).
using TypeFuncReqCPArrondirSelonPrecisionNotation = std::function<Double(Double)>;

class TUtilitaireNoteString {
 public:
  TUtilitaireNoteString() = delete;

  // The text of a mark: the special words (IDNB or SIDI forms when asked),
  // the general scale followed by "+" for congratulations, a number with the
  // current decimal separator, "" for anything else.
  static String NoteToStr(TypeNote ANote, Boolean AAvecZero, Integer ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                          Boolean AAvecFelicitations, Boolean AAuFormatIDNB, Boolean AAfficherDecimale,
                          Boolean AAuFormatSIDI);
  // The mark of a text; a text that is no number raises EConvertError. The
  // number is not checked against the scale.
  static TypeNote StrToNote(const String& AValue, Integer ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                            const TypeFuncReqCPArrondirSelonPrecisionNotation& AArrondirSelonPrecisionNotation);
  // A number printed with "0." and ANbDecimales digits ("0" each when
  // AAfficherDecimale, "#" otherwise), "00." with AAvecZero.
  static String NombreToStr(Double AValeur, Boolean AAvecZero, Integer ANbDecimales, Boolean AAfficherDecimale);
};

}  // namespace cy
