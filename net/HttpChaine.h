// Values to and from the texts of HTTP parameters, web-client settings and
// JSON: Booleans, unsigned numbers, colours, week sets and sets of numbers.
#pragma once

#include "foundation/base/Domaine.h"
#include "foundation/base/Ensemble.h"

namespace cy {

class THttpChaine {
 public:
  THttpChaine() = delete;

  // At most this many values are read from one set text (a range such as
  // "[0..4000000000]" would otherwise fill the memory).
  static constexpr Integer cMaxValeursEnsemble = 65536;

  static String BooleanToString(Boolean AValeur);
  // 62 characters, "1" for each week 1 to 62 in the set, else "0".
  static String TypeDomaineCycleToString(TypeDomaine ADomaine);
  // The text as a 64-bit integer (0 when it is not one), 0 when negative,
  // else its low 32 bits.
  static Cardinal StringToCardinal(const String& ATexte);
  // Decimal, padded on the left with "0" up to the width (never cut).
  static String CardinalToString(Cardinal AValeur, Integer ALargeur);
  // "#RRGGBB", "#RGB" or a decimal integer; white (FFFFFF) for anything else.
  static Cardinal StringToTColor(const String& ATexte);
  static String TColorToString(Cardinal ACouleur);
  // "[1,3..5,9]" (items and inclusive ranges of non-negative integers) or a
  // bit string ("0110" gives {1, 2}); False with an empty set on any error,
  // including a negative value or more than cMaxValeursEnsemble values.
  static Boolean StringToEnsembleCardinal(const String& ATexte, TypeEnsemble<Cardinal>& AEnsemble);
  // "[1,3..5,9]": runs of three or more as first..last.
  static String EnsembleCardinalToString(const TypeEnsemble<Cardinal>& AEnsemble);
};

}  // namespace cy
