// Place selections (unit SupSelectionPlace): places of the week grid marked
// with one of two colours for a set of weeks, each colour of each place full
// (in every week of the selection's domain) or hatched (in some of them), read
// back per place, per day and place or as lists, and merged over several
// courses. A place outside the week, or a merged table shorter than the week,
// is refused with the range error instead of being written.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/base/Domaine.h"

namespace cy {

class TParametresTemps;

enum TypeCouleurSelectionPlace : Byte { csp_Couleur1, csp_Couleur2 };

struct TypeCacheCouleur {
  Boolean Couleur1Hachure = false;
  Boolean Couleur1Pleine = false;
  Boolean Couleur2Hachure = false;
  Boolean Couleur2Pleine = false;

  void Init() noexcept { *this = TypeCacheCouleur(); }
  friend bool operator==(const TypeCacheCouleur&, const TypeCacheCouleur&) = default;
  // What someone looking at both sees: a colour stays full only when full in
  // both, and is hatched when hatched or full in either.
  friend TypeCacheCouleur operator+(const TypeCacheCouleur& APremierCache, const TypeCacheCouleur& ADeuxiemeCache) noexcept;
};
static_assert(sizeof(TypeCacheCouleur) == 4);

using TypeCacheCouleurDynArray = TArray<TypeCacheCouleur>;

// The code of a cache: 0 colour 1 full, 1 colour 1 hatched, 2 colour 2 full,
// 3 colour 2 hatched, 255 none.
Byte CodeCouleurIndispo(const TypeCacheCouleur& ACache) noexcept;

class TSelectionPlace {
 public:
  // One empty entry per place of the week, the empty domain.
  explicit TSelectionPlace(TParametresTemps* AParametresTemps);
  virtual ~TSelectionPlace() = default;

  virtual void Assign(const TSelectionPlace& ASelectionPlace);
  // Sets or clears a colour of a place of the week for the weeks ADomaine
  // (full when ADomaine is the selection's domain). ERangeError outside the table.
  virtual void SetCouleur(Integer APlace, TypeDomaine ADomaine, TypeCouleurSelectionPlace ACouleur, Boolean AValeur);
  virtual Byte GetCouleurIndispo(TypeJourCY AJourCY, Integer APlace) const;

  // Empty outside the week.
  TypeCacheCouleur GetCacheCouleur(Integer APlace) const noexcept;
  TypeCacheCouleur GetCacheCouleur(Integer AJour, Integer APlace) const noexcept;
  Boolean IdentiqueA(const TSelectionPlace& ASelectionPlace) const noexcept;
  // Replaced by, or added to, ATableau entry by entry; ERangeError when
  // ATableau is shorter than the week.
  void FusionnerTableau(Boolean ARemplacer, const TypeCacheCouleurDynArray& ATableau);

  TypeDomaine Domaine() const noexcept { return FDomaine; }
  void SetDomaine(TypeDomaine ADomaine) noexcept { FDomaine = ADomaine; }
  const TypeCacheCouleurDynArray& Tableau() const noexcept { return FTableauSelectionPlace; }

 protected:
  TypeCacheCouleur& Entree(Integer APlace);
  // The places of the week, within the table.
  Integer NombrePlaces() const noexcept;

  TParametresTemps* FParametresTemps;
  TypeCacheCouleurDynArray FTableauSelectionPlace;
  TypeDomaine FDomaine;
};

// A selection over the whole year.
class TSelectionPlaceMemoire : public TSelectionPlace {
 public:
  explicit TSelectionPlaceMemoire(TParametresTemps* AParametresTemps);
  TArray<Integer> GetPlaceCouleur1() const;
  TArray<Integer> GetPlaceCouleur2() const;
};

// Wishes and unavailabilities: colour 1 prevails over colour 2.
class TVoeuxEtIndispo : public TSelectionPlaceMemoire {
 public:
  using TSelectionPlaceMemoire::TSelectionPlaceMemoire;
  void SetCouleur(Integer APlace, TypeDomaine ADomaine, TypeCouleurSelectionPlace AGenreVoeux, Boolean AValeur) override;
};

}  // namespace cy
