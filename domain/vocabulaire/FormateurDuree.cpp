#include "domain/vocabulaire/FormateurDuree.h"

#include <cmath>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/base/ResourceString.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace detail_formateurduree {

const String CChiffres = u"0123456789";

// Upper case of the user's locale (not only ASCII letters): "É" for "é".
String MajusculesLocale(const String& ATexte) {
  if (ATexte.empty()) return ATexte;
  UErrorCode LErreur = U_ZERO_ERROR;
  const auto LSource = reinterpret_cast<const UChar*>(ATexte.data());
  const int32_t LLongueur = static_cast<int32_t>(ATexte.size());
  int32_t LTaille = u_strToUpper(nullptr, 0, LSource, LLongueur, "", &LErreur);
  if (LErreur != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(LErreur)) return ATexte;
  String R(static_cast<std::size_t>(LTaille), u'\0');
  LErreur = U_ZERO_ERROR;
  u_strToUpper(reinterpret_cast<UChar*>(R.data()), LTaille, LSource, LLongueur, "", &LErreur);
  return U_FAILURE(LErreur) ? ATexte : R;
}

bool MemeTexteSansCasse(const String& A, const String& B) { return AnsiLowerCase(A) == AnsiLowerCase(B); }

bool Appartient(Char C, const String& AEnsemble) { return AEnsemble.find(C) != String::npos; }

// The number of digits read; 0 when none or beyond the 32-bit range.
Integer LireEntier(const String& AChiffres) {
  Int64 V = 0;
  for (Char C : AChiffres) {
    V = V * 10 + (C - u'0');
    if (V > std::numeric_limits<Integer>::max()) return 0;
  }
  return static_cast<Integer>(V);
}

// Reads a real in the locale's form; infinite and huge values are refused.
bool LireReel(const String& ATexte, Double& AValeur) {
  Double V;
  if (!TryStrToFloat(ATexte, V, FormatSettings().DecimalSeparator) || !std::isfinite(V)) return false;
  AValeur = V;
  return true;
}

// The platform's "0.00" form: two decimals, the locale's separator; a value
// that rounds to zero carries no sign.
String DeuxDecimales(Double AValeur) {
  String R = Format(u"%.2f", AValeur);
  if (!R.empty() && R[0] == u'-' && R.find_first_of(u"123456789") == String::npos) R.erase(0, 1);
  return R;
}

}  // namespace detail_formateurduree

namespace fd = detail_formateurduree;

// ---- Error ----

TErreurChaineEnDuree::TErreurChaineEnDuree(const String& AChaine, const String& ADetail)
    : TErreur(Format(LoadResString(SChaineEnDureeImpossible), AChaine) + (ADetail.empty() ? String() : u" " + ADetail)) {}

namespace {
const bool sEnregistrementErreurChaineEnDuree = [] {
  TRegistreClasses::Enregistrer(&TErreurChaineEnDuree::ClassInfo());
  TObjetSerialisable::DeclarerMetaInfoClasse<TErreurChaineEnDuree>();
  return true;
}();
}  // namespace

// ---- Shared text routines ----

IPtr<IErreur> TCustomFormateurDuree::Erreur(const String& AChaine, const String& ADetail) {
  return IPtr<IErreur>(static_cast<IErreur*>(Construire<TErreurChaineEnDuree>(AChaine, ADetail)));
}

String TCustomFormateurDuree::InsererSeparateurMilliers(const String& ANombre, const String& ASeparateur) {
  if (ASeparateur.empty()) return ANombre;
  const auto LDecimale = ANombre.find(FormatSettings().DecimalSeparator);
  String LEntier = ANombre.substr(0, LDecimale);
  const String LReste = LDecimale == String::npos ? String() : ANombre.substr(LDecimale);
  // The digits start after a sign, so that "-1200" becomes "-1.200" and not
  // a sign followed by a separator.
  std::size_t LDebut = 0;
  while (LDebut < LEntier.size() && (LEntier[LDebut] == u'-' || LEntier[LDebut] == u'+')) ++LDebut;
  for (std::size_t LFin = LEntier.size(); LFin >= LDebut + 4; LFin -= 3) LEntier.insert(LFin - 3, ASeparateur);
  return LEntier + LReste;
}

String TCustomFormateurDuree::EntierAvecSeparateurMilliers(Int64 AEntier, const String& ASeparateur) {
  return InsererSeparateurMilliers(IntToStr(AEntier), ASeparateur);
}

String TCustomFormateurDuree::DeuxChiffres(Int64 N) {
  // Appended rather than "0" + ...: the insertion at the front goes through
  // the overlap branch of basic_string::replace, whose length g++ -O3 cannot
  // bound (-Wstringop-overflow).
  String R;
  if (N <= 9) R += u'0';
  R += IntToStr(N);
  return R;
}

String TCustomFormateurDuree::LireSuite(const String& AChaine, const String& AEnsemble, Integer& APosition) {
  Integer LIgnore;
  return LireCaracteres(AChaine, AEnsemble, AEnsemble, APosition, LIgnore);
}

String TCustomFormateurDuree::LireCaracteres(const String& AChaine, const String& AAcceptes, const String& ARetenus,
                                             Integer& APosition, Integer& APremierNonRetenu) {
  String R;
  APremierNonRetenu = 0;
  if (APosition < 1) APosition = 1;
  while (APosition <= Length(AChaine)) {
    const Char C = AChaine[static_cast<std::size_t>(APosition - 1)];
    if (!fd::Appartient(C, AAcceptes)) break;
    if (fd::Appartient(C, ARetenus))
      R.push_back(C);
    else if (APremierNonRetenu == 0)
      APremierNonRetenu = APosition;
    ++APosition;
  }
  return R;
}

// ---- Hours and minutes ----

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures,
                                                                   const String& AUniteMinutes,
                                                                   const String& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(fd::MajusculesLocale(AUniteHeures) + AnsiLowerCase(AUniteHeures) +
                    fd::MajusculesLocale(AUniteMinutes) + AnsiLowerCase(AUniteMinutes)),
      FMasqueSeparateurMilliers(fd::MajusculesLocale(ASeparateurMilliers) + AnsiLowerCase(ASeparateurMilliers)) {}

String TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  // Minutes beyond the 64-bit range have no text either: the sentinel of the
  // rounding would show as some 153722867280912930 hours.
  Int64 LMinutesSignees = 0;
  if (ADuree.EstIndefinie() || ADuree.EstInfinie() ||
      !ADuree.TryArrondiEnUnites(TypeDuree::CMinutesParJour, LMinutesSignees))
    return String();
  // The magnitude as unsigned: the lowest Int64 has no signed opposite.
  const UInt64 LMinutes = LMinutesSignees < 0 ? UInt64(0) - static_cast<UInt64>(LMinutesSignees)
                                              : static_cast<UInt64>(LMinutesSignees);
  String R = InsererSeparateurMilliers(UIntToStr(LMinutes / 60), FSeparateurMilliers) + FUniteHeures +
             DeuxChiffres(static_cast<Int64>(LMinutes % 60)) + FUniteMinutes;
  if (ADuree.EstNegative()) R = Format(u"- %s", R);
  return R;
}

IPtr<IErreur> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const {
  const Integer N = Length(AChaine);
  Integer P = 1;
  Int64 LHeures = 0, LMinutes = 0;
  bool LHeuresVues = false, LMinutesVues = false;
  String LDetail;
  bool LErreur = false;
  auto Echec = [&](const String& ADetailEchec) {
    LErreur = true;
    LDetail = ADetailEchec;
  };
  auto Caractere = [&](Integer APos) { return String(1, AChaine[static_cast<std::size_t>(APos - 1)]); };

  LireSuite(AChaine, u" (", P);
  const String LSigne = LireSuite(AChaine, u"+-", P);
  LireSuite(AChaine, u" (", P);

  while (!LErreur && P <= N) {
    Integer LSeparateur;
    const String LChiffres = LireCaracteres(AChaine, fd::CChiffres + FMasqueSeparateurMilliers, fd::CChiffres, P, LSeparateur);
    const Integer LNombre = fd::LireEntier(LChiffres);
    LireSuite(AChaine, u" ", P);
    const String LUnite = LireSuite(AChaine, FMasqueUnites, P);
    const Integer LDebutFin = P;
    const String LFin = LireSuite(AChaine, u" )", P);
    const auto LParenthese = LFin.find(u')');
    const Integer LFermante = LParenthese == String::npos ? 0 : LDebutFin + static_cast<Integer>(LParenthese);

    if (LFermante != 0 && P <= N) {
      Echec(Format(LoadResString(SCaractereInattendu), Caractere(LFermante), Copy(AChaine, 1, LFermante - 1)));
    } else if (fd::MemeTexteSansCasse(LUnite, FUniteHeures)) {
      if (LHeuresVues) {
        Echec(String());
      } else {
        LHeures = LNombre;
        LHeuresVues = true;
      }
    } else if (LSeparateur != 0) {
      // Thousands separators belong to the hours only.
      Echec(Format(LoadResString(SCaractereInattendu), Caractere(LSeparateur), Copy(AChaine, 1, LSeparateur - 1)));
    } else if (LUnite.empty() || fd::MemeTexteSansCasse(LUnite, FUniteMinutes)) {
      if (LMinutesVues) {
        Echec(String());
      } else if (LNombre < 60) {
        LMinutes = LNombre;
        // Minutes close the text: no hours may follow them.
        LMinutesVues = true;
        LHeuresVues = true;
      } else {
        Echec(Format(LoadResString(SNombreMinutesIncorrect), LNombre));
      }
    } else if (!FUniteMinutes.empty()) {
      Echec(Format(LoadResString(SUniteInconnue), LUnite, FUniteHeures, FUniteMinutes));
    } else {
      Echec(Format(LoadResString(SSeparateurHoraireInconnu), LUnite, FUniteHeures));
    }
  }
  if (!LErreur && !LHeuresVues && !LMinutesVues) Echec(String());
  if (LErreur) {
    ADuree = TypeDuree::Vide();
    return Erreur(AChaine, LDetail);
  }
  Int64 LTotal = LMinutes + 60 * LHeures;
  if (LSigne == u"-") LTotal = -LTotal;
  ADuree.AffecterEnUnites(LTotal, TypeDuree::CMinutesParJour);
  return nullptr;
}

// ---- Decimal hours ----

TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures(const String& ASeparateurMilliers)
    : FSeparateurMilliers(ASeparateurMilliers),
      FMasqueSeparateurMilliers(fd::MajusculesLocale(ASeparateurMilliers) + AnsiLowerCase(ASeparateurMilliers)) {}

String TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return String();
  return InsererSeparateurMilliers(fd::DeuxDecimales(ADuree.EnUnites(TypeDuree::CHeuresParJour)), FSeparateurMilliers);
}

IPtr<IErreur> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const {
  const String LTexte = FSeparateurMilliers.empty() ? AChaine : StringReplace(AChaine, FSeparateurMilliers, u"");
  Double V;
  if (!fd::LireReel(LTexte, V)) {
    ADuree = TypeDuree::Vide();
    return Erreur(AChaine);
  }
  ADuree.AffecterEnUnites(V, TypeDuree::CHeuresParJour);
  return nullptr;
}

// ---- Hours and hundredths ----

String TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(ADuree.EnDureeCentiemes());
}

IPtr<IErreur> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const {
  IPtr<IErreur> R = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
  if (!R) ADuree = ADuree.DepuisDureeCentiemes();
  return R;
}

// ---- Sequences ----

String TFormateurDureeEnSequences::DureeEnChaine(TypeDuree ADuree) const {
  // No length yet: nothing to divide by.
  if (FDureeSequence == 0 || ADuree.EstIndefinie() || ADuree.EstInfinie()) return String();
  return Format(u"%n", ADuree.EnUnites(TypeDuree::CMinutesParJour) / FDureeSequence);
}

IPtr<IErreur> TFormateurDureeEnSequences::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const {
  Double V;
  if (FDureeSequence == 0 || !fd::LireReel(AChaine, V)) {
    ADuree = TypeDuree::Vide();
    return Erreur(AChaine);
  }
  // Whole minutes, halves to the even neighbour (written out: the rounding
  // mode of the processor belongs to the thread and is not relied on).
  const Double X = V * FDureeSequence;
  if (!std::isfinite(X)) {
    ADuree = TypeDuree::Vide();
    return Erreur(AChaine);
  }
  Double LEntier = std::floor(X);
  const Double LReste = X - LEntier;
  if (LReste > 0.5 || (LReste == 0.5 && std::fmod(LEntier, 2.0) != 0.0)) LEntier += 1.0;
  ADuree.AffecterEnUnites(LEntier, TypeDuree::CMinutesParJour);
  return nullptr;
}

}  // namespace cy
