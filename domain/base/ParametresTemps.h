// TParametresTemps: the time grid of a base (unit ParametresCY_Temps). The
// year is NombreSemaines weeks from the Monday PremierLundiDeLAnnee; each week
// has the working days of JoursOuvres; each working day is cut into
// PlacesParJour places; a school hour lasts DureeSequence and covers
// NombrePlacesParHeure places. Courses and everything placed lie on this grid
// as a week number (1 to 62) and a place of the week. Stored as "TPS".
//
// The grid keeps its limits: HeuresParJour from 1 to PlacesParJour and at
// most 24 (the hours the sequence labels hold), PlacesParJour at most 288, NombreSemaines from 1 to 62. A value breaking
// them is refused by its setter, by a replayed change, by the reset and when
// a stored block is read, so that no operation of the grid divides by zero.
#pragma once

#include "domain/vocabulaire/Calendrier.h"
#include "domain/base/ParametresObjetsBase.h"
#include "domain/base/SupJourOuvre.h"
#include "foundation/base/Domaine.h"

namespace cy {

class TParametresConfiguration;

#define CY_PARAMETRES_Temps(P)                               \
  P(PremierLundiDeLAnnee, TDateTime, 0, u"PREMDATE")         \
  P(DomaineVerrouillage, TypeDomaine, 1, u"DOMAINEVERROU")   \
  P(ClotureAutomatique, Boolean, 2, u"CLOTUREAUTO")          \
  P(DateMajSMS, TDateTime, 3, u"")                           \
  P(PlacesParJour, Integer, 4, u"PLACESPARJOUR")             \
  P(HeuresParJour, Integer, 5, u"HEURESPARJOUR")             \
  P(NombreSemaines, Integer, 6, u"NOMBRESEMAINES")           \
  P(DureeSequence, TypeDuree, 7, u"DUREESEQUENCE")

CY_DECLARER_PARAMETRES(Temps, "{6FB9E404-54C6-45DC-9059-1D127025A30E}", "{298DAC57-D995-4122-8F39-81D0CDDA8DB0}");

// The limits of a grid.
inline constexpr Integer cMaxPlacesParJour = 288;
inline constexpr Integer cMaxNombreSemaines = 62;
// The sequence labels hold the hours 0 to 23 of a day.
inline constexpr Integer cMaxHeuresParJour = 24;

CY_RESOURCESTRING(ParametresTemps, SGrilleInvalide, u"Grille horaire invalide : %s = %d");

// The description of a new grid, given to Reinitialiser.
struct TypeDescriptionGrille {
  TDateTime PremierLundi;
  TypeEnsembleJoursCY JoursOuvres;
  Integer PlacesParHeure = 0;
  Integer HeuresParJour = 0;
  Integer NombreSemaines = 0;
  TypeDuree DureeSequence;
};

class TParametresTemps : public _TParametresTemps {
  CY_CLASSE(TParametresTemps, _TParametresTemps)
 public:
  explicit TParametresTemps(TParametresConfiguration* AParametresConfiguration = nullptr);
  ~TParametresTemps() override;

  // The values of the description written directly (no record, no
  // announcement except the working days'); a description breaking the
  // grid's limits is refused (ERangeError naming the value) before anything
  // changes.
  void Reinitialiser(const TypeDescriptionGrille& ADescriptionGrille);

  // The rollback form also carries the working days, as a Cardinal.
  void EcrireValeursRollback(IFormatter* AFormateur) override;
  void LireValeursRollback(IFormatter* AFormateur) override;

  TJoursOuvres& JoursOuvres() noexcept { return *FJoursOuvres; }
  const TJoursOuvres& JoursOuvres() const noexcept { return *FJoursOuvres; }
  TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }

  // ---- Counts and places -----------------------------------------------------------------------
  Integer NombrePlacesParSemaine() const noexcept;
  Integer NombrePlacesParCycle() const noexcept { return NombrePlacesParSemaine(); }
  Integer DernierePlaceSemaine() const noexcept { return NombrePlacesParSemaine() - 1; }
  Integer DernierePlaceJour() const noexcept { return FValeurs.PlacesParJour - 1; }
  // PlacesParJour div HeuresParJour; 0 for a grid without hours.
  Integer NombrePlacesParHeure() const noexcept;
  static constexpr Integer NonPlace() noexcept { return -1; }
  // -1 < APlace <= NombrePlacesParCycle (the count itself passes).
  Boolean PlaceEstValide(Integer APlace) const noexcept;
  // The position of a place in its day; 0 for a grid without places.
  Integer PlaceDansLeJour(Integer APlace) const noexcept;
  // The day of a place of the week; Monday beyond the last working day.
  TypeJourCY JourCYDePlace(Integer APlace) const noexcept;
  Integer PremierePlaceDeJourCY(TypeJourCY AJourCY) const;
  Integer DernierePlaceDeJourCY(TypeJourCY AJourCY) const;

  // ---- Durations -------------------------------------------------------------------------------
  // DureeSequence / NombrePlacesParHeure; 0 for a grid without places per hour.
  TypeDuree DureePlace() const noexcept;
  Integer DureeEnPlaces(TypeDuree ADuree) const;
  TypeDuree PlacesEnDuree(Integer ANombre) const;

  // ---- The year --------------------------------------------------------------------------------
  TypeDomaine DomaineAnneeScolaire() const noexcept;
  Integer NombreJoursAnnee() const noexcept { return FValeurs.NombreSemaines * 7; }
  // NombreSemaines, at most 41 for a base of apprenticeship training.
  Integer NombreSemainesAnnualisation() const;
  TDateTime DateDuJourCYEtDeLaSemaineNumero(TypeJourCY AJourCY, Integer ANoSemaine) const noexcept;
  TDateTime PremiereDate() const noexcept;
  TDateTime DerniereDate() const noexcept;
  TDateTime DateFinDerniereSemaine() const noexcept;
  TDateTime BornerDate(TDateTime ADate) const noexcept;
  TDateTime MaintenantDansLAnnee() const;
  TDateTime AujourdhuiDansLAnnee() const;
  TDateTime JourOuvreLePlusProche(TDateTime ADate, Boolean AVersLePasse) const noexcept;
  TIntervalDatetimeDynArray IntervallesAnneeScolaire() const;
  TIntervalDatetimeDynArray IntervallesSemainesAnnee() const;
  Boolean IntervalleDansLAnnee(const TypeIntervalDateTime& AIntervalle) const noexcept;

  // ---- Dates and weeks -------------------------------------------------------------------------
  Integer NumeroSemaineDeDate(TDateTime ADate) const noexcept;
  TArray<Integer> NumerosSemaineCalendaireEnNumerosSemaine(std::span<const Integer> ANumerosSemaineCalendaire) const;
  // AMode 0: the date as it is; 1: False on a non-working day; 2: the last
  // working day at or before it (False before the year); 3: the first at or
  // after it (False after the year).
  Boolean DateEnSemaineEtJourCY(TDateTime ADate, Integer AMode, Integer& ANoSemaine, TypeJourCY& AJourCY) const;
  TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(TypeDomaine ADomaine) const;
  TypeDomaine IntervallesDeDatesEnDomaine(std::span<const TypeIntervalDateTime> AIntervalles) const;
  TypeDomaine IntervallesDeDatesEnDomainePourJour(std::span<const TypeIntervalDateTime> AIntervalles,
                                                  TypeJourCY AJour) const;
  Boolean IntervalleDatesEnDomaineEtPlaces(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine,
                                           Integer& APlaceDebut, Integer& APlaceFin) const;
  // 63 sets of days (weeks 0 to 62); a day whose week lies outside 0 to 62 is
  // left out.
  void DatesEnDomaineEtJoursParSemaine(std::span<const TypeIntervalDateTime> AIntervalles, TypeDomaine& ADomaine,
                                       TArray<TypeEnsembleJoursCY>& AJoursParSemaine) const;
  TIntervalDatetimeDynArray DomaineEtJoursParSemaineEnIntervalles(TypeDomaine ADomaine,
                                                                  const TArray<TypeEnsembleJoursCY>& AJoursParSemaine) const;
  static Integer NombreMoisEntreDates(TDateTime ADateDebut, TDateTime ADateFin);
  Integer NombreMoisAnnee() const;
  TypeEnsembleMois DomaineMoisAnnee() const;
  TypeEnsembleMois DomaineMoisDeDomaine(TypeDomaine ADomaine) const;

 protected:
  void VerifierModification(Integer AIndice, const void* AValeur) override;
  void VerifierValeurs(const TValeurs& AValeurs) override;

 private:
  TJoursOuvres* FJoursOuvres;
  TParametresConfiguration* FParametresConfiguration;
};

}  // namespace cy
