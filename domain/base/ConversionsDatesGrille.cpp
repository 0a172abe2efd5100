// The conversions of TParametresTemps between dates and the grid: a date to
// its week and day, date intervals to weeks with the days or places they
// cover, and back; months of the year. Weeks count from PremierLundiDeLAnnee.
#include <algorithm>
#include <cmath>

#include "domain/base/ParametresTemps.h"
#include "domain/vocabulaire/SupMethodesDomaine.h"
#include "domain/vocabulaire/UtilitaireDatesDomainesHebdomadaire.h"
#include "foundation/base/DateUtils.h"

namespace cy {

namespace detail_ConversionsDatesGrille {

Double JourSansHeure(TDateTime ADate) { return std::floor(ADate.Valeur); }

// The dates of the intervals one day apart, in array order; an interval whose
// dates cannot be listed (not valid, or longer than the calendar) gives none.
TArray<TDateTime> Jours(std::span<const TypeIntervalDateTime> AIntervalles) {
  TArray<TDateTime> R;
  for (const TypeIntervalDateTime& I : AIntervalles) {
    if (!I.EstValide()) continue;
    try {
      const TArray<TDateTime> L = I.Dates();
      R.insert(R.end(), L.begin(), L.end());
    } catch (const ERangeError&) {
    }
  }
  return R;
}

}  // namespace detail_ConversionsDatesGrille

Integer TParametresTemps::NumeroSemaineDeDate(TDateTime ADate) const noexcept {
  return TMethodesCalendrier::NumeroSemaine(ADate, FValeurs.PremierLundiDeLAnnee);
}

TArray<Integer> TParametresTemps::NumerosSemaineCalendaireEnNumerosSemaine(
    std::span<const Integer> ANumerosSemaineCalendaire) const {
  return TUtilitaireDatesDomainesHebdomadaires::NumerosSemaineCalendaireEnNumerosSemaine(
      ANumerosSemaineCalendaire, FValeurs.PremierLundiDeLAnnee);
}

Boolean TParametresTemps::DateEnSemaineEtJourCY(TDateTime ADate, Integer AMode, Integer& ANoSemaine,
                                                TypeJourCY& AJourCY) const {
  ANoSemaine = 0;
  AJourCY = CY_Lundi;
  TDateTime D = ADate;
  if (AMode != 0 && !FJoursOuvres->EstUnJourOuvre(D)) {
    switch (AMode) {
      case 1: return false;
      case 2:
        if (FJoursOuvres->Count() == 0) return false;
        while (!FJoursOuvres->EstUnJourOuvre(D)) {
          D.Valeur -= 1;
          if (D < FValeurs.PremierLundiDeLAnnee) return false;
        }
        break;
      case 3:
        if (FJoursOuvres->Count() == 0) return false;
        while (!FJoursOuvres->EstUnJourOuvre(D)) {
          D.Valeur += 1;
          if (D > DateFinDerniereSemaine()) return false;
        }
        break;
      default: break;
    }
  }
  AJourCY = TJourCY::JourCYDuJourDeDate(D);
  ANoSemaine = NumeroSemaineDeDate(D);
  return true;
}

TIntervalDatetimeDynArray TParametresTemps::DomaineEnIntervallesDeDates(TypeDomaine ADomaine) const {
  return TMethodesDomaineCY::DomaineEnIntervallesDeDates(FValeurs.PremierLundiDeLAnnee, ADomaine);
}

TypeDomaine TParametresTemps::IntervallesDeDatesEnDomaine(std::span<const TypeIntervalDateTime> AIntervalles) const {
  return TUtilitaireDatesDomainesHebdomadaires::IntervallesDeDatesEnDomaineCycleHebdomadaire(
      FValeurs.PremierLundiDeLAnnee, AIntervalles);
}

TypeDomaine TParametresTemps::IntervallesDeDatesEnDomainePourJour(std::span<const TypeIntervalDateTime> AIntervalles,
                                                                  TypeJourCY AJour) const {
  return TMethodesDomaineCY::IntervallesDeDatesEnDomainePourJour(FValeurs.PremierLundiDeLAnnee, AIntervalles,
                                                                 AJour.Valeur);
}

Boolean TParametresTemps::IntervalleDatesEnDomaineEtPlaces(const TypeIntervalDateTime& AIntervalle,
                                                           TypeDomaine& ADomaine, Integer& APlaceDebut,
                                                           Integer& APlaceFin) const {
  namespace D = detail_ConversionsDatesGrille;
  ADomaine = TypeDomaine();
  APlaceDebut = 0;
  APlaceFin = 0;
  const Double Debut = D::JourSansHeure(AIntervalle.DateDebut), Fin = D::JourSansHeure(AIntervalle.DateFin);
  const Double Min = FValeurs.PremierLundiDeLAnnee.Valeur, Max = DateFinDerniereSemaine().Valeur;
  if (!(Debut >= Min && Debut <= Max && Fin >= Min && Fin <= Max)) return false;
  Integer S1 = 0, S2 = 0;
  TypeJourCY J1, J2;
  if (!DateEnSemaineEtJourCY(TDateTime(Debut), 3, S1, J1)) return false;
  if (!DateEnSemaineEtJourCY(TDateTime(Fin), 2, S2, J2)) return false;
  TypeDomaine L;
  L.AjouterIntervalle(S1, S2);
  ADomaine = L;
  APlaceDebut = PremierePlaceDeJourCY(J1);
  APlaceFin = PremierePlaceDeJourCY(J2) + DernierePlaceJour();
  return true;
}

void TParametresTemps::DatesEnDomaineEtJoursParSemaine(std::span<const TypeIntervalDateTime> AIntervalles,
                                                       TypeDomaine& ADomaine,
                                                       TArray<TypeEnsembleJoursCY>& AJoursParSemaine) const {
  AJoursParSemaine.assign(63, TypeEnsembleJoursCY{});
  ADomaine = TypeDomaine();
  for (const TDateTime Jour : detail_ConversionsDatesGrille::Jours(AIntervalles)) {
    Integer S = 0;
    TypeJourCY J;
    DateEnSemaineEtJourCY(Jour, 0, S, J);
    // A day too far from the year has no entry in the table.
    if (S < 0 || S > 62) continue;
    ADomaine.AjouterCycle(S);
    AJoursParSemaine[static_cast<std::size_t>(S)].Include(J);
  }
}

TIntervalDatetimeDynArray TParametresTemps::DomaineEtJoursParSemaineEnIntervalles(
    TypeDomaine ADomaine, const TArray<TypeEnsembleJoursCY>& AJoursParSemaine) const {
  TArray<TDateTime> Dates;
  for (Integer S = 1; S <= 63; ++S) {
    if (!ADomaine.Contient(S) || static_cast<std::size_t>(S) >= AJoursParSemaine.size()) continue;
    for (Integer J = kPremierJourCY; J <= kDernierJourCY; ++J)
      if (AJoursParSemaine[static_cast<std::size_t>(S)].Contains(static_cast<TypeJourCY_Base>(J)))
        Dates.push_back(DateDuJourCYEtDeLaSemaineNumero(static_cast<TypeJourCY_Base>(J), S));
  }
  std::sort(Dates.begin(), Dates.end());
  Dates.erase(std::unique(Dates.begin(), Dates.end()), Dates.end());
  return TArrayIntervalDateTimeHelper::DepuisDates(Dates);
}

Integer TParametresTemps::NombreMoisEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  Word A1, M1, J1, A2, M2, J2;
  DecodeDate(ADateDebut, A1, M1, J1);
  DecodeDate(ADateFin, A2, M2, J2);
  if (A1 == A2) return Integer{M2} - Integer{M1} + 1;
  if (A2 < A1) return 0;
  return (13 - Integer{M1}) + 12 * (Integer{A2} - Integer{A1} - 1) + Integer{M2};
}

Integer TParametresTemps::NombreMoisAnnee() const {
  return NombreMoisEntreDates(FValeurs.PremierLundiDeLAnnee, DateFinDerniereSemaine());
}

TypeEnsembleMois TParametresTemps::DomaineMoisAnnee() const {
  TypeEnsembleMois R;
  for (Integer M = 1, N = NombreMoisAnnee(); M <= N; ++M) R.Include(M);
  return R;
}

TypeEnsembleMois TParametresTemps::DomaineMoisDeDomaine(TypeDomaine ADomaine) const {
  return DomaineHebdomadaireEnEnsembleMois(ADomaine, FValeurs.PremierLundiDeLAnnee);
}

}  // namespace cy
