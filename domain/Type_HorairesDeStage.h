// The weekly timetable of an internship: which half-days (morning, afternoon,
// evening of each day) the student works, with their hours; a half-day
// switched on without hours takes the default hours of its part of the day.
#pragma once

#include "domain/EnumerationsCours.h"
#include "domain/Type_IntervalDateTime.h"

namespace cy {

struct TypeHorairesDemiJournee {
  TypeIntervalDateTime FPlageHoraire;  // only the time of day is used
  Boolean EstActive = false;

  // The hours when active, (0, 0) otherwise.
  TypeIntervalDateTime PlageHoraire() const noexcept {
    return EstActive ? FPlageHoraire : TypeIntervalDateTime::Create(TDateTime(0.0), TDateTime(0.0));
  }
};

struct TypeHorairesDeStage {
  // [day 1..7 - 1][part of the day]
  TypeHorairesDemiJournee FHoraires[7][3] = {};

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

}  // namespace cy
