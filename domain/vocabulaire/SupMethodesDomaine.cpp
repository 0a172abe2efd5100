#include "domain/vocabulaire/SupMethodesDomaine.h"

#include <algorithm>

#include "domain/vocabulaire/DatesLocales.h"

namespace cy {

String TMethodesDomaineCY::ToStrDateCY(TypeDomaine ADomaine, TDateTime APremiereDate, Integer AJourCYDeb,
                                       Integer AJourCYFin, const String& AFormatDate) {
  return ToStrDateDomaine(ADomaine, APremiereDate, APremiereDate, TDateTime(APremiereDate.Valeur + CJoursAnnee),
                          TJourCY::IJourCYEnIJourOuvreDesLibrairies(AJourCYDeb),
                          TJourCY::IJourCYEnIJourOuvreDesLibrairies(AJourCYFin), AFormatDate);
}

String TMethodesDomaineCY::ToStrDatesCY(TypeDomaine ADomaine, TDateTime APremiereDate, Integer AJourCYDeb,
                                        Integer AJourCYFin, const String& AFormatDate) {
  return ToStrDatesDomaine(ADomaine, APremiereDate, APremiereDate, TDateTime(APremiereDate.Valeur + CJoursAnnee),
                           TJourCY::IJourCYEnIJourOuvreDesLibrairies(AJourCYDeb),
                           TJourCY::IJourCYEnIJourOuvreDesLibrairies(AJourCYFin), AFormatDate, u"-");
}

TIntervalDatetimeDynArray TMethodesDomaineCY::DomaineEnIntervallesDeDates(TDateTime APremiereDate,
                                                                         TypeDomaine ADomaine) {
  TIntervalDatetimeDynArray R;
  for (TypeDomaine LPlage : DecouperEnPlages(ADomaine))
    R.push_back(TypeIntervalDateTime::Create(
        TJourCY::DateDuJourCYEtDeLaSemaineNumero(APremiereDate, CY_Lundi, LPlage.PremierCycle()),
        TJourCY::DateDuJourCYEtDeLaSemaineNumero(APremiereDate, CY_Dimanche, LPlage.DernierCycle())));
  return R;
}

TypeDomaine TMethodesDomaineCY::IntervallesDeDatesEnDomainePourJour(TDateTime APremiereDate,
                                                                   TSpanIntervalles AIntervallesDate, Integer AJour) {
  TypeDomaine R;
  const Double LDerniere = APremiereDate.Valeur + CJoursAnnee - 1;  // the last day of week 62
  for (const TypeIntervalDateTime& I : AIntervallesDate) {
    Double C = std::max(I.DateDebut.Valeur, APremiereDate.Valeur);
    Double B = std::min(I.DateFin.Valeur, LDerniere);
    const Integer LJourC = TJourCY::JourCYDuJourDeDate(TDateTime(C)).Valeur;
    const Integer LJourB = TJourCY::JourCYDuJourDeDate(TDateTime(B)).Valeur;
    // The day of c's week is already past: start on the next Monday. The day
    // of b's week is not reached yet: end on the Sunday before.
    if (AJour < LJourC) C = TruncDate(TDateTime(C)) - (LJourC - 1) + 7;
    if (LJourB < AJour) B = TruncDate(TDateTime(B)) - LJourB;
    if (C <= B) R.AjouterDomaine(CreerDepuisDates(TDateTime(C), TDateTime(B), APremiereDate));
  }
  return R;
}

TypeDomaine TMethodesDomaineCY::DecalerLeDomaine(TypeDomaine ADomaine, Integer ANombreSemaineMax,
                                                 Integer ADecalage) noexcept {
  TypeDomaine R;
  UInt64 V = ADomaine.Valeur & ~UInt64(1);
  while (V != 0) {
    const Integer I = std::countr_zero(V);
    V &= V - 1;
    const Int64 J = static_cast<Int64>(I) + ADecalage;
    if (J >= 1 && J <= ANombreSemaineMax) R.AjouterCycle(static_cast<Integer>(J));
  }
  return R;
}

void TUtilitaireCY_DomaineJourParSemaine::MiseEnConformiteJourParSemaine(
    TypeDomaine Domaine, std::span<TypeEnsembleJoursCY> JourParSemaine) noexcept {
  const std::size_t LFin = std::min<std::size_t>(JourParSemaine.size(), TypeDomaine::CDernierCycle + 1);
  for (std::size_t N = TypeDomaine::CPremierCycle; N < LFin; ++N) {
    TypeEnsembleJoursCY& E = JourParSemaine[N];
    if (!Domaine.Contient(static_cast<Integer>(N)))
      E = TypeEnsembleJoursCY();
    else if (E.Vide())
      E = TJourCY::CardinalEnEnsembleJoursCY(CTousLesJours);
  }
}

}  // namespace cy
