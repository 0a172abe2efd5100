#include "domain/vocabulaire/Moyennes.h"

#include <algorithm>

#include "foundation/base/MethodesMathematique.h"

namespace cy {

namespace detail_moyennes {

// A table holding AFonction of each entry of ATable: one copy of the
// entries, changed in place (an empty table is given back as it is).
template <class F>
TypeTableauDeNotes Transformer(const TypeTableauDeNotes& ATable, F&& AFonction) {
  const Integer N = ATable.Count();
  if (N == 0) return ATable;
  TypeTableauDeNotes R = ATable;
  TypeNoteEx* D = R.Liste.DonneesModifiables();
  for (Integer I = 0; I < N; ++I) D[I] = AFonction(static_cast<const TypeNoteEx&>(D[I]));
  R.FCachesInvalides = true;
  return R;
}

}  // namespace detail_moyennes

using namespace detail_moyennes;

// ---- Construction -----------------------------------------------------------------

TypeParametresMoyennesDePeriode TypeParametresMoyennesDePeriode::Create(TypeNote /*ABaremeGeneral*/) {
  // The defaults of absent keys are given by the reader (TypeMoyennes), from
  // the general scale of the promotion it reads.
  return TypeParametresMoyennesDePeriode();
}

TypeParametresMoyennes TypeParametresMoyennes::Create(TypeNote ABaremeGeneral) {
  TypeParametresMoyennes R;
  R.BaremeGeneral = ABaremeGeneral;
  R.AvecFelicitations = false;
  R.SurplusBareme = TypeNote(1.0);
  return R;
}

TypeMoyennes TypeMoyennes::Create(const TypeDescriptionBaseNotation& ABase, const TypeParametresMoyennes& AParametres) {
  TypeMoyennes R;
  R.NumeroPromotion = 0;
  R.NumeroCalendrier = 0;
  R.Base = ABase;
  R.Parametres = AParametres;
  return R;
}

TypeNote TypeMoyennes::NoteParDefaut() const {
  return TypeNote(
      TMethodesMathematique::ArrondirPrecision(Parametres.BaremeGeneral.Valeur / 2, 100, TypeModeArrondi::rmDown));
}

// ---- Description queries ------------------------------------------------------------

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosCalendriers() const {
  TypeEnsembleCardinal R;
  for (Cardinal C : NumerosPeriodesParCalendrier.Keys())
    if (C != 0) R.Add(C);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosPeriodes() const {
  TypeEnsembleCardinal R;
  for (Cardinal C : NumerosCalendriers()) R.Add(NumerosPeriodesParCalendrier.GetValue(C));
  R.Add(NumerosPeriodesHorsCalendrier);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::TousServicesDesModules() const {
  TypeEnsembleCardinal R;
  for (const TypeEnsembleCardinal& E : NumerosServicesParModule.Values()) R.Add(E);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosServices() const {
  TypeEnsembleCardinal R;
  for (Cardinal S : TousServicesDesModules()) {
    R.Add(S);
    R.Add(NumerosSousServicesParService.GetValue(S));
  }
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosServicesPeres() const {
  TypeEnsembleCardinal R;
  for (Cardinal S : NumerosSousServicesParService.Keys())
    if (!NumerosSousServicesParService.GetValue(S).IsEmpty()) R.Add(S);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosSousServices() const {
  TypeEnsembleCardinal R;
  for (const TypeEnsembleCardinal& E : NumerosSousServicesParService.Values()) R.Add(E);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosPeriodesDeService(Cardinal ANumeroService) const {
  return NumerosPeriodesActivesDeService.GetValue(ANumeroService);
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosDevoirsDeService(Cardinal ANumeroService,
                                                                          Cardinal ANumeroPeriode) const {
  TypeEnsembleCardinal LDevoirs = NumerosDevoirsParService.GetValue(ANumeroService);
  for (Cardinal S : NumerosSousServicesParService.GetValue(ANumeroService))
    LDevoirs.Add(NumerosDevoirsParService.GetValue(S));
  return TypeEnsembleCardinal::Intersection(LDevoirs, NumerosDevoirsParPeriode.GetValue(ANumeroPeriode));
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosDevoirsDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre,
                                                                        Cardinal ANumeroPeriode) const {
  return TypeEnsembleCardinal::Intersection(NumerosDevoirsDeService(ANumeroService, ANumeroPeriode),
                                            NumerosDevoirsParGenre.GetValue(ANumeroGenre));
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosElevesDeService(
    Cardinal ANumeroService, const TypeEnsembleCardinal& AListePeriodes) const {
  TypeEnsembleCardinal R;
  for (Cardinal P : AListePeriodes) R.Add(NumerosElevesParService.GetValue(TypePaireCardinal(ANumeroService, P)));
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosElevesHistoriquesDeService(
    Cardinal ANumeroService, const TypeEnsembleCardinal& AListePeriodes) const {
  TypeEnsembleCardinal R;
  for (Cardinal P : AListePeriodes)
    R.Add(NumerosElevesHistoriquesParService.GetValue(TypePaireCardinal(ANumeroService, P)));
  return R;
}

TypeTableauxDeNotes TypeDescriptionBaseNotation::NotesDeDevoirs(const TypeEnsembleCardinal& AListeDevoirs) const {
  TypeTableauxDeNotes R;
  R.reserve(static_cast<std::size_t>(AListeDevoirs.Count()));
  for (Cardinal D : AListeDevoirs) {
    // An empty table is never stored: a non-empty one is the assignment's own.
    TypeTableauDeNotes T = NotesParDevoir.GetValue(D);
    if (T.Count() > 0) R.push_back(std::move(T));
  }
  return R;
}

// ---- Cached averages ------------------------------------------------------------------

TypeTableauDeNotes TypeMoyennes::MoyennesDeModule(Cardinal ANumeroModule, Cardinal ANumeroPeriode) const {
  return Moyennes.ModuleDePeriode.GetValue(TypePaireCardinal(ANumeroModule, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeService(Cardinal ANumeroService, Cardinal ANumeroPeriode) const {
  return Moyennes.ServiceDePeriode.GetValue(TypePaireCardinal(ANumeroService, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierDeModule(Cardinal ANumeroModule, Cardinal ANumeroCalendrier) const {
  return Moyennes.ModuleDeCalendrier.GetValue(TypePaireCardinal(ANumeroModule, ANumeroCalendrier));
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierDeService(Cardinal ANumeroService,
                                                             Cardinal ANumeroCalendrier) const {
  return Moyennes.ServiceDeCalendrier.GetValue(TypePaireCardinal(ANumeroService, ANumeroCalendrier));
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeModule(Cardinal ANumeroModule) const {
  return Moyennes.ModuleToutesPeriodes.GetValue(ANumeroModule);
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeService(Cardinal ANumeroService) const {
  return Moyennes.ServiceToutesPeriodes.GetValue(ANumeroService);
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre) const {
  return Moyennes.GenreToutesPeriodes.GetValue(TypePaireCardinal(ANumeroService, ANumeroGenre));
}

TypeTableauDeNotes TypeMoyennes::MoyennesGeneralesDeGenre(Cardinal ANumeroGenre, Cardinal ANumeroPeriode) const {
  return Moyennes.GeneralesDeGenre.GetValue(TypePaireCardinal(ANumeroGenre, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesModuleDeGenre(Cardinal ANumeroModule, Cardinal ANumeroGenre,
                                                       Cardinal ANumeroPeriode) const {
  return Moyennes.ModuleDeGenre.GetValue(CleGenre(ANumeroModule, ANumeroGenre, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesModuleDeGenre(Cardinal ANumeroModule,
                                                                     Cardinal ANumeroGenre) const {
  return Moyennes.ModuleToutesPeriodesDeGenre.GetValue(TypePaireCardinal(ANumeroModule, ANumeroGenre));
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeGenre(Cardinal ANumeroService, Cardinal ANumeroGenre,
                                                 Cardinal ANumeroPeriode) const {
  if (!Base.NumerosGenresParService.GetValue(ANumeroService).Contains(ANumeroGenre)) return TypeTableauDeNotes();
  return Moyennes.GenreDePeriode.GetValue(CleGenre(ANumeroService, ANumeroGenre, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesGenerales() const {
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules: return Moyennes.DesModulesToutesPeriodes;
    case MCMG_MoyenneDesServices: return Moyennes.DesServicesToutesPeriodes;
    default: return TypeTableauDeNotes();
  }
}

// ---- Inner steps ----------------------------------------------------------------------------

TypeNoteEx TypeMoyennes::_AjouterBonus(const TypeNoteEx& ANoteSansBonus, TypeNote ABonus, TypeNote ABareme) const {
  TypeNoteEx R = ANoteSansBonus;
  if (!ABonus.EstNumerique()) return R;
  // Without a precision of its own the result is left unrounded: a zero
  // number of steps would divide by zero.
  const Integer LPrecision = Parametres.InvPrecisionGenerale;
  auto ArrondirGeneral = [LPrecision](Double V) {
    return LPrecision > 0 ? TMethodesMathematique::ArrondirPrecision(V, LPrecision, TypeModeArrondi::rmNearest) : V;
  };
  if (R.Note.EstNumerique()) {
    const Double V = R.Note.Valeur + ABonus.Valeur;
    if (V < 0.0)
      R.Note = TypeNote(0.0);
    else if (Parametres.AvecFelicitations && ABareme.EstNumerique() && V > ABareme.Valeur)
      R.Note = NoteFelicitations;
    else
      R.Note = TypeNote(ArrondirGeneral(ABareme.EstNumerique() ? std::min(V, ABareme.Valeur) : V));
  } else if (R.Note.EstFelicitations() && Parametres.AvecFelicitations) {
    if (Parametres.SurplusBareme.Valeur + ABonus.Valeur <= 0)
      R.Note = TypeNote(ArrondirGeneral(R.Bareme.Valeur + Parametres.SurplusBareme.Valeur + ABonus.Valeur));
  }
  R.NoteSurUn = R.Note.SurBareme(R.Bareme);
  return R;
}

TypeNoteEx TypeMoyennes::_Arrondir(const TypeNoteEx& ANoteNonArrondie, TypeArrondi AArrondi) {
  if (!ANoteNonArrondie.Note.EstNumerique() || AArrondi == PasDArrondi) return ANoteNonArrondie;
  TypeNoteEx R = ANoteNonArrondie;
  R.Note = TypeNote(Arrondir(R.Note.Valeur, AArrondi));
  R.NoteSurUn = R.Note.SurBareme(R.Bareme);
  return R;
}

TypeTableauDeNotes TypeMoyennes::Estampiller(const TypeTableauDeNotes& ATable, TypeCoefficient ACoefficient) {
  const Integer N = ATable.Count();
  const TypeNoteEx* D = ATable.Liste.Donnees();
  const UInt64 LBits = ACoefficient.Bits();
  Integer I = 0;
  while (I < N && D[I].Coefficient.Bits() == LBits) ++I;
  if (I == N) return ATable;
  // One copy of the entries, stamped in place; the counts do not depend on
  // the coefficient and stay as they are.
  TypeTableauDeNotes R = ATable;
  TypeNoteEx* E = R.Liste.DonneesModifiables();
  for (; I < N; ++I) E[I].Coefficient = ACoefficient;
  return R;
}

// ---- Averages with corrections ---------------------------------------------------------------

TypeTableauDeNotes TypeMoyennes::MoyennesGeneralesNonCorrigees(Cardinal ANumeroPeriode) const {
  TypeTableauDeNotes R;
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules: R = Moyennes.DesModules.GetValue(ANumeroPeriode); break;
    case MCMG_MoyenneDesServices: R = Moyennes.DesServices.GetValue(ANumeroPeriode); break;
    default: return R;
  }
  if (Parametres.Options.Contains(TOCM_AvecCorrection)) return R;
  const TypeArrondi LArrondi = Parametres.DePeriode.GetValue(ANumeroPeriode).ArrondiEleveGeneral;
  if (LArrondi == PasDArrondi) return R;
  return Transformer(R, [LArrondi](const TypeNoteEx& E) { return _Arrondir(E, LArrondi); });
}

TypeTableauDeNotes TypeMoyennes::MoyennesGenerales(Cardinal ANumeroPeriode) const {
  TypeTableauDeNotes R = MoyennesGeneralesNonCorrigees(ANumeroPeriode);
  if (!Parametres.Options.Contains(TOCM_AvecCorrection)) return R;
  const TypeTableauDeNotes LCorrections = Moyennes.Corrections.GetValue(ANumeroPeriode);
  const TypeArrondi LArrondi = Parametres.DePeriode.GetValue(ANumeroPeriode).ArrondiEleveGeneral;
  const TypeNote LBareme = Parametres.BaremeGeneral;
  return Transformer(R, [&](const TypeNoteEx& E) {
    return _Arrondir(_AjouterBonus(E, LCorrections.NoteDeNumero(E.Numero), LBareme), LArrondi);
  });
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierGenerales(Cardinal ANumeroCalendrier) const {
  TypeTableauDeNotes R = Moyennes.GeneralesDeCalendrierAvantCorrectionAnnuelle.GetValue(ANumeroCalendrier);
  if (!Parametres.Options.Contains(TOCM_AvecCorrectionAnnuelle)) return R;
  const TypeTableauDeNotes LCorrections = Moyennes.CorrectionsAnnuelles.GetValue(ANumeroCalendrier);
  const TypeNote LBareme = Parametres.BaremeGeneralAnnuel;
  return Transformer(
      R, [&](const TypeNoteEx& E) { return _AjouterBonus(E, LCorrections.NoteDeNumero(E.Numero), LBareme); });
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeServiceNonRattrapees(Cardinal ANumeroService,
                                                                Cardinal ANumeroPeriode) const {
  TypeTableauDeNotes R = Moyennes.ServiceNonRattrapeDePeriode.GetValue(TypePaireCardinal(ANumeroService, ANumeroPeriode));
  const TypeArrondi LArrondi =
      Parametres.DePeriode.GetValue(ANumeroPeriode).ArrondisEleveDeService.GetValue(ANumeroService);
  if (LArrondi == PasDArrondi) return R;
  return Transformer(R, [LArrondi](const TypeNoteEx& E) { return _Arrondir(E, LArrondi); });
}

// ---- Decisions -------------------------------------------------------------------------------

Boolean TypeMoyennes::ServiceRattrapable(Cardinal ANumeroService, Cardinal ANumeroPeriode,
                                         Cardinal ANumeroEleve) const {
  const TypeParametresMoyennesDePeriode LPeriode = Parametres.DePeriode.GetValue(ANumeroPeriode);
  if (!LPeriode.ServicesAvecRattrapage.Contains(ANumeroService)) return false;
  const TypeNote LSeuil = LPeriode.NoteSeuilRattrapageDeService.GetValue(ANumeroService, NoteParDefaut());
  if (!LSeuil.EstNumerique()) return false;
  const TypeNote LAvant = Moyennes.ServiceNonRattrapeDePeriode.GetValue(TypePaireCardinal(ANumeroService, ANumeroPeriode))
                              .NoteDeNumero(ANumeroEleve);
  if (LAvant.EstNoteSpeciale() && !LAvant.EstFelicitations()) return true;
  return LAvant.EstNumerique() && LAvant.Valeur < LSeuil.Valeur;
}

Boolean TypeMoyennes::ServiceRattrape(Cardinal ANumeroService, Cardinal ANumeroPeriode, Cardinal ANumeroEleve) const {
  if (!ServiceRattrapable(ANumeroService, ANumeroPeriode, ANumeroEleve)) return false;
  const TypePaireCardinal LCle(ANumeroService, ANumeroPeriode);
  const TypeNoteEx LRattrapage = Base.NotesRattrapageDeService.GetValue(LCle).NoteExDeNumero(ANumeroEleve);
  if (LRattrapage.Note.EstFelicitations()) return true;
  if (!LRattrapage.Note.EstNumerique()) return false;
  const TypeNoteEx LAvant = Moyennes.ServiceNonRattrapeDePeriode.GetValue(LCle).NoteExDeNumero(ANumeroEleve);
  // A special mark before make-up (a rattrapable one is never the
  // congratulations mark) lets any number through.
  if (LAvant.Note.EstNoteSpeciale()) return true;
  return LRattrapage.NoteSurUn.EstSuperieureA(LAvant.NoteSurUn, false);
}

Boolean TypeMoyennes::ModuleAcquisSelonLaMoyenne(Cardinal ANumeroModule, Cardinal ANumeroPeriode,
                                                 Cardinal ANumeroEleve) const {
  const TypeNote LDefaut = NoteParDefaut();
  for (Cardinal S : Base.NumerosServicesParModule.GetValue(ANumeroModule)) {
    const TypeNote LMoyenne = MoyennesDeService(S, ANumeroPeriode).NoteDeNumero(ANumeroEleve);
    const TypeNote LEliminatoire = Parametres.ECTS.MoyenneEliminatoireDeService.GetValue(S, LDefaut);
    if (LMoyenne.EstInferieureA(LEliminatoire, false)) return false;
  }
  const TypeNote LSeuil = Parametres.ECTS.MoyenneSeuilDeModule.GetValue(ANumeroModule, LDefaut);
  if (!LSeuil.EstNumerique()) return false;
  const TypeNote LMoyenne = MoyennesDeModule(ANumeroModule, ANumeroPeriode).NoteDeNumero(ANumeroEleve);
  if (LMoyenne.EstFelicitations()) return true;
  return LMoyenne.EstNumerique() && LMoyenne.Valeur >= LSeuil.Valeur;
}

}  // namespace cy
