#include "domain/vocabulaire/UtilitaireDatesDomainesCustom.h"

#include "domain/vocabulaire/DatesLocales.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"

namespace cy {

namespace detail_utilitairedatesdomainescustom {

bool FormatContient(const String& A, std::u16string_view AMot) { return A.find(AMot) != String::npos; }

// The length of the run of ALettre at the start
// of the trimmed rest, which then loses it.
Integer LireRunFormat(String& AReste, Char ALettre) {
  AReste = TrimLeft(AReste);
  std::size_t N = 0;
  while (N < AReste.size() && AReste[N] == ALettre) ++N;
  AReste.erase(0, N);
  return static_cast<Integer>(N);
}

String EcrireDateFormat(TDateTime ADate, Integer J, Integer D, Integer M, Integer Y) {
  const String LSeparateur = M == 2 ? u"/" : u" ";
  String LMotif = String(static_cast<std::size_t>(J), u'd') + u" " + String(static_cast<std::size_t>(D), u'd') +
                  LSeparateur + String(static_cast<std::size_t>(M), u'm') + LSeparateur +
                  String(static_cast<std::size_t>(Y), u'y');
  LMotif = Trim(LMotif);
  if (!LMotif.empty() && LMotif.back() == u'/') LMotif.pop_back();
  return FormatDateTime(LMotif, ADate);
}

}  // namespace detail_utilitairedatesdomainescustom

using namespace detail_utilitairedatesdomainescustom;

String TUtilitaireDatesDomainesCustom::ToStrDate(TDateTime ADateDebut, TDateTime ADateFin, TDateTime ADateMin,
                                                 TDateTime ADateMax, const String& AFormatDate) {
  // Bounds first: the words depend on whether the written days differ.
  if (ADateDebut.Valeur < ADateMin.Valeur) ADateDebut = TDateTime(TruncDate(ADateMin));
  if (ADateFin.Valeur > ADateMax.Valeur) ADateFin = TDateTime(TruncDate(ADateMax));
  const bool LDifferentes = TruncDate(ADateDebut) != TruncDate(ADateFin);

  String F = LowerCase(Trim(AFormatDate));
  String LDebut, LMilieu;
  bool LTiret = false;
  if (FormatContient(F, u"aucun")) {
    F.erase(0, 5);
  } else if (FormatContient(F, u"au")) {
    if (LDifferentes) LMilieu = LoadResString(SDatesAu);
    if (FormatContient(F, u"du")) {
      LDebut = LoadResString(LDifferentes ? SDatesDu : SDatesLe);
      F.erase(0, 4);
    } else {
      F.erase(0, 2);
    }
  } else if (FormatContient(F, u"entrele")) {
    if (LDifferentes) {
      LDebut = LoadResString(SDatesEntreLe);
      LMilieu = LoadResString(SDatesEtLe);
    } else {
      LDebut = LoadResString(SDatesLe);
    }
    F.erase(0, 7);
  } else if (FormatContient(F, u"tiret")) {
    if (LDifferentes) {
      LMilieu = u"-";
      LTiret = true;
    }
    F.erase(0, 5);
  }
  if (!LDebut.empty()) LDebut += u' ';
  if (!LMilieu.empty()) LMilieu = u" " + LMilieu + u" ";

  const Integer J = LireRunFormat(F, u'j');
  const Integer D = LireRunFormat(F, u'd');
  Integer M = LireRunFormat(F, u'm');
  F = TrimLeft(F);
  bool LFyy = false;
  Integer Y = 0;
  if (F.rfind(u"fyy", 0) == 0)
    LFyy = true;
  else
    Y = LireRunFormat(F, u'y');

  Word AD, MD, JD, AF, MF, JF;
  DecodeDate(ADateDebut, AD, MD, JD);
  DecodeDate(ADateFin, AF, MF, JF);
  String LTexteFin;
  if (LDifferentes) {
    if (LFyy && Y == 0 && AD != AF) Y = 2;
    LTexteFin = EcrireDateFormat(ADateFin, J, D, M, Y);
    if (!LTiret) {
      if (Y > 0 && M > 2 && AD == AF) Y = 0;
      if (M > 2 && AD == AF && MD == MF) M = 0;
    }
  }
  const String LTexteDebut = EcrireDateFormat(ADateDebut, J, D, M, Y);
  return Trim(LDebut + LTexteDebut + LMilieu + LTexteFin);
}

}  // namespace cy
