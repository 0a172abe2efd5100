// The text of a date range in a format chosen by words ("duau jjjj d mmmm
// yyyy", "entrele d mmmm", "tiret dd mm yy"...): the dates of week sets and
// periods written in the current locale.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDatesLe, u"le");
CY_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDatesDu, u"du");
CY_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDatesAu, u"au");
CY_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDatesEntreLe, u"entre le");
CY_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDatesEtLe, u"et le");
CY_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDatesSemaine, u"semaine");

class TUtilitaireDatesDomainesCustom {
 public:
  TUtilitaireDatesDomainesCustom() = delete;

  // The format, trimmed and in lower case, may start with "aucun" (no
  // words), "duau" ("du" start "au" end, or "le" and one date), "au" (only
  // "au" between the dates), "entrele" ("entre le" ... "et le", or "le"),
  // "tiret" ("-" between the dates, nothing shortened); then come runs of
  // "j" (day name), "d" (day), "m" (month; "mm" writes day/month/year with
  // "/"), and "fyy" (the year only when the years differ) or "y" (year). The
  // start is raised to ADateMin and the end lowered to ADateMax (whole days).
  // Between two dates of one year the start leaves out its year, and of one
  // month also its month, when the month is written as a name. Parts the
  // format does not hold are left out; nothing fails.
  static String ToStrDate(TDateTime ADateDebut, TDateTime ADateFin, TDateTime ADateMin, TDateTime ADateMax,
                          const String& AFormatDate);
};

}  // namespace cy
