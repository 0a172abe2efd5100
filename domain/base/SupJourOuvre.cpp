#include "domain/base/SupJourOuvre.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dataengine/ParametresBase.h"

namespace cy {

TJoursOuvres::TJoursOuvres(TParametresBase* AParametresBase) : FParametresBase(AParametresBase) {
  TJours::SetValeur(TJourCY::CardinalEnEnsembleJoursCY(CJoursLundiASamedi));
}

void TJoursOuvres::SetValeur(TypeEnsembleJoursCY AJours) {
  TPublisherParametresBase* Publisher = FParametresBase ? FParametresBase->GetPublisher() : nullptr;
  if (Publisher) FParametresBase->AvantModification();
  TJours::SetValeur(AJours);
  if (Publisher) Publisher->NotifierParametreBase(FParametresBase, cNotifApresModification, u"JOUROUVRES", &FValeur);
}

TDateTime TJoursOuvres::GetPrecedantJourOuvre(TDateTime ADate) const noexcept {
  if (Count() == 0) return ADate;
  TDateTime D = ADate;
  for (Integer I = 0; I < 7 && !EstUnJourOuvre(D); ++I) D.Valeur -= 1;
  return D;
}

TDateTime TJoursOuvres::GetProchainJourOuvre(TDateTime ADate) const noexcept {
  if (Count() == 0) return ADate;
  TDateTime D = ADate;
  for (Integer I = 0; I < 7 && !EstUnJourOuvre(D); ++I) D.Valeur += 1;
  return D;
}

TypeJourCY TJoursOuvres::IJourDansLaGrilleEnIJourCY(Integer AJourDansLaGrille) const noexcept {
  Integer N = -1;
  for (Integer J = kPremierJourCY; J <= kDernierJourCY; ++J)
    if (Contient(J) && ++N == AJourDansLaGrille) return static_cast<TypeJourCY_Base>(J);
  return CY_Lundi;
}

Integer TJoursOuvres::IJourCYEnIJourDansLaGrille(TypeJourCY AJourCY) const noexcept {
  const Integer Premier = RecupererLePremierJour().Valeur;
  const Integer Jour = AJourCY.Valeur;
  Integer R = Jour - Premier;
  for (Integer J = Premier + 1; J < Jour; ++J)
    if (!Contient(J)) --R;
  return R;
}

Cardinal TJoursOuvres::NombreJourOuvreDeIntervalDateTime(const TArray<TypeIntervalDateTime>& AIntervalles) const noexcept {
  constexpr Double cMax = std::numeric_limits<Cardinal>::max();
  const Integer ParSemaine = Count();
  Double Total = 0;
  for (const TypeIntervalDateTime& I : AIntervalles) {
    const Double Debut = I.DateDebut.Valeur, Fin = I.DateFin.Valeur;
    if (!(Fin >= Debut) || !std::isfinite(Debut)) continue;  // nothing, NaN included
    // Dates Debut + k for k = 0 .. N - 1.
    const Double N = std::isfinite(Fin) ? std::min(std::floor(Fin - Debut) + 1, cMax * 7) : cMax * 7;
    const Double Semaines = std::floor(N / 7);
    Total += Semaines * ParSemaine;
    const Integer Reste = static_cast<Integer>(N - Semaines * 7);
    Integer Jour = TJourCY::JourCYDuJourDeDate(I.DateDebut).Valeur;
    for (Integer K = 0; K < Reste; ++K, Jour = Jour == 7 ? 1 : Jour + 1)
      if (Contient(Jour)) Total += 1;
    if (Total >= cMax) return std::numeric_limits<Cardinal>::max();
  }
  return static_cast<Cardinal>(Total);
}

TArray<Integer> TJoursOuvres::JourCYEnPlace(TypeJourCY AJourCY, Integer APlacesParJour) const {
  if (APlacesParJour <= 0) return {};
  Int64 Jours = 0;
  for (Integer J = RecupererLePremierJour().Valeur; J < AJourCY.Valeur; ++J)
    if (Contient(J)) ++Jours;
  const Int64 S = Jours * APlacesParJour;
  TArray<Integer> R(static_cast<std::size_t>(APlacesParJour));
  for (Integer I = 0; I < APlacesParJour; ++I) R[static_cast<std::size_t>(I)] = static_cast<Integer>(S + I);
  return R;
}

Integer TJoursOuvres::PremierePlaceDeJourCY(TypeJourCY AJourCY, Integer APlacesParJour) const {
  const TArray<Integer> L = JourCYEnPlace(AJourCY, APlacesParJour);
  return L.empty() ? 0 : L.front();
}

Integer TJoursOuvres::DernierePlaceDeJourCY(TypeJourCY AJourCY, Integer APlacesParJour) const {
  const TArray<Integer> L = JourCYEnPlace(AJourCY, APlacesParJour);
  return L.empty() ? 0 : L.back();
}

}  // namespace cy
