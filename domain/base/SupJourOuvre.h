// TJoursOuvres: the working days of a base's time grid, on which courses can
// be placed. The grid numbers only the working days (grid day 0 is the first
// working day of the week) and numbers the places of the week day after day.
// Bound to the parameter block that owns it, a change takes part in that
// block's transactions and is announced under "JOUROUVRES".
#pragma once

#include "domain/vocabulaire/SupJours.h"
#include "domain/vocabulaire/Type_IntervalDateTime.h"

namespace cy {

class TParametresBase;

class TJoursOuvres : public TJours {
 public:
  // Monday to Saturday (126), bound to AParametresBase (none: unbound).
  explicit TJoursOuvres(TParametresBase* AParametresBase = nullptr);

  // When the owner is registered with a base: its modification preparation
  // first (snapshot), then the set stored, then "JOUROUVRES" announced with the
  // address of the set, even when the set did not change. No change record.
  void SetValeur(TypeEnsembleJoursCY AJours) override;
  void SetValeur(Cardinal AJours) { SetValeur(TJourCY::CardinalEnEnsembleJoursCY(AJours)); }

  Boolean EstUnJourOuvre(TDateTime ADate) const noexcept { return Contient(ADate); }
  Boolean EstUnJourOuvre(TypeJourCY AJourCY) const noexcept { return Contient(static_cast<Integer>(AJourCY.Valeur)); }
  // The nearest working day on or before (after) ADate, time of day kept;
  // ADate itself when the set is empty.
  TDateTime GetPrecedantJourOuvre(TDateTime ADate) const noexcept;
  TDateTime GetProchainJourOuvre(TDateTime ADate) const noexcept;
  // The (AJourDansLaGrille + 1)-th working day; Monday when there are fewer.
  TypeJourCY IJourDansLaGrilleEnIJourCY(Integer AJourDansLaGrille) const noexcept;
  // AJourCY minus the first working day, minus the non-working days strictly
  // between them (the number a non-working day would have).
  Integer IJourCYEnIJourDansLaGrille(TypeJourCY AJourCY) const noexcept;
  // The working dates of the intervals (Debut, Debut + 1 day... while not
  // after Fin), a date in two intervals counted twice. Counted by whole weeks,
  // so that an open-ended interval answers at once (saturated at the largest
  // Cardinal) instead of stepping day by day.
  Cardinal NombreJourOuvreDeIntervalDateTime(const TArray<TypeIntervalDateTime>& AIntervalles) const noexcept;
  // The APlacesParJour places of the day in the week; empty for 0 or less.
  TArray<Integer> JourCYEnPlace(TypeJourCY AJourCY, Integer APlacesParJour) const;
  // The first (last) of them, 0 when there are none.
  Integer PremierePlaceDeJourCY(TypeJourCY AJourCY, Integer APlacesParJour) const;
  Integer DernierePlaceDeJourCY(TypeJourCY AJourCY, Integer APlacesParJour) const;

  TParametresBase* GetParametresBase() const noexcept { return FParametresBase; }

 private:
  TParametresBase* FParametresBase;
};

}  // namespace cy
