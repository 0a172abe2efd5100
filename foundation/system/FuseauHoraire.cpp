#include "foundation/system/FuseauHoraire.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

CY_RESOURCESTRING(FuseauHoraire, SHeureInvalide, u"L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".");

constexpr double cMsParJourFuseau = static_cast<double>(MSecsPerDay);
constexpr double cJoursAvant1970Fuseau = static_cast<double>(UnixDateDelta);

struct TChampsHeureLocale {
  int32_t Annee, Mois, Jour, Heure, Minute, Seconde, Milli;
  bool operator==(const TChampsHeureLocale&) const = default;
};

// A date-time's calendar fields: the whole part is the day, the fraction's
// magnitude the time of day (also for dates before 1899-12-30), to the millisecond.
TChampsHeureLocale DecoderHeureLocale(TDateTime ATemps) {
  Word H, Mi, S, Ms;
  DecodeTime(ATemps, H, Mi, S, Ms);  // raises for a value beyond any calendar
  Int64 LAnnee;
  Cardinal LMois, LJour;
  // The year from the day count itself: outside 1..9999 it must not wrap.
  DateCivileDepuisJours(static_cast<Int64>(std::trunc(ATemps.Valeur)) - UnixDateDelta, LAnnee, LMois, LJour);
  return {static_cast<int32_t>(LAnnee), static_cast<int32_t>(LMois), static_cast<int32_t>(LJour), H, Mi, S, Ms};
}

// UTC milliseconds since 1970 as a date-time (days since 1899-12-30).
TDateTime DateDepuisUDate(UDate AValeur) {
  const double LJours = std::floor(AValeur / cMsParJourFuseau);
  const double LFraction = (AValeur - LJours * cMsParJourFuseau) / cMsParJourFuseau;
  const double LJour = LJours + cJoursAvant1970Fuseau;
  return TDateTime(LJour >= 0 ? LJour + LFraction : LJour - LFraction);
}

std::unique_ptr<icu::TimeZone> ZoneIcu(const String& AFuseauHoraire) {
  std::unique_ptr<icu::TimeZone> L(
      icu::TimeZone::createTimeZone(icu::UnicodeString(AFuseauHoraire.data(), static_cast<int32_t>(AFuseauHoraire.size()))));
  if (!L || *L == icu::TimeZone::getUnknown()) return nullptr;
  return L;
}

String StringDepuisIcu(const icu::UnicodeString& A) { return String(reinterpret_cast<const Char*>(A.getBuffer()), static_cast<std::size_t>(A.length())); }

}  // namespace

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire, TDateTime& ATempsUtc) {
  if (!(std::fabs(ATemps.Valeur) < 1e11)) return false;  // not a number or beyond any calendar
  std::unique_ptr<icu::TimeZone> LZone = ZoneIcu(AFuseauHoraire);
  if (!LZone) return false;
  const TChampsHeureLocale LLocal = DecoderHeureLocale(ATemps);
  UErrorCode LStatut = U_ZERO_ERROR;
  icu::GregorianCalendar LCalendrier(LZone.release(), LStatut);  // takes the zone
  if (U_FAILURE(LStatut)) return false;
  // Proleptic Gregorian, as the date-time values count.
  LCalendrier.setGregorianChange(-std::numeric_limits<double>::infinity(), LStatut);
  LCalendrier.setRepeatedWallTimeOption(UCAL_WALLTIME_LAST);
  LCalendrier.setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
  LCalendrier.clear();
  LCalendrier.set(LLocal.Annee, LLocal.Mois - 1, LLocal.Jour, LLocal.Heure, LLocal.Minute, LLocal.Seconde);
  LCalendrier.set(UCAL_MILLISECOND, LLocal.Milli);
  const UDate LUtc = LCalendrier.getTime(LStatut);
  if (U_FAILURE(LStatut)) return false;
  // Back to the zone's local time: an hour that does not exist comes back different.
  LCalendrier.setTime(LUtc, LStatut);
  TChampsHeureLocale LRetour{};
  LRetour.Annee = LCalendrier.get(UCAL_EXTENDED_YEAR, LStatut);
  LRetour.Mois = LCalendrier.get(UCAL_MONTH, LStatut) + 1;
  LRetour.Jour = LCalendrier.get(UCAL_DATE, LStatut);
  LRetour.Heure = LCalendrier.get(UCAL_HOUR_OF_DAY, LStatut);
  LRetour.Minute = LCalendrier.get(UCAL_MINUTE, LStatut);
  LRetour.Seconde = LCalendrier.get(UCAL_SECOND, LStatut);
  LRetour.Milli = LCalendrier.get(UCAL_MILLISECOND, LStatut);
  if (U_FAILURE(LStatut) || !(LRetour == LLocal)) return false;
  ATempsUtc = DateDepuisUDate(LUtc);
  return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire) {
  TDateTime R;
  if (TryTempsEnTempsUtc(ATemps, AFuseauHoraire, R)) return R;
  const TChampsHeureLocale C = DecoderHeureLocale(ATemps);
  const String LTemps = Format(u"%.2d/%.2d/%.4d %.2d:%.2d:%.2d", C.Jour, C.Mois, C.Annee, C.Heure, C.Minute, C.Seconde);
  throw Exception(SHeureInvalide, LTemps, NomStandard(AFuseauHoraire));
}

String TMethodesFuseauHoraire::NomStandard(const String& AFuseauHoraire) {
  std::unique_ptr<icu::TimeZone> LZone = ZoneIcu(AFuseauHoraire);
  if (!LZone) return AFuseauHoraire;
  icu::UnicodeString LNom;
  LZone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getFrench(), LNom);
  return StringDepuisIcu(LNom);
}

}  // namespace cy
