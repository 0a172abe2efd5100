#include "domain/base/ParametresTemps.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresObjetsBaseImpl.h"
#include "domain/vocabulaire/SupMethodesDomaine.h"
#include "domain/vocabulaire/UtilitaireDatesDomainesHebdomadaire.h"
#include "domain/vocabulaire/Utilitaire_Duree.h"
#include "foundation/base/DateUtils.h"

namespace cy {

CY_DEFINIR_PARAMETRES(Temps)

namespace detail_ParametresTemps {

[[noreturn]] void Refuser(const char16_t* ANom, Integer AValeur) {
  throw ERangeError(SGrilleInvalide, String(ANom), AValeur);
}

// The limits of a grid, value by value, in the order they are checked.
void VerifierGrille(Integer APlacesParJour, Integer AHeuresParJour, Integer ANombreSemaines) {
  if (APlacesParJour < 1 || APlacesParJour > cMaxPlacesParJour) Refuser(u"PlacesParJour", APlacesParJour);
  if (AHeuresParJour < 1 || AHeuresParJour > APlacesParJour || AHeuresParJour > cMaxHeuresParJour)
    Refuser(u"HeuresParJour", AHeuresParJour);
  if (ANombreSemaines < 1 || ANombreSemaines > cMaxNombreSemaines) Refuser(u"NombreSemaines", ANombreSemaines);
}

// The current local date and time.
TDateTime Maintenant() {
  const auto T = std::chrono::system_clock::now();
  const std::time_t S = std::chrono::system_clock::to_time_t(T);
  std::tm L{};
  localtime_r(&S, &L);
  const Int64 Ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(T.time_since_epoch()).count() % 1000;
  return EncodeDateTime(static_cast<Word>(L.tm_year + 1900), static_cast<Word>(L.tm_mon + 1),
                        static_cast<Word>(L.tm_mday), static_cast<Word>(L.tm_hour), static_cast<Word>(L.tm_min),
                        static_cast<Word>(std::min(L.tm_sec, 59)), static_cast<Word>(Ms));
}

Double Jour(TDateTime ADate) { return std::floor(ADate.Valeur); }

}  // namespace detail_ParametresTemps

TParametresTemps::TParametresTemps(TParametresConfiguration* AParametresConfiguration)
    : FJoursOuvres(new TJoursOuvres(this)), FParametresConfiguration(AParametresConfiguration) {}

TParametresTemps::~TParametresTemps() { delete FJoursOuvres; }

void TParametresTemps::VerifierModification(Integer AIndice, const void* AValeur) {
  namespace D = detail_ParametresTemps;
  const Integer V = AIndice == cIndicePlacesParJour || AIndice == cIndiceHeuresParJour || AIndice == cIndiceNombreSemaines
                        ? *static_cast<const Integer*>(AValeur)
                        : 0;
  switch (AIndice) {
    case cIndicePlacesParJour:
      // Not below the hours of the day already set (a new object has none yet).
      if (V < 1 || V > cMaxPlacesParJour || V < FValeurs.HeuresParJour) D::Refuser(u"PlacesParJour", V);
      break;
    case cIndiceHeuresParJour:
      if (V < 1 || V > FValeurs.PlacesParJour || V > cMaxHeuresParJour) D::Refuser(u"HeuresParJour", V);
      break;
    case cIndiceNombreSemaines:
      if (V < 1 || V > cMaxNombreSemaines) D::Refuser(u"NombreSemaines", V);
      break;
    default: break;
  }
}

void TParametresTemps::VerifierValeurs(const TValeurs& AValeurs) {
  detail_ParametresTemps::VerifierGrille(AValeurs.PlacesParJour, AValeurs.HeuresParJour, AValeurs.NombreSemaines);
}

void TParametresTemps::Reinitialiser(const TypeDescriptionGrille& ADescriptionGrille) {
  namespace D = detail_ParametresTemps;
  const TypeDescriptionGrille& G = ADescriptionGrille;
  if (G.PlacesParHeure < 1 || G.PlacesParHeure > cMaxPlacesParJour) D::Refuser(u"PlacesParHeure", G.PlacesParHeure);
  if (G.HeuresParJour < 1 || G.HeuresParJour > cMaxHeuresParJour) D::Refuser(u"HeuresParJour", G.HeuresParJour);
  const Integer Places = G.HeuresParJour * G.PlacesParHeure;
  D::VerifierGrille(Places, G.HeuresParJour, G.NombreSemaines);

  FValeurs.PremierLundiDeLAnnee = G.PremierLundi;
  FValeurs.DomaineVerrouillage = TypeDomaine();
  FValeurs.ClotureAutomatique = false;
  FValeurs.DateMajSMS = D::Maintenant();
  FValeurs.PlacesParJour = Places;
  FValeurs.HeuresParJour = G.HeuresParJour;
  FJoursOuvres->SetValeur(G.JoursOuvres);
  FValeurs.NombreSemaines = G.NombreSemaines;
  FValeurs.DureeSequence = G.DureeSequence;
}

void TParametresTemps::EcrireValeursRollback(IFormatter* AFormateur) {
  _TParametresTemps::EcrireValeursRollback(AFormateur);
  AFormateur->WriteCardinal(TJourCY::EnsembleJoursCYEnCardinal(FJoursOuvres->Valeur()));
}

void TParametresTemps::LireValeursRollback(IFormatter* AFormateur) {
  const TValeurs Avant = FValeurs;
  try {
    _TParametresTemps::LireValeursRollback(AFormateur);
    const Cardinal Jours = AFormateur->ReadCardinal();
    FJoursOuvres->SetValeur(TJourCY::CardinalEnEnsembleJoursCY(Jours));
  } catch (...) {
    FValeurs = Avant;
    throw;
  }
}

// ---- Counts and places ---------------------------------------------------------------------------

Integer TParametresTemps::NombrePlacesParSemaine() const noexcept {
  return FJoursOuvres ? FValeurs.PlacesParJour * FJoursOuvres->Count() : 0;
}

Integer TParametresTemps::NombrePlacesParHeure() const noexcept {
  return FValeurs.HeuresParJour > 0 ? FValeurs.PlacesParJour / FValeurs.HeuresParJour : 0;
}

Boolean TParametresTemps::PlaceEstValide(Integer APlace) const noexcept {
  return NonPlace() < APlace && APlace <= NombrePlacesParCycle();
}

Integer TParametresTemps::PlaceDansLeJour(Integer APlace) const noexcept {
  return FValeurs.PlacesParJour > 0 ? APlace % FValeurs.PlacesParJour : 0;
}

TypeJourCY TParametresTemps::JourCYDePlace(Integer APlace) const noexcept {
  if (FValeurs.PlacesParJour <= 0) return CY_Lundi;
  return FJoursOuvres->IJourDansLaGrilleEnIJourCY(APlace / FValeurs.PlacesParJour);
}

Integer TParametresTemps::PremierePlaceDeJourCY(TypeJourCY AJourCY) const {
  return FJoursOuvres->PremierePlaceDeJourCY(AJourCY, FValeurs.PlacesParJour);
}

Integer TParametresTemps::DernierePlaceDeJourCY(TypeJourCY AJourCY) const {
  return FJoursOuvres->DernierePlaceDeJourCY(AJourCY, FValeurs.PlacesParJour);
}

// ---- Durations -----------------------------------------------------------------------------------

TypeDuree TParametresTemps::DureePlace() const noexcept {
  const Integer N = NombrePlacesParHeure();
  return N > 0 ? TypeDuree(FValeurs.DureeSequence.Valeur / N) : TypeDuree(0.0);
}

Integer TParametresTemps::DureeEnPlaces(TypeDuree ADuree) const {
  return DureeEnNombreDePlaces(ADuree, FValeurs.DureeSequence, NombrePlacesParHeure());
}

TypeDuree TParametresTemps::PlacesEnDuree(Integer ANombre) const {
  return NombreDePlacesEnDuree(ANombre, FValeurs.DureeSequence, NombrePlacesParHeure());
}

// ---- The year ------------------------------------------------------------------------------------

TypeDomaine TParametresTemps::DomaineAnneeScolaire() const noexcept {
  TypeDomaine D;
  if (FValeurs.NombreSemaines >= 1) D.AjouterIntervalle(1, std::min(FValeurs.NombreSemaines, cMaxNombreSemaines));
  return D;
}

Integer TParametresTemps::NombreSemainesAnnualisation() const {
  if (FParametresConfiguration && FParametresConfiguration->GetCFAActive())
    return std::min(FValeurs.NombreSemaines, Integer{41});
  return FValeurs.NombreSemaines;
}

TDateTime TParametresTemps::DateDuJourCYEtDeLaSemaineNumero(TypeJourCY AJourCY, Integer ANoSemaine) const noexcept {
  return TJourCY::DateDuJourCYEtDeLaSemaineNumero(FValeurs.PremierLundiDeLAnnee, AJourCY.Valeur, ANoSemaine);
}

TDateTime TParametresTemps::PremiereDate() const noexcept {
  return DateDuJourCYEtDeLaSemaineNumero(FJoursOuvres->RecupererLePremierJour(), 1);
}

TDateTime TParametresTemps::DerniereDate() const noexcept {
  return DateDuJourCYEtDeLaSemaineNumero(FJoursOuvres->RecupererLeDernierJour(), FValeurs.NombreSemaines);
}

TDateTime TParametresTemps::DateFinDerniereSemaine() const noexcept {
  return DateDuJourCYEtDeLaSemaineNumero(CY_Dimanche, FValeurs.NombreSemaines);
}

TDateTime TParametresTemps::BornerDate(TDateTime ADate) const noexcept {
  const TDateTime P = PremiereDate(), D = DerniereDate();
  if (ADate < P) return P;
  if (ADate > D) return D;
  return ADate;
}

TDateTime TParametresTemps::MaintenantDansLAnnee() const {
  const TDateTime M = detail_ParametresTemps::Maintenant();
  const TDateTime P = PremiereDate(), D = DerniereDate();
  if (P > M) return P;
  if (D < M) return D;
  return M;
}

TDateTime TParametresTemps::AujourdhuiDansLAnnee() const {
  const TDateTime M = detail_ParametresTemps::Maintenant();
  const TDateTime P = PremiereDate(), D = DerniereDate();
  if (P > M) return P;
  if (D < M) return D;
  return TDateTime(detail_ParametresTemps::Jour(M));
}

TDateTime TParametresTemps::JourOuvreLePlusProche(TDateTime ADate, Boolean AVersLePasse) const noexcept {
  const TDateTime D = BornerDate(ADate);
  if (FJoursOuvres->EstUnJourOuvre(D)) return D;
  if (!AVersLePasse && D < DerniereDate()) return FJoursOuvres->GetProchainJourOuvre(ADate);
  if (AVersLePasse && D > PremiereDate()) return FJoursOuvres->GetPrecedantJourOuvre(ADate);
  return D;
}

TIntervalDatetimeDynArray TParametresTemps::IntervallesAnneeScolaire() const {
  return {TypeIntervalDateTime::Create(PremiereDate(), DerniereDate())};
}

TIntervalDatetimeDynArray TParametresTemps::IntervallesSemainesAnnee() const {
  return {TypeIntervalDateTime::Create(FValeurs.PremierLundiDeLAnnee, DateFinDerniereSemaine())};
}

Boolean TParametresTemps::IntervalleDansLAnnee(const TypeIntervalDateTime& AIntervalle) const noexcept {
  return AIntervalle.EstValide() && FValeurs.PremierLundiDeLAnnee <= AIntervalle.DateDebut &&
         AIntervalle.DateFin <= DateFinDerniereSemaine();
}

}  // namespace cy
