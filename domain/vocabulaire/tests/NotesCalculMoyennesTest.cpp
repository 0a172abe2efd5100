#include <gtest/gtest.h>

#include <vector>

#include "domain/vocabulaire/Moyennes.h"

using namespace cy;

namespace test_NotesCalculMoyennesTest {

// Every cached table holds one entry (student 500) whose mark names the
// table, so a list can be read back as the names of its tables.
constexpr Cardinal kEleve = 500;

TypeTableauDeNotes Marque(Double AId) {
  TypeTableauDeNotes T;
  T.AjouterNote(TypeNote(AId), TypeCoefficient(1.0), false, false, false, false, TypeNote(20.0), false,
                TypeNote(20.0), kEleve);
  return T;
}

// The names of the cached tables.
Double S(Cardinal s, Cardinal p) { return 100000 + s * 10 + p; }          // service, period
Double M(Cardinal m, Cardinal p) { return 200000 + m * 10 + p; }          // module, period
Double G(Cardinal s, Cardinal g, Cardinal p) { return 300000 + s * 100 + (g - 100) * 10 + p; }
Double MG(Cardinal m, Cardinal g, Cardinal p) { return 400000 + m * 100 + (g - 100) * 10 + p; }
Double SC(Cardinal s) { return 500000 + s; }                                // service, calendar 5
Double MC(Cardinal m) { return 600000 + m; }                                // module, calendar 5
Double ST(Cardinal s) { return 700000 + s; }                                // service, all periods
Double MT(Cardinal m) { return 800000 + m; }                                // module, all periods
Double GT(Cardinal s, Cardinal g) { return 900000 + s * 10 + (g - 100); }  // service and kind, all periods
Double GG(Cardinal g, Cardinal p) { return 1000000 + (g - 100) * 10 + p; }  // general of a kind, period
Double MTG(Cardinal m, Cardinal g) { return 1100000 + m * 10 + (g - 100); }
Double DM(Cardinal p) { return 1200000 + p; }  // general by modules, period
Double DS(Cardinal p) { return 1300000 + p; }  // general by services, period
Double D(Cardinal d) { return 2000000 + d; }   // the marks of an assignment

const Cardinal kPeriodes[] = {1, 2, 3};
const Cardinal kServices[] = {10, 11, 20, 21, 22, 30};
const Cardinal kModules[] = {0, 1, 2};
const Cardinal kGenres[] = {100, 101};

// Three modules (0 holds service 30, outside any module), service 10 with a
// single kind, service 11 with two, service 20 with sub-services 21 and 22
// (it belongs to modules 1 and 2), calendar 5 with periods 1 and 2, period 3
// outside any calendar.
TypeMoyennes Fixture() {
  TypeDescriptionBaseNotation B = TypeDescriptionBaseNotation::Create();
  B.NumerosModules = {1, 2};
  B.NumerosServicesParModule.SetValue(0, {30});
  B.NumerosServicesParModule.SetValue(1, {10, 20});
  B.NumerosServicesParModule.SetValue(2, {11, 20});
  B.NumerosSousServicesParService.SetValue(20, {21, 22});
  B.NumerosGenresParService.SetValue(10, {100});
  B.NumerosGenresParService.SetValue(11, {100, 101});
  B.NumerosGenresParService.SetValue(20, {100});
  B.NumerosGenresParService.SetValue(21, {100});
  B.NumerosGenresParService.SetValue(22, {100});
  B.NumerosGenresParService.SetValue(30, {100});
  B.NumerosPeriodesParCalendrier.SetValue(5, {1, 2});
  B.NumerosPeriodesHorsCalendrier = {3};
  B.NumerosServicesDePeriode.SetValue(1, {10, 11, 20, 30});
  B.NumerosServicesDePeriode.SetValue(2, {10});
  B.NumerosServicesDePeriode.SetValue(3, {10, 20});
  // Assignments: service, period, kind.
  struct {
    Cardinal Devoir, Service, Periode, Genre;
    bool AvecNotes;
  } const kDevoirs[] = {
      {1000, 10, 1, 100, true}, {1001, 10, 1, 100, false}, {1002, 10, 2, 100, true}, {1003, 10, 1, 101, true},
      {1100, 11, 1, 100, true}, {1101, 11, 1, 101, true},  {2100, 21, 1, 100, true}, {2200, 22, 1, 100, true},
      {2201, 22, 2, 100, true}, {2002, 20, 1, 100, true},
  };
  for (const auto& A : kDevoirs) {
    auto Ajouter = [&](TPairArray<Cardinal, TypeEnsembleCardinal>& AMap, Cardinal ACle) {
      TypeEnsembleCardinal E = AMap.GetValue(ACle);
      E.Add(A.Devoir);
      AMap.SetValue(ACle, E);
    };
    Ajouter(B.NumerosDevoirsParService, A.Service);
    Ajouter(B.NumerosDevoirsParPeriode, A.Periode);
    Ajouter(B.NumerosDevoirsParGenre, A.Genre);
    if (A.AvecNotes) B.NotesParDevoir.SetValue(A.Devoir, Marque(D(A.Devoir)));
  }

  TypeParametresMoyennes P = TypeParametresMoyennes::Create(TypeNote(20.0));
  P.InvPrecisionGenerale = 100;
  TypeParametresMoyennesDePeriode P1;
  P1.CoefficientDePeriode = TypeCoefficient(3.0);
  P.DePeriode.SetValue(1, P1);  // period 2 has no parameters: coefficient 0
  TypeParametresMoyennesDePeriode P3;
  P3.CoefficientDePeriode = TypeCoefficient(0.5);
  P.DePeriode.SetValue(3, P3);
  TypeParametresMoyennesDePeriode C5;
  C5.CoefficientDeModule.SetValue(1, TypeCoefficient(2.0));  // module 2: 1
  C5.CoefficientDeService.SetValue(20, TypeCoefficient(4.0));
  C5.CoefficientDeService.SetValue(11, TypeCoefficient(1.5));  // others: 1
  P.DeCalendrier.SetValue(5, C5);

  TypeMoyennes R = TypeMoyennes::Create(B, P);
  R.NumeroCalendrier = 5;
  TypeCacheMoyennes& C = R.Moyennes;
  for (Cardinal p : kPeriodes) {
    for (Cardinal s : kServices) C.ServiceDePeriode.SetValue({s, p}, Marque(S(s, p)));
    for (Cardinal m : kModules) C.ModuleDePeriode.SetValue({m, p}, Marque(M(m, p)));
    for (Cardinal g : kGenres) {
      for (Cardinal s : kServices) C.GenreDePeriode.SetValue(CleGenre(s, g, p), Marque(G(s, g, p)));
      for (Cardinal m : kModules) C.ModuleDeGenre.SetValue(CleGenre(m, g, p), Marque(MG(m, g, p)));
      C.GeneralesDeGenre.SetValue({g, p}, Marque(GG(g, p)));
    }
    C.DesModules.SetValue(p, Marque(DM(p)));
    C.DesServices.SetValue(p, Marque(DS(p)));
  }
  for (Cardinal s : kServices) {
    C.ServiceDeCalendrier.SetValue({s, 5}, Marque(SC(s)));
    C.ServiceToutesPeriodes.SetValue(s, Marque(ST(s)));
    for (Cardinal g : kGenres) C.GenreToutesPeriodes.SetValue({s, g}, Marque(GT(s, g)));
  }
  for (Cardinal m : kModules) {
    C.ModuleDeCalendrier.SetValue({m, 5}, Marque(MC(m)));
    C.ModuleToutesPeriodes.SetValue(m, Marque(MT(m)));
    for (Cardinal g : kGenres) C.ModuleToutesPeriodesDeGenre.SetValue({m, g}, Marque(MTG(m, g)));
  }
  return R;
}

// The names of the tables of a list and the coefficient stamped in each.
struct TListe {
  std::vector<Double> Noms;
  std::vector<Double> Coefficients;
};

TListe Lire(const TypeTableauxDeNotes& AListe) {
  TListe R;
  for (const TypeTableauDeNotes& T : AListe) {
    EXPECT_EQ(T.Count(), 1);
    if (T.Count() == 0) {
      R.Noms.push_back(-1);
      R.Coefficients.push_back(-1);
      continue;
    }
    R.Noms.push_back(T.Liste[0].Note.Valeur);
    R.Coefficients.push_back(T.Liste[0].Coefficient.Valeur);
    EXPECT_EQ(T.Liste[0].Numero, kEleve);
  }
  return R;
}

using V = std::vector<Double>;

void Verifier(const TypeTableauxDeNotes& AListe, const V& ANoms, const V& ACoefficients) {
  const TListe L = Lire(AListe);
  EXPECT_EQ(L.Noms, ANoms);
  EXPECT_EQ(L.Coefficients, ACoefficients);
}

V Uns(std::size_t N) { return V(N, 1.0); }

}  // namespace test_NotesCalculMoyennesTest

using namespace test_NotesCalculMoyennesTest;

TEST(NotesCalculMoyennes, DescriptionQueries) {
  const TypeDescriptionBaseNotation& B = Fixture().Base;
  EXPECT_EQ(B.NumerosCalendriers().Items(), (TArray<Cardinal>{5}));
  EXPECT_EQ(B.NumerosPeriodes().Items(), (TArray<Cardinal>{1, 2, 3}));
  EXPECT_EQ(B.NumerosServices().Items(), (TArray<Cardinal>{10, 11, 20, 21, 22, 30}));
  EXPECT_EQ(B.NumerosServicesPeres().Items(), (TArray<Cardinal>{20}));
  EXPECT_EQ(B.NumerosSousServices().Items(), (TArray<Cardinal>{21, 22}));
  EXPECT_EQ(B.NumerosDevoirsDeService(10, 1).Items(), (TArray<Cardinal>{1000, 1001, 1003}));
  EXPECT_EQ(B.NumerosDevoirsDeService(20, 1).Items(), (TArray<Cardinal>{2002, 2100, 2200}));
  EXPECT_EQ(B.NumerosDevoirsDeGenre(10, 100, 1).Items(), (TArray<Cardinal>{1000, 1001}));
  EXPECT_EQ(B.NumerosDevoirsDeGenre(20, 100, 2).Items(), (TArray<Cardinal>{2201}));
  // The assignment without marks is left out.
  Verifier(B.NotesDeDevoirs({1001, 1000, 1003}), {D(1000), D(1003)}, Uns(2));
  // Students of a service over periods, a calendar key 0 is no calendar.
  TypeDescriptionBaseNotation C = B;
  C.NumerosElevesParService.SetValue({10, 1}, {7, 9});
  C.NumerosElevesParService.SetValue({10, 2}, {8, 9});
  C.NumerosElevesParService.SetValue({11, 1}, {6});
  C.NumerosElevesHistoriquesParService.SetValue({10, 2}, {4});
  EXPECT_EQ(C.NumerosElevesDeService(10, {1, 2}).Items(), (TArray<Cardinal>{7, 8, 9}));
  EXPECT_EQ(C.NumerosElevesHistoriquesDeService(10, {1, 2}).Items(), (TArray<Cardinal>{4}));
  C.NumerosPeriodesParCalendrier.SetValue(0, {9});
  EXPECT_EQ(C.NumerosCalendriers().Items(), (TArray<Cardinal>{5}));
  C.NumerosPeriodesActivesDeService.SetValue(10, {1, 3});
  EXPECT_EQ(C.NumerosPeriodesDeService(10).Items(), (TArray<Cardinal>{1, 3}));
}

TEST(NotesCalculMoyennes, ServicesAndKindsOfOnePeriod) {
  TypeMoyennes E = Fixture();
  // A service with one kind and no sub-services: its assignments of that
  // kind in that period, one table each, ascending.
  Verifier(E.NotesCalculMoyenneDeGenre(10, 100, 1), {D(1000)}, Uns(1));
  Verifier(E.NotesCalculMoyenneDeService(10, 1), {D(1000)}, Uns(1));
  Verifier(E.NotesCalculMoyenneDeService(10, 2), {D(1002)}, Uns(1));
  // Two kinds: the kind averages, in kind order.
  Verifier(E.NotesCalculMoyenneDeService(11, 1), {G(11, 100, 1), G(11, 101, 1)}, Uns(2));
  Verifier(E.NotesCalculMoyenneDeGenre(11, 101, 1), {D(1101)}, Uns(1));
  // A parent outside the parents averaged from assignments: its sub-services.
  Verifier(E.NotesCalculMoyenneDeService(20, 1), {S(21, 1), S(22, 1)}, Uns(2));
  Verifier(E.NotesCalculMoyenneDeGenre(20, 100, 1), {G(21, 100, 1), G(22, 100, 1)}, Uns(2));
  // Inside: the assignments of its sub-services (not its own).
  TypeParametresMoyennesDePeriode P1 = E.Parametres.DePeriode.GetValue(1);
  P1.ServicesPeresEnMoyenneDesDevoirs = {20};
  E.Parametres.DePeriode.SetValue(1, P1);
  Verifier(E.NotesCalculMoyenneDeService(20, 1), {D(2100), D(2200)}, Uns(2));
  Verifier(E.NotesCalculMoyenneDeGenre(20, 100, 1), {D(2100), D(2200)}, Uns(2));
  // Brute average: every assignment of the service over the periods given.
  Verifier(E.NotesCalculMoyenneBruteDeService(10, {1, 2}), {D(1000), D(1002), D(1003)}, Uns(3));
  Verifier(E.NotesCalculMoyenneBruteDeService(20, {1, 2}), {D(2002), D(2100), D(2200), D(2201)}, Uns(4));
}

TEST(NotesCalculMoyennes, ModulesAndGeneralOfOnePeriod) {
  TypeMoyennes E = Fixture();
  Verifier(E.NotesCalculMoyenneDesModules(1), {M(0, 1), M(1, 1), M(2, 1)}, Uns(3));
  // A service of two modules is listed once.
  Verifier(E.NotesCalculMoyenneDesServices(1), {S(10, 1), S(11, 1), S(20, 1), S(30, 1)}, Uns(4));
  Verifier(E.NotesCalculMoyenneListeServices({20, 10}, 2), {S(20, 2), S(10, 2)}, Uns(2));
  // A module's services that belong to the period.
  Verifier(E.NotesCalculMoyenneDeModule(1, 1), {S(10, 1), S(20, 1)}, Uns(2));
  Verifier(E.NotesCalculMoyenneDeModule(1, 2), {S(10, 2)}, Uns(1));
  Verifier(E.NotesCalculMoyenneModuleDeGenre(2, 100, 1), {G(11, 100, 1), G(20, 100, 1)}, Uns(2));
  // Service 20 has no kind 101: its kind average is empty.
  const TypeTableauxDeNotes L = E.NotesCalculMoyenneModuleDeGenre(2, 101, 1);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[1].Count(), 0);

  Verifier(E.NotesCalculMoyenneGenerale(1), {M(0, 1), M(1, 1), M(2, 1)}, Uns(3));
  Verifier(E.NotesCalculMoyenneGeneraleDeGenre(100, 1), {MG(0, 100, 1), MG(1, 100, 1), MG(2, 100, 1)}, Uns(3));
  E.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  Verifier(E.NotesCalculMoyenneGenerale(1), {S(10, 1), S(11, 1), S(20, 1), S(30, 1)}, Uns(4));
  Verifier(E.NotesCalculMoyenneGeneraleDeGenre(100, 1),
           {G(10, 100, 1), G(11, 100, 1), G(20, 100, 1), G(30, 100, 1)}, Uns(4));
  E.Parametres.MethodeCalculMoyenneGenerale = static_cast<TypeMethodeCalculMoyenneGenerale>(5);
  EXPECT_TRUE(E.NotesCalculMoyenneGenerale(1).empty());
  EXPECT_TRUE(E.NotesCalculMoyenneGeneraleDeGenre(100, 1).empty());
}

TEST(NotesCalculMoyennes, CalendarAsGeneralAverage) {
  TypeMoyennes E = Fixture();
  E.Parametres.MethodeCalculMoyenneAnnuelle = MCMA_CommeMoyenneGenerale;
  Verifier(E.NotesCalculMoyenneCalendrierDesModules(5), {MC(1), MC(2)}, {2.0, 1.0});
  // Module after module: service 20 is listed twice.
  Verifier(E.NotesCalculMoyenneCalendrierDesServices(5), {SC(30), SC(10), SC(20), SC(11), SC(20)},
           {1.0, 1.0, 4.0, 1.5, 4.0});
  Verifier(E.NotesCalculMoyenneCalendrierDeModule(2, 5), {SC(11), SC(20)}, {1.5, 4.0});
  Verifier(E.NotesCalculMoyenneCalendrierDeService(10, 5), {S(10, 1), S(10, 2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneCalendrierListeServices(5), {SC(30)}, Uns(1));
  Verifier(E.NotesCalculMoyenneCalendrierGeneraleNonCorrigees(5), {MC(1), MC(2)}, {2.0, 1.0});
  Verifier(E.NotesCalculMoyenneCalendrierGenerale(5), {MC(1), MC(2)}, {2.0, 1.0});
  E.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  Verifier(E.NotesCalculMoyenneCalendrierGenerale(5), {SC(30), SC(10), SC(20), SC(11), SC(20)},
           {1.0, 1.0, 4.0, 1.5, 4.0});
  // The cached tables keep their own coefficients.
  EXPECT_EQ(E.MoyennesCalendrierDeService(20, 5).Liste[0].Coefficient.Valeur, 1.0);
}

TEST(NotesCalculMoyennes, CalendarAsAverageOfPeriods) {
  TypeMoyennes E = Fixture();
  E.Parametres.MethodeCalculMoyenneAnnuelle = MCMA_MoyenneDesPeriodes;
  // One table per period of the calendar, stamped with its period's
  // coefficient; a period without parameters stamps 0.
  Verifier(E.NotesCalculMoyenneCalendrierDesModules(5), {DM(1), DM(2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneCalendrierDesServices(5), {DM(1), DM(2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneCalendrierDeModule(1, 5), {M(1, 1), M(1, 2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneCalendrierDeService(11, 5), {S(11, 1), S(11, 2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneCalendrierListeServices(5), {SC(30)}, Uns(1));
  E.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  Verifier(E.NotesCalculMoyenneCalendrierGeneraleNonCorrigees(5), {DS(1), DS(2)}, {3.0, 0.0});
  E.Parametres.MethodeCalculMoyenneAnnuelle = static_cast<TypeMethodeCalculMoyenneAnnuelle>(9);
  EXPECT_TRUE(E.NotesCalculMoyenneCalendrierDesModules(5).empty());
  EXPECT_TRUE(E.NotesCalculMoyenneCalendrierGenerale(5).empty());
  EXPECT_TRUE(E.NotesCalculMoyenneCalendrierDeService(11, 5).empty());
}

TEST(NotesCalculMoyennes, CalendarGeneralGetsEachPeriodsCorrection) {
  TypeMoyennes E = Fixture();
  E.Parametres.MethodeCalculMoyenneAnnuelle = MCMA_MoyenneDesPeriodes;
  E.Parametres.Options.Include(TOCM_AvecCorrection);
  E.Moyennes.DesModules.SetValue(1, [] {
    TypeTableauDeNotes T;
    T.AjouterNote(TypeNote(12.2), TypeCoefficient(1.0), false, false, false, false, TypeNote(20.0), false,
                  TypeNote(20.0), kEleve);
    T.AjouterNote(TypeNote(8.0), TypeCoefficient(1.0), false, false, false, false, TypeNote(20.0), false,
                  TypeNote(20.0), 501);
    return T;
  }());
  E.Moyennes.DesModules.SetValue(2, Marque(9.0));
  E.Moyennes.Corrections.SetValue(1, Marque(1.0));  // +1 for student 500 in period 1
  E.Moyennes.Corrections.SetValue(2, Marque(2.0));
  TypeParametresMoyennesDePeriode P1 = E.Parametres.DePeriode.GetValue(1);
  P1.ArrondiEleveGeneral = PointSuperieur;
  E.Parametres.DePeriode.SetValue(1, P1);
  const TypeTableauxDeNotes L = E.NotesCalculMoyenneCalendrierGenerale(5);
  ASSERT_EQ(L.size(), 2u);
  ASSERT_EQ(L[0].Count(), 2);
  EXPECT_EQ(L[0].Liste[0].Note.Valeur, 14.0);  // 12.2 + 1, up to the point
  EXPECT_EQ(L[0].Liste[0].Coefficient.Valeur, 3.0);
  EXPECT_EQ(L[0].Liste[1].Note.Valeur, 8.0);   // no correction
  EXPECT_EQ(L[1].Liste[0].Note.Valeur, 11.0);  // 9 + 2, no rounding in period 2
  EXPECT_EQ(L[1].Liste[0].Coefficient.Valeur, 0.0);
  // As a general average the list is not corrected.
  E.Parametres.MethodeCalculMoyenneAnnuelle = MCMA_CommeMoyenneGenerale;
  Verifier(E.NotesCalculMoyenneCalendrierGenerale(5), {MC(1), MC(2)}, {2.0, 1.0});
}

TEST(NotesCalculMoyennes, AllPeriodsAsGeneralAverage) {
  TypeMoyennes E = Fixture();
  Verifier(E.NotesCalculMoyenneToutesPeriodesDesModules(), {MT(1), MT(2)}, {2.0, 1.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesDesServices(), {ST(10), ST(11), ST(20), ST(30)}, {1.0, 1.5, 4.0, 1.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesDeModule(1), {ST(10), ST(20)}, {1.0, 4.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesDeService(10), {S(10, 1), S(10, 2), S(10, 3)}, {3.0, 0.0, 0.5});
  Verifier(E.NotesCalculMoyenneToutesPeriodesListeServices(), {ST(30)}, Uns(1));
  Verifier(E.NotesCalculMoyenneToutesPeriodesDeGenre(11, 101), {G(11, 101, 1), G(11, 101, 2), G(11, 101, 3)},
           Uns(3));
  Verifier(E.NotesCalculMoyenneToutesPeriodesModuleDeGenre(2, 100), {GT(11, 100), GT(20, 100)}, {1.5, 4.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(100), {MTG(0, 100), MTG(1, 100), MTG(2, 100)}, Uns(3));
  Verifier(E.NotesCalculMoyenneToutesPeriodesGenerale(), {MT(1), MT(2)}, {2.0, 1.0});
  E.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  Verifier(E.NotesCalculMoyenneToutesPeriodesGenerale(), {ST(10), ST(11), ST(20), ST(30)}, {1.0, 1.5, 4.0, 1.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(100),
           {GT(10, 100), GT(11, 100), GT(20, 100), GT(30, 100)}, Uns(4));
}

TEST(NotesCalculMoyennes, AllPeriodsAsAverageOfPeriods) {
  TypeMoyennes E = Fixture();
  E.Parametres.MethodeCalculMoyenneAnnuelle = MCMA_MoyenneDesPeriodes;
  // Modules: every period of the base; services: the periods of the engine's calendar.
  Verifier(E.NotesCalculMoyenneToutesPeriodesDesModules(), {DM(1), DM(2), DM(3)}, {3.0, 0.0, 0.5});
  Verifier(E.NotesCalculMoyenneToutesPeriodesDesServices(), {DM(1), DM(2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesDeModule(2), {M(2, 1), M(2, 2), M(2, 3)}, {3.0, 0.0, 0.5});
  Verifier(E.NotesCalculMoyenneToutesPeriodesDeService(22), {S(22, 1), S(22, 2), S(22, 3)}, {3.0, 0.0, 0.5});
  Verifier(E.NotesCalculMoyenneToutesPeriodesListeServices(), {ST(30)}, Uns(1));
  Verifier(E.NotesCalculMoyenneToutesPeriodesDeGenre(10, 100), {G(10, 100, 1), G(10, 100, 2), G(10, 100, 3)},
           Uns(3));
  Verifier(E.NotesCalculMoyenneToutesPeriodesModuleDeGenre(1, 100), {MG(1, 100, 1), MG(1, 100, 2), MG(1, 100, 3)},
           {3.0, 0.0, 0.5});
  Verifier(E.NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(101), {GG(101, 1), GG(101, 2), GG(101, 3)},
           {3.0, 0.0, 0.5});
  Verifier(E.NotesCalculMoyenneToutesPeriodesGenerale(), {DM(1), DM(2), DM(3)}, {3.0, 0.0, 0.5});
  // The period lists of the modules take the corrected averages, those of
  // the services the uncorrected ones.
  E.Parametres.Options.Include(TOCM_AvecCorrection);
  E.Moyennes.DesModules.SetValue(1, Marque(12.0));
  E.Moyennes.Corrections.SetValue(1, Marque(-0.5));
  EXPECT_EQ(Lire(E.NotesCalculMoyenneToutesPeriodesDesModules()).Noms[0], 11.5);
  EXPECT_EQ(Lire(E.NotesCalculMoyenneToutesPeriodesDesServices()).Noms[0], 12.0);
  E.Parametres.MethodeCalculMoyenneGenerale = MCMG_MoyenneDesServices;
  Verifier(E.NotesCalculMoyenneToutesPeriodesGenerale(), {DS(1), DS(2)}, {3.0, 0.0});
  Verifier(E.NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(100),
           {GT(10, 100), GT(11, 100), GT(20, 100), GT(30, 100)}, Uns(4));
}

TEST(NotesCalculMoyennes, StampingSharesWhatItCan) {
  const TypeTableauDeNotes T = Marque(12.0);
  const TypeTableauDeNotes A = TypeMoyennes::Estampiller(T, TypeCoefficient(1.0));
  EXPECT_EQ(A.Liste.Donnees(), T.Liste.Donnees());  // already 1: no copy
  const TypeTableauDeNotes B = TypeMoyennes::Estampiller(T, TypeCoefficient(2.5));
  EXPECT_NE(B.Liste.Donnees(), T.Liste.Donnees());
  EXPECT_EQ(B.Liste[0].Coefficient.Valeur, 2.5);
  EXPECT_EQ(T.Liste[0].Coefficient.Valeur, 1.0);
  EXPECT_EQ(B.NombreNotes(), 1);
}
