#include "domain/base/Type_SemaineEtPlace.h"

#include <algorithm>
#include <cmath>

#include "domain/vocabulaire/Calendrier.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresTemps.h"
#include "domain/vocabulaire/SupJour.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace detail_Type_SemaineEtPlace {

// A date-time written with the codes of the timetable texts: "dd" and "mm"
// the day and month on two digits ("d", "m" without padding), "h" and "hh"
// the hour, "nn" the minutes, text between double quotes copied, anything
// else as it stands. "mm" right after an hour code is the minutes.
String FormaterDateHeure(const String& AFormat, TDateTime ADate) {
  Word A, Mo, J, H, Mi, S, Ms;
  DecodeDateTime(ADate, A, Mo, J, H, Mi, S, Ms);
  const auto Deux = [](Integer V) { return String(V < 10 ? u"0" : u"") + IntToStr(V); };
  String R;
  bool ApresHeure = false;
  for (std::size_t I = 0; I < AFormat.size();) {
    const char16_t C = AFormat[I];
    const auto Repetitions = [&](char16_t L) {
      std::size_t N = 0;
      while (I + N < AFormat.size() && (AFormat[I + N] | 0x20) == L) ++N;
      return N;
    };
    if (C == u'"' || C == u'\'') {
      const std::size_t F = AFormat.find(C, I + 1);
      R += AFormat.substr(I + 1, F == String::npos ? String::npos : F - I - 1);
      I = F == String::npos ? AFormat.size() : F + 1;
      continue;
    }
    const char16_t L = C | 0x20;
    if (L == u'd' || L == u'm' || L == u'h' || L == u'n') {
      const std::size_t N = Repetitions(L);
      I += N;
      if (L == u'd') R += N >= 2 ? Deux(J) : IntToStr(J);
      else if (L == u'h') R += N >= 2 ? Deux(H) : IntToStr(H), ApresHeure = true;
      else if (L == u'n' || ApresHeure) R += N >= 2 ? Deux(Mi) : IntToStr(Mi), ApresHeure = false;
      else R += N >= 2 ? Deux(Mo) : IntToStr(Mo);
      continue;
    }
    R += C;
    ++I;
  }
  return R;
}

// A label as a time of day (hours, the separator, minutes: "08h30"); any
// other text is midnight.
Double HeureDeLibelle(const String& ALibelle) {
  const String Separateur = LoadResString(SSeparateurHeure);
  const std::size_t P = Separateur.empty() ? String::npos : ALibelle.find(Separateur[0]);
  if (P == String::npos || P == 0 || P > 2 || ALibelle.size() - P - 1 > 2) return 0;
  Integer H = 0, M = 0;
  for (std::size_t I = 0; I < ALibelle.size(); ++I) {
    if (I == P) continue;
    const char16_t C = ALibelle[I];
    if (C < u'0' || C > u'9') return 0;
    (I < P ? H : M) = (I < P ? H : M) * 10 + (C - u'0');
  }
  if (H > 23 || M > 59) return 0;
  return (H * 60 + M) / 1440.0;
}

}  // namespace detail_Type_SemaineEtPlace

// ---- Context -------------------------------------------------------------------------------------

TParametresSemaineEtPlace::TParametresSemaineEtPlace(TParametresTemps* AParametreTemps)
    : FAnneeScolaire(AParametreTemps ? AParametreTemps->DomaineAnneeScolaire() : TypeDomaine()) {
  Detacher();
}

void TParametresSemaineEtPlace::Detacher() {
  PlacesParSemaine = [] { return Integer{0}; };
  FuncPremiereDate = [] { return TDateTime(); };
  LibelleHeures = [](TypePositionPlage, Integer) { return String(); };
  PlacesParJour = [] { return Integer{0}; };
  FuncPlaceDansLaGrilleEnJourCY = [](TypePlace) { return TypeJourCY(CY_Lundi); };
  EstUnJourOuvre = [](TDateTime) { return false; };
}

// ---- Points --------------------------------------------------------------------------------------

TypeSemaineEtPlace TypeSemaineEtPlace::Initialize(Integer ASemaine, Integer APlace,
                                                  TContexteSemaineEtPlace AParametres) {
  TypeSemaineEtPlace R;
  R.Parametres = std::move(AParametres);
  R.Semaine = static_cast<TypeNumeroCycle>(ASemaine);
  R.Place = APlace;
  return R;
}

TypeSemaineEtPlace TypeSemaineEtPlace::Initialize(TDateTime ADate, TContexteSemaineEtPlace AParametres) {
  TypeSemaineEtPlace R;
  R.Parametres = std::move(AParametres);
  if (!R.Parametres || !std::isfinite(ADate.Valeur)) return R;
  const TDateTime P = R.Parametres->FuncPremiereDate();
  const Integer Semaine = TMethodesCalendrier::NumeroSemaine(ADate, P);
  R.Semaine = static_cast<TypeNumeroCycle>(Semaine);
  const Integer ParJour = R.Parametres->PlacesParJour();
  // At most the seven days of the week lie between its Monday and the date.
  TDateTime D(P.Valeur + 7.0 * (Semaine - 1));
  for (Integer K = 0; K < 8 && D < ADate; ++K, D.Valeur += 1)
    if (R.Parametres->EstUnJourOuvre(D)) R.Place += ParJour;
  return R;
}

// One place at a time in effect, counted at once: forward, the place after
// the last of the week (N - 1) is place 0 of the next week; backward, the
// place before 0 is the last of the previous week. A place outside the week
// first walks back into it as single steps would.
TypeSemaineEtPlace TypeSemaineEtPlace::IncPlace(Integer AValue) const {
  if (AValue <= 0) return *this;
  TypeSemaineEtPlace R = *this;
  const Int64 N = Parametres ? Parametres->PlacesParSemaine() : 0;
  Int64 Reste = AValue;
  if (R.Place < 0) {
    const Int64 Pas = std::min<Int64>(-Int64{R.Place}, Reste);
    R.Place = static_cast<Integer>(R.Place + Pas);
    Reste -= Pas;
  }
  if (Reste > 0 && R.Place >= N - 1) {  // the last place of the week, or beyond it
    R.Place = 0;
    ++R.Semaine;
    --Reste;
  }
  if (Reste <= 0) return R;
  if (N <= 1) {
    // Every step passes a week.
    R.Semaine = static_cast<TypeNumeroCycle>(R.Semaine + Reste);
    return R;
  }
  const Int64 T = R.Place + Reste;
  R.Place = static_cast<Integer>(T % N);
  R.Semaine = static_cast<TypeNumeroCycle>(R.Semaine + T / N);
  return R;
}

TypeSemaineEtPlace TypeSemaineEtPlace::DecPlace(Integer AValue) const {
  if (AValue <= 0) return *this;
  TypeSemaineEtPlace R = *this;
  const Int64 N = Parametres ? Parametres->PlacesParSemaine() : 0;
  Int64 Reste = AValue;
  if (N > 0 && R.Place > N - 1) {
    const Int64 Pas = std::min<Int64>(Int64{R.Place} - (N - 1), Reste);
    R.Place = static_cast<Integer>(R.Place - Pas);
    Reste -= Pas;
  }
  if (Reste > 0 && R.Place <= 0) {  // place 0, or before it
    R.Place = static_cast<Integer>(N - 1);
    --R.Semaine;
    --Reste;
  }
  if (Reste <= 0) return R;
  if (N <= 1) {
    R.Semaine = static_cast<TypeNumeroCycle>(R.Semaine - Reste);
    return R;
  }
  const Int64 T = R.Place - Reste;  // may be negative
  const Int64 Semaines = T >= 0 ? 0 : (-T + N - 1) / N;
  R.Place = static_cast<Integer>(T + Semaines * N);
  R.Semaine = static_cast<TypeNumeroCycle>(R.Semaine - Semaines);
  return R;
}

Boolean TypeSemaineEtPlace::EstDernierePlaceAnnee() const {
  if (!Parametres) return false;
  return Semaine == Parametres->AnneeScolaire().DernierCycle() && Place == Parametres->PlacesParSemaine() - 1;
}

TDateTime TypeSemaineEtPlace::ToDateTime(TypePositionPlage APositionPlace) const {
  if (!Parametres) return TDateTime();
  const TDateTime P = Parametres->FuncPremiereDate();
  const Integer Jour = Parametres->FuncPlaceDansLaGrilleEnJourCY(Place).Valeur;
  const Integer ParJour = Parametres->PlacesParJour();
  const String Libelle = ParJour > 0 ? Parametres->LibelleHeures(APositionPlace, Place % ParJour) : String();
  return TDateTime(P.Valeur + 7.0 * (Semaine - 1) + (Jour - 1) + detail_Type_SemaineEtPlace::HeureDeLibelle(Libelle));
}

String TypeSemaineEtPlace::ToString(Boolean AAvecArticles_LeA) const {
  return detail_Type_SemaineEtPlace::FormaterDateHeure(
      LoadResString(AAvecArticles_LeA ? SFormatLeA : SFormatDateHeure), ToDateTime(H_Debut));
}

// ---- Intervals -----------------------------------------------------------------------------------

void TypeIntervalSemaineEtPlace::SetParametres(TContexteSemaineEtPlace AParametres) {
  FDu.Parametres = AParametres;
  FAu.Parametres = AParametres;
  FParametres = std::move(AParametres);
}

void TypeIntervalSemaineEtPlace::SetSemainesEtPlaces(const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu) {
  FDu = ADu;
  FAu = AAu;
  FEstSignificatif = !(ADu > AAu);
}

void TypeIntervalSemaineEtPlace::Initialize(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu, Integer APlaceAu,
                                            TContexteSemaineEtPlace AParametres) {
  FParametres = AParametres;
  SetSemainesEtPlaces(TypeSemaineEtPlace::Initialize(ASemaineDu, APlaceDu, AParametres),
                      TypeSemaineEtPlace::Initialize(ASemaineAu, APlaceAu, AParametres));
}

Integer TypeIntervalSemaineEtPlace::DureeEnPlaces() const {
  const Integer N = FParametres ? FParametres->PlacesParSemaine() : 0;
  return N * (Integer{FAu.Semaine} - Integer{FDu.Semaine}) + FAu.Place - FDu.Place + 1;
}

Boolean TypeIntervalSemaineEtPlace::FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const noexcept {
  return FDu <= AInterval.FDu && AInterval.FAu <= FAu;
}

Boolean TypeIntervalSemaineEtPlace::Intersects(const TypeIntervalSemaineEtPlace& A,
                                               const TypeIntervalSemaineEtPlace& B) noexcept {
  return A.FDu <= B.FAu && A.FAu >= B.FDu;
}

TypeIntervalSemaineEtPlace TypeIntervalSemaineEtPlace::GetIntersection(const TypeIntervalSemaineEtPlace& A,
                                                                       const TypeIntervalSemaineEtPlace& B) {
  TypeIntervalSemaineEtPlace R;
  R.SetSemainesEtPlaces(A.FDu > B.FDu ? A.FDu : B.FDu, A.FAu < B.FAu ? A.FAu : B.FAu);
  return R;
}

Boolean TypeIntervalSemaineEtPlace::AreContiguous(const TypeIntervalSemaineEtPlace& A,
                                                  const TypeIntervalSemaineEtPlace& B) {
  const auto Suivi = [](const TypeIntervalSemaineEtPlace& X, const TypeIntervalSemaineEtPlace& Y) {
    return !X.FAu.EstDernierePlaceAnnee() && X.FAu.IncPlace(1) == Y.FDu;
  };
  return Suivi(A, B) || Suivi(B, A);
}

String TypeIntervalSemaineEtPlace::ToString(Boolean AIgnorerDuAuSiMemeJour, Boolean AEnMinuscule,
                                            Boolean AAvecLibelleJour) const {
  namespace D = detail_Type_SemaineEtPlace;
  const TDateTime S = FDu.ToDateTime(H_Debut), E = FAu.ToDateTime(H_Fin);
  const bool MemeJour = AIgnorerDuAuSiMemeJour && std::trunc(S.Valeur) == std::trunc(E.Valeur);
  const auto NomJour = [](const TypeSemaineEtPlace& P) {
    const Integer J = P.Parametres ? P.Parametres->FuncPlaceDansLaGrilleEnJourCY(P.Place).Valeur : CY_Lundi;
    return TJourCY::JourToStr(J, false, false, true);
  };
  const auto T = [&](const TResourceString& AFormat, TDateTime ADate) {
    return D::FormaterDateHeure(LoadResString(AFormat), ADate);
  };
  String R;
  if (AAvecLibelleJour && MemeJour)
    R = Format(LoadResString(SJourDeA), NomJour(FDu), T(SFormatJourDe, S), T(SFormatHeure, E));
  else if (AAvecLibelleJour)
    R = Format(LoadResString(SDuAu), NomJour(FDu), T(SFormatJourA, S), NomJour(FAu), T(SFormatJourA, E));
  else if (MemeJour)
    R = Format(LoadResString(SDeuxTextes), T(SFormatLeDe, S), T(SFormatA, E));
  else
    R = Format(LoadResString(SDeuxTextes), T(SFormatDuA, S), T(SFormatAuA, E));
  return AEnMinuscule ? AnsiLowerCase(R) : R;
}

// ---- Factory -------------------------------------------------------------------------------------

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps,
                                                       TParametresLibelleHeure* AParametreLibelleHeure)
    : FParametresSemaineEtPlace(std::make_shared<TParametresSemaineEtPlace>(AParametresTemps)),
      FParametresTemps(AParametresTemps),
      FParametreLibelleHeure(AParametreLibelleHeure) {
  TParametresSemaineEtPlace& C = *FParametresSemaineEtPlace;
  if (TParametresTemps* T = AParametresTemps) {
    C.PlacesParSemaine = [T] { return T->NombrePlacesParSemaine(); };
    C.FuncPremiereDate = [T] { return T->GetPremierLundiDeLAnnee(); };
    C.PlacesParJour = [T] { return T->GetPlacesParJour(); };
    C.FuncPlaceDansLaGrilleEnJourCY = [T](TypePlace P) { return T->JourCYDePlace(P); };
    C.EstUnJourOuvre = [T](TDateTime D) { return T->JoursOuvres().EstUnJourOuvre(D); };
  }
  if (TParametresLibelleHeure* L = AParametreLibelleHeure)
    C.LibelleHeures = [L](TypePositionPlage P, Integer Place) {
      return Place >= 0 && Place < cNombrePlacesLibelleHeure ? L->GetHoraire(P, static_cast<TypePlaceLibelleHeure>(Place))
                                                             : String();
    };
}

TFactoryTypeSemaineEtPlace::~TFactoryTypeSemaineEtPlace() { FParametresSemaineEtPlace->Detacher(); }

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace() const {
  return TypeSemaineEtPlace::Initialize(0, 0, FParametresSemaineEtPlace);
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(Integer ASemaine, Integer APlace) const {
  return TypeSemaineEtPlace::Initialize(ASemaine, APlace, FParametresSemaineEtPlace);
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADateTime) const {
  return TypeSemaineEtPlace::Initialize(ADateTime, FParametresSemaineEtPlace);
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace() const {
  TypeIntervalSemaineEtPlace R;
  R.SetParametres(FParametresSemaineEtPlace);
  return R;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(Integer ASemaineDu, Cardinal APlaceDu,
                                                                                 Integer ASemaineAu,
                                                                                 Cardinal APlaceAu) const {
  TypeIntervalSemaineEtPlace R = GetIntervalSemaineEtPlace();
  R.Initialize(ASemaineDu, static_cast<Integer>(APlaceDu), ASemaineAu, static_cast<Integer>(APlaceAu),
               FParametresSemaineEtPlace);
  return R;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const {
  TypeIntervalSemaineEtPlace R = GetIntervalSemaineEtPlace();
  TypeSemaineEtPlace Au = GetSemaineEtPlace(AAu);
  Au.Place += FParametresTemps ? FParametresTemps->DernierePlaceJour() : 0;
  R.SetSemainesEtPlaces(GetSemaineEtPlace(ADu), Au);
  return R;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(
    const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2) const {
  TypeIntervalSemaineEtPlace R = TypeIntervalSemaineEtPlace::GetIntersection(AInterval1, AInterval2);
  const TypeSemaineEtPlace Du = R.GetDu(), Au = R.GetAu();
  R.SetParametres(FParametresSemaineEtPlace);
  TypeSemaineEtPlace D = Du, A = Au;
  D.Parametres = A.Parametres = FParametresSemaineEtPlace;
  R.SetSemainesEtPlaces(D, A);
  return R;
}

}  // namespace cy
