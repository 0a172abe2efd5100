// The averages engine of a promotion: the description of its marks base, the
// averaging parameters and the cache of every computed average per student,
// with the corrections, bonuses, roundings and make-up rules applied when
// they are read, and the lists of mark tables each kind of average is made of.
#pragma once

#include "domain/vocabulaire/EnumerationsMoyennes.h"
#include "domain/vocabulaire/TableauDeNotes.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Pair.h"
#include "foundation/base/PairArray.h"

namespace cy {

using TypeEnsembleCardinal = TypeEnsemble<Cardinal>;
using TypePaireCardinal = TPair<Cardinal, Cardinal>;

// The key that joins a service or module with a kind of assignment (the
// first part, a pair kept whole so that no two kinds share a key) and a period
// or calendar (the second part). Twelve bytes without padding.
using TypeCleGenre = TPair<TypePaireCardinal, Cardinal>;
constexpr TypeCleGenre CleGenre(Cardinal AServiceOuModule, Cardinal AGenre, Cardinal APeriode) noexcept {
  return TypeCleGenre(TypePaireCardinal(AServiceOuModule, AGenre), APeriode);
}

// A pair array of 8-byte values whose absent keys read as a default given by
// the reader: the defaults of marks and scales depend on the general scale
// of the promotion being read, so they cannot be one value per type.
template <class K, class V>
class TPairArrayDefautLocal {
  static_assert(sizeof(V) == 8 && std::is_trivially_copyable_v<V>);
  struct TValeur {
    V Valeur{};
    UInt64 Presente = 0;  // 8 bytes: the record has no padding
  };

 public:
  V GetValue(const K& AKey, V ADefaut) const {
    const TValeur R = FPaires.GetValue(AKey);
    return R.Presente ? R.Valeur : ADefaut;
  }
  Boolean Contient(const K& AKey) const { return FPaires.GetValue(AKey).Presente != 0; }
  void SetValue(const K& AKey, V AValue) { FPaires.SetValue(AKey, TValeur{AValue, 1}); }
  Integer Count() const noexcept { return FPaires.Count(); }
  TArray<K> Keys() const { return FPaires.Keys(); }

 private:
  TPairArray<K, TValeur> FPaires;
};

// Parameters of one period or of one calendar.
struct TypeParametresMoyennesDePeriode {
  TPairArray<TypePaireCardinal, TypeObtentionECTS> ModeObtentionECTSDeModule;  // (module, student)
  TypeEnsembleCardinal ServicesPeresEnMoyenneDesDevoirs;
  TypeEnsembleCardinal SousServicesEnMoyenneDesServices;
  TypeEnsembleCardinal ServicesAvecRattrapage;
  TypeCoefficient CoefficientDePeriode;
  TPairArrayDefautLocal<Cardinal, TypeCoefficient> CoefficientDeModule;  // absent: 1
  TPairArrayDefautLocal<Cardinal, TypeCoefficient> CoefficientDeService;
  TPairArrayDefautLocal<Cardinal, TypeCoefficient> CoefficientNoteHauteDeService;
  TPairArrayDefautLocal<Cardinal, TypeCoefficient> CoefficientNoteBasseDeService;
  TPairArray<Cardinal, TypeArrondi> ArrondisPublicDeService;
  TypeArrondi ArrondiEleveGeneral = PasDArrondi;
  TPairArray<Cardinal, TypeArrondi> ArrondisEleveDeModule;
  TPairArray<Cardinal, TypeArrondi> ArrondisEleveDeService;
  TPairArray<Cardinal, TypeTableauDeNotes> BonusDeService;
  TPairArrayDefautLocal<Cardinal, TypeNote> NoteSeuilRattrapageDeService;  // absent: half the general scale

  // Everything zero and empty (the scale only decides defaults, read later).
  static TypeParametresMoyennesDePeriode Create(TypeNote ABaremeGeneral);
};

// The credit parameters of the averages.
struct TypeParametresECTSMoyennes {
  Boolean AvecRattrapage = false;
  TypeNote MoyenneSeuilGenerale;
  TPairArrayDefautLocal<Cardinal, TypeNote> MoyenneSeuilDeModule;          // absent: half the general scale
  TPairArrayDefautLocal<Cardinal, TypeNote> MoyenneSeuilDeService;
  TPairArrayDefautLocal<Cardinal, TypeNote> MoyenneEliminatoireDeService;
};

struct TypeParametresMoyennes {
  TypeOptionsCalculMoyenne Options;
  TPairArray<Cardinal, TypeParametresMoyennesDePeriode> DePeriode;
  TPairArray<Cardinal, TypeParametresMoyennesDePeriode> DeCalendrier;
  TypeNote BaremeGeneral;
  TypeNote BaremeGeneralAnnuel;
  TypeNote BaremeFinal;
  Integer InvPrecisionGenerale = 0;
  Boolean AvecFelicitations = false;
  TypeNote SurplusBareme;
  TypeMethodeCalculMoyenneGenerale MethodeCalculMoyenneGenerale = MCMG_MoyenneDesModules;
  TypeMethodeCalculMoyenneAnnuelle MethodeCalculMoyenneAnnuelle = MCMA_CommeMoyenneGenerale;
  TypeMethodeCalculMoyenneFinale MethodeCalculMoyenneFinale = MCMF_MoyennesGeneralesAnnuelles;
  Boolean MoyennesPartielles = false;
  TPairArrayDefautLocal<Cardinal, TypeBareme> BaremeDeService;  // absent: the general scale
  TypeEnsembleCardinal ServicesFacultatifs;
  TypeParametresECTSMoyennes ECTS;

  // All zero but the general scale, no congratulations and a surplus of 1.
  static TypeParametresMoyennes Create(TypeNote ABaremeGeneral);
};

// The marks base of a promotion: periods, calendars, modules, services,
// kinds of assignments, assignments and their marks.
struct TypeDescriptionBaseNotation {
  TypeEnsembleCardinal NumerosPeriodesHorsCalendrier;
  TypeEnsembleCardinal NumerosElevesDePromotionMere;
  TypeEnsembleCardinal NumerosElevesHistoriquesDePromotionMere;
  TypeEnsembleCardinal NumerosModules;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosPeriodesParCalendrier;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosServicesParModule;  // module 0: services outside any module
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosSousServicesParService;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosGenresParService;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosServicesDePeriode;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosPeriodesActivesDeService;
  TPairArray<TypePaireCardinal, TypeEnsembleCardinal> NumerosElevesParService;            // (service, period)
  TPairArray<TypePaireCardinal, TypeEnsembleCardinal> NumerosElevesHistoriquesParService;  // (service, period)
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosDevoirsParService;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosDevoirsParPeriode;
  TPairArray<Cardinal, TypeEnsembleCardinal> NumerosDevoirsParGenre;
  TPairArray<Cardinal, TypeTableauDeNotes> NotesParDevoir;
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> NotesRattrapageDeService;  // (service, period)
  TPairArray<Cardinal, Double> ECTSMaximumParModule;
  TPairArray<Cardinal, Double> ECTSMaximumParService;

  static TypeDescriptionBaseNotation Create() { return TypeDescriptionBaseNotation(); }

  TypeEnsembleCardinal NumerosCalendriers() const;
  TypeEnsembleCardinal NumerosPeriodes() const;
  TypeEnsembleCardinal NumerosServices() const;
  TypeEnsembleCardinal NumerosServicesPeres() const;
  TypeEnsembleCardinal NumerosSousServices() const;
  TypeEnsembleCardinal NumerosPeriodesDeService(Cardinal ANumeroService) const;
  TypeEnsembleCardinal NumerosDevoirsDeService(Cardinal ANumeroService, Cardinal ANumeroPeriode) const;
  TypeEnsembleCardinal NumerosDevoirsDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre,
                                             Cardinal ANumeroPeriode) const;
  TypeEnsembleCardinal NumerosElevesDeService(Cardinal ANumeroService, const TypeEnsembleCardinal& AListePeriodes) const;
  TypeEnsembleCardinal NumerosElevesHistoriquesDeService(Cardinal ANumeroService,
                                                         const TypeEnsembleCardinal& AListePeriodes) const;
  // The mark tables of the assignments that have one, in ascending order.
  TypeTableauxDeNotes NotesDeDevoirs(const TypeEnsembleCardinal& AListeDevoirs) const;
  // The services of every module (each service once), ascending.
  TypeEnsembleCardinal TousServicesDesModules() const;
};

// Every average once computed, per student.
struct TypeCacheMoyennes {
  TPairArray<Cardinal, TypeTableauDeNotes> RappelBulletinGeneralesNonCorrigees;
  TPairArray<Cardinal, TypeTableauDeNotes> RappelBulletinGeneralesCorrigees;
  TPairArray<Cardinal, TypeTableauDeNotes> RappelBulletinCalendrierGenerales;
  TypeTableauDeNotes RappelBulletinToutesPeriodesGenerales;
  TPairArray<Cardinal, TypeTableauxDeNotes> RappelBulletinNotesCalculMoyennesGenerales;
  TPairArray<Cardinal, TypeTableauxDeNotes> RappelBulletinNotesCalculMoyennesCalendrierGenerales;
  TypeTableauxDeNotes RappelBulletinNotesCalculMoyennesToutesPeriodesGenerales;
  TypeTableauDeNotes BonusFinaux;
  TypeTableauDeNotes DesMoyennesGeneralesAnnuelles;
  TypeTableauDeNotes DesMoyennesAnnuellesDesModules;
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> MoyennesGeneralesAnnuelles;
  TPairArray<Cardinal, TypeTableauDeNotes> MoyennesAnnuellesDeModule;
  TPairArray<Cardinal, Double> ECTSObtenusFinaux;
  TPairArray<Cardinal, Double> ECTSMaximumFinaux;
  TPairArray<Cardinal, TypeTableauDeNotes> Generales;     // by period
  TPairArray<Cardinal, TypeTableauDeNotes> DesModules;    // by period
  TPairArray<Cardinal, TypeTableauDeNotes> DesServices;   // by period
  TPairArray<Cardinal, TypeTableauDeNotes> Corrections;   // by period
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> ModuleDePeriode;              // (module, period)
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> ServiceDePeriode;             // (service, period)
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> ServiceNonRattrapeDePeriode;  // (service, period)
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> SansBonusServiceDePeriode;    // (service, period)
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> BrutesServiceDePeriode;       // (service, period)
  TPairArray<TypeCleGenre, TypeTableauDeNotes> GenreDePeriode;                    // CleGenre(service, kind, period)
  TPairArray<Cardinal, TypeTableauDeNotes> CorrectionsAnnuelles;                  // by calendar
  TPairArray<Cardinal, TypeTableauDeNotes> GeneralesDeCalendrierAvantCorrectionAnnuelle;
  TPairArray<Cardinal, TypeTableauDeNotes> DesModulesDeCalendrier;
  TPairArray<Cardinal, TypeTableauDeNotes> DesServicesDeCalendrier;
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> ModuleDeCalendrier;   // (module, calendar)
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> ServiceDeCalendrier;  // (service, calendar)
  TypeTableauDeNotes DesModulesToutesPeriodes;
  TypeTableauDeNotes DesServicesToutesPeriodes;
  TPairArray<Cardinal, TypeTableauDeNotes> ModuleToutesPeriodes;
  TPairArray<Cardinal, TypeTableauDeNotes> ServiceToutesPeriodes;
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> GenreToutesPeriodes;  // (service, kind)
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> GeneralesDeGenre;     // (kind, period)
  TPairArray<TypeCleGenre, TypeTableauDeNotes> ModuleDeGenre;             // CleGenre(module, kind, period)
  TPairArray<Cardinal, TypeTableauDeNotes> GeneralesToutesPeriodesDeGenre;          // by kind
  TPairArray<TypePaireCardinal, TypeTableauDeNotes> ModuleToutesPeriodesDeGenre;  // (module, kind)

  static TypeCacheMoyennes Create() { return TypeCacheMoyennes(); }
};

struct TypeMoyennes {
  Cardinal NumeroPromotion = 0;
  TypeGenreTableHistorique GenrePromotion = TH_Eleve;
  Cardinal NumeroCalendrier = 0;  // the calendar of the all-period averages
  TypeDescriptionBaseNotation Base;
  TypeParametresMoyennes Parametres;
  TypeCacheMoyennes Moyennes;

  static TypeMoyennes Create(const TypeDescriptionBaseNotation& ABase, const TypeParametresMoyennes& AParametres);

  // Defaults of absent keys: half the general scale rounded down to the
  // hundredth for marks, the general scale for scales.
  TypeNote NoteParDefaut() const;
  TypeBareme BaremeParDefaut() const { return Parametres.BaremeGeneral.Valeur; }
  TypeBareme BaremeDeService(Cardinal ANumeroService) const {
    return Parametres.BaremeDeService.GetValue(ANumeroService, BaremeParDefaut());
  }

  // ---- Cached averages (an absent key gives an empty table) ----
  TypeTableauDeNotes MoyennesDeModule(Cardinal ANumeroModule, Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesDeService(Cardinal ANumeroService, Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesCalendrierDeModule(Cardinal ANumeroModule, Cardinal ANumeroCalendrier) const;
  TypeTableauDeNotes MoyennesCalendrierDeService(Cardinal ANumeroService, Cardinal ANumeroCalendrier) const;
  TypeTableauDeNotes MoyennesToutesPeriodesDeModule(Cardinal ANumeroModule) const;
  TypeTableauDeNotes MoyennesToutesPeriodesDeService(Cardinal ANumeroService) const;
  TypeTableauDeNotes MoyennesToutesPeriodesDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre) const;
  TypeTableauDeNotes MoyennesGeneralesDeGenre(Cardinal ANumeroGenre, Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesModuleDeGenre(Cardinal ANumeroModule, Cardinal ANumeroGenre,
                                           Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesToutesPeriodesModuleDeGenre(Cardinal ANumeroModule, Cardinal ANumeroGenre) const;
  // Empty when the kind is not one of the service's kinds.
  TypeTableauDeNotes MoyennesDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre, Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesToutesPeriodesGenerales() const;

  // ---- Averages with corrections ----
  TypeTableauDeNotes MoyennesGeneralesNonCorrigees(Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesGenerales(Cardinal ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesCalendrierGenerales(Cardinal ANumeroCalendrier) const;
  TypeTableauDeNotes MoyennesDeServiceNonRattrapees(Cardinal ANumeroService, Cardinal ANumeroPeriode) const;

  // ---- Decisions ----
  Boolean ServiceRattrapable(Cardinal ANumeroService, Cardinal ANumeroPeriode, Cardinal ANumeroEleve) const;
  Boolean ServiceRattrape(Cardinal ANumeroService, Cardinal ANumeroPeriode, Cardinal ANumeroEleve) const;
  Boolean ModuleAcquisSelonLaMoyenne(Cardinal ANumeroModule, Cardinal ANumeroPeriode, Cardinal ANumeroEleve) const;

  // ---- Inner steps ----
  // Adds a bonus or a correction to one student's average, kept within 0
  // and the scale (or made the congratulations mark).
  TypeNoteEx _AjouterBonus(const TypeNoteEx& ANoteSansBonus, TypeNote ABonus, TypeNote ABareme) const;
  static TypeNoteEx _Arrondir(const TypeNoteEx& ANoteNonArrondie, TypeArrondi AArrondi);

  // ---- Tables each average is made of, per period ----
  TypeTableauxDeNotes NotesCalculMoyenneGenerale(Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneDesModules(Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneDesServices(Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneListeServices(const TArray<Cardinal>& AListeServices,
                                                      Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneDeModule(Cardinal ANumeroModule, Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneDeService(Cardinal ANumeroService, Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre,
                                                Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneModuleDeGenre(Cardinal ANumeroModule, Cardinal ANumeroGenre,
                                                      Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneGeneraleDeGenre(Cardinal ANumeroGenre, Cardinal ANumeroPeriode) const;
  TypeTableauxDeNotes NotesCalculMoyenneBruteDeService(Cardinal ANumeroService,
                                                       const TypeEnsembleCardinal& AListePeriodes) const;

  // ---- Per calendar ----
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierGeneraleNonCorrigees(Cardinal ANumeroCalendrier) const;
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierGenerale(Cardinal ANumeroCalendrier) const;
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierDesModules(Cardinal ANumeroCalendrier) const;
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierDesServices(Cardinal ANumeroCalendrier) const;
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierDeModule(Cardinal ANumeroModule, Cardinal ANumeroCalendrier) const;
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierDeService(Cardinal ANumeroService, Cardinal ANumeroCalendrier) const;
  TypeTableauxDeNotes NotesCalculMoyenneCalendrierListeServices(Cardinal ANumeroCalendrier) const;

  // ---- Over all periods ----
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesGenerale() const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDesModules() const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDesServices() const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDeModule(Cardinal ANumeroModule) const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDeService(Cardinal ANumeroService) const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesListeServices() const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre) const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesModuleDeGenre(Cardinal ANumeroModule,
                                                                    Cardinal ANumeroGenre) const;
  TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(Cardinal ANumeroGenre) const;

  // Every entry's coefficient set to ACoefficient (the table is shared when
  // it already has it everywhere).
  static TypeTableauDeNotes Estampiller(const TypeTableauDeNotes& ATable, TypeCoefficient ACoefficient);
};

}  // namespace cy
