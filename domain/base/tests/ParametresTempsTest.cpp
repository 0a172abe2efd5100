// The time grid: defaults, numbering of places and days, durations, the year,
// conversions between dates and the grid, its byte forms and rollback, and
// the limits that keep its divisions safe.
#include <gtest/gtest.h>

#include "OctetsParametresEssai.h"

#include <cmath>
#include <tuple>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_ParametresTempsTest {

using test_OctetsParametres::Ecrire;
using test_OctetsParametres::Lire;
using test_OctetsParametres::TOctets;

class TBaseTempsEssai : public TBaseXi {
  CY_CLASSE(TBaseTempsEssai, TBaseXi)
 public:
  TBaseTempsEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

struct TEcoute {
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void*) { Recus.push_back(AEvenement.back()); }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<TEcoute, &TEcoute::Recevoir>(this); }
  std::vector<String> Recus;
};

// 1 September 2025 is a Monday.
const TDateTime M = EncodeDate(2025, 9, 1);

TypeEnsembleJoursCY Jours(Cardinal AJours) { return TJourCY::CardinalEnEnsembleJoursCY(AJours); }
constexpr Cardinal cLunMarJeuVen = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5);
constexpr Cardinal cLunAVen = 0x3E;

// A configuration and time parameters registered in a base, reset to a grid.
struct TGrille {
  explicit TGrille(Cardinal AJours = CJoursLundiASamedi, Integer APlacesParHeure = 2, Integer AHeures = 10,
                   Integer ASemaines = 52)
      : Base(Construire<TBaseTempsEssai>()) {
    Configuration = Construire<TParametresConfiguration>();
    Base->AjouterParametres(Configuration);
    Temps = Construire<TParametresTemps>(Configuration);
    Base->AjouterParametres(Temps);
    Temps->Reinitialiser({M, Jours(AJours), APlacesParHeure, AHeures, ASemaines, TypeDuree(1.0 / 24)});
    Base->GetPublisher()->Abonner(Ecoute.Callback(), {});
  }
  ~TGrille() {
    Base->GetPublisher()->Desabonner(Ecoute.Callback(), {});
    Base->Free();
  }
  TBaseTempsEssai* Base;
  TParametresConfiguration* Configuration;
  TParametresTemps* Temps;
  TEcoute Ecoute;
};


TypeIntervalDateTime Intervalle(TDateTime A, TDateTime B) { return TypeIntervalDateTime::Create(A, B); }
TDateTime Jour(Integer N) { return TDateTime(M.Valeur + N); }

// The tests stay inside the file's namespace, so that files batched together never
// see each other's helpers.

// ---- The grid ---------------------------------------------------------------------------------

TEST(ParametresTemps, GrilleParDefaut) {
  TGrille G;
  TParametresTemps* T = G.Temps;
  EXPECT_EQ(T->GetPlacesParJour(), 20);
  EXPECT_EQ(T->NombrePlacesParHeure(), 2);
  EXPECT_EQ(T->NombrePlacesParSemaine(), 120);
  EXPECT_EQ(T->DernierePlaceSemaine(), 119);
  EXPECT_NEAR(T->DureePlace().Valeur, 30.0 / 1440, 1e-12);
  EXPECT_EQ(T->PremiereDate(), M);
  EXPECT_EQ(T->DerniereDate(), Jour(362));
  EXPECT_EQ(T->DateFinDerniereSemaine(), Jour(363));
  EXPECT_EQ(T->NombreJoursAnnee(), 364);
  EXPECT_EQ(T->DomaineAnneeScolaire().Valeur, TypeDomaine::MasqueIntervalle(1, 52));
  EXPECT_TRUE(T->GetDomaineVerrouillage().EstVide());
  // The reset records nothing and announces only the working days.
  EXPECT_TRUE(G.Ecoute.Recus.empty());
  struct TCas {
    Integer Place;
    bool Valide;
  };
  for (const TCas& K : {TCas{-1, false}, TCas{0, true}, TCas{119, true}, TCas{120, true}, TCas{121, false}})
    EXPECT_EQ(T->PlaceEstValide(K.Place), K.Valide) << K.Place;
  // Durations: 45 minutes are one place, an hour two, three places 5400 seconds.
  EXPECT_EQ(T->DureeEnPlaces(TypeDuree(45.0 / 1440)), 1);
  EXPECT_EQ(T->DureeEnPlaces(TypeDuree(60.0 / 1440)), 2);
  EXPECT_NEAR(T->PlacesEnDuree(3).Valeur * 86400, 5400, 1e-6);
}

TEST(ParametresTemps, NumerotationDesPlaces) {
  TGrille G(cLunMarJeuVen);
  TParametresTemps* T = G.Temps;
  EXPECT_EQ(T->NombrePlacesParSemaine(), 80);
  EXPECT_EQ(T->JourCYDePlace(45).Valeur, CY_Jeudi);
  EXPECT_EQ(T->PlaceDansLeJour(45), 5);
  EXPECT_EQ(T->PremierePlaceDeJourCY(CY_Jeudi), 40);
  EXPECT_EQ(T->DernierePlaceDeJourCY(CY_Jeudi), 59);
  EXPECT_EQ(T->PremierePlaceDeJourCY(CY_Mercredi), 40);
  EXPECT_EQ(T->JourCYDePlace(80).Valeur, CY_Lundi);  // beyond the last working day
  EXPECT_EQ(T->JourCYDePlace(79).Valeur, CY_Vendredi);
}

TEST(ParametresTemps, AnnualisationSelonLApprentissage) {
  for (const auto& [Semaines, Sans, Avec] : {std::tuple{52, 52, 41}, std::tuple{30, 30, 30}}) {
    TGrille G(CJoursLundiASamedi, 2, 10, Semaines);
    EXPECT_EQ(G.Temps->NombreSemainesAnnualisation(), Sans);
    G.Configuration->SetCFAActive(true);
    EXPECT_EQ(G.Temps->NombreSemainesAnnualisation(), Avec);
  }
}

TEST(ParametresTemps, DatesBorneesEtJoursOuvresProches) {
  TGrille G;
  TParametresTemps* T = G.Temps;
  const TDateTime Dedans(Jour(10).Valeur + 0.5);
  EXPECT_EQ(T->BornerDate(Dedans), Dedans);
  EXPECT_EQ(T->BornerDate(TDateTime(M.Valeur - 3.25)), M);
  EXPECT_EQ(T->BornerDate(Jour(400)), Jour(362));
  // Sunday of week 1: forward the Monday, backward the Saturday.
  EXPECT_EQ(T->JourOuvreLePlusProche(Jour(6), false), Jour(7));
  EXPECT_EQ(T->JourOuvreLePlusProche(Jour(6), true), Jour(5));
  EXPECT_EQ(T->JourOuvreLePlusProche(Jour(3), true), Jour(3));
  EXPECT_TRUE(T->IntervalleDansLAnnee(Intervalle(M, Jour(363))));
  EXPECT_FALSE(T->IntervalleDansLAnnee(Intervalle(M, Jour(364))));
  EXPECT_FALSE(T->IntervalleDansLAnnee(Intervalle(Jour(3), Jour(2))));
  const TDateTime Aujourdhui = T->AujourdhuiDansLAnnee();
  EXPECT_EQ(Aujourdhui.Valeur, std::floor(Aujourdhui.Valeur));
}

// ---- Conversions ------------------------------------------------------------------------------

TEST(ParametresTemps, DateEnSemaineEtJourSelonLeMode) {
  TGrille G;  // Sunday is not a working day
  TParametresTemps* T = G.Temps;
  Integer S = -5;
  TypeJourCY J;
  const TDateTime Dimanche = Jour(13);  // Sunday of week 2
  EXPECT_TRUE(T->DateEnSemaineEtJourCY(Dimanche, 0, S, J));
  EXPECT_EQ(S, 2);
  EXPECT_EQ(J.Valeur, CY_Dimanche);
  EXPECT_FALSE(T->DateEnSemaineEtJourCY(Dimanche, 1, S, J));
  EXPECT_EQ(S, 0);
  EXPECT_EQ(J.Valeur, CY_Lundi);
  EXPECT_TRUE(T->DateEnSemaineEtJourCY(Dimanche, 2, S, J));
  EXPECT_EQ(S, 2);
  EXPECT_EQ(J.Valeur, CY_Samedi);
  EXPECT_TRUE(T->DateEnSemaineEtJourCY(Dimanche, 3, S, J));
  EXPECT_EQ(S, 3);
  EXPECT_EQ(J.Valeur, CY_Lundi);
  // The last Sunday of the year has no working day after it.
  EXPECT_FALSE(T->DateEnSemaineEtJourCY(T->DateFinDerniereSemaine(), 3, S, J));
  // The day before the year: week 0, Sunday.
  EXPECT_TRUE(T->DateEnSemaineEtJourCY(Jour(-1), 0, S, J));
  EXPECT_EQ(S, 0);
  EXPECT_EQ(J.Valeur, CY_Dimanche);
  // No working day at all: modes 2 and 3 fail instead of searching forever.
  T->JoursOuvres().SetValeur(Cardinal{0});
  EXPECT_FALSE(T->DateEnSemaineEtJourCY(Dimanche, 2, S, J));
  EXPECT_FALSE(T->DateEnSemaineEtJourCY(Dimanche, 3, S, J));
}

TEST(ParametresTemps, IntervalleEnDomaineEtPlaces) {
  TGrille G;
  TParametresTemps* T = G.Temps;
  struct TCas {
    TDateTime Debut, Fin;
    bool Resultat;
    UInt64 Domaine;
    Integer PlaceDebut, PlaceFin;
  };
  for (const TCas& K : {
           // Sunday of week 1 to Saturday of week 2: the weeks of the Monday and the Saturday.
           TCas{Jour(6), Jour(12), true, TypeDomaine::MasqueIntervalle(2, 2), 0, 119},
           // Wednesday 10:00 of week 1 to Tuesday of week 3: places of the week, start after end.
           TCas{TDateTime(Jour(2).Valeur + 0.4), Jour(15), true, TypeDomaine::MasqueIntervalle(1, 3), 40, 39},
           // Ending after the last Sunday.
           TCas{Jour(300), Jour(364), false, 0, 0, 0},
           // Starting before the year.
           TCas{Jour(-1), Jour(5), false, 0, 0, 0},
       }) {
    TypeDomaine D(UInt64{77});
    Integer P1 = 9, P2 = 9;
    EXPECT_EQ(T->IntervalleDatesEnDomaineEtPlaces(Intervalle(K.Debut, K.Fin), D, P1, P2), K.Resultat);
    EXPECT_EQ(D.Valeur, K.Domaine);
    EXPECT_EQ(P1, K.PlaceDebut);
    EXPECT_EQ(P2, K.PlaceFin);
  }
}

TEST(ParametresTemps, JoursParSemaineEtIntervalles) {
  TGrille G;
  TParametresTemps* T = G.Temps;
  TypeDomaine D;
  D.AjouterIntervalle(1, 2);
  TArray<TypeEnsembleJoursCY> Tous(63, Jours(CTousLesJours)), Ouvres(63, Jours(cLunAVen));
  EXPECT_EQ(T->DomaineEtJoursParSemaineEnIntervalles(D, Tous), TIntervalDatetimeDynArray{Intervalle(M, Jour(13))});
  EXPECT_EQ(T->DomaineEtJoursParSemaineEnIntervalles(D, Ouvres),
            (TIntervalDatetimeDynArray{Intervalle(M, Jour(4)), Intervalle(Jour(7), Jour(11))}));
  // A short table leaves the weeks it lacks.
  EXPECT_TRUE(T->DomaineEtJoursParSemaineEnIntervalles(D, TArray<TypeEnsembleJoursCY>(2)).empty());

  // And back: the days of the intervals by week.
  TypeDomaine R;
  TArray<TypeEnsembleJoursCY> J;
  const TIntervalDatetimeDynArray Aller{Intervalle(M, Jour(4)), Intervalle(Jour(7), Jour(11))};
  T->DatesEnDomaineEtJoursParSemaine(Aller, R, J);
  ASSERT_EQ(J.size(), 63u);
  EXPECT_EQ(R, D);
  EXPECT_EQ(J[1], Jours(cLunAVen));
  EXPECT_EQ(J[2], Jours(cLunAVen));
  EXPECT_EQ(J[0], Jours(0));
  // Days far outside the year are left out instead of written past the table.
  T->DatesEnDomaineEtJoursParSemaine(
      TIntervalDatetimeDynArray{Intervalle(Jour(-30), Jour(-1)), Intervalle(Jour(63 * 7), Jour(70 * 7)),
                                Intervalle(Jour(3), Jour(3))},
      R, J);
  EXPECT_EQ(R.Valeur, (UInt64{1} << 0) | (UInt64{1} << 1));
  EXPECT_EQ(J[1], Jours(1u << 4));
  EXPECT_EQ(J[0], Jours(CTousLesJours));  // the week before the year, whole
}

TEST(ParametresTemps, Mois) {
  EXPECT_EQ(TParametresTemps::NombreMoisEntreDates(EncodeDate(2025, 9, 15), EncodeDate(2026, 7, 10)), 11);
  EXPECT_EQ(TParametresTemps::NombreMoisEntreDates(EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 30)), 1);
  EXPECT_EQ(TParametresTemps::NombreMoisEntreDates(EncodeDate(2025, 9, 1), EncodeDate(2025, 7, 30)), -1);
  EXPECT_EQ(TParametresTemps::NombreMoisEntreDates(EncodeDate(2026, 1, 1), EncodeDate(2025, 7, 30)), 0);
  TGrille G;
  EXPECT_EQ(G.Temps->NombreMoisAnnee(), 12);  // 1 September 2025 to 30 August 2026
  TypeDomaine S1;
  S1.AjouterCycle(1);
  TypeEnsembleMois Un;
  Un.Include(1);
  EXPECT_EQ(G.Temps->DomaineMoisDeDomaine(S1), Un);
  EXPECT_TRUE(G.Temps->DomaineMoisAnnee().Contains(12));
  EXPECT_FALSE(G.Temps->DomaineMoisAnnee().Contains(13));
}

// ---- Byte forms, rollback, replay ------------------------------------------------------------

TEST(ParametresTemps, FormesEnOctetsEtRollback) {
  TGrille G;
  TParametresTemps* T = G.Temps;
  TypeDomaine Verrou;
  Verrou.AjouterCycle(3).AjouterCycle(62);
  T->SetDomaineVerrouillage(Verrou);
  T->SetDateMajSMS(TDateTime(45900.75));
  T->SetClotureAutomatique(true);
  const TBytes Valeurs = TOctets()
                             .Dbl(M.Valeur)
                             .U64((UInt64{1} << 3) | (UInt64{1} << 62))
                             .Bool(true)
                             .Dbl(45900.75)
                             .Int(20)
                             .Int(10)
                             .Int(52)
                             .Dbl(1.0 / 24)
                             .B;
  EXPECT_EQ(Ecrire([&](IFormatter* F) { T->EcrireValeurs(F); }), Valeurs);
  const TBytes Rollback = TOctets{Valeurs}.Card(126).B;
  EXPECT_EQ(Ecrire([&](IFormatter* F) { T->EcrireValeursRollback(F); }), Rollback);

  // A rollback restores places per day and working days together.
  TInfosRollbackParametresBase Instantane(TInfosRollbackParametresBase::NomPour(T), T);
  Instantane.SerialiserParametres();
  T->SetHeuresParJour(8);
  T->SetPlacesParJour(16);
  T->JoursOuvres().SetValeur(cLunMarJeuVen);
  Instantane.Rollback(cRollbackHorsSimu);
  EXPECT_EQ(T->GetPlacesParJour(), 20);
  EXPECT_EQ(T->GetHeuresParJour(), 10);
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(T->JoursOuvres().Valeur()), 126u);
  EXPECT_EQ(T->NombrePlacesParSemaine(), 120);
}

TEST(ParametresTemps, BlocStockeHorsLimitesRefuse) {
  struct TCas {
    Integer Places, Heures, Semaines;
    const char16_t* Message;
  };
  for (const TCas& K : {TCas{20, 0, 52, u"Grille horaire invalide : HeuresParJour = 0"},
                        TCas{20, 21, 52, u"Grille horaire invalide : HeuresParJour = 21"},
                        TCas{289, 10, 52, u"Grille horaire invalide : PlacesParJour = 289"},
                        TCas{50, 25, 52, u"Grille horaire invalide : HeuresParJour = 25"},
                        TCas{0, 0, 52, u"Grille horaire invalide : PlacesParJour = 0"},
                        TCas{20, 10, 63, u"Grille horaire invalide : NombreSemaines = 63"},
                        TCas{20, 10, 0, u"Grille horaire invalide : NombreSemaines = 0"}}) {
    TGrille G;
    const TBytes Bloc =
        TOctets().Dbl(M.Valeur).U64(0).Bool(false).Dbl(0).Int(K.Places).Int(K.Heures).Int(K.Semaines).Dbl(1.0 / 24).B;
    try {
      Lire(Bloc, [&](IFormatter* F) { G.Temps->LireValeurs(F); });
      ADD_FAILURE() << "accepted";
    } catch (const ERangeError& E) {
      EXPECT_EQ(E.Message(), K.Message);
    }
    // Nothing stored.
    EXPECT_EQ(G.Temps->GetPlacesParJour(), 20);
    EXPECT_EQ(G.Temps->GetHeuresParJour(), 10);
    EXPECT_EQ(G.Temps->GetNombreSemaines(), 52);
  }
}

TEST(ParametresTemps, SettersRejeuEtReinitialisationHorsLimitesRefuses) {
  TGrille G;
  TParametresTemps* T = G.Temps;
  EXPECT_THROW(T->SetHeuresParJour(0), ERangeError);
  EXPECT_THROW(T->SetHeuresParJour(21), ERangeError);
  EXPECT_THROW(T->SetPlacesParJour(9), ERangeError);  // below the 10 hours of the day
  EXPECT_THROW(T->SetPlacesParJour(289), ERangeError);
  EXPECT_THROW(T->SetNombreSemaines(63), ERangeError);
  EXPECT_THROW(T->SetNombreSemaines(0), ERangeError);
  TDictionnaireParametres A;
  A.Ajouter(u"AHeuresParJour", CreerParametreInteger(0, u"AHeuresParJour"));
  EXPECT_THROW(T->AppliquerModification(5, A), ERangeError);
  EXPECT_THROW(T->Reinitialiser({M, Jours(126), 0, 10, 52, TypeDuree(1.0 / 24)}), ERangeError);
  EXPECT_THROW(T->Reinitialiser({M, Jours(126), 30, 10, 52, TypeDuree(1.0 / 24)}), ERangeError);  // 300 places
  EXPECT_EQ(T->GetHeuresParJour(), 10);
  EXPECT_EQ(T->GetPlacesParJour(), 20);
  EXPECT_EQ(T->GetNombreSemaines(), 52);
  EXPECT_TRUE(G.Ecoute.Recus.empty());
  // Going from 20 places and 10 hours to 8 and 8 works hours first.
  T->SetHeuresParJour(8);
  T->SetPlacesParJour(8);
  EXPECT_EQ(T->NombrePlacesParHeure(), 1);
  EXPECT_EQ(G.Ecoute.Recus, (std::vector<String>{u"HEURESPARJOUR", u"PLACESPARJOUR"}));

  // The locked weeks are replayed from their 64 bits.
  TDictionnaireParametres V;
  V.Ajouter(u"ADomaineVerrouillage", CreerParametreInt64(static_cast<Int64>(UInt64{1} << 63 | 6), u"ADomaineVerrouillage"));
  T->AppliquerModification(1, V);
  EXPECT_EQ(T->GetDomaineVerrouillage().Valeur, UInt64{1} << 63 | 6);
  // DateMajSMS is recorded under 3 and announced under no key.
  G.Ecoute.Recus.clear();
  T->SetDateMajSMS(TDateTime(1.0));
  EXPECT_TRUE(G.Ecoute.Recus.empty());
}

TEST(ParametresTemps, GrilleVideSansDivisionParZero) {
  // A new object before its reset: every count and duration answers without dividing by zero.
  TParametresTemps* T = Construire<TParametresTemps>(nullptr);
  EXPECT_EQ(T->NombrePlacesParHeure(), 0);
  EXPECT_EQ(T->DureePlace().Valeur, 0);
  EXPECT_EQ(T->PlaceDansLeJour(17), 0);
  EXPECT_EQ(T->JourCYDePlace(17).Valeur, CY_Lundi);
  EXPECT_EQ(T->DureeEnPlaces(TypeDuree(1.0 / 24)), 0);
  EXPECT_EQ(T->PlacesEnDuree(3).Valeur, 0);
  EXPECT_EQ(T->NombreSemainesAnnualisation(), 0);
  EXPECT_TRUE(T->DomaineAnneeScolaire().EstVide());
  T->Free();
}

}  // namespace test_ParametresTempsTest
