#include "foundation/base/DateUtils.h"

#include <time.h>

#include <cmath>

#include "foundation/base/Exception.h"

namespace cy {

namespace {

// A date's day number and a time of day as one value: before day 0 the time
// is subtracted, so that the whole part stays the day.
Double CombinerJourEtHeure(Double AJour, Double AHeure) { return AJour >= 0 ? AJour + AHeure : AJour - AHeure; }

// The day (whole part) and the milliseconds of the day of a date-time; a value
// that is not a number or lies beyond the millisecond count's range raises.
void SeparerJourEtMs(TDateTime AValeur, Int64& AJour, Int64& AMs) {
  if (!(std::fabs(AValeur.Valeur) < 1e11)) throw ERangeError(SRangeError);
  const Double LJour = std::trunc(AValeur.Valeur);
  AJour = static_cast<Int64>(LJour);
  AMs = std::llround(std::fabs(AValeur.Valeur - LJour) * static_cast<Double>(MSecsPerDay));
}

}  // namespace

Int64 JoursDepuisDateCivile(Int64 AAnnee, Cardinal AMois, Cardinal AJour) noexcept {
  // Years counted from March, so the leap day ends the year; 400-year eras.
  const Int64 y = AAnnee - (AMois <= 2);
  const Int64 era = (y >= 0 ? y : y - 399) / 400;
  const Int64 yoe = y - era * 400;
  const Int64 doy = (153 * (static_cast<Int64>(AMois) + (AMois > 2 ? -3 : 9)) + 2) / 5 + AJour - 1;
  const Int64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void DateCivileDepuisJours(Int64 AJours, Int64& AAnnee, Cardinal& AMois, Cardinal& AJour) noexcept {
  const Int64 z = AJours + 719468;
  const Int64 era = (z >= 0 ? z : z - 146096) / 146097;
  const Int64 doe = z - era * 146097;
  const Int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const Int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const Int64 mp = (5 * doy + 2) / 153;
  AJour = static_cast<Cardinal>(doy - (153 * mp + 2) / 5 + 1);
  AMois = static_cast<Cardinal>(mp < 10 ? mp + 3 : mp - 9);
  AAnnee = yoe + era * 400 + (AMois <= 2);
}

Boolean IsLeapYear(Word AAnnee) noexcept { return AAnnee % 4 == 0 && (AAnnee % 100 != 0 || AAnnee % 400 == 0); }

Word DaysInAMonth(Word AAnnee, Word AMois) noexcept {
  static constexpr Word cJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMois < 1 || AMois > 12) return 0;
  return static_cast<Word>(cJours[AMois - 1] + (AMois == 2 && IsLeapYear(AAnnee)));
}

Boolean TryEncodeDate(Word AAnnee, Word AMois, Word AJour, TDateTime& AResultat) noexcept {
  if (AAnnee < 1 || AAnnee > 9999 || AJour < 1 || AJour > DaysInAMonth(AAnnee, AMois)) return false;
  AResultat = TDateTime(static_cast<Double>(JoursDepuisDateCivile(AAnnee, AMois, AJour) + UnixDateDelta));
  return true;
}

TDateTime EncodeDate(Word AAnnee, Word AMois, Word AJour) {
  TDateTime R;
  if (!TryEncodeDate(AAnnee, AMois, AJour, R)) throw EConvertError(SDateEncodeError);
  return R;
}

void DecodeDate(TDateTime AValeur, Word& AAnnee, Word& AMois, Word& AJour) {
  Word H, Mi, S, Ms;
  DecodeDateTime(AValeur, AAnnee, AMois, AJour, H, Mi, S, Ms);
}

Boolean TryEncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilli, TDateTime& AResultat) noexcept {
  if (AHeure > 23 || AMinute > 59 || ASeconde > 59 || AMilli > 999) return false;
  const Int64 LMs = ((AHeure * 60LL + AMinute) * 60 + ASeconde) * 1000 + AMilli;
  AResultat = TDateTime(static_cast<Double>(LMs) / static_cast<Double>(MSecsPerDay));
  return true;
}

TDateTime EncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilli) {
  TDateTime R;
  if (!TryEncodeTime(AHeure, AMinute, ASeconde, AMilli, R)) throw EConvertError(STimeEncodeError);
  return R;
}

void DecodeTime(TDateTime AValeur, Word& AHeure, Word& AMinute, Word& ASeconde, Word& AMilli) {
  Word A, M, J;
  DecodeDateTime(AValeur, A, M, J, AHeure, AMinute, ASeconde, AMilli);
}

TDateTime EncodeDateTime(Word AAnnee, Word AMois, Word AJour, Word AHeure, Word AMinute, Word ASeconde, Word AMilli) {
  const TDateTime LDate = EncodeDate(AAnnee, AMois, AJour);
  const TDateTime LHeure = EncodeTime(AHeure, AMinute, ASeconde, AMilli);
  return TDateTime(CombinerJourEtHeure(LDate.Valeur, LHeure.Valeur));
}

void DecodeDateTime(TDateTime AValeur, Word& AAnnee, Word& AMois, Word& AJour, Word& AHeure, Word& AMinute,
                    Word& ASeconde, Word& AMilli) {
  Int64 LJour, LMs;
  SeparerJourEtMs(AValeur, LJour, LMs);
  // A fraction within half a millisecond of 1 stays on its own day.
  if (LMs >= MSecsPerDay) LMs = MSecsPerDay - 1;
  Int64 LAnnee;
  Cardinal LMois, LJourMois;
  DateCivileDepuisJours(LJour - UnixDateDelta, LAnnee, LMois, LJourMois);
  // Outside the encodable years the fields wrap like the system's Word fields.
  AAnnee = static_cast<Word>(LAnnee);
  AMois = static_cast<Word>(LMois);
  AJour = static_cast<Word>(LJourMois);
  AHeure = static_cast<Word>(LMs / 3600000);
  AMinute = static_cast<Word>(LMs / 60000 % 60);
  ASeconde = static_cast<Word>(LMs / 1000 % 60);
  AMilli = static_cast<Word>(LMs % 1000);
}

Int64 DateTimeToUnixMs(TDateTime AValeur) {
  Int64 LJour, LMs;
  SeparerJourEtMs(AValeur, LJour, LMs);
  return (LJour - UnixDateDelta) * MSecsPerDay + LMs;
}

TDateTime UnixMsToDateTime(Int64 AMs) noexcept {
  Int64 LJours = AMs / MSecsPerDay;
  Int64 LDansJour = AMs % MSecsPerDay;
  if (LDansJour < 0) {
    --LJours;
    LDansJour += MSecsPerDay;
  }
  return TDateTime(CombinerJourEtHeure(static_cast<Double>(LJours + UnixDateDelta),
                                       static_cast<Double>(LDansJour) / static_cast<Double>(MSecsPerDay)));
}

Int64 TickCount64() {
  timespec T{};
  ::clock_gettime(CLOCK_BOOTTIME, &T);
  return static_cast<Int64>(T.tv_sec) * 1000 + T.tv_nsec / 1000000;
}

}  // namespace cy
