#include "domain/vocabulaire/Utilitaire_Duree.h"

#include <cmath>
#include <limits>

#include <unicode/ustring.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/system/FormatsDateHeure.h"

namespace cy {

namespace detail_utilitaireduree {

// A decimal integer with an optional sign, surrounded by blanks; 0 otherwise
// (no hexadecimal forms: an hour is never written that way).
Integer EntierDecimalOuZero(const String& ATexte) {
  const String S = Trim(ATexte);
  std::size_t I = 0;
  bool LNegatif = false;
  if (I < S.size() && (S[I] == u'+' || S[I] == u'-')) LNegatif = S[I++] == u'-';
  if (I >= S.size()) return 0;
  Int64 V = 0;
  for (; I < S.size(); ++I) {
    if (S[I] < u'0' || S[I] > u'9') return 0;
    V = V * 10 + (S[I] - u'0');
    if (V > Int64(std::numeric_limits<Integer>::max()) + 1) return 0;
  }
  if (LNegatif) V = -V;
  if (V < std::numeric_limits<Integer>::min() || V > std::numeric_limits<Integer>::max()) return 0;
  return static_cast<Integer>(V);
}

// Days in whole seconds, halves going up; 0 for an empty duration or one
// beyond the 32-bit range of seconds (68 years), which no grid holds.
Int64 EnSecondes(TypeDuree ADuree) {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return 0;
  const Int64 S = ADuree.ArrondiEnUnites(TypeDuree::CSecondesParJour);
  if (S < std::numeric_limits<Integer>::min() || S > std::numeric_limits<Integer>::max()) return 0;
  return S;
}

String PremiereLettreMajuscule(const String& APartie) {
  std::size_t N = 1;
  if (APartie.size() >= 2 && APartie[0] >= 0xD800 && APartie[0] <= 0xDBFF && APartie[1] >= 0xDC00 && APartie[1] <= 0xDFFF)
    N = 2;
  UChar LSortie[8];
  UErrorCode LErreur = U_ZERO_ERROR;
  const int32_t L = u_strToUpper(LSortie, 8, reinterpret_cast<const UChar*>(APartie.data()), static_cast<int32_t>(N), "",
                                 &LErreur);
  if (U_FAILURE(LErreur) || L > 8) return APartie.substr(0, N);
  return String(reinterpret_cast<const char16_t*>(LSortie), static_cast<std::size_t>(L));
}

// At start-up, once the translation is chosen, the minute unit of the time
// settings becomes the translated one.
void AppliquerUniteMinute() { ReglagesHeures().AbreviationMinutes = LoadResString(SUniteMinute); }
const bool sEnregistrementUniteMinute = [] {
  TRoutinesDemarrage::Enregistrer(&AppliquerUniteMinute);
  return true;
}();

}  // namespace detail_utilitaireduree

namespace dud = detail_utilitaireduree;

// ---- Hours and durations ----

void ChaineEnHeuresEtMinutes(const String& AChaine, Integer& AHeures, Integer& AMinutes) {
  const String LUnite = LoadResString(SUniteHeure);
  const auto P = LUnite.empty() ? String::npos : AChaine.find(LUnite);
  if (P == String::npos) {
    AHeures = dud::EntierDecimalOuZero(AChaine);
    AMinutes = 0;
    return;
  }
  AHeures = dud::EntierDecimalOuZero(AChaine.substr(0, P));
  const String LMinutes = AChaine.substr(P + LUnite.size());
  AMinutes = LMinutes.empty() ? 0 : dud::EntierDecimalOuZero(LMinutes);
}

TypeDuree HeuresMinutesEnDuree(const String& AChaine) {
  Integer H, M;
  ChaineEnHeuresEtMinutes(AChaine, H, M);
  TypeDuree R;
  R.AffecterEnUnites(Int64(H) * 60 + M, TypeDuree::CMinutesParJour);
  return R;
}

String HeureMinuteEnChaineAvecRemplissage(Integer AHeure, Integer AMinute, Char ARemplissage, Boolean AModulo24) {
  Int64 H = AHeure, M = AMinute;
  if (M < 0) {
    --H;
    M += 60;
  } else if (M >= 60) {
    ++H;
    M -= 60;
  }
  if (H < 0) H += 24;
  String LHeure = IntToStr(AModulo24 ? H % 24 : H);
  if (LHeure.size() < 2) LHeure.insert(0, 2 - LHeure.size(), ARemplissage);
  const String LMinute = M < 10 ? u"0" + IntToStr(M) : IntToStr(M);
  return Format(LoadResString(SFormatHeureMinute), Trim(LHeure), LMinute);
}

String HeureMinuteEnChaine(Integer AHeure, Integer AMinute, Boolean AModulo24) {
  return HeureMinuteEnChaineAvecRemplissage(AHeure, AMinute, u'0', AModulo24);
}

Integer NombreMoisEntamesEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  Word Y1, M1, D1, Y2, M2, D2;
  DecodeDate(ADateDebut, Y1, M1, D1);
  DecodeDate(ADateFin, Y2, M2, D2);
  Integer N;
  if (Y1 == Y2)
    N = Integer(M2) - M1;
  else if (Y1 > Y2)
    N = 0;
  else
    N = (12 - Integer(M1)) + 12 * (Integer(Y2) - Y1 - 1) + M2;
  if (D1 < D2 || (M1 > M2 && D1 > D2)) ++N;
  return N;
}

Integer DureeEnNombreDePlaces(TypeDuree ADuree, TypeDuree ADureeSequence, Integer APlacesParHeure) {
  const Int64 S = dud::EnSecondes(ADuree);
  const Int64 Q = dud::EnSecondes(ADureeSequence);
  if (Q == 0) return 0;
  // |S| and |Q| fit in 32 bits, so the product fits in 64.
  const Int64 R = S * APlacesParHeure / Q;
  if (R < std::numeric_limits<Integer>::min() || R > std::numeric_limits<Integer>::max()) return 0;
  return static_cast<Integer>(R);
}

TypeDuree NombreDePlacesEnDuree(Double ANombre, TypeDuree ADureeSequence, Integer APlacesParHeure) {
  if (APlacesParHeure == 0 || !std::isfinite(ANombre)) return TypeDuree(0.0);
  const Double LSecondes = std::trunc(ANombre * static_cast<Double>(dud::EnSecondes(ADureeSequence)) / APlacesParHeure);
  TypeDuree R;
  R.AffecterEnUnites(LSecondes, TypeDuree::CSecondesParJour);
  return R;
}

TypeDuree NombreDePlacesEnDuree(Integer ANombre, TypeDuree ADureeSequence, Integer APlacesParHeure) {
  return NombreDePlacesEnDuree(static_cast<Double>(ANombre), ADureeSequence, APlacesParHeure);
}

// ---- Numbers ----

Double RegleDeTrois(Double A, Double B, Double C) { return C == 0.0 ? 0.0 : A * B / C; }
Double DivisionSure(Double A, Double B) { return B == 0.0 ? 0.0 : A / B; }

TypeDuree AnnulerSiNegligeable(TypeDuree ADuree, Double ATolerance) {
  return (-ATolerance < ADuree.Valeur && ADuree.Valeur < ATolerance) ? TypeDuree(0.0) : ADuree;
}

Boolean EstNegligeable(TypeDuree ADuree, Double ATolerance) { return std::fabs(ADuree.Valeur) <= ATolerance; }

// ---- Texts ----

String PrenomEnInitiales(const String& APrenom) {
  String LTexte = Trim(APrenom);
  const auto LDebut = LTexte.find_first_not_of(u'-');
  if (LDebut == String::npos) return String();
  LTexte.erase(0, LDebut);
  const auto LEspace = LTexte.find(u' ');
  if (LEspace != String::npos) LTexte.resize(LEspace);
  String R;
  std::size_t P = 0;
  bool LPremiere = true;
  while (true) {
    const auto LTiret = LTexte.find(u'-', P);
    const String LPartie = LTexte.substr(P, LTiret == String::npos ? String::npos : LTiret - P);
    if (!LPremiere) R.push_back(u'-');
    if (!LPartie.empty()) R += dud::PremiereLettreMajuscule(LPartie) + u".";
    LPremiere = false;
    if (LTiret == String::npos) break;
    P = LTiret + 1;
  }
  return R;
}

String AdapterTexteMemo(const String& ATexte, Integer AMode, Boolean& ATronque, Integer ANumeroLigne,
                        const String& ARemplacement) {
  ATronque = false;
  switch (AMode) {
    case 1: {
      String R = StringReplace(ATexte, u"\n\r", ARemplacement);
      R = StringReplace(R, u"\r\n", ARemplacement);
      R = StringReplace(R, u"\n", ARemplacement);
      return StringReplace(R, u"\r", ARemplacement);
    }
    case 2: {
      const auto P = ATexte.find_first_of(u"\r\n");
      if (P == String::npos) return ATexte;
      ATronque = true;
      return ATexte.substr(0, P);
    }
    case 3: {
      if (ANumeroLigne < 0) return ATexte;
      std::size_t LDebut = 0;
      for (Integer LLigne = 0;; ++LLigne) {
        const auto LFin = ATexte.find_first_of(u"\r\n", LDebut);
        if (LLigne == ANumeroLigne) return ATexte.substr(LDebut, LFin == String::npos ? String::npos : LFin - LDebut);
        if (LFin == String::npos) return ATexte;
        LDebut = LFin + ((ATexte[LFin] == u'\r' && LFin + 1 < ATexte.size() && ATexte[LFin + 1] == u'\n') ? 2 : 1);
        // A final line break opens no further line.
        if (LDebut >= ATexte.size()) return ATexte;
      }
    }
    default:
      return ATexte;
  }
}

// ---- Duration format ----

TImplGestionFormatDuree::TImplGestionFormatDuree()
    : TImplGestionFormatDuree(0, LoadResString(SUniteHeure), String(), String(1, FormatSettings().ThousandSeparator),
                              TypeDuree(1.0 / 24.0)) {}

TImplGestionFormatDuree::TImplGestionFormatDuree(Integer AGenre, const String& AUniteHeures,
                                                 const String& AUniteMinutes, const String& ASeparateurMilliers,
                                                 TypeDuree ADureeSequence) {
  ChoisirFormat(AGenre, AUniteHeures, AUniteMinutes, ASeparateurMilliers, ADureeSequence);
}

TImplGestionFormatDuree::~TImplGestionFormatDuree() = default;

void TImplGestionFormatDuree::ChoisirFormat(Integer AGenre, const String& AUniteHeures, const String& AUniteMinutes,
                                            const String& ASeparateurMilliers, TypeDuree ADureeSequence) {
  FFormateur.reset();
  switch (AGenre) {
    case 1:
      FFormateur = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>(ASeparateurMilliers);
      break;
    case 2: {
      auto LSequences = std::make_unique<TFormateurDureeEnSequences>();
      // Whole minutes; an empty, negative or unbounded length leaves 0, with
      // which the formatter writes and reads nothing.
      Int64 LMinutes = 0;
      if (!ADureeSequence.EstIndefinie() && !ADureeSequence.EstInfinie())
        LMinutes = ADureeSequence.ArrondiEnUnites(TypeDuree::CMinutesParJour);
      if (LMinutes < 0 || LMinutes > std::numeric_limits<Cardinal>::max()) LMinutes = 0;
      LSequences->SetDureeSequence(static_cast<Cardinal>(LMinutes));
      FFormateur = std::move(LSequences);
      break;
    }
    default:
      FFormateur = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(AUniteHeures, AUniteMinutes, ASeparateurMilliers);
  }
}

String TImplGestionFormatDuree::DureeEnChaine(TypeDuree ADuree) { return FFormateur->DureeEnChaine(ADuree); }

IPtr<IErreur> TImplGestionFormatDuree::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) {
  return FFormateur->TryChaineEnDuree(AChaine, ADuree);
}

String TImplGestionFormatDuree::DureeEnTexte(TypeDuree ADuree) { return FFormateur->DureeEnChaine(ADuree); }

}  // namespace cy
