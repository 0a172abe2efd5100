// The averages of a promotion (300 students, 10 modules of 4 services, 400
// assignments, 3 periods in one calendar): every list of mark tables built by
// the averages engine and combined into weighted means, level after level,
// against a plain loop over std::vector<double> computing the same means.
// Each entry of a mark table is a 56-byte record (mark, scale, reference
// scale, mark on one, coefficient, five flags, student) where the plain loop
// moves one 8-byte real, and each combined average is a new table of its
// own: the engine reads and writes several times the bytes, and most of the
// gap is memory traffic and allocation, not the lists themselves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "domain/vocabulaire/Moyennes.h"

namespace {

using namespace cy;

constexpr Cardinal kEleves = 300;
constexpr Cardinal kModules = 10;
constexpr Cardinal kServicesParModule = 4;
constexpr Cardinal kServices = kModules * kServicesParModule;
constexpr Cardinal kDevoirsParService = 10;
constexpr Cardinal kPeriodes = 3;
constexpr Cardinal kCalendrier = 1;
constexpr Cardinal kGenreA = 100, kGenreB = 101;
constexpr Double kBareme = 20.0;

// Numbers: students 1..300, modules 1..10, services 1..40, periods 1..3,
// assignments 1..400. Odd services have two kinds of assignments.
bool DeuxGenres(Cardinal S) { return S % 2 == 1; }
Cardinal ServiceDe(Cardinal D) { return (D - 1) / kDevoirsParService + 1; }
Cardinal PeriodeDe(Cardinal D) { return (D - 1) % kPeriodes + 1; }
Cardinal GenreDe(Cardinal D) { return DeuxGenres(ServiceDe(D)) && (D % 2 == 0) ? kGenreB : kGenreA; }
Double CoefficientDevoir(Cardinal D) { return 1.0 + D % 3; }
Double CoefficientPeriode(Cardinal P) { return static_cast<Double>(P); }
Double CoefficientService(Cardinal S) { return 1.0 + S % 2; }
Double CoefficientModule(Cardinal M) { return 1.0 + M % 3; }
// A mark of a student in an assignment; NaN for the absences (about one in 37).
Double Marque(Cardinal D, Cardinal E) {
  const Cardinal H = (D * 2654435761u) ^ (E * 40503u);
  if (H % 37 == 0) return std::nan("");
  return static_cast<Double>(H % 81) / 4.0;  // 0 to 20 by quarters
}

// ---- The engine ----------------------------------------------------------------

TypeMoyennes CreerMoteur() {
  TypeDescriptionBaseNotation B = TypeDescriptionBaseNotation::Create();
  TypeEnsembleCardinal LPeriodes;
  for (Cardinal P = 1; P <= kPeriodes; ++P) LPeriodes.Add(P);
  B.NumerosPeriodesParCalendrier.SetValue(kCalendrier, LPeriodes);
  TypeEnsembleCardinal LTous;
  for (Cardinal S = 1; S <= kServices; ++S) LTous.Add(S);
  for (Cardinal M = 1; M <= kModules; ++M) {
    B.NumerosModules.Add(M);
    TypeEnsembleCardinal LServices;
    for (Cardinal S = (M - 1) * kServicesParModule + 1; S <= M * kServicesParModule; ++S) LServices.Add(S);
    B.NumerosServicesParModule.SetValue(M, LServices);
  }
  for (Cardinal S = 1; S <= kServices; ++S)
    B.NumerosGenresParService.SetValue(S, DeuxGenres(S) ? TypeEnsembleCardinal{kGenreA, kGenreB}
                                                        : TypeEnsembleCardinal{kGenreA});
  for (Cardinal P = 1; P <= kPeriodes; ++P) B.NumerosServicesDePeriode.SetValue(P, LTous);
  TPairArray<Cardinal, TypeEnsembleCardinal> LParService, LParPeriode, LParGenre;
  std::vector<TypeEnsembleCardinal> VService(kServices + 1), VPeriode(kPeriodes + 1), VGenre(2);
  for (Cardinal D = 1; D <= kServices * kDevoirsParService; ++D) {
    VService[ServiceDe(D)].Add(D);
    VPeriode[PeriodeDe(D)].Add(D);
    VGenre[GenreDe(D) - kGenreA].Add(D);
    TypeTableauDeNotes T;
    T.Liste.AssurerCapacite(kEleves);
    for (Cardinal E = 1; E <= kEleves; ++E) {
      const Double X = Marque(D, E);
      T.AjouterNote(std::isnan(X) ? NoteAbsent : TypeNote(X), TypeCoefficient(CoefficientDevoir(D)), false, false,
                    false, false, TypeNote(kBareme), false, TypeNote(kBareme), E);
    }
    B.NotesParDevoir.SetValue(D, T);
  }
  for (Cardinal S = 1; S <= kServices; ++S) B.NumerosDevoirsParService.SetValue(S, VService[S]);
  for (Cardinal P = 1; P <= kPeriodes; ++P) B.NumerosDevoirsParPeriode.SetValue(P, VPeriode[P]);
  B.NumerosDevoirsParGenre.SetValue(kGenreA, VGenre[0]);
  B.NumerosDevoirsParGenre.SetValue(kGenreB, VGenre[1]);

  TypeParametresMoyennes P = TypeParametresMoyennes::Create(TypeNote(kBareme));
  P.InvPrecisionGenerale = 100;
  for (Cardinal Pe = 1; Pe <= kPeriodes; ++Pe) {
    TypeParametresMoyennesDePeriode LPeriode;
    LPeriode.CoefficientDePeriode = TypeCoefficient(CoefficientPeriode(Pe));
    P.DePeriode.SetValue(Pe, LPeriode);
  }
  TypeParametresMoyennesDePeriode LCalendrier;
  for (Cardinal M = 1; M <= kModules; ++M) LCalendrier.CoefficientDeModule.SetValue(M, TypeCoefficient(CoefficientModule(M)));
  for (Cardinal S = 1; S <= kServices; ++S)
    LCalendrier.CoefficientDeService.SetValue(S, TypeCoefficient(CoefficientService(S)));
  P.DeCalendrier.SetValue(kCalendrier, LCalendrier);
  TypeMoyennes R = TypeMoyennes::Create(B, P);
  R.NumeroCalendrier = kCalendrier;
  return R;
}

// Combines a list of tables into one weighted mean per student (what the
// grading queries do with each list), on the general scale.
class TCombineur {
 public:
  TypeTableauDeNotes Combiner(const TypeTableauxDeNotes& AListe) {
    std::fill(FSommes.begin(), FSommes.end(), 0.0);
    std::fill(FPoids.begin(), FPoids.end(), 0.0);
    for (const TypeTableauDeNotes& T : AListe) {
      const Integer N = T.Count();
      const TypeNoteEx* D = T.Liste.Donnees();
      for (Integer I = 0; I < N; ++I) {
        const TypeNoteEx& E = D[I];
        if (E.AIgnorer || !E.NoteSurUn.EstNumerique()) continue;
        FSommes[E.Numero] += E.Coefficient.Valeur * E.NoteSurUn.Valeur;
        FPoids[E.Numero] += E.Coefficient.Valeur;
      }
    }
    // The entries are gathered in a reused array, then copied once into the table.
    FEntrees.clear();
    for (Cardinal E = 1; E <= kEleves; ++E)
      if (FPoids[E] > 0)
        FEntrees.push_back(TypeTableauDeNotes::ConstruireNoteEx(TypeNote(kBareme * FSommes[E] / FPoids[E]),
                                                                TypeCoefficient(1.0), false, false, false, false,
                                                                TypeNote(kBareme), false, TypeNote(kBareme), E));
    TypeTableauDeNotes R;
    R.Liste = TypeListeNoteEx(FEntrees);
    R.FCachesInvalides = true;
    return R;
  }

 private:
  TypeTableauNoteEx FEntrees;
  std::vector<Double> FSommes = std::vector<Double>(kEleves + 1);
  std::vector<Double> FPoids = std::vector<Double>(kEleves + 1);
};

// Every average of the promotion, level after level, each from its list.
void CalculerMoteur(TypeMoyennes& AM, TCombineur& AC) {
  TypeCacheMoyennes& C = AM.Moyennes;
  const Cardinal kGenres[] = {kGenreA, kGenreB};
  for (Cardinal P = 1; P <= kPeriodes; ++P) {
    for (Cardinal S = 1; S <= kServices; ++S) {
      for (Cardinal G : kGenres)
        if (G == kGenreA || DeuxGenres(S))
          C.GenreDePeriode.SetValue(CleGenre(S, G, P), AC.Combiner(AM.NotesCalculMoyenneDeGenre(S, G, P)));
      C.ServiceDePeriode.SetValue({S, P}, AC.Combiner(AM.NotesCalculMoyenneDeService(S, P)));
    }
    for (Cardinal M = 1; M <= kModules; ++M) {
      C.ModuleDePeriode.SetValue({M, P}, AC.Combiner(AM.NotesCalculMoyenneDeModule(M, P)));
      for (Cardinal G : kGenres)
        C.ModuleDeGenre.SetValue(CleGenre(M, G, P), AC.Combiner(AM.NotesCalculMoyenneModuleDeGenre(M, G, P)));
    }
    C.DesModules.SetValue(P, AC.Combiner(AM.NotesCalculMoyenneDesModules(P)));
    C.DesServices.SetValue(P, AC.Combiner(AM.NotesCalculMoyenneDesServices(P)));
    for (Cardinal G : kGenres) C.GeneralesDeGenre.SetValue({G, P}, AC.Combiner(AM.NotesCalculMoyenneGeneraleDeGenre(G, P)));
  }
  for (Cardinal S = 1; S <= kServices; ++S)
    C.ServiceDeCalendrier.SetValue({S, kCalendrier}, AC.Combiner(AM.NotesCalculMoyenneCalendrierDeService(S, kCalendrier)));
  for (Cardinal M = 1; M <= kModules; ++M)
    C.ModuleDeCalendrier.SetValue({M, kCalendrier}, AC.Combiner(AM.NotesCalculMoyenneCalendrierDeModule(M, kCalendrier)));
  C.GeneralesDeCalendrierAvantCorrectionAnnuelle.SetValue(
      kCalendrier, AC.Combiner(AM.NotesCalculMoyenneCalendrierGenerale(kCalendrier)));
  for (Cardinal S = 1; S <= kServices; ++S) {
    C.ServiceToutesPeriodes.SetValue(S, AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesDeService(S)));
    for (Cardinal G : kGenres)
      if (G == kGenreA || DeuxGenres(S))
        C.GenreToutesPeriodes.SetValue({S, G}, AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesDeGenre(S, G)));
  }
  for (Cardinal M = 1; M <= kModules; ++M) {
    C.ModuleToutesPeriodes.SetValue(M, AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesDeModule(M)));
    for (Cardinal G : kGenres)
      C.ModuleToutesPeriodesDeGenre.SetValue({M, G},
                                             AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesModuleDeGenre(M, G)));
  }
  C.DesModulesToutesPeriodes = AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesDesModules());
  C.DesServicesToutesPeriodes = AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesDesServices());
  for (Cardinal G : kGenres)
    C.GeneralesToutesPeriodesDeGenre.SetValue(G, AC.Combiner(AM.NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(G)));
}

// ---- The plain loop -----------------------------------------------------------------

// One value per student (index 1..300), NaN for none.
using TLigne = std::vector<Double>;

void Moyenne(const std::vector<std::pair<const TLigne*, Double>>& ATermes, TLigne& AResultat) {
  AResultat.assign(kEleves + 1, std::nan(""));
  for (Cardinal E = 1; E <= kEleves; ++E) {
    Double LSomme = 0, LPoids = 0;
    for (const auto& [L, W] : ATermes) {
      const Double X = (*L)[E];
      if (std::isnan(X)) continue;
      LSomme += W * X;
      LPoids += W;
    }
    if (LPoids > 0) AResultat[E] = LSomme / LPoids;
  }
}

// All averages on a scale of one, in flat arrays.
struct TPlat {
  std::vector<TLigne> Devoirs;                       // assignment
  std::vector<TLigne> Genres, Services, Modules, ModulesGenres;  // [period][...]
  std::vector<TLigne> General, GeneralGenre;
  std::vector<TLigne> ServicesCal, ModulesCal;
  TLigne GeneralCal;
  std::vector<TLigne> ServicesTout, GenresTout, ModulesTout, ModulesGenresTout, GeneralGenreTout;
  TLigne DesModulesTout, DesServicesTout;
  std::vector<Double> CoefDevoir;

  static std::size_t IG(Cardinal P, Cardinal S, Cardinal G) { return ((P * (kServices + 1)) + S) * 2 + (G - kGenreA); }
  static std::size_t IS(Cardinal P, Cardinal S) { return P * (kServices + 1) + S; }
  static std::size_t IM(Cardinal P, Cardinal M) { return P * (kModules + 1) + M; }
  static std::size_t IMG(Cardinal P, Cardinal M, Cardinal G) { return (P * (kModules + 1) + M) * 2 + (G - kGenreA); }

  TPlat() {
    const Cardinal ND = kServices * kDevoirsParService;
    Devoirs.assign(ND + 1, TLigne(kEleves + 1));
    CoefDevoir.assign(ND + 1, 0);
    for (Cardinal D = 1; D <= ND; ++D) {
      CoefDevoir[D] = CoefficientDevoir(D);
      for (Cardinal E = 1; E <= kEleves; ++E) Devoirs[D][E] = Marque(D, E) / kBareme;
    }
    Genres.assign((kPeriodes + 1) * (kServices + 1) * 2, TLigne());
    Services.assign((kPeriodes + 1) * (kServices + 1), TLigne());
    Modules.assign((kPeriodes + 1) * (kModules + 1), TLigne());
    ModulesGenres.assign((kPeriodes + 1) * (kModules + 1) * 2, TLigne());
    General.assign(kPeriodes + 1, TLigne());
    GeneralGenre.assign((kPeriodes + 1) * 2, TLigne());
    ServicesCal.assign(kServices + 1, TLigne());
    ModulesCal.assign(kModules + 1, TLigne());
    ServicesTout.assign(kServices + 1, TLigne());
    GenresTout.assign((kServices + 1) * 2, TLigne());
    ModulesTout.assign(kModules + 1, TLigne());
    ModulesGenresTout.assign((kModules + 1) * 2, TLigne());
    GeneralGenreTout.assign(2, TLigne());
  }

  void Calculer() {
    const Cardinal kGenres[] = {kGenreA, kGenreB};
    std::vector<std::pair<const TLigne*, Double>> T;
    for (Cardinal P = 1; P <= kPeriodes; ++P) {
      for (Cardinal S = 1; S <= kServices; ++S) {
        for (Cardinal G : kGenres) {
          if (G == kGenreB && !DeuxGenres(S)) continue;
          T.clear();
          for (Cardinal D = (S - 1) * kDevoirsParService + 1; D <= S * kDevoirsParService; ++D)
            if (PeriodeDe(D) == P && GenreDe(D) == G) T.emplace_back(&Devoirs[D], CoefDevoir[D]);
          Moyenne(T, Genres[IG(P, S, G)]);
        }
        T.clear();
        if (DeuxGenres(S)) {
          T.emplace_back(&Genres[IG(P, S, kGenreA)], 1.0);
          T.emplace_back(&Genres[IG(P, S, kGenreB)], 1.0);
          Moyenne(T, Services[IS(P, S)]);
        } else {
          Services[IS(P, S)] = Genres[IG(P, S, kGenreA)];
        }
      }
      for (Cardinal M = 1; M <= kModules; ++M) {
        T.clear();
        for (Cardinal S = (M - 1) * kServicesParModule + 1; S <= M * kServicesParModule; ++S)
          T.emplace_back(&Services[IS(P, S)], 1.0);
        Moyenne(T, Modules[IM(P, M)]);
        for (Cardinal G : kGenres) {
          T.clear();
          for (Cardinal S = (M - 1) * kServicesParModule + 1; S <= M * kServicesParModule; ++S)
            if (G == kGenreA || DeuxGenres(S)) T.emplace_back(&Genres[IG(P, S, G)], 1.0);
          Moyenne(T, ModulesGenres[IMG(P, M, G)]);
        }
      }
      T.clear();
      for (Cardinal M = 1; M <= kModules; ++M) T.emplace_back(&Modules[IM(P, M)], 1.0);
      Moyenne(T, General[P]);
      for (Cardinal G : kGenres) {
        T.clear();
        for (Cardinal M = 1; M <= kModules; ++M) T.emplace_back(&ModulesGenres[IMG(P, M, G)], 1.0);
        Moyenne(T, GeneralGenre[P * 2 + (G - kGenreA)]);
      }
    }
    for (Cardinal S = 1; S <= kServices; ++S) {
      T.clear();
      for (Cardinal P = 1; P <= kPeriodes; ++P) T.emplace_back(&Services[IS(P, S)], CoefficientPeriode(P));
      Moyenne(T, ServicesCal[S]);
    }
    for (Cardinal M = 1; M <= kModules; ++M) {
      T.clear();
      for (Cardinal S = (M - 1) * kServicesParModule + 1; S <= M * kServicesParModule; ++S)
        T.emplace_back(&ServicesCal[S], CoefficientService(S));
      Moyenne(T, ModulesCal[M]);
    }
    T.clear();
    for (Cardinal M = 1; M <= kModules; ++M) T.emplace_back(&ModulesCal[M], CoefficientModule(M));
    Moyenne(T, GeneralCal);
    // Over all periods: the calendar's periods are all the periods.
    for (Cardinal S = 1; S <= kServices; ++S) {
      ServicesTout[S] = ServicesCal[S];
      for (Cardinal G : kGenres) {
        if (G == kGenreB && !DeuxGenres(S)) continue;
        T.clear();
        for (Cardinal P = 1; P <= kPeriodes; ++P) T.emplace_back(&Genres[IG(P, S, G)], 1.0);
        Moyenne(T, GenresTout[S * 2 + (G - kGenreA)]);
      }
    }
    for (Cardinal M = 1; M <= kModules; ++M) {
      ModulesTout[M] = ModulesCal[M];
      for (Cardinal G : kGenres) {
        T.clear();
        for (Cardinal S = (M - 1) * kServicesParModule + 1; S <= M * kServicesParModule; ++S)
          if (G == kGenreA || DeuxGenres(S)) T.emplace_back(&GenresTout[S * 2 + (G - kGenreA)], CoefficientService(S));
        Moyenne(T, ModulesGenresTout[M * 2 + (G - kGenreA)]);
      }
    }
    DesModulesTout = GeneralCal;
    T.clear();
    for (Cardinal S = 1; S <= kServices; ++S) T.emplace_back(&ServicesTout[S], CoefficientService(S));
    Moyenne(T, DesServicesTout);
    for (Cardinal G : kGenres) {
      T.clear();
      for (Cardinal M = 1; M <= kModules; ++M) T.emplace_back(&ModulesGenresTout[M * 2 + (G - kGenreA)], 1.0);
      Moyenne(T, GeneralGenreTout[G - kGenreA]);
    }
  }
};

// Both roads must give the same means before their speeds are compared.
void VerifierAccord() {
  TypeMoyennes M = CreerMoteur();
  TCombineur C;
  CalculerMoteur(M, C);
  TPlat P;
  P.Calculer();
  Integer LEcarts = 0;
  auto Comparer = [&](const TypeTableauDeNotes& T, const TLigne& L) {
    for (Cardinal E = 1; E <= kEleves; ++E) {
      const TypeNote N = T.NoteDeNumero(E);
      const bool LVide = std::isnan(L[E]);
      if (LVide != !N.EstNumerique() || (!LVide && std::fabs(N.Valeur - kBareme * L[E]) > 1e-9)) ++LEcarts;
    }
  };
  for (Cardinal Pe = 1; Pe <= kPeriodes; ++Pe) {
    for (Cardinal S = 1; S <= kServices; ++S) Comparer(M.MoyennesDeService(S, Pe), P.Services[TPlat::IS(Pe, S)]);
    for (Cardinal Mo = 1; Mo <= kModules; ++Mo) Comparer(M.MoyennesDeModule(Mo, Pe), P.Modules[TPlat::IM(Pe, Mo)]);
    Comparer(M.Moyennes.DesModules.GetValue(Pe), P.General[Pe]);
    Comparer(M.MoyennesGeneralesDeGenre(kGenreB, Pe), P.GeneralGenre[Pe * 2 + 1]);
  }
  Comparer(M.Moyennes.GeneralesDeCalendrierAvantCorrectionAnnuelle.GetValue(kCalendrier), P.GeneralCal);
  Comparer(M.Moyennes.DesModulesToutesPeriodes, P.DesModulesTout);
  Comparer(M.Moyennes.DesServicesToutesPeriodes, P.DesServicesTout);
  Comparer(M.Moyennes.GeneralesToutesPeriodesDeGenre.GetValue(kGenreA), P.GeneralGenreTout[0]);
  if (LEcarts != 0) {
    std::fprintf(stderr, "averages engine and plain loop disagree on %d means\n", LEcarts);
    std::abort();
  }
}

void BM_MoyennesPromotion(benchmark::State& AEtat) {
  VerifierAccord();
  const TypeMoyennes LModele = CreerMoteur();
  TCombineur C;
  for (auto _ : AEtat) {
    TypeMoyennes M = LModele;  // shares the description; the cache starts empty
    CalculerMoteur(M, C);
    benchmark::DoNotOptimize(M.Moyennes.DesServicesToutesPeriodes.Liste.Donnees());
  }
}
BENCHMARK(BM_MoyennesPromotion)->Unit(benchmark::kMicrosecond);

void BM_MoyennesPromotionBoucleSimple(benchmark::State& AEtat) {
  TPlat P;
  for (auto _ : AEtat) {
    P.Calculer();
    benchmark::DoNotOptimize(P.DesServicesTout.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MoyennesPromotionBoucleSimple)->Unit(benchmark::kMicrosecond);

}  // namespace
