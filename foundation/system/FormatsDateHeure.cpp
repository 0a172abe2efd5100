#include "foundation/system/FormatsDateHeure.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <atomic>
#include <cmath>
#include <memory>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"

namespace cy {

namespace {

// The code of the date separator, as a translation may change it.
CY_RESOURCESTRING(FormatsDateHeure, SCodeSeparateurDate, u"47");

std::atomic<bool> gParametresDeduits{false};

}  // namespace

TypeReglagesHeures& ReglagesHeures() {
  static TypeReglagesHeures sReglages = [] {
    TypeReglagesHeures R;
    R.SeparateurDecimal = FormatSettings().DecimalSeparator;
    return R;
  }();
  return sReglages;
}

void TBVFormatSettings::ParametresDeduitsDeListeLangues() { gParametresDeduits.store(true); }
bool TBVFormatSettings::ParametresDeduits() { return gParametresDeduits.load(); }

String TBVFormatSettings::FormatDateCourtLocale() {
  std::unique_ptr<icu::DateFormat> LFormat(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale::getDefault()));
  auto* LSimple = dynamic_cast<icu::SimpleDateFormat*>(LFormat.get());
  if (!LSimple) return u"dd/MM/y";
  icu::UnicodeString LMotif;
  LSimple->toPattern(LMotif);
  return String(reinterpret_cast<const Char*>(LMotif.getBuffer()), static_cast<std::size_t>(LMotif.length()));
}

Char TBVFormatSettings::SeparateurDate() {
  if (ParametresDeduits()) {
    const Integer LCode = StrToIntDef(LoadResString(SCodeSeparateurDate), u'/');
    return LCode > 0 && LCode < 0x10000 ? static_cast<Char>(LCode) : u'/';
  }
  // The first character of the locale's short pattern that is neither a
  // pattern letter nor a quote nor a blank.
  for (Char C : FormatDateCourtLocale())
    if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z')) && C != u'\'' && C > u' ' && C != 0x200F &&
        C != 0x200E)
      return C;
  return u'/';
}

String TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
  if (!AAvecChiffre) return AAvecAnnee ? u"dd mmm yy" : u"dd mmm";
  const String LSeparateur = String(u"\"") + TBVFormatSettings::SeparateurDate() + u"\"";
  String R = u"dd" + LSeparateur + u"mm";
  if (AAvecAnnee) R += LSeparateur + u"yy";
  return R;
}

String TCustomTime::FormatHeure(TDateTime AHeure) {
  Word LHeures, LMinutes, LSecondes, LMillis;
  DecodeTime(AHeure, LHeures, LMinutes, LSecondes, LMillis);  // a value just below midnight stays on its day
  return Format(u"%.2d", LHeures) + ReglagesHeures().CaractereHeure + Format(u"%.2d", LMinutes);
}

String DeterminerFormatsDate(const String& AFormatDateCourt) {
  const String LFormat = UpperCase(AFormatDateCourt);
  const Integer J = Pos(u"D", LFormat), M = Pos(u"M", LFormat), A = Pos(u"Y", LFormat);
  if (J > 0 && M > 0 && A > 0) {
    if (A < M && M < J) return Format(u"yyyy%smm%sdd", u"/", u"/");
    if (J < M && M < A) return Format(u"dd%smm%syyyy", u"/", u"/");
  }
  return Format(u"mm%sdd%syyyy", u"/", u"/");
}

String DeterminerFormatsDate() { return DeterminerFormatsDate(TBVFormatSettings::FormatDateCourtLocale()); }

}  // namespace cy
