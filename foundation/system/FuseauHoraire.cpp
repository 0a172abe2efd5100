#include "foundation/system/FuseauHoraire.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

CY_RESOURCESTRING(FuseauHoraire, SHeureInvalide, u"L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".");

constexpr double cMsParJourFuseau = 86400000.0;
constexpr double cJoursAvant1970Fuseau = 25569.0;  // 1899-12-30 to 1970-01-01

struct TChampsHeureLocale {
  int32_t Annee, Mois, Jour, Heure, Minute, Seconde, Milli;
  bool operator==(const TChampsHeureLocale&) const = default;
};

// The civil date of a count of days from 1970-01-01 (proleptic Gregorian).
void CivilDepuisJoursFuseau(int64_t Z, int32_t& AAnnee, int32_t& AMois, int32_t& AJour) {
  Z += 719468;
  const int64_t LEre = (Z >= 0 ? Z : Z - 146096) / 146097;
  const int64_t LJourEre = Z - LEre * 146097;
  const int64_t LAnneeEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  const int64_t LJourAnnee = LJourEre - (365 * LAnneeEre + LAnneeEre / 4 - LAnneeEre / 100);
  const int64_t MP = (5 * LJourAnnee + 2) / 153;
  AJour = static_cast<int32_t>(LJourAnnee - (153 * MP + 2) / 5 + 1);
  AMois = static_cast<int32_t>(MP < 10 ? MP + 3 : MP - 9);
  AAnnee = static_cast<int32_t>(LAnneeEre + LEre * 400 + (AMois <= 2));
}

// A date-time's calendar fields: the whole part is the day, the fraction's
// magnitude the time of day (also for dates before 1899-12-30), to the millisecond.
TChampsHeureLocale DecoderHeureLocale(TDateTime ATemps) {
  const double LJour = std::trunc(ATemps.Valeur);
  int64_t LMs = std::llround(std::fabs(ATemps.Valeur - LJour) * cMsParJourFuseau);
  if (LMs >= static_cast<int64_t>(cMsParJourFuseau)) LMs = static_cast<int64_t>(cMsParJourFuseau) - 1;
  TChampsHeureLocale C{};
  CivilDepuisJoursFuseau(static_cast<int64_t>(LJour) - static_cast<int64_t>(cJoursAvant1970Fuseau), C.Annee, C.Mois, C.Jour);
  C.Heure = static_cast<int32_t>(LMs / 3600000);
  C.Minute = static_cast<int32_t>(LMs / 60000 % 60);
  C.Seconde = static_cast<int32_t>(LMs / 1000 % 60);
  C.Milli = static_cast<int32_t>(LMs % 1000);
  return C;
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
  if (!std::isfinite(ATemps.Valeur)) return false;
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
