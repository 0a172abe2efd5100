#include "domain/vocabulaire/Calendrier.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "domain/vocabulaire/DatesLocales.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"

namespace cy {

namespace detail_calendrier {

// A signed day count held in 32 bits (beyond, the nearest bound).
Integer SemainesVersInteger(Double A) {
  if (!(A > -2147483648.0)) return static_cast<Integer>(0x80000000u);
  if (!(A < 2147483647.0)) return 0x7FFFFFFF;
  return static_cast<Integer>(A);
}

// A Gregorian calendar on UTC with the ISO week rules.
std::unique_ptr<icu::GregorianCalendar> CalendrierIso() {
  UErrorCode S = U_ZERO_ERROR;
  auto R = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), S);
  if (U_FAILURE(S)) return nullptr;
  R->setFirstDayOfWeek(UCAL_MONDAY);
  R->setMinimalDaysInFirstWeek(4);
  return R;
}

constexpr Double CMsParJourIcu = 86400000.0;
constexpr Double CJourUnixIcu = 25569.0;

}  // namespace detail_calendrier

using namespace detail_calendrier;

void TMethodesCalendrier::NumeroSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1, Integer& ANumero,
                                              Integer& AJour) noexcept {
  const Double D = TruncDate(ADate) - TruncDate(ADatePremierJourSemaine1);
  const Double LSemaines = std::floor(D / 7.0);
  ANumero = SemainesVersInteger(LSemaines + 1.0);
  Double LJour = D - 7.0 * LSemaines;
  AJour = (LJour >= 0 && LJour < 7) ? static_cast<Integer>(LJour) : 0;
}

Integer TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1) noexcept {
  Integer N, J;
  NumeroSemaineEtJour(ADate, ADatePremierJourSemaine1, N, J);
  return N;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) noexcept {
  return TDateTime(TruncDate(ADate) - ((DayOfWeek(ADate) + 1) % 7) + 3);
}

TDateTime TMethodesCalendrier::DimancheLePlusProche(TDateTime ADate) noexcept {
  return TDateTime(TruncDate(ADate) - ((DayOfWeek(ADate) + 2) % 7) + 3);
}

String TMethodesCalendrier::NumeroSemaineEnChaineInt(Integer ANumeroSemaine, TDateTime ADatePremierJourSemaine1,
                                                     Integer ACalendaire) {
  if (ACalendaire == CSemainesIso)
    return IntToStr(SemaineIso(TDateTime(ADatePremierJourSemaine1.Valeur + 7.0 * ANumeroSemaine - 7.0)));
  return IntToStr(static_cast<Int64>(ANumeroSemaine) + ACalendaire - 1);
}

String TMethodesCalendrier::StrNumeroMoisEnFrancais(Integer ANumeroDuMois, Boolean AvecMoisLong,
                                                    Boolean APremiereLettreMajuscule) {
  String R = NomMoisLocale(ANumeroDuMois, AvecMoisLong);
  if (APremiereLettreMajuscule && !R.empty()) {
    const String LPremiere = MajusculesLocale(R.substr(0, 1));
    if (!LPremiere.empty()) R[0] = LPremiere[0];
  }
  return R;
}

String TMethodesCalendrier::JourNumeroToStr(Integer ANumeroJour, Boolean NomLong) {
  return NomJourLocale(ANumeroJour, NomLong);
}

Byte TMethodesCalendrier::MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate) {
  Word AP, MP, JP, AD, MD, JD;
  DecodeDate(APremiereDate, AP, MP, JP);
  DecodeDate(ADate, AD, MD, JD);
  const Integer R = (static_cast<Integer>(AD) - AP) * 12 + MD - MP + 1;
  return static_cast<Byte>(static_cast<Cardinal>(R) & 0xFF);
}

Integer TMethodesCalendrier::SemaineIso(TDateTime ADate, Integer* AAnneeIso) {
  const auto C = CalendrierIso();
  if (!C) return 0;
  UErrorCode S = U_ZERO_ERROR;
  C->setTime((TruncDate(ADate) - CJourUnixIcu) * CMsParJourIcu, S);
  const Integer R = C->get(UCAL_WEEK_OF_YEAR, S);
  const Integer LAnnee = C->get(UCAL_YEAR_WOY, S);
  if (U_FAILURE(S)) return 0;
  if (AAnneeIso) *AAnneeIso = LAnnee;
  return R;
}

Boolean TMethodesCalendrier::TryLundiSemaineIso(Integer AAnnee, Integer ASemaine, TDateTime& ALundi) {
  if (ASemaine < 1 || ASemaine > 53 || AAnnee < 1 || AAnnee > 9999) return false;
  const auto C = CalendrierIso();
  if (!C) return false;
  UErrorCode S = U_ZERO_ERROR;
  C->clear();
  C->set(UCAL_YEAR_WOY, AAnnee);
  C->set(UCAL_WEEK_OF_YEAR, ASemaine);
  C->set(UCAL_DAY_OF_WEEK, UCAL_MONDAY);
  const UDate LMs = C->getTime(S);
  if (U_FAILURE(S)) return false;
  const TDateTime LLundi(std::floor(LMs / CMsParJourIcu) + CJourUnixIcu);
  // A week 53 that the year does not have lands in week 1 of the next one.
  Integer LAnneeIso = 0;
  if (SemaineIso(LLundi, &LAnneeIso) != ASemaine || LAnneeIso != AAnnee) return false;
  ALundi = LLundi;
  return true;
}

TypeEnsembleMois DomaineHebdomadaireEnEnsembleMois(TypeDomaine ADomaine, TDateTime APremiereDate) {
  TypeEnsembleMois R;
  UInt64 V = ADomaine.Valeur & ~UInt64(1);
  while (V != 0) {
    const Integer I = std::countr_zero(V);
    V &= V - 1;
    R.Include(TMethodesCalendrier::MoisRelatifDuDateTime(APremiereDate,
                                                         TDateTime(APremiereDate.Valeur + 7.0 * I - 7.0)));
  }
  return R;
}

}  // namespace cy
