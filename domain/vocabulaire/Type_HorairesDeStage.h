// The weekly timetable of an internship: which half-days (morning, afternoon,
// evening of each day) the student works, with their hours; a half-day
// switched on without hours takes the default hours of its part of the day.
#pragma once

#include <cstddef>

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/Type_IntervalDateTime.h"

namespace cy {

// FPlageHoraire: only the time of day is used.
#define CY_CHAMPS_TypeHorairesDemiJournee(C) C(TypeIntervalDateTime, FPlageHoraire) C(Boolean, EstActive)

struct TypeHorairesDemiJournee {
  CY_CHAMPS_RECORD(TypeHorairesDemiJournee)

  // The hours when active, (0, 0) otherwise.
  TypeIntervalDateTime PlageHoraire() const noexcept {
    return EstActive ? FPlageHoraire : TypeIntervalDateTime::Create(TDateTime(0.0), TDateTime(0.0));
  }
};

CY_DECLARER_TYPEINFO_RECORD(TypeHorairesDemiJournee);

// [day 1..7 - 1][part of the day]; described as array[1..7, TypePeriodeJournee].
struct TypeTableauHorairesDeStage {
  TypeHorairesDemiJournee Elements[7][3];
  TypeHorairesDemiJournee (&operator[](std::size_t AJour) noexcept)[3] { return Elements[AJour]; }
  const TypeHorairesDemiJournee (&operator[](std::size_t AJour) const noexcept)[3] { return Elements[AJour]; }
};
PTypeInfo TypeInfoDe(const TypeTableauHorairesDeStage*);

#define CY_CHAMPS_TypeHorairesDeStage(C) C(TypeTableauHorairesDeStage, FHoraires)

struct TypeHorairesDeStage {
  CY_CHAMPS_RECORD(TypeHorairesDeStage)

  // The default hours of a part of the day: 8:00-12:00, 14:00-17:00, 19:00-23:00.
  static TypeIntervalDateTime PlageParDefaut(TypePeriodeJournee APeriode) noexcept;

  Boolean EstDemiJourneeActive(TypeJourCY AJour, TypePeriodeJournee APeriode) const noexcept;
  // Switching on fills a start of exactly 0 with the default start, then an
  // end of exactly 0 with the default end; switching off keeps the hours.
  void ActiverDemiJournee(TypeJourCY AJour, TypePeriodeJournee APeriode, Boolean AActive) noexcept;
  TypeIntervalDateTime GetPlageHoraire(TypeJourCY AJour, TypePeriodeJournee APeriode) const noexcept;
  // Stores the hours; whether the half-day is active does not change.
  void SetPlageHoraire(TypeJourCY AJour, TypePeriodeJournee APeriode, const TypeIntervalDateTime& APlage) noexcept;
  Boolean EstJourActif(TypeJourCY AJour) const noexcept;
  Boolean EstDemiJourneeActiveSurLaSemaine(TypePeriodeJournee APeriode) const noexcept;
  // No day from Monday to Saturday is active (Sunday is not looked at).
  Boolean AucunJourActif() const noexcept;
  Integer NombreDeJoursActifs() const noexcept;
  // "08h00 à 12h00" for the default morning with ALiaison "à"; empty when the
  // half-day is not active.
  String StrHoraires(TypeJourCY AJour, TypePeriodeJournee APeriode, const String& ALiaison) const;

 private:
  const TypeHorairesDemiJournee& DemiJournee(TypeJourCY AJour, TypePeriodeJournee APeriode) const noexcept;
  TypeHorairesDemiJournee& DemiJournee(TypeJourCY AJour, TypePeriodeJournee APeriode) noexcept;
};
CY_DECLARER_TYPEINFO_RECORD(TypeHorairesDeStage);

}  // namespace cy
