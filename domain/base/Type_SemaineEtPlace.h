// Points of the timetable (a week of the year and a place of the week) and
// intervals of them, bounds included, with ordering, stepping, intersection,
// contiguity, length in places, dates and French texts; and the factory that
// builds their shared context once per base (units Type_SemaineEtPlace and
// FactoryCY_TypeSemaineEtPlace).
//
// A value reaches the grid only through its context, which it shares with
// every value of the base: a value that outlives its factory keeps the context
// alive, and the factory detaches the context from the grid when it goes, so
// such a value reads an empty grid instead of freed memory.
#pragma once

#include <functional>
#include <memory>

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/base/SupJourOuvre.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/base/Domaine.h"

namespace cy {

class TParametresTemps;
class TParametresLibelleHeure;

CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatLeA, u"\"le\" dd/mm \"à\" h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatDateHeure, u"dd/mm h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SSeparateurHeure, u"h");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatHeureLibelle, u"hhnn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SJourDeA, u"%s %s à %s");
CY_RESOURCESTRING(Type_SemaineEtPlace, SDuAu, u"Du %s %s au %s %s");
CY_RESOURCESTRING(Type_SemaineEtPlace, SDeuxTextes, u"%s %s");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatJourDe, u"dd/mm \"de\" h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatHeure, u"h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatJourA, u"dd/mm \"à\" h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatLeDe, u"\"Le\" dd/mm \"de\" h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatA, u"\"à\" h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatDuA, u"\"Du\" dd/mm \"à\" h\"h\"nn");
CY_RESOURCESTRING(Type_SemaineEtPlace, SFormatAuA, u"\"au\" dd/mm \"à\" h\"h\"nn");

// The shared context of the values of one base: the weeks of the year taken
// once, and the grid read at each use through function references.
class TParametresSemaineEtPlace {
 public:
  explicit TParametresSemaineEtPlace(TParametresTemps* AParametreTemps);
  const TypeDomaine& AnneeScolaire() const noexcept { return FAnneeScolaire; }
  // Every reference answers an empty grid from then on.
  void Detacher();

  std::function<Integer()> PlacesParSemaine;
  std::function<TDateTime()> FuncPremiereDate;
  std::function<String(TypePositionPlage, Integer)> LibelleHeures;
  std::function<Integer()> PlacesParJour;
  std::function<TypeJourCY(TypePlace)> FuncPlaceDansLaGrilleEnJourCY;
  std::function<Boolean(TDateTime)> EstUnJourOuvre;

 private:
  TypeDomaine FAnneeScolaire;
};

using TContexteSemaineEtPlace = std::shared_ptr<TParametresSemaineEtPlace>;

struct TypeSemaineEtPlace {
  TContexteSemaineEtPlace Parametres;
  Integer Place = 0;
  TypeNumeroCycle Semaine = 0;

  static TypeSemaineEtPlace Initialize(Integer ASemaine, Integer APlace, TContexteSemaineEtPlace AParametres);
  // The first place of the date's day when the date is at midnight; a later
  // time also counts its own day (the first place of the next working day).
  static TypeSemaineEtPlace Initialize(TDateTime ADate, TContexteSemaineEtPlace AParametres);

  // Ordered by week, then place; the context takes no part.
  friend bool operator==(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) noexcept {
    return A.Semaine == B.Semaine && A.Place == B.Place;
  }
  friend auto operator<=>(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) noexcept {
    if (auto C = A.Semaine <=> B.Semaine; C != 0) return C;
    return A.Place <=> B.Place;
  }

  // Moved by AValue places across weeks (the place after the last of a week
  // is place 0 of the next); 0 or less leaves the point unchanged.
  TypeSemaineEtPlace IncPlace(Integer AValue) const;
  TypeSemaineEtPlace DecPlace(Integer AValue) const;
  Boolean EstDernierePlaceAnnee() const;
  // The date and time at which the place begins (H_Debut) or ends (H_Fin),
  // from its hour label; a label that is no time of day counts as midnight.
  TDateTime ToDateTime(TypePositionPlage APositionPlace) const;
  // "le 14/09 à 8h30", or "14/09 8h30".
  String ToString(Boolean AAvecArticles_LeA) const;
};

class TypeIntervalSemaineEtPlace {
 public:
  void SetParametres(TContexteSemaineEtPlace AParametres);
  const TContexteSemaineEtPlace& GetParametres() const noexcept { return FParametres; }
  const TypeSemaineEtPlace& GetDu() const noexcept { return FDu; }
  const TypeSemaineEtPlace& GetAu() const noexcept { return FAu; }
  Boolean EstSignificatif() const noexcept { return FEstSignificatif; }
  // Not significant when ADu comes after AAu.
  void SetSemainesEtPlaces(const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu);
  void Initialize(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu, Integer APlaceAu,
                  TContexteSemaineEtPlace AParametres);
  friend bool operator==(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B) noexcept {
    return A.FDu == B.FDu && A.FAu == B.FAu;
  }

  Integer DureeEnPlaces() const;
  Boolean FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const noexcept;
  static Boolean Intersects(const TypeIntervalSemaineEtPlace& AInterval1,
                            const TypeIntervalSemaineEtPlace& AInterval2) noexcept;
  static TypeIntervalSemaineEtPlace GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                    const TypeIntervalSemaineEtPlace& AInterval2);
  static Boolean AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1,
                               const TypeIntervalSemaineEtPlace& AInterval2);
  // "Le 14/09 de 8h00 à 10h00", "Du 14/09 à 8h00 au 15/09 à 10h00", or with
  // the day names; lower-cased on request.
  String ToString(Boolean AIgnorerDuAuSiMemeJour, Boolean AEnMinuscule, Boolean AAvecLibelleJour) const;

 private:
  TContexteSemaineEtPlace FParametres;
  TypeSemaineEtPlace FDu, FAu;
  Boolean FEstSignificatif = false;
};

// Builds the shared context of a base and hands out values bound to it.
class TFactoryTypeSemaineEtPlace : public TObject {
  CY_CLASSE(TFactoryTypeSemaineEtPlace, TObject)
 public:
  TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametreLibelleHeure);
  // Detaches the context from the grid; values still holding it stay valid.
  ~TFactoryTypeSemaineEtPlace() override;
  const TContexteSemaineEtPlace& ParametresSemaineEtPlace() const noexcept { return FParametresSemaineEtPlace; }

  TypeSemaineEtPlace GetSemaineEtPlace() const;
  TypeSemaineEtPlace GetSemaineEtPlace(Integer ASemaine, Integer APlace) const;
  TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADateTime) const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(Integer ASemaineDu, Cardinal APlaceDu, Integer ASemaineAu,
                                                       Cardinal APlaceAu) const;
  // From the first place of the first day to the last place of the last day.
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const;
  TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                      const TypeIntervalSemaineEtPlace& AInterval2) const;

 private:
  TContexteSemaineEtPlace FParametresSemaineEtPlace;
  TParametresTemps* FParametresTemps;
  TParametresLibelleHeure* FParametreLibelleHeure;
};

// The hour labels and the time parameters kept together (unit UtilitaireCY_ParametresTemps).
class TUtilitaireParametreTemps {
 public:
  TUtilitaireParametreTemps(TParametresLibelleHeure* AParametresLibelleHeure, TParametresTemps* AParametresTemps)
      : FParametresLibelleHeure(AParametresLibelleHeure), FParametresTemps(AParametresTemps) {}
  TParametresLibelleHeure* ParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }
  TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

 private:
  TParametresLibelleHeure* FParametresLibelleHeure;
  TParametresTemps* FParametresTemps;
};

}  // namespace cy
