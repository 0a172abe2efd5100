// Calendar arithmetic of the school year: week numbers counted from the first
// date of the year (week 1 holds it, every week starts 7 days later), the
// nearest Monday and Sunday, ISO 8601 weeks, month and day names of the
// current locale, relative month numbers, and the months a week set touches.
#pragma once

#include "foundation/base/Domaine.h"
#include "foundation/base/Types.h"

namespace cy {

using TypeJourSemaine = Byte;   // 0..6, a day within a week
using TypeJoursSemaine = Byte;  // set of TypeJourSemaine, bit n for day n
using TypeNombreJours = Byte;   // 1..31
using TypeMoisExact = Byte;     // 1..12

// A set of relative month numbers 0..255 (month 1 is the month of the first
// date of the year), 32 bytes, bit n for month n.
struct TypeEnsembleMois {
  Byte Octets[32] = {};

  constexpr Boolean Contains(Integer AMois) const noexcept {
    return static_cast<Cardinal>(AMois) < 256 && ((Octets[AMois >> 3] >> (AMois & 7)) & 1) != 0;
  }
  constexpr TypeEnsembleMois& Include(Integer AMois) noexcept {
    if (static_cast<Cardinal>(AMois) < 256) Octets[AMois >> 3] = static_cast<Byte>(Octets[AMois >> 3] | (1u << (AMois & 7)));
    return *this;
  }
  constexpr Boolean Vide() const noexcept {
    for (Byte B : Octets)
      if (B) return false;
    return true;
  }
  friend constexpr bool operator==(const TypeEnsembleMois&, const TypeEnsembleMois&) = default;
};

class TMethodesCalendrier {
 public:
  TMethodesCalendrier() = delete;

  // The lowest 32-bit integer as ACalendaire asks for ISO week numbers.
  static constexpr Integer CSemainesIso = static_cast<Integer>(0x80000000u);

  // floor((Trunc(ADate) - Trunc(ADatePremierJourSemaine1)) / 7) + 1: the week
  // of the first date is 1, the day before is in week 0.
  static Integer NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1) noexcept;
  // The same week number, and the day within the week 0..6.
  static void NumeroSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1, Integer& ANumero,
                                  Integer& AJour) noexcept;
  // The date itself on a Monday, the Monday before from Tuesday to Thursday,
  // the Monday after from Friday to Sunday (whole days).
  static TDateTime LundiLePlusProche(TDateTime ADate) noexcept;
  // The date itself on a Sunday, the Sunday before from Monday to Wednesday,
  // the Sunday after from Thursday to Saturday (whole days).
  static TDateTime DimancheLePlusProche(TDateTime ADate) noexcept;
  // With ACalendaire = CSemainesIso: the ISO week number of the week's first
  // day; otherwise ANumeroSemaine + ACalendaire - 1; in decimal.
  static String NumeroSemaineEnChaineInt(Integer ANumeroSemaine, TDateTime ADatePremierJourSemaine1,
                                         Integer ACalendaire);
  // The long or short month name of the current locale; with
  // APremiereLettreMajuscule its first character upper-cased by the locale.
  static String StrNumeroMoisEnFrancais(Integer ANumeroDuMois, Boolean AvecMoisLong, Boolean APremiereLettreMajuscule);
  // The long or short day name of the current locale, 1 (Sunday) to 7 (Saturday).
  static String JourNumeroToStr(Integer ANumeroJour, Boolean NomLong);
  // (year difference) x 12 + month difference + 1, modulo 256: 1 for any
  // date in the month of the first date.
  static Byte MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate);

  // ISO 8601 week number of a date (through ICU: weeks start on Monday, the
  // first week holds 4 days of the year), and its ISO week-year.
  static Integer SemaineIso(TDateTime ADate, Integer* AAnneeIso = nullptr);
  // The Monday of ISO week ASemaine of AAnnee; false when that year has no
  // such week (a week 53 of a year of 52).
  static Boolean TryLundiSemaineIso(Integer AAnnee, Integer ASemaine, TDateTime& ALundi);
};

// For every week i of the set (bits 1..63), the relative month of its first
// day APremiereDate + 7 i - 7.
TypeEnsembleMois DomaineHebdomadaireEnEnsembleMois(TypeDomaine ADomaine, TDateTime APremiereDate);

}  // namespace cy
