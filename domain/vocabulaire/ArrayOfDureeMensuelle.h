// Durations totalled month by month, one per month relative to the first date
// of the year (month 1 is that date's month); a week counts wholly for the
// month of its first day.
#pragma once

#include "domain/vocabulaire/Calendrier.h"
#include "domain/vocabulaire/Duree.h"
#include "foundation/base/Domaine.h"

namespace cy {

class TArrayOfDureeMensuelle {
 public:
  // ANombreMois + 1 zero durations; element 0 is never set by the month operations.
  explicit TArrayOfDureeMensuelle(Integer ANombreMois);

  Integer Longueur() const noexcept { return static_cast<Integer>(FValeurs.size()); }
  // 0 < AMois < length.
  Boolean LeMoisEstValidite(Integer AMois) const noexcept { return AMois > 0 && AMois < Longueur(); }
  // 0 for a month that is not valid.
  TypeDuree GetValeurMensuelle(Integer AMois) const noexcept;
  // Ignored for a month that is not valid.
  void SetValeurMensuelle(Integer AMois, TypeDuree AValeur) noexcept;
  // Empties, then adds AValeur to the month of the first day of each week of
  // the set (APremiereDate + 7 w - 7); weeks outside the array add nothing.
  void RemplirAvecDomaineCycleHebdomadaire(TypeDuree AValeur, TypeDomaine ADomaineFiltre, TDateTime APremiereDate);
  void Vider() noexcept;
  // The other array, its length included.
  void Copier(const TArrayOfDureeMensuelle& ATableau) { FValeurs = ATableau.FValeurs; }
  // For each month of the filter below both lengths: own += other.
  void Ajouter(const TArrayOfDureeMensuelle& ATableau, const TypeEnsembleMois& ADomaineFiltre) noexcept;
  // The sum over the months of the filter below the length.
  TypeDuree Cumuler(const TypeEnsembleMois& ADomaineFiltre) const noexcept;

 private:
  TArray<TypeDuree> FValeurs;
};

}  // namespace cy
