#include "domain/vocabulaire/DatesLocales.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>

#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/system/FormatsDateHeure.h"

namespace cy {

namespace detail_dateslocales {

String TexteDepuisIcu(const icu::UnicodeString& A) {
  return String(reinterpret_cast<const Char*>(A.getBuffer()), static_cast<std::size_t>(A.length()));
}

// Names in the formatting context, as the locale writes them inside a date.
String NomIcu(Boolean AMois, Integer AIndice, Boolean ALong) {
  UErrorCode LStatut = U_ZERO_ERROR;
  const icu::DateFormatSymbols LSymboles(icu::Locale::getDefault(), LStatut);
  if (U_FAILURE(LStatut)) return String();
  const auto LLargeur = ALong ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED;
  int32_t N = 0;
  const icu::UnicodeString* LNoms =
      AMois ? LSymboles.getMonths(N, icu::DateFormatSymbols::FORMAT, LLargeur)
            : LSymboles.getWeekdays(N, icu::DateFormatSymbols::FORMAT, LLargeur);
  // Months from index 0 (January); days from index 1 (Sunday).
  const int32_t I = AMois ? AIndice - 1 : AIndice;
  if (!LNoms || I < 0 || I >= N) return String();
  return TexteDepuisIcu(LNoms[I]);
}

void AjouterNombreDate(String& R, Integer N, Integer AChiffres) { R += Format(AChiffres == 2 ? u"%.2d" : u"%d", N); }

}  // namespace detail_dateslocales

using namespace detail_dateslocales;

Integer DayOfWeek(TDateTime ADate) noexcept {
  if (!std::isfinite(ADate.Valeur)) return 1;
  // Day 0 (1899-12-30) was a Saturday.
  Double R = std::fmod(TruncDate(ADate) - 1.0, 7.0);
  if (R < 0) R += 7.0;
  return static_cast<Integer>(R) + 1;
}

String NomMoisLocale(Integer AMois, Boolean ALong) {
  if (AMois < 1 || AMois > 12) return String();
  return NomIcu(true, AMois, ALong);
}

String NomJourLocale(Integer AJour, Boolean ALong) {
  if (AJour < 1 || AJour > 7) return String();
  return NomIcu(false, AJour, ALong);
}

String MajusculesLocale(const String& ATexte) {
  icu::UnicodeString L(reinterpret_cast<const UChar*>(ATexte.data()), static_cast<int32_t>(ATexte.size()));
  L.toUpper(icu::Locale::getDefault());
  return TexteDepuisIcu(L);
}

String FormatDateTime(const String& AFormat, TDateTime ADate) {
  Word LAnnee = 0, LMois = 0, LJour = 0;
  DecodeDate(ADate, LAnnee, LMois, LJour);
  String R;
  const std::size_t N = AFormat.size();
  std::size_t I = 0;
  while (I < N) {
    const Char C = AFormat[I];
    const Char L = (C >= u'A' && C <= u'Z') ? static_cast<Char>(C + 32) : C;
    if (C == u'"' || C == u'\'') {
      const std::size_t F = AFormat.find(C, I + 1);
      const std::size_t LFin = F == String::npos ? N : F;
      R.append(AFormat, I + 1, LFin - I - 1);
      I = LFin == N ? N : LFin + 1;
      continue;
    }
    if (L == u'd' || L == u'm' || L == u'y') {
      std::size_t J = I;
      while (J < N && (AFormat[J] == L || AFormat[J] == L - 32)) ++J;
      const std::size_t LNombre = J - I;
      I = J;
      if (L == u'd') {
        if (LNombre <= 2)
          AjouterNombreDate(R, LJour, static_cast<Integer>(LNombre));
        else
          R += NomJourLocale(DayOfWeek(ADate), LNombre >= 4);
      } else if (L == u'm') {
        if (LNombre <= 2)
          AjouterNombreDate(R, LMois, static_cast<Integer>(LNombre));
        else
          R += NomMoisLocale(LMois, LNombre >= 4);
      } else {
        if (LNombre <= 2)
          AjouterNombreDate(R, LAnnee % 100, 2);
        else
          R += Format(u"%.4d", static_cast<Integer>(LAnnee));
      }
      continue;
    }
    if (C == u'/')
      R += TBVFormatSettings::SeparateurDate();
    else
      R += C;
    ++I;
  }
  return R;
}

}  // namespace cy
