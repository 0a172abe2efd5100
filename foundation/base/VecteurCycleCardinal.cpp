#include "foundation/base/VecteurCycleCardinal.h"

#include <algorithm>

namespace cy {

namespace {
template <class F>
void PourChaqueCycle(TypeDomaine ADomaine, F AFonction) {
  for (Byte w = TypeDomaine::CPremierCycle; w <= TypeDomaine::CDernierCycle; ++w)
    if (ADomaine.Contient(w)) AFonction(w);
}

// Whether the cycles of the domain, leaving out the values AIgnorer picks, all
// hold one value (AVal; 0 when none is left).
template <class TTab, class F>
Boolean ValeurHomogeneSauf(const TTab& ATab, TypeDomaine AIndices, F AIgnorer, Cardinal& AVal) noexcept {
  AVal = 0;
  Boolean LPremier = true;
  for (Byte w = TypeDomaine::CPremierCycle; w <= TypeDomaine::CDernierCycle; ++w) {
    if (!AIndices.Contient(w) || AIgnorer(ATab[w - 1])) continue;
    if (LPremier) {
      AVal = ATab[w - 1];
      LPremier = false;
    } else if (ATab[w - 1] != AVal) {
      return false;
    }
  }
  return true;
}
}  // namespace

void TVecteurCycleCardinal::SetValeurs(TypeDomaine AIndices, Cardinal AValeur) noexcept {
  PourChaqueCycle(AIndices, [&](Byte w) { FTab[w - 1] = AValeur; });
}

Boolean TVecteurCycleCardinal::ValeurHomogene(TypeDomaine AIndices, Cardinal& AVal) const noexcept {
  return ValeurHomogeneSauf(FTab, AIndices, [](Cardinal) { return false; }, AVal);
}

Boolean TVecteurCycleCardinal::ValeurHomogeneIgnorant(TypeDomaine AIndices, Cardinal AIgnore,
                                                      Cardinal& AVal) const noexcept {
  return ValeurHomogeneSauf(FTab, AIndices, [&](Cardinal V) { return V == AIgnore; }, AVal);
}

TypeDomaine TVecteurCycleCardinal::OuEstPlusGrand(Cardinal ASeuil) const noexcept {
  TypeDomaine D;
  for (Byte w = 1; w <= 62; ++w)
    if (FTab[w - 1] > ASeuil) D.AjouterCycle(w);
  return D;
}

TypeDomaine TVecteurCycleCardinal::OuEstPlusPetit(Cardinal ASeuil) const noexcept {
  TypeDomaine D;
  for (Byte w = 1; w <= 62; ++w)
    if (FTab[w - 1] < ASeuil) D.AjouterCycle(w);
  return D;
}

TypeDomaine TVecteurCycleCardinal::OuEstEgal(Cardinal AValeur) const noexcept {
  TypeDomaine D;
  for (Byte w = 1; w <= 62; ++w)
    if (FTab[w - 1] == AValeur) D.AjouterCycle(w);
  return D;
}

Cardinal TVecteurCycleCardinal::GetValeurMax(TypeDomaine AIndices) const noexcept {
  Cardinal R = 0;
  PourChaqueCycle(AIndices, [&](Byte w) { R = std::max(R, FTab[w - 1]); });
  return R;
}

Cardinal TVecteurCycleCardinal::GetValeurMin(TypeDomaine AIndices) const noexcept {
  Cardinal R = 0;
  Boolean LPremier = true;
  PourChaqueCycle(AIndices, [&](Byte w) {
    R = LPremier ? FTab[w - 1] : std::min(R, FTab[w - 1]);
    LPremier = false;
  });
  return R;
}

namespace {
Cardinal Operer(TVecteurCycleCardinal::TypeOperation AOp, Cardinal A, Cardinal B) {
  using Op = TVecteurCycleCardinal::TypeOperation;
  switch (AOp) {
    case Op::opAjouter: return A + B;
    case Op::opSoustraire: return A - B;
    case Op::opMultiplier: return A * B;
    case Op::opMin: return std::min(A, B);
    case Op::opMax: return std::max(A, B);
  }
  return A;
}
}  // namespace

void TVecteurCycleCardinal::OpererVecteur(TypeOperation AOp, const TVecteurCycleCardinal& AAutre,
                                          TypeDomaine AFiltre) noexcept {
  PourChaqueCycle(AFiltre, [&](Byte w) { FTab[w - 1] = Operer(AOp, FTab[w - 1], AAutre.FTab[w - 1]); });
}

void TVecteurCycleCardinal::OpererScalaire(TypeOperation AOp, Cardinal AValeur, TypeDomaine AFiltre) noexcept {
  PourChaqueCycle(AFiltre, [&](Byte w) { FTab[w - 1] = Operer(AOp, FTab[w - 1], AValeur); });
}

void TMethodesDomaine::SupprimerLesCycles(Byte ADebut, Byte AFin, TypeDomaine& ADomaine) noexcept {
  if (AFin < ADebut) return;
  for (unsigned w = ADebut; w <= AFin && w < 64; ++w) ADomaine.RetirerCycle(static_cast<Byte>(w));
}

TypeDomaine TMethodesDomaine::PremiersCycles(TypeDomaine ADomaine, Integer ANombreCycles) noexcept {
  TypeDomaine R;
  if (ANombreCycles <= 0) return R;
  Integer LPris = 0;
  for (Byte w = 1; w <= 62 && LPris < ANombreCycles; ++w)
    if (ADomaine.Contient(w)) {
      R.AjouterCycle(w);
      ++LPris;
    }
  return R;
}

TypeDomaine TMethodesIntegerParCycle::DomaineDepassantSeuil(std::span<const Integer> AValeurs, Integer ASeuil,
                                                            TypeDomaine ADomaine) noexcept {
  TypeDomaine R;
  PourChaqueCycle(ADomaine, [&](Byte w) {
    if (static_cast<std::size_t>(w - 1) < AValeurs.size() && AValeurs[w - 1] > ASeuil) R.AjouterCycle(w);
  });
  return R;
}

TypeNumeroEtDomaineCycle& TypeListeNumerosEtDomainesCycle::Ajouter(Cardinal ANumero, TypeDomaine ADomaine,
                                                                   Integer ANbOccurrences) {
  if (FNbItems >= static_cast<Integer>(FItems.size())) FItems.resize(FItems.size() + (FNbItems < 30 ? 10 : 100));
  TypeNumeroEtDomaineCycle& L = FItems[static_cast<std::size_t>(FNbItems++)];
  L = TypeNumeroEtDomaineCycle{ANumero, ADomaine, ANbOccurrences};
  return L;
}

}  // namespace cy
