// Date-time encoding: civil dates and times to and from TDateTime (days since
// 1899-12-30, time of day as the fraction) and Unix time in milliseconds.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(SysConst, SDateEncodeError, u"Argument de codage de date incorrect");
CY_RESOURCESTRING(SysConst, STimeEncodeError, u"Argument de codage d'heure incorrect");

inline constexpr Int64 MSecsPerDay = 86400000;
// Days from 1899-12-30 (day 0 of TDateTime) to 1970-01-01 (Unix day 0).
inline constexpr Int64 UnixDateDelta = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date, and back. No range
// check: the month must be 1..12; any day count converts back.
Int64 JoursDepuisDateCivile(Int64 AAnnee, Cardinal AMois, Cardinal AJour) noexcept;
void DateCivileDepuisJours(Int64 AJours, Int64& AAnnee, Cardinal& AMois, Cardinal& AJour) noexcept;

Boolean IsLeapYear(Word AAnnee) noexcept;
Word DaysInAMonth(Word AAnnee, Word AMois) noexcept;  // 0 for a month outside 1..12

// Dates of years 1..9999. Before 1899-12-30 the value is negative; its time of
// day is still counted positively (-1.25 is 1899-12-29 06:00).
Boolean TryEncodeDate(Word AAnnee, Word AMois, Word AJour, TDateTime& AResultat) noexcept;
TDateTime EncodeDate(Word AAnnee, Word AMois, Word AJour);  // EConvertError SDateEncodeError
void DecodeDate(TDateTime AValeur, Word& AAnnee, Word& AMois, Word& AJour);

// Hours 0..23, minutes and seconds 0..59, milliseconds 0..999.
Boolean TryEncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilli, TDateTime& AResultat) noexcept;
TDateTime EncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilli);  // EConvertError STimeEncodeError
// The time of day to the nearest millisecond (never rounded up to the next day).
void DecodeTime(TDateTime AValeur, Word& AHeure, Word& AMinute, Word& ASeconde, Word& AMilli);

TDateTime EncodeDateTime(Word AAnnee, Word AMois, Word AJour, Word AHeure, Word AMinute, Word ASeconde, Word AMilli);
void DecodeDateTime(TDateTime AValeur, Word& AAnnee, Word& AMois, Word& AJour, Word& AHeure, Word& AMinute,
                    Word& ASeconde, Word& AMilli);

// Milliseconds since 1970-01-01 00:00 of a date-time (rounded to the nearest
// millisecond), and back. Both follow the sign rule above. A value that is not
// a number or is beyond about 270 million years raises ERangeError (so does
// decoding one).
Int64 DateTimeToUnixMs(TDateTime AValeur);
TDateTime UnixMsToDateTime(Int64 AMs) noexcept;

// Milliseconds since the machine started (monotonic, counts suspended time).
Int64 TickCount64();

}  // namespace cy
