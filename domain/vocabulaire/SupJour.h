// Days of the week as the product numbers them, 1 (Monday) to 7 (Sunday):
// the day of a date, the date of a day in a week of the school year, day
// names, and the operations on one-byte sets of days.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"

namespace cy {

class TJourCY {
 public:
  TJourCY() = delete;

  // The ISO day of the week of a date, 1 (Monday) to 7 (Sunday).
  static TypeJourCY JourCYDuJourDeDate(TDateTime ALaDate) noexcept;
  // The day numbered from 0 (Monday), as the shared date operations take it.
  static constexpr Integer IJourCYEnIJourOuvreDesLibrairies(Integer IJourCY) noexcept { return IJourCY - 1; }
  // The date of day AJourCY in the Monday-to-Sunday week of ALaDate, with
  // the time of day of ALaDate.
  static TDateTime DateDuJourCYDeLaMemeSemaineQueDate(Integer AJourCY, TDateTime ALaDate) noexcept;
  // Day AJourCY of week ANoSemaine of the year that starts at APremiereDate
  // (week 1 is the Monday-to-Sunday week of APremiereDate). The seven dates
  // of the first week are kept per thread for the last first date asked, so
  // concurrent callers with different first dates each get their own.
  static TDateTime DateDuJourCYEtDeLaSemaineNumero(TDateTime APremiereDate, Integer AJourCY,
                                                   Integer ANoSemaine) noexcept;
  // The long or short day name of the current locale; then the whole name
  // upper-cased (AUpperCase), or else its first character (A1ereLettreUpperCase).
  static String JourToStr(Integer AJourCY, Boolean ANomLong, Boolean AUpperCase, Boolean A1ereLettreUpperCase);

  // The number of days 1..7 in the set.
  static Integer CompterJours(TypeEnsembleJoursCY ASetJours) noexcept;
  // The smallest day 1..7 of the set; 1 when it is empty.
  static TypeJourCY ChercherLePremierJour(TypeEnsembleJoursCY ASetJours) noexcept;
  // The largest day 7..1 of the set; 1 when it is empty.
  static TypeJourCY ChercherLeDernierJour(TypeEnsembleJoursCY ASetJours) noexcept;
  // The set's byte as an unsigned 32-bit value, and back from its low byte:
  // the form of stored bases and rollback states.
  static constexpr Cardinal EnsembleJoursCYEnCardinal(TypeEnsembleJoursCY AValeur) noexcept {
    return EnsembleEnCardinal(AValeur);
  }
  static constexpr TypeEnsembleJoursCY CardinalEnEnsembleJoursCY(Cardinal AValeur) noexcept {
    return CardinalEnEnsemble<TypeJourCY>(AValeur);
  }
};

// Monday to Saturday, and every day.
inline constexpr Cardinal CJoursLundiASamedi = 126;
inline constexpr Cardinal CTousLesJours = 254;

}  // namespace cy
