// TJours: a set of days of the week (1 Monday to 7 Sunday) held as one byte,
// from which the working days of the time grid derive.
#pragma once

#include "domain/vocabulaire/SupJour.h"

namespace cy {

class TJours {
 public:
  TJours() noexcept = default;
  virtual ~TJours() = default;

  TypeEnsembleJoursCY Valeur() const noexcept { return FValeur; }
  // Stores the set when it differs from the current one.
  virtual void SetValeur(TypeEnsembleJoursCY AJours);

  Integer Count() const noexcept { return TJourCY::CompterJours(FValeur); }
  TypeJourCY RecupererLePremierJour() const noexcept { return TJourCY::ChercherLePremierJour(FValeur); }
  TypeJourCY RecupererLeDernierJour() const noexcept { return TJourCY::ChercherLeDernierJour(FValeur); }
  // The ISO day of the date is in the set.
  Boolean Contient(TDateTime ADate) const noexcept;
  // AJourCY is a day 1..7 of the set.
  Boolean Contient(Integer AJourCY) const noexcept;

 protected:
  TypeEnsembleJoursCY FValeur;
};

}  // namespace cy
