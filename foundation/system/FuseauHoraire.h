// Conversion of a local time of a time zone to UTC that refuses a local time
// that does not exist (the hour skipped when daylight saving starts).
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Class methods only; never instantiated. A time zone is named by its IANA
// identifier ("Europe/Paris"); the zone rules come from ICU.
class TMethodesFuseauHoraire {
 public:
  TMethodesFuseauHoraire() = delete;
  // True and the UTC time when the local time exists in the zone: converted
  // to UTC and back, it must give exactly the same fields. A local time that
  // occurs twice (when daylight saving ends) is read as standard time, the
  // second occurrence. False for an unknown zone.
  static bool TryTempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire, TDateTime& ATempsUtc);
  // The UTC time, or an Exception "L'heure %s n'est pas valide ou est ambigüe
  // dans le fuseau horaire "%s"." with the local time and the zone's standard name.
  static TDateTime TempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire);
  // The zone's standard name in French ("heure normale d’Europe centrale").
  static String NomStandard(const String& AFuseauHoraire);
};

}  // namespace cy
