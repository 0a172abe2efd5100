// A clear telephone number: the country dialling code and the national
// number, both held as digits only, with their display forms.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// The characters "0" to "9" of the text, in order.
String ChiffresSeulement(const String& AChaine);

struct TypeTelephone {
  String FIndicatif;  // digits only, any length; empty when missing
  String FNumero;     // digits only, at most 12; empty when missing

  TypeTelephone() = default;
  // SetIndicatif, then SetNumero.
  static TypeTelephone Create(const String& AIndicatif, const String& ANumero);

  // The digits of the text.
  void SetIndicatif(const String& AValeur) { FIndicatif = ChiffresSeulement(AValeur); }
  String GetIndicatif() const { return ChiffresSeulement(FIndicatif); }
  // The digits of the text; of more than 12 digits only the last 12 are kept.
  void SetNumero(const String& AValeur);
  String GetNumero() const { return ChiffresSeulement(FNumero); }

  // The number in groups of two digits from the right, single spaces
  // between them, no space at either end ("06 12 34 56 78", "6 12 34 56 78").
  String NumeroFormate() const;
  // "(+ " then the code right-aligned in three positions, then ")":
  // "(+  33)", "(+ 225)"; a longer code is shown whole.
  String IndicatifFormate() const;

  friend bool operator==(const TypeTelephone& A, const TypeTelephone& B) {
    return A.GetIndicatif() == B.GetIndicatif() && A.GetNumero() == B.GetNumero();
  }
};

}  // namespace cy
