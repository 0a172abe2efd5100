#include "domain/vocabulaire/SupJour.h"

#include <bit>
#include <cmath>

#include "domain/vocabulaire/Calendrier.h"
#include "domain/vocabulaire/DatesLocales.h"

namespace cy {

namespace detail_supjour {

// The dates of the seven days of the first week, for one first date.
struct TCacheSemaine1 {
  UInt64 BitsPremiereDate = 0;
  bool Rempli = false;
  Double Dates[8] = {};
};

// One per thread: a value shared by the process would hand one caller the
// dates of another caller's first date.
thread_local TCacheSemaine1 tCache;

Integer JourIsoDeDate(TDateTime ADate) noexcept {
  const Integer D = DayOfWeek(ADate);  // 1 Sunday .. 7 Saturday
  return D == 1 ? 7 : D - 1;
}

}  // namespace detail_supjour

using namespace detail_supjour;

TypeJourCY TJourCY::JourCYDuJourDeDate(TDateTime ALaDate) noexcept {
  return static_cast<TypeJourCY_Base>(JourIsoDeDate(ALaDate));
}

TDateTime TJourCY::DateDuJourCYDeLaMemeSemaineQueDate(Integer AJourCY, TDateTime ALaDate) noexcept {
  return TDateTime(ALaDate.Valeur + (AJourCY - JourIsoDeDate(ALaDate)));
}

TDateTime TJourCY::DateDuJourCYEtDeLaSemaineNumero(TDateTime APremiereDate, Integer AJourCY,
                                                   Integer ANoSemaine) noexcept {
  TCacheSemaine1& C = tCache;
  const UInt64 LBits = std::bit_cast<UInt64>(APremiereDate.Valeur);
  if (!C.Rempli || C.BitsPremiereDate != LBits) {
    for (Integer J = 1; J <= 7; ++J) C.Dates[J] = DateDuJourCYDeLaMemeSemaineQueDate(J, APremiereDate).Valeur;
    C.BitsPremiereDate = LBits;
    C.Rempli = true;
  }
  // A day outside 1..7 is counted from Monday, as the formula does.
  const Double LJour = (AJourCY >= 1 && AJourCY <= 7) ? C.Dates[AJourCY]
                                                      : DateDuJourCYDeLaMemeSemaineQueDate(AJourCY, APremiereDate).Valeur;
  return TDateTime(LJour + 7.0 * (static_cast<Double>(ANoSemaine) - 1.0));
}

String TJourCY::JourToStr(Integer AJourCY, Boolean ANomLong, Boolean AUpperCase, Boolean A1ereLettreUpperCase) {
  String R = TMethodesCalendrier::JourNumeroToStr(AJourCY == 7 ? 1 : AJourCY + 1, ANomLong);
  if (AUpperCase) {
    R = MajusculesLocale(R);
  } else if (A1ereLettreUpperCase && !R.empty()) {
    const String LPremiere = MajusculesLocale(R.substr(0, 1));
    if (!LPremiere.empty()) R[0] = LPremiere[0];
  }
  return R;
}

Integer TJourCY::CompterJours(TypeEnsembleJoursCY ASetJours) noexcept {
  return std::popcount(static_cast<unsigned>(ASetJours.Octets[0] & 0xFE));
}

TypeJourCY TJourCY::ChercherLePremierJour(TypeEnsembleJoursCY ASetJours) noexcept {
  const unsigned V = ASetJours.Octets[0] & 0xFEu;
  return static_cast<TypeJourCY_Base>(V ? std::countr_zero(V) : 1);
}

TypeJourCY TJourCY::ChercherLeDernierJour(TypeEnsembleJoursCY ASetJours) noexcept {
  const unsigned V = ASetJours.Octets[0] & 0xFEu;
  return static_cast<TypeJourCY_Base>(V ? 31 - std::countl_zero(V) : 1);
}

}  // namespace cy
