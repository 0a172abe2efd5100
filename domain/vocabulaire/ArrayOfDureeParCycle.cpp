#include "domain/vocabulaire/ArrayOfDureeParCycle.h"

namespace cy {

namespace detail_arrayofdureeparcycle {

// Calls AAction(week) for each week 1..62 of the set, ascending; bits 0 and
// 63 are not weeks.
template <class F>
void PourChaqueCycle(TypeDomaine ADomaine, F&& AAction) {
  for (Integer C = 1; C <= 62; ++C)
    if (ADomaine.Contient(C)) AAction(C);
}

}  // namespace detail_arrayofdureeparcycle

using detail_arrayofdureeparcycle::PourChaqueCycle;

void TypeFixedArrayOfDureeParCycle::Remplir(TypeDuree AValeur, TypeDomaine ADomaineFiltre) noexcept {
  Vider();
  PourChaqueCycle(ADomaineFiltre, [&](Integer C) { SetValeur(C, AValeur); });
}

void TypeFixedArrayOfDureeParCycle::Vider() noexcept { FValeurs.fill(TypeDuree(0.0)); }

void TypeFixedArrayOfDureeParCycle::Ajouter(const TypeFixedArrayOfDureeParCycle& ATableau,
                                            TypeDomaine ADomaineFiltre) noexcept {
  PourChaqueCycle(ADomaineFiltre,
                  [&](Integer C) { SetValeur(C, TypeDuree(GetValeur(C).Valeur + ATableau.GetValeur(C).Valeur)); });
}

TypeDuree TypeFixedArrayOfDureeParCycle::Cumuler(TypeDomaine ADomaineFiltre) const noexcept {
  Double S = 0.0;
  PourChaqueCycle(ADomaineFiltre, [&](Integer C) { S += GetValeur(C).Valeur; });
  return TypeDuree(S);
}

TypeDomaine TypeFixedArrayOfDureeParCycle::DomaineValeursPositives(TypeDomaine ADomaineFiltre) const noexcept {
  TypeDomaine R;
  PourChaqueCycle(ADomaineFiltre, [&](Integer C) {
    if (GetValeur(C).Valeur > 0.0) R.AjouterCycle(C);
  });
  return R;
}

TArray<TypeDuree> TypeFixedArrayOfDureeParCycle::ToTypeTableauDurees() const {
  TArray<TypeDuree> R(63, TypeDuree(0.0));
  for (std::size_t I = 0; I < FValeurs.size(); ++I) R[I + 1] = FValeurs[I];
  return R;
}

}  // namespace cy
