// Durations totalled week by week: one duration per week 1..62, filled, added
// and summed through a week-set filter.
#pragma once

#include <array>

#include "domain/vocabulaire/Duree.h"
#include "foundation/base/Domaine.h"

namespace cy {

struct TypeFixedArrayOfDureeParCycle {
  // Element N - 1 holds week N.
  std::array<TypeDuree, 62> FValeurs{};

  // Weeks 1..62 (the callers' responsibility).
  TypeDuree GetValeur(Integer ACycle) const noexcept { return FValeurs[static_cast<std::size_t>(ACycle - 1)]; }
  void SetValeur(Integer ACycle, TypeDuree AValeur) noexcept { FValeurs[static_cast<std::size_t>(ACycle - 1)] = AValeur; }

  // Empties, then every week of the filter gets AValeur.
  void Remplir(TypeDuree AValeur, TypeDomaine ADomaineFiltre) noexcept;
  void Vider() noexcept;
  void Copier(const TypeFixedArrayOfDureeParCycle& ATableau) noexcept { FValeurs = ATableau.FValeurs; }
  // Adds the other array's value to each week of the filter.
  void Ajouter(const TypeFixedArrayOfDureeParCycle& ATableau, TypeDomaine ADomaineFiltre) noexcept;
  // The sum over the weeks of the filter, in ascending week order.
  TypeDuree Cumuler(TypeDomaine ADomaineFiltre) const noexcept;
  // The weeks of the filter whose value is strictly above 0 (NaN is not).
  TypeDomaine DomaineValeursPositives(TypeDomaine ADomaineFiltre) const noexcept;
  // 63 durations: element 0 is 0, elements 1..62 the weeks.
  TArray<TypeDuree> ToTypeTableauDurees() const;
};

}  // namespace cy
