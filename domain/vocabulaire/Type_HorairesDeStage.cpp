#include "domain/vocabulaire/Type_HorairesDeStage.h"

#include "foundation/base/Format.h"
#include "foundation/serialisation/TableauStatique.h"
#include "foundation/system/FormatsDateHeure.h"

namespace cy {

namespace detail_horairesdestage {

// A day outside 1..7 or a part outside the three is read as the nearest one,
// so that no value ever indexes outside the table.
std::size_t IndiceJour(TypeJourCY AJour) {
  const int J = static_cast<int>(static_cast<TypeJourCY_Base>(AJour));
  return static_cast<std::size_t>(J < 1 ? 0 : (J > 7 ? 6 : J - 1));
}
std::size_t IndicePeriode(TypePeriodeJournee APeriode) {
  const int P = static_cast<int>(APeriode);
  return static_cast<std::size_t>(P < 0 ? 0 : (P > 2 ? 2 : P));
}

}  // namespace detail_horairesdestage

namespace dhs = detail_horairesdestage;

CY_DEFINIR_RECORD(TypeHorairesDemiJournee)
CY_DEFINIR_RECORD(TypeHorairesDeStage)

PTypeInfo TypeInfoDe(const TypeTableauHorairesDeStage*) {
  static const PTypeInfo sInfo = detail_tableau::CreerTableau<TypeTableauHorairesDeStage, TypeHorairesDemiJournee>(
      {{detail_tableau::TypeIntervalle<1, 7>(), 7}, {TypeInfo<TypePeriodeJournee>(), 3}});
  return sInfo;
}

TypeIntervalDateTime TypeHorairesDeStage::PlageParDefaut(TypePeriodeJournee APeriode) noexcept {
  switch (APeriode) {
    case tpjApresMidi: return TypeIntervalDateTime::Create(TDateTime(14.0 / 24), TDateTime(17.0 / 24));
    case tpjSoir: return TypeIntervalDateTime::Create(TDateTime(19.0 / 24), TDateTime(23.0 / 24));
    default: return TypeIntervalDateTime::Create(TDateTime(8.0 / 24), TDateTime(12.0 / 24));
  }
}

const TypeHorairesDemiJournee& TypeHorairesDeStage::DemiJournee(TypeJourCY AJour,
                                                                TypePeriodeJournee APeriode) const noexcept {
  return FHoraires[dhs::IndiceJour(AJour)][dhs::IndicePeriode(APeriode)];
}
TypeHorairesDemiJournee& TypeHorairesDeStage::DemiJournee(TypeJourCY AJour, TypePeriodeJournee APeriode) noexcept {
  return FHoraires[dhs::IndiceJour(AJour)][dhs::IndicePeriode(APeriode)];
}

Boolean TypeHorairesDeStage::EstDemiJourneeActive(TypeJourCY AJour, TypePeriodeJournee APeriode) const noexcept {
  return DemiJournee(AJour, APeriode).EstActive;
}

void TypeHorairesDeStage::ActiverDemiJournee(TypeJourCY AJour, TypePeriodeJournee APeriode, Boolean AActive) noexcept {
  TypeHorairesDemiJournee& D = DemiJournee(AJour, APeriode);
  D.EstActive = AActive;
  if (!AActive) return;
  const TypeIntervalDateTime LDefaut = PlageParDefaut(APeriode);
  if (D.FPlageHoraire.DateDebut.Valeur == 0.0) D.FPlageHoraire.DateDebut = LDefaut.DateDebut;
  if (D.FPlageHoraire.DateFin.Valeur == 0.0) D.FPlageHoraire.DateFin = LDefaut.DateFin;
}

TypeIntervalDateTime TypeHorairesDeStage::GetPlageHoraire(TypeJourCY AJour, TypePeriodeJournee APeriode) const noexcept {
  return DemiJournee(AJour, APeriode).PlageHoraire();
}

void TypeHorairesDeStage::SetPlageHoraire(TypeJourCY AJour, TypePeriodeJournee APeriode,
                                          const TypeIntervalDateTime& APlage) noexcept {
  DemiJournee(AJour, APeriode).FPlageHoraire = APlage;
}

Boolean TypeHorairesDeStage::EstJourActif(TypeJourCY AJour) const noexcept {
  return EstDemiJourneeActive(AJour, tpjMatin) || EstDemiJourneeActive(AJour, tpjApresMidi) ||
         EstDemiJourneeActive(AJour, tpjSoir);
}

Boolean TypeHorairesDeStage::EstDemiJourneeActiveSurLaSemaine(TypePeriodeJournee APeriode) const noexcept {
  for (int J = CY_Lundi; J <= CY_Dimanche; ++J)
    if (EstDemiJourneeActive(TypeJourCY(static_cast<TypeJourCY_Base>(J)), APeriode)) return true;
  return false;
}

Boolean TypeHorairesDeStage::AucunJourActif() const noexcept {
  for (int J = CY_Lundi; J <= CY_Samedi; ++J)
    if (EstJourActif(TypeJourCY(static_cast<TypeJourCY_Base>(J)))) return false;
  return true;
}

Integer TypeHorairesDeStage::NombreDeJoursActifs() const noexcept {
  Integer N = 0;
  for (int J = CY_Lundi; J <= CY_Dimanche; ++J)
    if (EstJourActif(TypeJourCY(static_cast<TypeJourCY_Base>(J)))) ++N;
  return N;
}

String TypeHorairesDeStage::StrHoraires(TypeJourCY AJour, TypePeriodeJournee APeriode, const String& ALiaison) const {
  const TypeHorairesDemiJournee& D = DemiJournee(AJour, APeriode);
  if (!D.EstActive) return String();
  return Format(u"%s %s %s", TCustomTime::FormatHeure(D.FPlageHoraire.DateDebut), ALiaison,
                TCustomTime::FormatHeure(D.FPlageHoraire.DateFin));
}

}  // namespace cy
