// TypeIntervalDateTime: an interval of date-times with closed bounds (the
// periods of internships, exemptions, absences, the school year), with the
// operations on one interval and on arrays of them: membership, overlap,
// inclusion, intersections, unions, subtraction, the normal form that merges
// intervals touching within a day, days and day counts, and a French text.
#pragma once

#include <initializer_list>
#include <span>

#include "domain/vocabulaire/Duree.h"
#include "foundation/base/TableauPartage.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

#define CY_CHAMPS_TypeIntervalDateTime(C) C(TDateTime, DateDebut) C(TDateTime, DateFin)

// Valid when DateFin >= DateDebut; empty (unset) when both are 0.
struct TypeIntervalDateTime {
  CY_CHAMPS_RECORD(TypeIntervalDateTime)

  // The null date: no date. The open end: 2 to the power 63.
  static constexpr Double CDateNulle = 0.0;
  static constexpr Double CFinOuverte = 9.223372036854776e18;

  static constexpr TypeIntervalDateTime Create(TDateTime ADateDebut, TDateTime ADateFin) noexcept {
    TypeIntervalDateTime R;
    R.DateDebut = ADateDebut;
    R.DateFin = ADateFin;
    return R;
  }
  static constexpr TypeIntervalDateTime Create(Double ADateDebut, Double ADateFin) noexcept {
    return Create(TDateTime(ADateDebut), TDateTime(ADateFin));
  }

  constexpr void Vider() noexcept { DateDebut = DateFin = TDateTime(); }
  constexpr Boolean EstVide() const noexcept { return DateDebut.Valeur == 0 && DateFin.Valeur == 0; }
  constexpr Boolean EstValide() const noexcept { return DateFin.Valeur >= DateDebut.Valeur; }
  constexpr Boolean Contient(TDateTime ADate) const noexcept {
    return DateDebut.Valeur <= ADate.Valeur && ADate.Valeur <= DateFin.Valeur;
  }
  // Closed bounds: touching intervals intersect.
  constexpr Boolean EstIntersecte(const TypeIntervalDateTime& AParLIntervalle) const noexcept {
    return DateDebut.Valeur <= AParLIntervalle.DateFin.Valeur && DateFin.Valeur >= AParLIntervalle.DateDebut.Valeur;
  }
  // ALIntervalle lies inside, bounds compared to the millisecond.
  Boolean Inclut(const TypeIntervalDateTime& ALIntervalle) const noexcept;
  constexpr TypeDuree Duree() const noexcept { return TypeDuree(DateFin.Valeur - DateDebut.Valeur); }
  // DateDebut, DateDebut + 1 ... up to DateFin (same time of day); empty when
  // not valid. An interval longer than the calendar (more than 3700000 days,
  // an open end) raises ERangeError instead of filling the memory.
  TArray<TDateTime> Dates() const;

  // Both bounds equal (a NaN bound never is).
  friend constexpr bool operator==(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept {
    return A.DateDebut.Valeur == B.DateDebut.Valeur && A.DateFin.Valeur == B.DateFin.Valeur;
  }
  friend bool operator<(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept;
};

CY_DECLARER_TYPEINFO_RECORD(TypeIntervalDateTime);

using TIntervalDatetimeDynArray = TArray<TypeIntervalDateTime>;
using TSpanIntervalles = std::span<const TypeIntervalDateTime>;

// By DateDebut, then DateFin: -1 when the left is smaller, 0 when equal, 1
// when greater or unordered (a NaN bound).
Integer ComparerIntervalles(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept;
inline void ComparerIntervalles(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B,
                                Integer& ARelation) noexcept {
  ARelation = ComparerIntervalles(A, B);
}
// The same order made total (bounds by the total order of doubles), for
// sorting: equal to ComparerIntervalles when no bound is a NaN.
Integer ComparerIntervallesTotal(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept;

inline TypeIntervalDateTime CreerIntervalDateTime(TDateTime ADebut, TDateTime AFin) noexcept {
  return TypeIntervalDateTime::Create(ADebut, AFin);
}
inline TIntervalDatetimeDynArray TableauIntervalles(std::initializer_list<TypeIntervalDateTime> A) {
  return TIntervalDatetimeDynArray(A);
}

Boolean UnIntervalleIntersecte(TSpanIntervalles AIntervalles, const TypeIntervalDateTime& AIntervalle) noexcept;
Boolean UnIntervalleContient(TSpanIntervalles AIntervalles, TDateTime ADate) noexcept;
// Same length and equal at every position (order matters).
Boolean IntervallesEgaux(TSpanIntervalles A, TSpanIntervalles B) noexcept;
Boolean IntervallesSeChevauchent(TSpanIntervalles A, TSpanIntervalles B) noexcept;
// For each interval of A in order, for each of B that meets it: the common
// part. No merging, no sorting.
TIntervalDatetimeDynArray IntersectionIntervalles(TSpanIntervalles A, TSpanIntervalles B);
// ADebut and AFin from 0; while their sum is 0 the next interval is taken
// whole, then each interval lowers ADebut and raises AFin.
void BornesIntervalles(TSpanIntervalles A, TDateTime& ADebut, TDateTime& AFin) noexcept;
// Each interval merges with every interval already gathered that it meets
// once widened by one day on each side (a null start and an open end are not
// widened); the merged interval goes at the end. Not sorted.
TIntervalDatetimeDynArray UnionIntervalles(TSpanIntervalles A, TSpanIntervalles B);
// The whole days of every interval, cut into runs of consecutive days, each
// from the midnight of its first day to the midnight of its last.
TIntervalDatetimeDynArray UnionIntervallesParJours(TSpanIntervalles A, TSpanIntervalles B);
// Each interval minus X: unchanged when apart; otherwise its part before X
// (ending the day before X) and its part after X (starting the day after).
TIntervalDatetimeDynArray SoustraireIntervalle(TSpanIntervalles A, const TypeIntervalDateTime& X);
// Sum of (whole days between start and end, to the millisecond) + 1.
Int64 NombreDeJoursIntervalles(TSpanIntervalles A) noexcept;
// "du <start> au <end>", or "le <date>" when the bounds are equal; dates in
// the short numeric format, with or without the year.
String IntervalleEnChaine(const TypeIntervalDateTime& AIntervalle, Boolean AAvecAnnee);

// Operations on arrays of intervals.
class TArrayIntervalDateTimeHelper {
 public:
  TArrayIntervalDateTimeHelper() = delete;

  // The normal form: sorted, and intervals that start no later than the day
  // after the end of the one before merged into it. Invalid intervals stay.
  static TIntervalDatetimeDynArray TrierEtCumuler(TSpanIntervalles A);
  // A := the normal form of A followed by B.
  static void AjouterEtCumuler(TIntervalDatetimeDynArray& A, TSpanIntervalles B);
  static TIntervalDatetimeDynArray EnIntervalDatetimeDynArray(TSpanIntervalles A) {
    return TIntervalDatetimeDynArray(A.begin(), A.end());
  }
  // Start of the first / end of the last interval of the normal form; 0 for none.
  static TDateTime PremiereDate(TSpanIntervalles A);
  static TDateTime DerniereDate(TSpanIntervalles A);
  // The common parts of the normal forms of A and B, ascending.
  static TIntervalDatetimeDynArray Intersection(TSpanIntervalles A, TSpanIntervalles B);
  // The Dates of every interval in array order (repeats kept).
  static TArray<TDateTime> Dates(TSpanIntervalles A);
  // Runs of dates one day apart (same time of day), each as an interval.
  static TIntervalDatetimeDynArray DepuisDates(std::span<const TDateTime> ADates);
};

// Compares two arrays of intervals, each first put in ascending order: both
// empty 0, the left alone empty 1, the right alone empty -1; otherwise the
// first difference over the shorter length (reversed when descending), and 0
// when none, even for different lengths. The ascending comparer is the class
// comparer of the sorted sets of interval arrays.
class TCompareIntervalDateTimeDynArray final : public IComparer<TIntervalDatetimeDynArray> {
 public:
  explicit TCompareIntervalDateTimeDynArray(Boolean ADecroissant = false) : FDecroissant(ADecroissant) {}
  Integer Compare(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight) const override;
  static Integer Comparer(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight,
                          Boolean ADecroissant);

 private:
  Boolean FDecroissant;
};

namespace detail_conteneurs {

// Lists of intervals find and order their items by their bounds.
template <>
struct TComparaisonInstallee<TTagListe, TypeIntervalDateTime> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
    return ComparerIntervallesTotal(A, B);
  }
};
// Sorted sets of interval arrays: the ascending comparer above, installed
// once (a second installation raises "Réaffectation double non autorisée").
template <>
struct TComparaisonInstallee<TTagEnsemble, TIntervalDatetimeDynArray> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) {
    return TCompareIntervalDateTimeDynArray::Comparer(A, B, false);
  }
};

}  // namespace detail_conteneurs

}  // namespace cy
