// Per-week values and week-set operations of the timetable: a vector of one
// unsigned number per week (1 to 62), cutting and filtering week sets, a list
// of numbers with their weeks, and what a class roster update has to do.
#pragma once

#include <array>
#include <span>

#include "foundation/base/Domaine.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Liste.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

class TVecteurCycleCardinal {
 public:
  enum class TypeOperation : Byte { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

  TVecteurCycleCardinal() = default;
  static TVecteurCycleCardinal Create() { return {}; }

  void Vider() noexcept { FTab.fill(0); }
  // Weeks 1 to 62 (the caller's responsibility).
  Cardinal GetValeur(Byte AIndice) const noexcept { return FTab[AIndice - 1]; }
  void SetValeur(Byte AIndice, Cardinal AValeur) noexcept { FTab[AIndice - 1] = AValeur; }
  void SetValeurs(TypeDomaine AIndices, Cardinal AValeur) noexcept;
  // True with the common value when every week of the set holds the same
  // value (True with 0 for an empty set).
  Boolean ValeurHomogene(TypeDomaine AIndices, Cardinal& AVal) const noexcept;
  // Same, ignoring the weeks holding AIgnore.
  Boolean ValeurHomogeneIgnorant(TypeDomaine AIndices, Cardinal AIgnore, Cardinal& AVal) const noexcept;
  TypeDomaine OuEstPlusGrand(Cardinal ASeuil) const noexcept;
  TypeDomaine OuEstPlusPetit(Cardinal ASeuil) const noexcept;
  TypeDomaine OuEstEgal(Cardinal AValeur) const noexcept;
  Cardinal GetValeurMax(TypeDomaine AIndices) const noexcept;
  Cardinal GetValeurMin(TypeDomaine AIndices) const noexcept;

  void OpererVecteur(TypeOperation AOp, const TVecteurCycleCardinal& AAutre, TypeDomaine AFiltre) noexcept;
  void OpererScalaire(TypeOperation AOp, Cardinal AValeur, TypeDomaine AFiltre) noexcept;
  void Ajouter(const TVecteurCycleCardinal& A, TypeDomaine F) noexcept { OpererVecteur(TypeOperation::opAjouter, A, F); }
  void Soustraire(const TVecteurCycleCardinal& A, TypeDomaine F) noexcept {
    OpererVecteur(TypeOperation::opSoustraire, A, F);
  }
  void Multiplier(Cardinal V, TypeDomaine F) noexcept { OpererScalaire(TypeOperation::opMultiplier, V, F); }
  void GarderMin(const TVecteurCycleCardinal& A, TypeDomaine F) noexcept { OpererVecteur(TypeOperation::opMin, A, F); }
  void GarderMax(const TVecteurCycleCardinal& A, TypeDomaine F) noexcept { OpererVecteur(TypeOperation::opMax, A, F); }
  void Incrementer(TypeDomaine F) noexcept { OpererScalaire(TypeOperation::opAjouter, 1, F); }
  void Decrementer(TypeDomaine F) noexcept { OpererScalaire(TypeOperation::opSoustraire, 1, F); }

 private:
  std::array<Cardinal, 62> FTab{};
};

class TMethodesDomaine {
 public:
  TMethodesDomaine() = delete;
  // Removes the weeks ADebut to AFin; nothing when AFin is below ADebut.
  static void SupprimerLesCycles(Byte ADebut, Byte AFin, TypeDomaine& ADomaine) noexcept;
  // The ANombreCycles lowest weeks of the set.
  static TypeDomaine PremiersCycles(TypeDomaine ADomaine, Integer ANombreCycles) noexcept;
};

class TMethodesIntegerParCycle {
 public:
  TMethodesIntegerParCycle() = delete;
  // The weeks of ADomaine whose value (week w at position w - 1) is above ASeuil.
  static TypeDomaine DomaineDepassantSeuil(std::span<const Integer> AValeurs, Integer ASeuil,
                                           TypeDomaine ADomaine) noexcept;
};

struct TypeNumeroEtDomaineCycle {
  Cardinal Numero = 0;
  TypeDomaine Domaine;
  Integer NbOccurrences = 0;
};

struct TypeListeNumerosEtDomainesCycle {
  TArray<TypeNumeroEtDomaineCycle> FItems;
  Integer FNbItems = 0;

  // Appends one item; a full array grows by 10 items below 30, by 100 from 30 on.
  TypeNumeroEtDomaineCycle& Ajouter(Cardinal ANumero, TypeDomaine ADomaine, Integer ANbOccurrences);
  Integer Count() const noexcept { return FNbItems; }
  Integer Capacite() const noexcept { return static_cast<Integer>(FItems.size()); }
  const TypeNumeroEtDomaineCycle& operator[](Integer i) const { return FItems[static_cast<std::size_t>(i)]; }
};

CY_ENUM(TypeOptionMAJListeNominative, OMLN_EtudiantsManquants, OMLN_EtudiantsEnTrop, OMLN_EtudiantsAvecDatesPasAJour);
using TypeEnsembleOptionsMAJListeNominative = TSet<TypeOptionMAJListeNominative>;

// What a class roster update has to do.
struct TypeElementsAMAJListeNominative {
  TypeEnsemble<Cardinal> EtudiantsManquants;
  TypeEnsemble<Cardinal> EtudiantsDatesPasAJour;
  TypeEnsemble<Cardinal> TDsEnTrop;

  static TypeElementsAMAJListeNominative Create() { return {}; }
  Boolean MAJNecessaire() const noexcept {
    return EtudiantsManquants.Count() > 0 || EtudiantsDatesPasAJour.Count() > 0 || TDsEnTrop.Count() > 0;
  }
};

}  // namespace cy
