// Week sets and dates: the weeks that dates and date intervals fall in, ISO
// week numbers turned into weeks of the school year, and the texts of a week
// set as week numbers or as the dates it covers.
#pragma once

#include <span>

#include "domain/vocabulaire/Type_IntervalDateTime.h"
#include "domain/vocabulaire/UtilitaireDatesDomainesCustom.h"
#include "foundation/base/Domaine.h"

namespace cy {

class TUtilitaireDatesDomainesHebdomadaires : public TUtilitaireDatesDomainesCustom {
 public:
  TUtilitaireDatesDomainesHebdomadaires() = delete;

  // Every week from the week of ADateDebut to the week of ADateFin (counted
  // from APremiereDate, each held within 1..62), in either order.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) noexcept;
  // The union of CreerDepuisDates over the intervals; empty for none.
  static TypeDomaine IntervallesDeDatesEnDomaineCycleHebdomadaire(TDateTime APremiereDate,
                                                                  TSpanIntervalles AIntervallesDate) noexcept;
  // The school-year week of each ISO week number, in input order: weeks below
  // the ISO week of the first date lie in the next calendar year; an ISO
  // week the year does not have (a week 53) is skipped.
  static TArray<Integer> NumerosSemaineCalendaireEnNumerosSemaine(std::span<const Integer> ANumerosSemaineCalendaire,
                                                                  TDateTime APremiereDate);
  // "semaine" and the text of the first week, then " - " and the text of the
  // last when it differs (TMethodesCalendrier::NumeroSemaineEnChaineInt).
  static String ToStrSemaineDomaineInt(TypeDomaine ADomaine, TDateTime APremiereDate, Integer AAvecSemainesCalendaires);
  // "?" for an empty set; otherwise ToStrDate from day AIndJourDeb (0 for the
  // first day) of the first week to day AIndJourFin of the last.
  static String ToStrDateDomaine(TypeDomaine ADomaine, TDateTime APremiereDate, TDateTime ADateMin,
                                 TDateTime ADateMax, Integer AIndJourDeb, Integer AIndJourFin,
                                 const String& AFormatDate);
  // The ToStrDateDomaine texts of every run of consecutive weeks, ascending,
  // each after the first preceded by a space, ASeparateur and a space.
  static String ToStrDatesDomaine(TypeDomaine ADomaine, TDateTime APremiereDate, TDateTime ADateMin,
                                  TDateTime ADateMax, Integer AIndJourDeb, Integer AIndJourFin,
                                  const String& AFormatDate, const String& ASeparateur);
};

}  // namespace cy
