// The program's date separator and short date formats, the process-wide
// characters used to write hours and durations, and a time of day written
// with "h" between hours and minutes.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Process-wide settings of the code that writes times and durations; set at
// start-up (the translation step may replace the minutes abbreviation), read
// afterwards.
struct TypeReglagesHeures {
  String CaractereHeure = u"h";       // between hours and minutes
  Char SeparateurDecimal = u'.';      // the decimal separator of the user's settings at start-up
  String AbreviationMinutes = u"mn";
  String CaractereSecondes = u"s";
};
TypeReglagesHeures& ReglagesHeures();

// Static class of the program's date settings.
class TBVFormatSettings {
 public:
  TBVFormatSettings() = delete;
  // Called once the language list of the translation has been applied.
  static void ParametresDeduitsDeListeLangues();
  static bool ParametresDeduits();
  // After ParametresDeduitsDeListeLangues: the character whose code is the
  // number of the string-table entry "47" ("/" unless translated); before:
  // the date separator of the user's locale.
  static Char SeparateurDate();
  // The short date pattern of the user's locale (ICU pattern letters, e.g. "dd/MM/y").
  static String FormatDateCourtLocale();
};

// Static class of date helpers.
class TUtilitaireDate {
 public:
  TUtilitaireDate() = delete;
  // Day, month, year always in that order. With digits: dd"/"mm and, with the
  // year, "/"yy, the separator being SeparateurDate between double quotes;
  // without digits: "dd mmm" and, with the year, " yy".
  static String GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
};

// Static class of time helpers.
class TCustomTime {
 public:
  TCustomTime() = delete;
  // Two-digit hours on 24 hours, CaractereHeure, two-digit minutes ("08h05").
  static String FormatHeure(TDateTime AHeure);
};

// The short date format with four-digit years in the order of the given
// short date format: "yyyy/mm/dd" when the year comes before the month and
// the month before the day, "dd/mm/yyyy" for day, month, year, otherwise
// "mm/dd/yyyy".
String DeterminerFormatsDate(const String& AFormatDateCourt);
// The same for the short date format of the user's locale.
String DeterminerFormatsDate();

}  // namespace cy
