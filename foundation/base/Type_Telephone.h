// A clear telephone number: the country dialling code and the national
// number, both held as digits only, with their display forms.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

// The characters "0" to "9" of the text, in order.
String ChiffresSeulement(const String& AChaine);

// The kind of a telephone line as stored with people's numbers.
CY_ENUM(TypeGenreTelephone, TGTFixe, TGTMobile, TGTBureau, TGTFax);

// The edit mask of numbers, also read by the mail-merge fields.
inline constexpr const Char* MasqueNumeroTelephone = u"!99 99 99 99 99 99;0;\u2013";
// The country code whose numbers keep their leading zero in international form.
inline constexpr const Char* CIndicatifZeroConserve = u"225";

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

  // A copy whose missing country code (when there is a number) is the default one.
  static TypeTelephone AvecIndicatifParDefaut(const TypeTelephone& ATelephone, const String& AIndicatifParDefaut);
  // The same, with the warning to show when the default was applied (empty otherwise).
  static TypeTelephone AvecIndicatifParDefautEtAvertissement(const TypeTelephone& ATelephone,
                                                             const String& AIndicatifParDefaut,
                                                             String& AAvertissement);
  // The international number given to the SMS service: "+" and the code in
  // front of the number without its leading zero (kept for code 225); the
  // number unchanged without a code or when the telephone is not valid.
  static String NumeroTelephoneFormatePourSMS(const String& ATelIndicatif, const String& ATelNumero);

  friend bool operator==(const TypeTelephone& A, const TypeTelephone& B) {
    return A.GetIndicatif() == B.GetIndicatif() && A.GetNumero() == B.GetNumero();
  }
};

// A number whose digits read as a non-zero integer, with a country code.
bool EstNumeroValide(const TypeTelephone& ATelephone);

CY_RESOURCESTRING(Type_Telephone, SIndicatifParDefaut,
                  u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (%s) sera utilisé.");

}  // namespace cy
