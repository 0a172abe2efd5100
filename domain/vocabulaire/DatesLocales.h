// Dates in the current locale: the names of months and days (through ICU,
// from the process's default locale: the French locale gives "septembre",
// "lundi"), the day of the week, and dates written with the platform's date
// format codes ("dd", "mm", "yy", "mmmm"...), as the date texts of week sets
// and intervals use them.
#pragma once

#include <cmath>

#include "foundation/base/Types.h"

namespace cy {

// The whole day of a date-time (truncated, as the date part is encoded).
inline Double TruncDate(TDateTime ADate) noexcept { return std::trunc(ADate.Valeur); }

// The day of the week: 1 Sunday, 2 Monday ... 7 Saturday (1 for a value
// that is not a finite number).
Integer DayOfWeek(TDateTime ADate) noexcept;

// The long or short name of a month 1..12; empty outside.
String NomMoisLocale(Integer AMois, Boolean ALong);
// The long or short name of a day, 1 (Sunday) to 7 (Saturday); empty outside.
String NomJourLocale(Integer AJour, Boolean ALong);
// The text upper-cased by the current locale's rules.
String MajusculesLocale(const String& ATexte);

// A date written with the platform's date format codes, letters in either
// case: "d" and "dd" the day (the second with two digits), "ddd" and "dddd"
// the short and long day name, "m", "mm", "mmm", "mmmm" the month as a number
// or a name, "y" or "yy" the year on two digits, "yyy" and more on four; "/"
// is the date separator; text between double or single quotes is copied;
// any other character is copied as it stands.
String FormatDateTime(const String& AFormat, TDateTime ADate);

}  // namespace cy
