// The lists of mark tables each kind of average is made of.
#include "domain/vocabulaire/Moyennes.h"

namespace cy {

namespace detail_notescalcul {

// Both methods known: the lists of calendars and of all periods exist only then.
inline bool MethodesConnues(const TypeParametresMoyennes& AParametres) {
  return (AParametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules ||
          AParametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesServices) &&
         (AParametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale ||
          AParametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes);
}

inline bool ParPeriodes(const TypeParametresMoyennes& AParametres) {
  return AParametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes;
}

}  // namespace detail_notescalcul

using namespace detail_notescalcul;

// ---- Per period -------------------------------------------------------------------------

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneGenerale(Cardinal ANumeroPeriode) const {
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules: return NotesCalculMoyenneDesModules(ANumeroPeriode);
    case MCMG_MoyenneDesServices: return NotesCalculMoyenneDesServices(ANumeroPeriode);
    default: return {};
  }
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDesModules(Cardinal ANumeroPeriode) const {
  TypeTableauxDeNotes R;
  const TArray<Cardinal> LModules = Base.NumerosServicesParModule.Keys();
  R.reserve(LModules.size());
  for (Cardinal M : LModules) R.push_back(MoyennesDeModule(M, ANumeroPeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDesServices(Cardinal ANumeroPeriode) const {
  TypeTableauxDeNotes R;
  const TypeEnsembleCardinal LServices = Base.TousServicesDesModules();
  R.reserve(static_cast<std::size_t>(LServices.Count()));
  for (Cardinal S : LServices) R.push_back(MoyennesDeService(S, ANumeroPeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneListeServices(const TArray<Cardinal>& AListeServices,
                                                                  Cardinal ANumeroPeriode) const {
  TypeTableauxDeNotes R;
  R.reserve(AListeServices.size());
  for (Cardinal S : AListeServices) R.push_back(MoyennesDeService(S, ANumeroPeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDeModule(Cardinal ANumeroModule, Cardinal ANumeroPeriode) const {
  TypeTableauxDeNotes R;
  const TypeEnsembleCardinal LServices = TypeEnsembleCardinal::Intersection(
      Base.NumerosServicesParModule.GetValue(ANumeroModule), Base.NumerosServicesDePeriode.GetValue(ANumeroPeriode));
  R.reserve(static_cast<std::size_t>(LServices.Count()));
  for (Cardinal S : LServices) R.push_back(MoyennesDeService(S, ANumeroPeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDeService(Cardinal ANumeroService, Cardinal ANumeroPeriode) const {
  const TypeEnsembleCardinal LSousServices = Base.NumerosSousServicesParService.GetValue(ANumeroService);
  const TypeEnsembleCardinal LGenres = Base.NumerosGenresParService.GetValue(ANumeroService);
  TypeTableauxDeNotes R;
  auto MoyennesDesGenres = [&] {
    R.reserve(static_cast<std::size_t>(LGenres.Count()));
    for (Cardinal G : LGenres) R.push_back(MoyennesDeGenre(ANumeroService, G, ANumeroPeriode));
  };
  if (LSousServices.IsEmpty()) {
    if (LGenres.Count() == 1) return NotesCalculMoyenneDeGenre(ANumeroService, LGenres[0], ANumeroPeriode);
    MoyennesDesGenres();
    return R;
  }
  if (!Parametres.DePeriode.GetValue(ANumeroPeriode).ServicesPeresEnMoyenneDesDevoirs.Contains(ANumeroService)) {
    // The parent is the average of its sub-services.
    R.reserve(static_cast<std::size_t>(LSousServices.Count()));
    for (Cardinal S : LSousServices) R.push_back(MoyennesDeService(S, ANumeroPeriode));
    return R;
  }
  if (LGenres.Count() == 1) {
    // The parent is averaged directly from the assignments of its sub-services.
    TypeEnsembleCardinal LDevoirs;
    for (Cardinal S : LSousServices) LDevoirs.Add(Base.NumerosDevoirsDeGenre(S, LGenres[0], ANumeroPeriode));
    return Base.NotesDeDevoirs(LDevoirs);
  }
  MoyennesDesGenres();
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre,
                                                            Cardinal ANumeroPeriode) const {
  const TypeEnsembleCardinal LSousServices = Base.NumerosSousServicesParService.GetValue(ANumeroService);
  if (LSousServices.IsEmpty())
    return Base.NotesDeDevoirs(Base.NumerosDevoirsDeGenre(ANumeroService, ANumeroGenre, ANumeroPeriode));
  if (Parametres.DePeriode.GetValue(ANumeroPeriode).ServicesPeresEnMoyenneDesDevoirs.Contains(ANumeroService)) {
    TypeEnsembleCardinal LDevoirs;
    for (Cardinal S : LSousServices) LDevoirs.Add(Base.NumerosDevoirsDeGenre(S, ANumeroGenre, ANumeroPeriode));
    return Base.NotesDeDevoirs(LDevoirs);
  }
  TypeTableauxDeNotes R;
  R.reserve(static_cast<std::size_t>(LSousServices.Count()));
  for (Cardinal S : LSousServices) R.push_back(MoyennesDeGenre(S, ANumeroGenre, ANumeroPeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneModuleDeGenre(Cardinal ANumeroModule, Cardinal ANumeroGenre,
                                                                  Cardinal ANumeroPeriode) const {
  TypeTableauxDeNotes R;
  const TypeEnsembleCardinal LServices = TypeEnsembleCardinal::Intersection(
      Base.NumerosServicesParModule.GetValue(ANumeroModule), Base.NumerosServicesDePeriode.GetValue(ANumeroPeriode));
  R.reserve(static_cast<std::size_t>(LServices.Count()));
  for (Cardinal S : LServices) R.push_back(MoyennesDeGenre(S, ANumeroGenre, ANumeroPeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneGeneraleDeGenre(Cardinal ANumeroGenre,
                                                                    Cardinal ANumeroPeriode) const {
  TypeTableauxDeNotes R;
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules:
      for (Cardinal M : Base.NumerosServicesParModule.Keys())
        R.push_back(MoyennesModuleDeGenre(M, ANumeroGenre, ANumeroPeriode));
      break;
    case MCMG_MoyenneDesServices:
      for (Cardinal S : Base.TousServicesDesModules()) R.push_back(MoyennesDeGenre(S, ANumeroGenre, ANumeroPeriode));
      break;
    default: break;
  }
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneBruteDeService(Cardinal ANumeroService,
                                                                   const TypeEnsembleCardinal& AListePeriodes) const {
  TypeEnsembleCardinal LDevoirs;
  for (Cardinal P : AListePeriodes) LDevoirs.Add(Base.NumerosDevoirsDeService(ANumeroService, P));
  return Base.NotesDeDevoirs(LDevoirs);
}

// ---- Per calendar ----------------------------------------------------------------------

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierGeneraleNonCorrigees(Cardinal ANumeroCalendrier) const {
  if (!MethodesConnues(Parametres)) return {};
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules)
    return NotesCalculMoyenneCalendrierDesModules(ANumeroCalendrier);
  return NotesCalculMoyenneCalendrierDesServices(ANumeroCalendrier);
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierGenerale(Cardinal ANumeroCalendrier) const {
  if (!MethodesConnues(Parametres)) return {};
  TypeTableauxDeNotes R = NotesCalculMoyenneCalendrierGeneraleNonCorrigees(ANumeroCalendrier);
  if (!ParPeriodes(Parametres)) return R;
  // One table per period of the calendar, in ascending order: each gets
  // its period's correction and rounding.
  const TypeEnsembleCardinal LPeriodes = Base.NumerosPeriodesParCalendrier.GetValue(ANumeroCalendrier);
  const TypeNote LBareme = Parametres.BaremeGeneral;
  const std::size_t N = std::min(R.size(), static_cast<std::size_t>(LPeriodes.Count()));
  for (std::size_t K = 0; K < N; ++K) {
    const Cardinal P = LPeriodes[static_cast<Integer>(K)];
    const TypeTableauDeNotes LCorrections = Moyennes.Corrections.GetValue(P);
    const TypeArrondi LArrondi = Parametres.DePeriode.GetValue(P).ArrondiEleveGeneral;
    const TypeTableauDeNotes& T = R[K];
    const Integer NE = T.Count();
    const TypeNoteEx* D = T.Liste.Donnees();
    TypeTableauDeNotes LCorrigee;
    LCorrigee.Liste.AssurerCapacite(NE);
    for (Integer I = 0; I < NE; ++I)
      LCorrigee.Liste.Append(
          _Arrondir(_AjouterBonus(D[I], LCorrections.NoteDeNumero(D[I].Numero), LBareme), LArrondi));
    LCorrigee.FCachesInvalides = true;
    R[K] = std::move(LCorrigee);
  }
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDesModules(Cardinal ANumeroCalendrier) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    for (Cardinal P : Base.NumerosPeriodesParCalendrier.GetValue(ANumeroCalendrier))
      R.push_back(Estampiller(MoyennesGeneralesNonCorrigees(P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(ANumeroCalendrier);
  for (Cardinal M : Base.NumerosModules)
    R.push_back(Estampiller(MoyennesCalendrierDeModule(M, ANumeroCalendrier),
                            LCalendrier.CoefficientDeModule.GetValue(M, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDesServices(Cardinal ANumeroCalendrier) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    for (Cardinal P : Base.NumerosPeriodesParCalendrier.GetValue(ANumeroCalendrier))
      R.push_back(Estampiller(MoyennesGeneralesNonCorrigees(P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  // Module after module: a service of two modules is listed twice.
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(ANumeroCalendrier);
  for (const TypeEnsembleCardinal& LServices : Base.NumerosServicesParModule.Values())
    for (Cardinal S : LServices)
      R.push_back(Estampiller(MoyennesCalendrierDeService(S, ANumeroCalendrier),
                              LCalendrier.CoefficientDeService.GetValue(S, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDeModule(Cardinal ANumeroModule,
                                                                       Cardinal ANumeroCalendrier) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    for (Cardinal P : Base.NumerosPeriodesParCalendrier.GetValue(ANumeroCalendrier))
      R.push_back(
          Estampiller(MoyennesDeModule(ANumeroModule, P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(ANumeroCalendrier);
  for (Cardinal S : Base.NumerosServicesParModule.GetValue(ANumeroModule))
    R.push_back(Estampiller(MoyennesCalendrierDeService(S, ANumeroCalendrier),
                            LCalendrier.CoefficientDeService.GetValue(S, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDeService(Cardinal ANumeroService,
                                                                        Cardinal ANumeroCalendrier) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  for (Cardinal P : Base.NumerosPeriodesParCalendrier.GetValue(ANumeroCalendrier))
    R.push_back(
        Estampiller(MoyennesDeService(ANumeroService, P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierListeServices(Cardinal ANumeroCalendrier) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  for (Cardinal S : Base.NumerosServicesParModule.GetValue(0))
    R.push_back(Moyennes.ServiceDeCalendrier.GetValue(TypePaireCardinal(S, ANumeroCalendrier)));
  return R;
}

// ---- Over all periods -------------------------------------------------------------------

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesGenerale() const {
  if (!MethodesConnues(Parametres)) return {};
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules)
    return NotesCalculMoyenneToutesPeriodesDesModules();
  return NotesCalculMoyenneToutesPeriodesDesServices();
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDesModules() const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    // Every period of the base, with corrected general averages.
    for (Cardinal P : Base.NumerosPeriodes())
      R.push_back(Estampiller(MoyennesGenerales(P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
  for (Cardinal M : Base.NumerosModules)
    R.push_back(Estampiller(MoyennesToutesPeriodesDeModule(M),
                            LCalendrier.CoefficientDeModule.GetValue(M, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDesServices() const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    // The periods of the engine's calendar, with uncorrected general averages.
    for (Cardinal P : Base.NumerosPeriodesParCalendrier.GetValue(NumeroCalendrier))
      R.push_back(Estampiller(MoyennesGeneralesNonCorrigees(P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
  for (Cardinal S : Base.TousServicesDesModules())
    R.push_back(Estampiller(MoyennesToutesPeriodesDeService(S),
                            LCalendrier.CoefficientDeService.GetValue(S, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeModule(Cardinal ANumeroModule) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    for (Cardinal P : Base.NumerosPeriodes())
      R.push_back(
          Estampiller(MoyennesDeModule(ANumeroModule, P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
  for (Cardinal S : Base.NumerosServicesParModule.GetValue(ANumeroModule))
    R.push_back(Estampiller(MoyennesToutesPeriodesDeService(S),
                            LCalendrier.CoefficientDeService.GetValue(S, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeService(Cardinal ANumeroService) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  for (Cardinal P : Base.NumerosPeriodes())
    R.push_back(
        Estampiller(MoyennesDeService(ANumeroService, P), Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesListeServices() const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  for (Cardinal S : Base.NumerosServicesParModule.GetValue(0)) R.push_back(Moyennes.ServiceToutesPeriodes.GetValue(S));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeGenre(Cardinal ANumeroService,
                                                                          Cardinal ANumeroGenre) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  for (Cardinal P : Base.NumerosPeriodes()) R.push_back(MoyennesDeGenre(ANumeroService, ANumeroGenre, P));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesModuleDeGenre(Cardinal ANumeroModule,
                                                                                Cardinal ANumeroGenre) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (ParPeriodes(Parametres)) {
    for (Cardinal P : Base.NumerosPeriodes())
      R.push_back(Estampiller(MoyennesModuleDeGenre(ANumeroModule, ANumeroGenre, P),
                              Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  const TypeParametresMoyennesDePeriode LCalendrier = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
  for (Cardinal S : Base.NumerosServicesParModule.GetValue(ANumeroModule))
    R.push_back(Estampiller(MoyennesToutesPeriodesDeGenre(S, ANumeroGenre),
                            LCalendrier.CoefficientDeService.GetValue(S, TypeCoefficient(1.0))));
  return R;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(Cardinal ANumeroGenre) const {
  TypeTableauxDeNotes R;
  if (!MethodesConnues(Parametres)) return R;
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesServices) {
    for (Cardinal S : Base.TousServicesDesModules()) R.push_back(MoyennesToutesPeriodesDeGenre(S, ANumeroGenre));
    return R;
  }
  if (ParPeriodes(Parametres)) {
    for (Cardinal P : Base.NumerosPeriodes())
      R.push_back(Estampiller(MoyennesGeneralesDeGenre(ANumeroGenre, P),
                              Parametres.DePeriode.GetValue(P).CoefficientDePeriode));
    return R;
  }
  for (Cardinal M : Base.NumerosServicesParModule.Keys())
    R.push_back(MoyennesToutesPeriodesModuleDeGenre(M, ANumeroGenre));
  return R;
}

}  // namespace cy
