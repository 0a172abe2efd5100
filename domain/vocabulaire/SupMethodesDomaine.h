// The product's operations between week sets and dates: week sets written as
// the dates they cover, turned into date intervals and back for one day of
// the week, shifted by a number of weeks; and a days-per-week table aligned
// on a week set.
#pragma once

#include <span>

#include "domain/vocabulaire/SupJour.h"
#include "domain/vocabulaire/UtilitaireDatesDomainesHebdomadaire.h"

namespace cy {

class TMethodesDomaineCY : public TUtilitaireDatesDomainesHebdomadaires {
 public:
  TMethodesDomaineCY() = delete;

  // 62 weeks of days after the first date: the upper bound of the texts.
  static constexpr Integer CJoursAnnee = 434;

  // The dates a week set covers, from day AJourCYDeb of its first week to day
  // AJourCYFin of its last, in the format AFormatDate; "?" for an empty set.
  static String ToStrDateCY(TypeDomaine ADomaine, TDateTime APremiereDate, Integer AJourCYDeb, Integer AJourCYFin,
                            const String& AFormatDate);
  // The same text for each run of consecutive weeks, joined by " - ".
  static String ToStrDatesCY(TypeDomaine ADomaine, TDateTime APremiereDate, Integer AJourCYDeb, Integer AJourCYFin,
                             const String& AFormatDate);
  // One interval per run of consecutive weeks, ascending: from the Monday of
  // its first week to the Sunday of its last.
  static TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(TDateTime APremiereDate, TypeDomaine ADomaine);
  // The weeks in which day AJour (1 Monday .. 7 Sunday) falls inside one of
  // the intervals, within weeks 1..62.
  static TypeDomaine IntervallesDeDatesEnDomainePourJour(TDateTime APremiereDate, TSpanIntervalles AIntervallesDate,
                                                         Integer AJour);
  // Each week i of the set (1..63) moved to i + ADecalage when that lies in
  // 1..ANombreSemaineMax; the others dropped.
  static TypeDomaine DecalerLeDomaine(TypeDomaine ADomaine, Integer ANombreSemaineMax, Integer ADecalage) noexcept;
};

class TUtilitaireCY_DomaineJourParSemaine {
 public:
  TUtilitaireCY_DomaineJourParSemaine() = delete;

  // For weeks 1..62 of the table (entry n for week n): a week outside Domaine
  // gets no day, a week inside whose set is empty gets all seven; other
  // entries, entry 0 and entries beyond the table's length stay as they are.
  static void MiseEnConformiteJourParSemaine(TypeDomaine Domaine, std::span<TypeEnsembleJoursCY> JourParSemaine) noexcept;
};

}  // namespace cy
