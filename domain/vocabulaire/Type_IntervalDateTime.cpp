#include "domain/vocabulaire/Type_IntervalDateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "domain/vocabulaire/DatesLocales.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/system/FormatsDateHeure.h"

namespace cy {

CY_RESOURCESTRING(Type_IntervalDateTime, SIntervalleDu, u"du");
CY_RESOURCESTRING(Type_IntervalDateTime, SIntervalleAu, u"au");
CY_RESOURCESTRING(Type_IntervalDateTime, SIntervalleLe, u"le");

CY_DEFINIR_RECORD(TypeIntervalDateTime)

namespace detail_intervaldatetime {

// More days than the calendar holds (years 1 to 9999 are about 3652000
// days): a list of days that long is refused rather than built.
constexpr Double CJoursMax = 3700000.0;
constexpr Double CUneMilliseconde = 1.0 / 86400000.0;

// The platform's date-time comparison: equal within a millisecond.
Integer ComparerDateHeureMs(Double A, Double B) {
  if (std::fabs(A - B) < CUneMilliseconde) return 0;
  return A < B ? -1 : 1;
}

Integer ComparerBorneIntervalle(Double A, Double B) {
  if (A < B) return -1;
  if (A == B) return 0;
  return 1;  // greater or unordered
}

// The number of whole days from ADebut to AFin inclusive; refused beyond the calendar.
Int64 NombreDeDatesIntervalle(Double ADebut, Double AFin) {
  const Double N = std::floor(AFin - ADebut) + 1.0;
  if (!(N <= CJoursMax)) throw ERangeError(SRangeError);
  return static_cast<Int64>(N);
}

}  // namespace detail_intervaldatetime

using namespace detail_intervaldatetime;

Boolean TypeIntervalDateTime::Inclut(const TypeIntervalDateTime& ALIntervalle) const noexcept {
  return ComparerDateHeureMs(ALIntervalle.DateDebut.Valeur, DateDebut.Valeur) >= 0 &&
         ComparerDateHeureMs(ALIntervalle.DateFin.Valeur, DateFin.Valeur) <= 0;
}

TArray<TDateTime> TypeIntervalDateTime::Dates() const {
  TArray<TDateTime> R;
  if (!EstValide()) return R;
  const Int64 N = NombreDeDatesIntervalle(DateDebut.Valeur, DateFin.Valeur);
  R.reserve(static_cast<std::size_t>(N));
  // Each date from the start, not by repeated additions that would drift.
  for (Int64 I = 0; I < N; ++I) R.push_back(TDateTime(DateDebut.Valeur + static_cast<Double>(I)));
  return R;
}

bool operator<(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept {
  return ComparerIntervalles(A, B) < 0;
}

Integer ComparerIntervalles(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept {
  const Integer R = ComparerBorneIntervalle(A.DateDebut.Valeur, B.DateDebut.Valeur);
  if (R != 0) return R;
  return ComparerBorneIntervalle(A.DateFin.Valeur, B.DateFin.Valeur);
}

Integer ComparerIntervallesTotal(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) noexcept {
  const Integer R = ComparerDoubles(A.DateDebut.Valeur, B.DateDebut.Valeur);
  if (R != 0) return R;
  return ComparerDoubles(A.DateFin.Valeur, B.DateFin.Valeur);
}

Boolean UnIntervalleIntersecte(TSpanIntervalles AIntervalles, const TypeIntervalDateTime& AIntervalle) noexcept {
  for (const TypeIntervalDateTime& I : AIntervalles)
    if (I.EstIntersecte(AIntervalle)) return true;
  return false;
}

Boolean UnIntervalleContient(TSpanIntervalles AIntervalles, TDateTime ADate) noexcept {
  for (const TypeIntervalDateTime& I : AIntervalles)
    if (I.Contient(ADate)) return true;
  return false;
}

Boolean IntervallesEgaux(TSpanIntervalles A, TSpanIntervalles B) noexcept {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (!(A[I] == B[I])) return false;
  return true;
}

Boolean IntervallesSeChevauchent(TSpanIntervalles A, TSpanIntervalles B) noexcept {
  for (const TypeIntervalDateTime& I : A)
    if (UnIntervalleIntersecte(B, I)) return true;
  return false;
}

TIntervalDatetimeDynArray IntersectionIntervalles(TSpanIntervalles A, TSpanIntervalles B) {
  TIntervalDatetimeDynArray R;
  for (const TypeIntervalDateTime& X : A)
    for (const TypeIntervalDateTime& Y : B)
      if (X.EstIntersecte(Y))
        R.push_back(TypeIntervalDateTime::Create(std::max(X.DateDebut.Valeur, Y.DateDebut.Valeur),
                                                 std::min(X.DateFin.Valeur, Y.DateFin.Valeur)));
  return R;
}

void BornesIntervalles(TSpanIntervalles A, TDateTime& ADebut, TDateTime& AFin) noexcept {
  ADebut = TDateTime();
  AFin = TDateTime();
  for (const TypeIntervalDateTime& I : A) {
    if (ADebut.Valeur + AFin.Valeur == 0) {
      ADebut = I.DateDebut;
      AFin = I.DateFin;
      continue;
    }
    if (I.DateDebut.Valeur < ADebut.Valeur) ADebut = I.DateDebut;
    if (I.DateFin.Valeur > AFin.Valeur) AFin = I.DateFin;
  }
}

TIntervalDatetimeDynArray UnionIntervalles(TSpanIntervalles A, TSpanIntervalles B) {
  TIntervalDatetimeDynArray R;
  auto LAjouter = [&R](TypeIntervalDateTime X) {
    std::size_t LGarde = 0;
    for (std::size_t I = 0; I < R.size(); ++I) {
      const TypeIntervalDateTime Y = R[I];
      TypeIntervalDateTime LElargi = Y;
      if (LElargi.DateDebut.Valeur != TypeIntervalDateTime::CDateNulle) LElargi.DateDebut.Valeur -= 1.0;
      if (LElargi.DateFin.Valeur != TypeIntervalDateTime::CFinOuverte) LElargi.DateFin.Valeur += 1.0;
      if (LElargi.EstIntersecte(X)) {
        X = TypeIntervalDateTime::Create(std::min(Y.DateDebut.Valeur, X.DateDebut.Valeur),
                                         std::max(Y.DateFin.Valeur, X.DateFin.Valeur));
      } else {
        R[LGarde++] = Y;
      }
    }
    R.resize(LGarde);
    R.push_back(X);
  };
  for (const TypeIntervalDateTime& X : A) LAjouter(X);
  for (const TypeIntervalDateTime& X : B) LAjouter(X);
  return R;
}

TIntervalDatetimeDynArray UnionIntervallesParJours(TSpanIntervalles A, TSpanIntervalles B) {
  TArray<Double> LJours;
  auto LCollecter = [&LJours](TSpanIntervalles AListe) {
    for (const TypeIntervalDateTime& I : AListe) {
      const Double LDebut = TruncDate(I.DateDebut), LFin = TruncDate(I.DateFin);
      if (!(LFin >= LDebut)) continue;
      const Int64 N = NombreDeDatesIntervalle(LDebut, LFin);
      for (Int64 K = 0; K < N; ++K) LJours.push_back(LDebut + static_cast<Double>(K));
    }
  };
  LCollecter(A);
  LCollecter(B);
  std::sort(LJours.begin(), LJours.end());
  LJours.erase(std::unique(LJours.begin(), LJours.end()), LJours.end());
  TIntervalDatetimeDynArray R;
  for (std::size_t I = 0; I < LJours.size();) {
    std::size_t J = I;
    while (J + 1 < LJours.size() && LJours[J + 1] == LJours[J] + 1.0) ++J;
    R.push_back(TypeIntervalDateTime::Create(LJours[I], LJours[J]));
    I = J + 1;
  }
  return R;
}

TIntervalDatetimeDynArray SoustraireIntervalle(TSpanIntervalles A, const TypeIntervalDateTime& X) {
  TIntervalDatetimeDynArray R;
  for (const TypeIntervalDateTime& I : A) {
    if (!I.EstIntersecte(X)) {
      R.push_back(I);
      continue;
    }
    const TypeIntervalDateTime LAvant = TypeIntervalDateTime::Create(I.DateDebut.Valeur, X.DateDebut.Valeur - 1.0);
    const TypeIntervalDateTime LApres = TypeIntervalDateTime::Create(X.DateFin.Valeur + 1.0, I.DateFin.Valeur);
    if (LAvant.EstValide()) R.push_back(LAvant);
    if (LApres.EstValide()) R.push_back(LApres);
  }
  return R;
}

Int64 NombreDeJoursIntervalles(TSpanIntervalles A) noexcept {
  Double LTotal = 0;
  for (const TypeIntervalDateTime& I : A) {
    // Both bounds to the millisecond, then the whole days of the span.
    const Double LMs = std::fabs(std::round(I.DateFin.Valeur * 86400000.0) - std::round(I.DateDebut.Valeur * 86400000.0));
    LTotal += std::trunc(LMs / 86400000.0) + 1.0;
  }
  if (!(LTotal < 9.2e18)) return std::numeric_limits<Int64>::max();
  return static_cast<Int64>(LTotal);
}

String IntervalleEnChaine(const TypeIntervalDateTime& AIntervalle, Boolean AAvecAnnee) {
  const String LFormat = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
  if (AIntervalle.DateDebut == AIntervalle.DateFin)
    return LoadResString(SIntervalleLe) + u" " + FormatDateTime(LFormat, AIntervalle.DateDebut);
  return LoadResString(SIntervalleDu) + u" " + FormatDateTime(LFormat, AIntervalle.DateDebut) + u" " +
         LoadResString(SIntervalleAu) + u" " + FormatDateTime(LFormat, AIntervalle.DateFin);
}

// ---- Arrays -----------------------------------------------------------------------------------

TIntervalDatetimeDynArray TArrayIntervalDateTimeHelper::TrierEtCumuler(TSpanIntervalles A) {
  TIntervalDatetimeDynArray LTries(A.begin(), A.end());
  if (LTries.size() < 2) return LTries;
  std::sort(LTries.begin(), LTries.end(),
            [](const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y) { return ComparerIntervallesTotal(X, Y) < 0; });
  TIntervalDatetimeDynArray R;
  for (std::size_t I = 0; I < LTries.size();) {
    TypeIntervalDateTime LCourant = LTries[I++];
    while (I < LTries.size() && LTries[I].DateDebut.Valeur <= LCourant.DateFin.Valeur + 1.0) {
      LCourant.DateFin.Valeur = std::max(LCourant.DateFin.Valeur, LTries[I].DateFin.Valeur);
      ++I;
    }
    R.push_back(LCourant);
  }
  return R;
}

void TArrayIntervalDateTimeHelper::AjouterEtCumuler(TIntervalDatetimeDynArray& A, TSpanIntervalles B) {
  TIntervalDatetimeDynArray LTout = A;
  LTout.insert(LTout.end(), B.begin(), B.end());
  A = TrierEtCumuler(LTout);
}

TDateTime TArrayIntervalDateTimeHelper::PremiereDate(TSpanIntervalles A) {
  if (A.empty()) return TDateTime();
  return TrierEtCumuler(A).front().DateDebut;
}

TDateTime TArrayIntervalDateTimeHelper::DerniereDate(TSpanIntervalles A) {
  if (A.empty()) return TDateTime();
  return TrierEtCumuler(A).back().DateFin;
}

TIntervalDatetimeDynArray TArrayIntervalDateTimeHelper::Intersection(TSpanIntervalles A, TSpanIntervalles B) {
  TIntervalDatetimeDynArray R;
  if (A.empty() || B.empty()) return R;
  const TIntervalDatetimeDynArray NA = TrierEtCumuler(A), NB = TrierEtCumuler(B);
  std::size_t J = 0, I = 0;
  while (J < NA.size() && I < NB.size()) {
    const TypeIntervalDateTime &X = NA[J], &Y = NB[I];
    if (Y.DateDebut.Valeur > X.DateFin.Valeur) {
      ++J;
    } else if (X.DateDebut.Valeur > Y.DateFin.Valeur) {
      ++I;
    } else {
      R.push_back(TypeIntervalDateTime::Create(std::max(X.DateDebut.Valeur, Y.DateDebut.Valeur),
                                               std::min(X.DateFin.Valeur, Y.DateFin.Valeur)));
      if (X.DateFin.Valeur <= Y.DateFin.Valeur)
        ++J;
      else
        ++I;
    }
  }
  return R;
}

TArray<TDateTime> TArrayIntervalDateTimeHelper::Dates(TSpanIntervalles A) {
  TArray<TDateTime> R;
  for (const TypeIntervalDateTime& I : A) {
    const TArray<TDateTime> D = I.Dates();
    R.insert(R.end(), D.begin(), D.end());
  }
  return R;
}

TIntervalDatetimeDynArray TArrayIntervalDateTimeHelper::DepuisDates(std::span<const TDateTime> ADates) {
  TArray<Double> LDates;
  LDates.reserve(ADates.size());
  // A date that is not a number has no place in an order of dates.
  for (TDateTime D : ADates)
    if (!std::isnan(D.Valeur)) LDates.push_back(D.Valeur);
  std::sort(LDates.begin(), LDates.end());
  LDates.erase(std::unique(LDates.begin(), LDates.end()), LDates.end());
  TIntervalDatetimeDynArray R;
  for (std::size_t I = 0; I < LDates.size();) {
    std::size_t J = I;
    while (J + 1 < LDates.size() && LDates[J + 1] == LDates[I] + static_cast<Double>(J + 1 - I)) ++J;
    R.push_back(TypeIntervalDateTime::Create(LDates[I], LDates[J]));
    I = J + 1;
  }
  return R;
}

// ---- Comparer of arrays -------------------------------------------------------------------------

Integer TCompareIntervalDateTimeDynArray::Comparer(const TIntervalDatetimeDynArray& ALeft,
                                                   const TIntervalDatetimeDynArray& ARight, Boolean ADecroissant) {
  if (ALeft.empty() && ARight.empty()) return 0;
  if (ALeft.empty()) return 1;
  if (ARight.empty()) return -1;
  auto LTrier = [](TIntervalDatetimeDynArray A) {
    std::sort(A.begin(), A.end(),
              [](const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y) { return ComparerIntervallesTotal(X, Y) < 0; });
    return A;
  };
  const TIntervalDatetimeDynArray G = LTrier(ALeft), D = LTrier(ARight);
  const std::size_t N = std::min(G.size(), D.size());
  for (std::size_t I = 0; I < N; ++I) {
    const Integer R = ADecroissant ? ComparerIntervalles(D[I], G[I]) : ComparerIntervalles(G[I], D[I]);
    if (R != 0) return R;
  }
  return 0;
}

Integer TCompareIntervalDateTimeDynArray::Compare(const TIntervalDatetimeDynArray& ALeft,
                                                  const TIntervalDatetimeDynArray& ARight) const {
  return Comparer(ALeft, ARight, FDecroissant);
}

}  // namespace cy
