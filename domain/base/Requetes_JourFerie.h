// The public-holiday queries of the product base: which weeks a day of the
// week falls on a holiday, and which holidays lie in intervals of dates. The
// holidays are the periods of the base's holiday table (rows with DateDebut
// and DateFin, both days included, kept in the order of DateFin).
#pragma once

#include <memory>
#include <vector>

#include "dataengine/BaseXi.h"
#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/Type_IntervalDateTime.h"
#include "foundation/base/Domaine.h"

namespace cy {

class TXiClientServeur_;
class TIndexComparaison_;
class TParametresTemps;

CY_RESOURCESTRING(Requetes_JourFerie, STableJoursFeriesInvalide,
                  u"Table des jours fériés sans champ date %s");

// What the holiday queries read of the time grid.
class TGrilleJoursFeries {
 public:
  virtual ~TGrilleJoursFeries() = default;
  // The date of that day of the week in week ASemaine.
  virtual TDateTime DateDuJourCYEtDeLaSemaineNumero(TypeJourCY AJourCY, Integer ASemaine) const = 0;
  virtual Boolean EstUnJourOuvre(TDateTime ADate) const = 0;
};

class TRequetesJourFerie : public TRequetesXi {
  CY_CLASSE(TRequetesJourFerie, TRequetesXi)
 public:
  // ATableJourFerie: its rows hold the TDateTime fields DateDebut and DateFin
  // (else STableJoursFeriesInvalide); the query reads it in the order of an
  // index on DateFin (the table's own). Neither is owned.
  TRequetesJourFerie(TXiClientServeur_* ATableJourFerie, std::shared_ptr<const TGrilleJoursFeries> AGrille);
  // The time grid of the base's time parameters.
  TRequetesJourFerie(TXiClientServeur_* ATableJourFerie, TParametresTemps* AParametresTemps);
  ~TRequetesJourFerie() override;

  // The weeks of ADomaine (1 to 63) whose day AJourCY lies in some holiday
  // period, whole days compared.
  TypeDomaine SemainesFerieesPourJour(TypeJourCY AJourCY, TypeDomaine ADomaine) const;
  // The holiday days (at midnight) that lie in the intervals, in increasing
  // order without repetition; an interval holds every day it touches, from
  // the day of DateDebut to the day of DateFin. Only working days when
  // AJoursOuvresSeulement.
  TArray<TDateTime> JoursFeriesDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                               Boolean AJoursOuvresSeulement) const;
  Integer NombreJoursFeriesDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                           Boolean AJoursOuvresSeulement) const;

 private:
  struct TPeriode {
    Double Debut;  // whole days
    Double Fin;
  };
  // The periods in the order of their DateFin.
  std::vector<TPeriode> Periodes() const;

  TXiClientServeur_* FTable;
  std::shared_ptr<const TGrilleJoursFeries> FGrille;
  TIndexComparaison_* FIndexDateFin;
  std::size_t FOffsetDebut = 0;
  std::size_t FOffsetFin = 0;
};

}  // namespace cy
