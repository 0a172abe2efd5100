// Values per key and week restricted to a reference set of weeks: each key
// holds one value per week, and a substitution writes a value on the weeks of
// a set that the reference allows, leaving the other weeks as they were.
#pragma once

#include <map>

#include "foundation/base/Domaine.h"
#include "foundation/base/VecteurCycleCardinal.h"

namespace cy {

class TSubstitutionParDomaine {
 public:
  // ADomaineReference: the weeks that may be substituted.
  static TSubstitutionParDomaine Create(TypeDomaine ADomaineReference) { return TSubstitutionParDomaine(ADomaineReference); }
  explicit TSubstitutionParDomaine(TypeDomaine ADomaineReference) noexcept : FDomaineReference(ADomaineReference) {}

  // Writes AValeur on the weeks of ADomaine that the reference holds; with no
  // such week nothing happens (no key is made), otherwise the key gets its
  // vector (all 0) first when it has none.
  void Substituer(Cardinal ACle, TypeDomaine ADomaine, Cardinal AValeur);

  TypeDomaine DomaineReference() const noexcept { return FDomaineReference; }
  Integer Count() const noexcept { return static_cast<Integer>(FValeurs.size()); }
  bool ContainsKey(Cardinal ACle) const { return FValeurs.count(ACle) != 0; }
  // The vector of a key; false (AValeurs emptied) when the key has none.
  bool TryGetValue(Cardinal ACle, TVecteurCycleCardinal& AValeurs) const;

 private:
  TypeDomaine FDomaineReference;
  std::map<Cardinal, TVecteurCycleCardinal> FValeurs;
};

}  // namespace cy
