#include "domain/base/Requetes_JourFerie.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dataengine/XiClientServeur.h"
#include "domain/base/ParametresTemps.h"

namespace cy {

namespace detail_Requetes_JourFerie {

// The offset of the TDateTime field of that name in the table's rows.
std::size_t OffsetDate(const TXiClientServeur_* ATable, const char16_t* ANom) {
  const PTypeInfo LLigne = ATable->Descripteur().TypeLigne;
  if (LLigne)
    for (const TChampInfo& C : LLigne->Champs)
      if (C.Nom == ANom && C.Type == TypeInfo<TDateTime>()) return C.Offset;
  throw Exception(STableJoursFeriesInvalide, String(ANom));
}

Double Jour(Double ADate) { return std::floor(ADate); }

// The days a date can name: 0001-01-01 to 9999-12-31. Bounds beyond them (an
// open interval ends at 2^63) are brought back inside, so that walking days
// one by one always ends.
constexpr Double cPremierJour = -693593.0;
constexpr Double cDernierJour = 2958465.0;

class TGrilleParametresTemps final : public TGrilleJoursFeries {
 public:
  explicit TGrilleParametresTemps(const TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}
  TDateTime DateDuJourCYEtDeLaSemaineNumero(TypeJourCY AJourCY, Integer ASemaine) const override {
    return FParametresTemps->DateDuJourCYEtDeLaSemaineNumero(AJourCY, ASemaine);
  }
  Boolean EstUnJourOuvre(TDateTime ADate) const override { return FParametresTemps->JoursOuvres().EstUnJourOuvre(ADate); }

 private:
  const TParametresTemps* FParametresTemps;
};

}  // namespace detail_Requetes_JourFerie

TRequetesJourFerie::TRequetesJourFerie(TXiClientServeur_* ATableJourFerie,
                                       std::shared_ptr<const TGrilleJoursFeries> AGrille)
    : FTable(ATableJourFerie),
      FGrille(std::move(AGrille)),
      FIndexDateFin(ATableJourFerie->GetIndexSurChamps({String(u"DateFin")})),
      FOffsetDebut(detail_Requetes_JourFerie::OffsetDate(ATableJourFerie, u"DateDebut")),
      FOffsetFin(detail_Requetes_JourFerie::OffsetDate(ATableJourFerie, u"DateFin")) {}

TRequetesJourFerie::TRequetesJourFerie(TXiClientServeur_* ATableJourFerie, TParametresTemps* AParametresTemps)
    : TRequetesJourFerie(ATableJourFerie,
                         std::make_shared<detail_Requetes_JourFerie::TGrilleParametresTemps>(AParametresTemps)) {}

TRequetesJourFerie::~TRequetesJourFerie() = default;

std::vector<TRequetesJourFerie::TPeriode> TRequetesJourFerie::Periodes() const {
  std::vector<TPeriode> R;
  for (Cardinal N : FIndexDateFin->Numeros()) {
    const auto* L = static_cast<const Byte*>(FTable->GetPtrContenuNumero(N));
    if (!L) continue;
    TDateTime LDebut, LFin;
    std::memcpy(&LDebut, L + FOffsetDebut, sizeof LDebut);
    std::memcpy(&LFin, L + FOffsetFin, sizeof LFin);
    R.push_back({detail_Requetes_JourFerie::Jour(LDebut.Valeur), detail_Requetes_JourFerie::Jour(LFin.Valeur)});
  }
  return R;
}

TypeDomaine TRequetesJourFerie::SemainesFerieesPourJour(TypeJourCY AJourCY, TypeDomaine ADomaine) const {
  TypeDomaine R;
  if (ADomaine.EstVide()) return R;
  const std::vector<TPeriode> LPeriodes = Periodes();
  // The earliest start among the periods from each position on (in the order
  // of their ends): a day lies in some period ending on or after it exactly
  // when that earliest start is not after it, however the periods overlap.
  std::vector<Double> LDebutMin(LPeriodes.size() + 1, HUGE_VAL);
  for (std::size_t I = LPeriodes.size(); I-- > 0;) LDebutMin[I] = std::min(LDebutMin[I + 1], LPeriodes[I].Debut);
  std::size_t P = 0;
  for (Integer W = 1; W <= 63; ++W) {
    if (!ADomaine.Contient(W)) continue;
    const Double D = detail_Requetes_JourFerie::Jour(FGrille->DateDuJourCYEtDeLaSemaineNumero(AJourCY, W).Valeur);
    while (P < LPeriodes.size() && LPeriodes[P].Fin < D) ++P;
    if (P == LPeriodes.size()) break;  // every later week comes after the last holiday
    if (LDebutMin[P] <= D) R.AjouterCycle(W);
  }
  return R;
}

TArray<TDateTime> TRequetesJourFerie::JoursFeriesDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                                                 Boolean AJoursOuvresSeulement) const {
  TArray<TDateTime> R;
  if (AIntervalles.empty()) return R;
  const std::vector<TPeriode> LPeriodes = Periodes();
  if (LPeriodes.empty()) return R;
  // The days of each holiday period that an interval touches: only the
  // overlaps are walked, never the whole of an interval (which may be open).
  std::vector<Double> LJours;
  for (const TPeriode& H : LPeriodes)
    for (const TypeIntervalDateTime& I : AIntervalles) {
      const Double LDebut = std::max({H.Debut, detail_Requetes_JourFerie::Jour(I.DateDebut.Valeur),
                                      detail_Requetes_JourFerie::cPremierJour});
      const Double LFin = std::min({H.Fin, detail_Requetes_JourFerie::Jour(I.DateFin.Valeur),
                                    detail_Requetes_JourFerie::cDernierJour});
      for (Double J = LDebut; J <= LFin; J += 1.0) LJours.push_back(J);
    }
  std::sort(LJours.begin(), LJours.end());
  LJours.erase(std::unique(LJours.begin(), LJours.end()), LJours.end());
  R.reserve(LJours.size());
  for (Double J : LJours)
    if (!AJoursOuvresSeulement || FGrille->EstUnJourOuvre(TDateTime(J))) R.push_back(TDateTime(J));
  return R;
}

Integer TRequetesJourFerie::NombreJoursFeriesDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                                             Boolean AJoursOuvresSeulement) const {
  return static_cast<Integer>(JoursFeriesDansIntervalles(AIntervalles, AJoursOuvresSeulement).size());
}

}  // namespace cy
