#include <gtest/gtest.h>

#include "domain/vocabulaire/Moyennes.h"

using namespace cy;

namespace test_MoyennesTest {

TypeNoteEx Moyenne(TypeNote ANote, Cardinal AEleve, Double ABareme = 20.0) {
  return TypeTableauDeNotes::ConstruireNoteEx(ANote, TypeCoefficient(1.0), false, false, false, false,
                                              TypeNote(ABareme), false, TypeNote(ABareme), AEleve);
}

TypeTableauDeNotes Table(std::initializer_list<std::pair<Cardinal, TypeNote>> AEntrees, Double ABareme = 20.0) {
  TypeTableauDeNotes T;
  for (const auto& [E, N] : AEntrees) T.AjouterNoteEx(Moyenne(N, E, ABareme));
  return T;
}

TypeMoyennes Moteur(Double ABareme = 20.0) {
  TypeParametresMoyennes P = TypeParametresMoyennes::Create(TypeNote(ABareme));
  P.InvPrecisionGenerale = 100;
  return TypeMoyennes::Create(TypeDescriptionBaseNotation::Create(), P);
}

}  // namespace test_MoyennesTest

using namespace test_MoyennesTest;

TEST(Moyennes, CreationDefaults) {
  const TypeParametresMoyennes P = TypeParametresMoyennes::Create(TypeNote(20.0));
  EXPECT_EQ(P.BaremeGeneral.Valeur, 20.0);
  EXPECT_EQ(P.SurplusBareme.Valeur, 1.0);
  EXPECT_FALSE(P.AvecFelicitations);
  EXPECT_EQ(P.InvPrecisionGenerale, 0);
  // An absent period reads as an all-zero record: coefficient 0, no rounding.
  const TypeParametresMoyennesDePeriode LAbsente = P.DePeriode.GetValue(7);
  EXPECT_EQ(LAbsente.CoefficientDePeriode.Bits(), 0u);
  EXPECT_EQ(LAbsente.ArrondiEleveGeneral, PasDArrondi);
  // Absent coefficients of modules and services read as 1.
  EXPECT_EQ(LAbsente.CoefficientDeModule.GetValue(3, TypeCoefficient(1.0)).Valeur, 1.0);
}

TEST(Moyennes, DefaultsFollowEachPromotionsScale) {
  TypeMoyennes A = Moteur(20.0);
  TypeMoyennes B = Moteur(15.555);
  EXPECT_EQ(A.NoteParDefaut().Valeur, 10.0);
  EXPECT_EQ(B.NoteParDefaut().Valeur, 7.77);  // half rounded down to the hundredth
  EXPECT_EQ(A.BaremeDeService(4), 20.0);
  EXPECT_EQ(B.BaremeDeService(4), 15.555);
  // A stored value, even the default one, is read back.
  A.Parametres.BaremeDeService.SetValue(4, 10.0);
  EXPECT_EQ(A.BaremeDeService(4), 10.0);
  A.Parametres.BaremeDeService.SetValue(4, 20.0);
  EXPECT_EQ(A.BaremeDeService(4), 20.0);
  // Creating the second engine left the first one's thresholds alone.
  EXPECT_EQ(A.Parametres.ECTS.MoyenneSeuilDeModule.GetValue(1, A.NoteParDefaut()).Valeur, 10.0);
}

TEST(Moyennes, AjouterBonusAndArrondir) {
  struct TCas {
    const char* Nom;
    bool Felicitations;
    Double Surplus;
    TypeNote Note;
    TypeNote Bonus;
    UInt64 Attendu;
  };
  const TCas kCas[] = {
      {"19.5 + 1 capped", false, 1.0, TypeNote(19.5), TypeNote(1.0), TypeNote(20.0).Bits()},
      {"-2 + 1 gives 0", false, 1.0, TypeNote(-2.0), TypeNote(1.0), TypeNote(0.0).Bits()},
      {"12.345 rounded", false, 1.0, TypeNote(12.345), TypeNote(0.0), TypeNote(12.35).Bits()},
      {"12.344 rounded", false, 1.0, TypeNote(12.344), TypeNote(0.0), TypeNote(12.34).Bits()},
      {"empty bonus changes nothing", false, 1.0, TypeNote(12.345), NoteVide, TypeNote(12.345).Bits()},
      {"19.5 + 1 congratulations", true, 1.0, TypeNote(19.5), TypeNote(1.0), TypeNote::kBitsFelicitations},
      {"20 + 0 is not above", true, 1.0, TypeNote(20.0), TypeNote(0.0), TypeNote(20.0).Bits()},
      {"congratulations - 1.5", true, 1.0, NoteFelicitations, TypeNote(-1.5), TypeNote(19.5).Bits()},
      {"congratulations - 1 exactly", true, 1.0, NoteFelicitations, TypeNote(-1.0), TypeNote(20.0).Bits()},
      {"congratulations - 0.5 stays", true, 1.0, NoteFelicitations, TypeNote(-0.5), TypeNote::kBitsFelicitations},
      {"congratulations without the option", false, 1.0, NoteFelicitations, TypeNote(-1.5),
       TypeNote::kBitsFelicitations},
      {"Abs stays", true, 1.0, NoteAbsent, TypeNote(2.0), TypeNote::kBitsAbsent},
  };
  for (const TCas& C : kCas) {
    SCOPED_TRACE(C.Nom);
    TypeMoyennes M = Moteur();
    M.Parametres.AvecFelicitations = C.Felicitations;
    M.Parametres.SurplusBareme = TypeNote(C.Surplus);
    TypeNoteEx E = Moyenne(C.Note, 3);
    E.NoteSurUn = TypeNote(0.123);  // shows whether it was recomputed
    const TypeNoteEx R = M._AjouterBonus(E, C.Bonus, TypeNote(20.0));
    EXPECT_EQ(R.Note.Bits(), C.Attendu);
    if (!C.Bonus.EstNumerique())
      EXPECT_EQ(R.NoteSurUn.Valeur, 0.123);
    else if (R.Note.EstNumerique())
      EXPECT_DOUBLE_EQ(R.NoteSurUn.Valeur, R.Note.Valeur / 20.0);
    else
      EXPECT_EQ(R.NoteSurUn.Bits(), R.Note.Bits());
    EXPECT_EQ(R.Numero, 3u);
  }
  // Without a precision of its own the sum is not rounded (never a division by zero).
  TypeMoyennes M = Moteur();
  M.Parametres.InvPrecisionGenerale = 0;
  EXPECT_EQ(M._AjouterBonus(Moyenne(TypeNote(12.345), 1), TypeNote(0.0), TypeNote(20.0)).Note.Valeur, 12.345);

  // _Arrondir: numbers only, and the mark on one follows.
  struct {
    TypeNote Note;
    TypeArrondi Arrondi;
    UInt64 Attendu;
  } const kArrondis[] = {
      {TypeNote(12.31), QuartPointSuperieur, TypeNote(12.5).Bits()},
      {TypeNote(12.31), QuartPointLePlusProche, TypeNote(12.25).Bits()},
      {TypeNote(12.31), PasDArrondi, TypeNote(12.31).Bits()},
      {NoteAbsentZero, PointSuperieur, TypeNote::kBitsAbsentZero},
      {NoteFelicitations, PointSuperieur, TypeNote::kBitsFelicitations},
  };
  for (const auto& C : kArrondis) {
    const TypeNoteEx R = TypeMoyennes::_Arrondir(Moyenne(C.Note, 1), C.Arrondi);
    EXPECT_EQ(R.Note.Bits(), C.Attendu);
    if (R.Note.EstNumerique()) {
      EXPECT_DOUBLE_EQ(R.NoteSurUn.Valeur, R.Note.Valeur / 20.0);
    }
  }
}

TEST(Moyennes, GeneralAveragesWithAndWithoutCorrection) {
  TypeMoyennes M = Moteur();
  TypeParametresMoyennesDePeriode P = TypeParametresMoyennesDePeriode::Create(TypeNote(20.0));
  P.ArrondiEleveGeneral = DemiPointSuperieur;
  M.Parametres.DePeriode.SetValue(1, P);
  M.Moyennes.DesModules.SetValue(1, Table({{10, TypeNote(12.1)}, {11, TypeNote(15.6)}, {12, NoteAbsent}}));
  M.Moyennes.DesServices.SetValue(1, Table({{10, TypeNote(9.0)}}));
  M.Moyennes.Corrections.SetValue(1, Table({{11, TypeNote(1.0)}, {10, TypeNote(-0.3)}}));

  // Without correction: rounded with the period's rounding, and the same both ways.
  TypeTableauDeNotes R = M.MoyennesGeneralesNonCorrigees(1);
  ASSERT_EQ(R.Count(), 3);
  EXPECT_EQ(R.Liste[0].Note.Valeur, 12.5);
  EXPECT_EQ(R.Liste[0].NoteSurUn.Valeur, 12.5 / 20);
  EXPECT_EQ(R.Liste[1].Note.Valeur, 16.0);
  EXPECT_EQ(R.Liste[2].Note.Bits(), TypeNote::kBitsAbsent);
  EXPECT_TRUE(M.MoyennesGenerales(1).IsEqual(R));
  // The cache itself is untouched.
  EXPECT_EQ(M.Moyennes.DesModules.GetValue(1).Liste[0].Note.Valeur, 12.1);

  // By services.
  M.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  EXPECT_EQ(M.MoyennesGenerales(1).Liste[0].Note.Valeur, 9.0);
  M.Parametres.MethodeCalculMoyenneGenerale = static_cast<TypeMethodeCalculMoyenneGenerale>(7);
  EXPECT_EQ(M.MoyennesGenerales(1).Count(), 0);
  M.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesModules;

  // With correction: the uncorrected averages stay unrounded; the corrected
  // ones get each student's correction, then the rounding.
  M.Parametres.Options.Include(TOCM_AvecCorrection);
  R = M.MoyennesGeneralesNonCorrigees(1);
  EXPECT_EQ(R.Liste[0].Note.Valeur, 12.1);
  R = M.MoyennesGenerales(1);
  EXPECT_EQ(R.Liste[0].Note.Valeur, 12.0);  // 12.1 - 0.3 = 11.8, up to the half point
  EXPECT_EQ(R.Liste[1].Note.Valeur, 17.0);  // 15.6 + 1 = 16.6
  EXPECT_EQ(R.Liste[2].Note.Bits(), TypeNote::kBitsAbsent);
  // A period without averages gives an empty table.
  EXPECT_EQ(M.MoyennesGenerales(2).Count(), 0);
}

TEST(Moyennes, CalendarAndServiceAveragesBeforeMakeUp) {
  TypeMoyennes M = Moteur();
  M.Parametres.BaremeGeneralAnnuel = TypeNote(10.0);
  M.Moyennes.GeneralesDeCalendrierAvantCorrectionAnnuelle.SetValue(
      5, Table({{1, TypeNote(9.5)}, {2, TypeNote(4.333)}}, 10.0));
  M.Moyennes.CorrectionsAnnuelles.SetValue(5, Table({{1, TypeNote(1.0)}}));
  EXPECT_EQ(M.MoyennesCalendrierGenerales(5).Liste[0].Note.Valeur, 9.5);
  M.Parametres.Options.Include(TOCM_AvecCorrectionAnnuelle);
  const TypeTableauDeNotes R = M.MoyennesCalendrierGenerales(5);
  EXPECT_EQ(R.Liste[0].Note.Valeur, 10.0);  // capped at the annual scale
  EXPECT_EQ(R.Liste[1].Note.Valeur, 4.333);  // no correction, nothing changes

  TypeParametresMoyennesDePeriode P;
  P.ArrondisEleveDeService.SetValue(30, PointSuperieur);
  M.Parametres.DePeriode.SetValue(1, P);
  M.Moyennes.ServiceNonRattrapeDePeriode.SetValue({30, 1}, Table({{1, TypeNote(8.2)}, {2, NoteDispense}}));
  M.Moyennes.ServiceNonRattrapeDePeriode.SetValue({31, 1}, Table({{1, TypeNote(8.2)}}));
  EXPECT_EQ(M.MoyennesDeServiceNonRattrapees(30, 1).Liste[0].Note.Valeur, 9.0);
  EXPECT_EQ(M.MoyennesDeServiceNonRattrapees(30, 1).Liste[1].Note.Bits(), TypeNote::kBitsDispense);
  EXPECT_EQ(M.MoyennesDeServiceNonRattrapees(31, 1).Liste[0].Note.Valeur, 8.2);
}

TEST(Moyennes, MakeUpDecisions) {
  TypeMoyennes M = Moteur();
  TypeParametresMoyennesDePeriode P;
  P.ServicesAvecRattrapage = {30, 32};
  P.NoteSeuilRattrapageDeService.SetValue(30, TypeNote(12.0));
  P.NoteSeuilRattrapageDeService.SetValue(32, NoteVide);  // no threshold
  M.Parametres.DePeriode.SetValue(1, P);
  M.Moyennes.ServiceNonRattrapeDePeriode.SetValue(
      {30, 1}, Table({{1, TypeNote(9.0)}, {2, NoteAbsent}, {3, TypeNote(12.0)}, {4, NoteFelicitations},
                      {5, TypeNote(11.99)}}));
  M.Moyennes.ServiceNonRattrapeDePeriode.SetValue({31, 1}, Table({{1, TypeNote(2.0)}}));
  M.Moyennes.ServiceNonRattrapeDePeriode.SetValue({32, 1}, Table({{1, TypeNote(2.0)}}));
  M.Moyennes.ServiceNonRattrapeDePeriode.SetValue({33, 1}, Table({{1, TypeNote(2.0)}}));
  struct {
    Cardinal Service, Eleve;
    bool Rattrapable;
  } const kCas[] = {
      {30, 1, true},   // below the threshold
      {30, 2, true},   // "Abs" before make-up
      {30, 3, false},  // equal to the threshold
      {30, 4, false},  // congratulations
      {30, 5, true},
      {30, 6, false},  // no average at all
      {31, 1, false},  // not a service with make-up
      {32, 1, false},  // its threshold is no number
  };
  for (const auto& C : kCas)
    EXPECT_EQ(M.ServiceRattrapable(C.Service, 1, C.Eleve), C.Rattrapable) << C.Service << "/" << C.Eleve;
  // A service with make-up but without a threshold of its own is judged
  // against half the general scale.
  TypeParametresMoyennesDePeriode Q = P;
  Q.ServicesAvecRattrapage.Add(33);
  M.Parametres.DePeriode.SetValue(1, Q);
  EXPECT_TRUE(M.ServiceRattrapable(33, 1, 1));

  // Make-up marks: congratulations, a number above the average on one, any
  // number after a special mark.
  M.Base.NotesRattrapageDeService.SetValue(
      {30, 1}, Table({{1, TypeNote(9.5)}, {2, TypeNote(3.0)}, {5, TypeNote(5.0)}, {3, TypeNote(19.0)}}));
  M.Base.NotesRattrapageDeService.SetValue({33, 1}, Table({{1, NoteFelicitations}}));
  EXPECT_TRUE(M.ServiceRattrape(30, 1, 1));
  EXPECT_TRUE(M.ServiceRattrape(30, 1, 2));
  EXPECT_FALSE(M.ServiceRattrape(30, 1, 5));  // 5 is below 11.99
  EXPECT_FALSE(M.ServiceRattrape(30, 1, 3));  // not rattrapable in the first place
  EXPECT_TRUE(M.ServiceRattrape(33, 1, 1));
  // A make-up mark on another scale is compared on a scale of one.
  TypeTableauDeNotes LSurDix;
  LSurDix.AjouterNoteEx(Moyenne(TypeNote(5.0), 1, 10.0));  // 0.5 > 9/20
  M.Base.NotesRattrapageDeService.SetValue({30, 1}, LSurDix);
  EXPECT_TRUE(M.ServiceRattrape(30, 1, 1));
}

TEST(Moyennes, ModuleAcquisition) {
  TypeMoyennes M = Moteur();
  M.Base.NumerosServicesParModule.SetValue(1, {30, 31});
  M.Parametres.ECTS.MoyenneSeuilDeModule.SetValue(1, TypeNote(11.0));
  M.Parametres.ECTS.MoyenneEliminatoireDeService.SetValue(30, TypeNote(6.0));
  M.Parametres.ECTS.MoyenneEliminatoireDeService.SetValue(31, TypeNote(0.0));
  M.Moyennes.ServiceDePeriode.SetValue({30, 1}, Table({{1, TypeNote(12.0)}, {2, TypeNote(5.0)}, {3, NoteAbsent},
                                                       {4, TypeNote(13.0)}, {5, TypeNote(6.0)}}));
  M.Moyennes.ModuleDePeriode.SetValue({1, 1}, Table({{1, TypeNote(11.0)}, {2, TypeNote(15.0)}, {3, TypeNote(14.0)},
                                                     {4, NoteFelicitations}, {5, TypeNote(10.99)}}));
  EXPECT_TRUE(M.ModuleAcquisSelonLaMoyenne(1, 1, 1));   // at the threshold
  EXPECT_FALSE(M.ModuleAcquisSelonLaMoyenne(1, 1, 2));  // eliminated by service 30
  EXPECT_TRUE(M.ModuleAcquisSelonLaMoyenne(1, 1, 3));   // "Abs" eliminates nothing
  EXPECT_TRUE(M.ModuleAcquisSelonLaMoyenne(1, 1, 4));   // congratulations
  EXPECT_FALSE(M.ModuleAcquisSelonLaMoyenne(1, 1, 5));
  EXPECT_FALSE(M.ModuleAcquisSelonLaMoyenne(1, 1, 9));  // no average
  // A module without thresholds of its own: half the general scale, for the
  // module and for its services' eliminatory marks.
  M.Base.NumerosServicesParModule.SetValue(2, {40});
  M.Moyennes.ServiceDePeriode.SetValue({40, 1}, Table({{1, TypeNote(9.99)}, {2, TypeNote(10.0)}}));
  M.Moyennes.ModuleDePeriode.SetValue({2, 1}, Table({{1, TypeNote(15.0)}, {2, TypeNote(10.0)}}));
  EXPECT_FALSE(M.ModuleAcquisSelonLaMoyenne(2, 1, 1));
  EXPECT_TRUE(M.ModuleAcquisSelonLaMoyenne(2, 1, 2));
  // A threshold that is no number: never acquired by the average.
  M.Parametres.ECTS.MoyenneSeuilDeModule.SetValue(2, NoteVide);
  EXPECT_FALSE(M.ModuleAcquisSelonLaMoyenne(2, 1, 2));
}

TEST(Moyennes, KindKeysNeverCollide) {
  TypeMoyennes M = Moteur();
  // Under a packing of service x 4 + kind, (1, 4) and (2, 0) would share a
  // key; under service x kinds + kind, (1, 7) and (2, 2) with 5 kinds.
  M.Base.NumerosGenresParService.SetValue(1, {4, 7});
  M.Base.NumerosGenresParService.SetValue(2, {0, 2});
  M.Moyennes.GenreDePeriode.SetValue(CleGenre(1, 4, 1), Table({{1, TypeNote(14.0)}}));
  M.Moyennes.GenreDePeriode.SetValue(CleGenre(1, 7, 1), Table({{1, TypeNote(17.0)}}));
  EXPECT_EQ(M.MoyennesDeGenre(2, 0, 1).Count(), 0);
  EXPECT_EQ(M.MoyennesDeGenre(2, 2, 1).Count(), 0);
  EXPECT_EQ(M.MoyennesDeGenre(1, 4, 1).Liste[0].Note.Valeur, 14.0);
  EXPECT_EQ(M.MoyennesDeGenre(1, 7, 1).Liste[0].Note.Valeur, 17.0);
  EXPECT_EQ(M.MoyennesDeGenre(1, 7, 2).Count(), 0);
  // A kind that is not one of the service's kinds reads empty, even with a
  // table under its key.
  M.Moyennes.GenreDePeriode.SetValue(CleGenre(1, 5, 1), Table({{1, TypeNote(5.0)}}));
  EXPECT_EQ(M.MoyennesDeGenre(1, 5, 1).Count(), 0);
  // Modules by kind use the same key.
  M.Moyennes.ModuleDeGenre.SetValue(CleGenre(3, 4, 1), Table({{1, TypeNote(3.0)}}));
  EXPECT_EQ(M.MoyennesModuleDeGenre(3, 4, 1).Liste[0].Note.Valeur, 3.0);
  EXPECT_EQ(M.MoyennesModuleDeGenre(4, 0, 1).Count(), 0);
  EXPECT_EQ(M.MoyennesModuleDeGenre(3, 4, 2).Count(), 0);
}

TEST(Moyennes, AllPeriodGeneralAveragesByMethod) {
  TypeMoyennes M = Moteur();
  M.Moyennes.DesModulesToutesPeriodes = Table({{1, TypeNote(11.0)}});
  M.Moyennes.DesServicesToutesPeriodes = Table({{1, TypeNote(12.0)}});
  EXPECT_EQ(M.MoyennesToutesPeriodesGenerales().Liste[0].Note.Valeur, 11.0);
  M.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  EXPECT_EQ(M.MoyennesToutesPeriodesGenerales().Liste[0].Note.Valeur, 12.0);
  M.Parametres.MethodeCalculMoyenneGenerale = static_cast<TypeMethodeCalculMoyenneGenerale>(2);
  EXPECT_EQ(M.MoyennesToutesPeriodesGenerales().Count(), 0);
}
