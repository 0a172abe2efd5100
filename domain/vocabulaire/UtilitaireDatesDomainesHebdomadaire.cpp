#include "domain/vocabulaire/UtilitaireDatesDomainesHebdomadaire.h"

#include <algorithm>

#include "domain/vocabulaire/Calendrier.h"
#include "domain/vocabulaire/DatesLocales.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"

namespace cy {

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                                                    TDateTime APremiereDate) noexcept {
  auto LSemaine = [&](TDateTime D) {
    return std::clamp<Integer>(TMethodesCalendrier::NumeroSemaine(D, APremiereDate), TypeDomaine::CPremierCycle,
                               TypeDomaine::CDernierCycle);
  };
  const Integer A = LSemaine(ADateDebut), B = LSemaine(ADateFin);
  TypeDomaine R;
  R.AjouterIntervalle(std::min(A, B), std::max(A, B));
  return R;
}

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::IntervallesDeDatesEnDomaineCycleHebdomadaire(
    TDateTime APremiereDate, TSpanIntervalles AIntervallesDate) noexcept {
  TypeDomaine R;
  for (const TypeIntervalDateTime& I : AIntervallesDate)
    R.AjouterDomaine(CreerDepuisDates(I.DateDebut, I.DateFin, APremiereDate));
  return R;
}

TArray<Integer> TUtilitaireDatesDomainesHebdomadaires::NumerosSemaineCalendaireEnNumerosSemaine(
    std::span<const Integer> ANumerosSemaineCalendaire, TDateTime APremiereDate) {
  TArray<Integer> R;
  const Integer W0 = TMethodesCalendrier::SemaineIso(APremiereDate);
  Word LAnnee, LMois, LJour;
  // The Saturday that ends the week of the first date gives the year.
  DecodeDate(TDateTime(APremiereDate.Valeur + 7 - DayOfWeek(APremiereDate)), LAnnee, LMois, LJour);
  Word LAnneePremiere, M2, J2;
  DecodeDate(APremiereDate, LAnneePremiere, M2, J2);
  for (Integer W : ANumerosSemaineCalendaire) {
    TDateTime LLundi;
    const Integer LAnneeSemaine = W < W0 ? LAnneePremiere + 1 : LAnnee;
    if (!TMethodesCalendrier::TryLundiSemaineIso(LAnneeSemaine, W, LLundi)) continue;
    R.push_back(TMethodesCalendrier::NumeroSemaine(LLundi, APremiereDate));
  }
  return R;
}

String TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaineInt(TypeDomaine ADomaine, TDateTime APremiereDate,
                                                                     Integer AAvecSemainesCalendaires) {
  const Integer LPremier = ADomaine.PremierCycle(), LDernier = ADomaine.DernierCycle();
  String R = LoadResString(SDatesSemaine) + u" " +
             TMethodesCalendrier::NumeroSemaineEnChaineInt(LPremier, APremiereDate, AAvecSemainesCalendaires);
  if (LDernier != LPremier)
    R += u" - " + TMethodesCalendrier::NumeroSemaineEnChaineInt(LDernier, APremiereDate, AAvecSemainesCalendaires);
  return R;
}

String TUtilitaireDatesDomainesHebdomadaires::ToStrDateDomaine(TypeDomaine ADomaine, TDateTime APremiereDate,
                                                               TDateTime ADateMin, TDateTime ADateMax,
                                                               Integer AIndJourDeb, Integer AIndJourFin,
                                                               const String& AFormatDate) {
  if (ADomaine.EstVide()) return u"?";
  const Integer F = ADomaine.PremierCycle(), L = ADomaine.DernierCycle();
  const TDateTime LDebut(TruncDate(TDateTime(APremiereDate.Valeur + 7.0 * F - 7.0 + AIndJourDeb)));
  const TDateTime LFin(TruncDate(TDateTime(APremiereDate.Valeur + 7.0 * L - 7.0 + AIndJourFin)));
  return ToStrDate(LDebut, LFin, ADateMin, ADateMax, AFormatDate);
}

String TUtilitaireDatesDomainesHebdomadaires::ToStrDatesDomaine(TypeDomaine ADomaine, TDateTime APremiereDate,
                                                                TDateTime ADateMin, TDateTime ADateMax,
                                                                Integer AIndJourDeb, Integer AIndJourFin,
                                                                const String& AFormatDate, const String& ASeparateur) {
  String R;
  for (TypeDomaine LPlage : DecouperEnPlages(ADomaine)) {
    if (!R.empty() && !ASeparateur.empty()) {
      R += u' ';
      R += ASeparateur;
    }
    // Appended, not u" " + the range: g++ -O3 misreads an insertion at the
    // front of a temporary as an overlapping copy of a negative length.
    R += u' ';
    R += ToStrDateDomaine(LPlage, APremiereDate, ADateMin, ADateMax, AIndJourDeb, AIndJourFin, AFormatDate);
    R = Trim(R);
  }
  return R;
}

}  // namespace cy
