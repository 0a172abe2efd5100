// Working days of the time grid: grid day numbers, places of a day, nearest
// working days, counts over date intervals, and the announcement of a change
// through the owning parameter block.
#include <gtest/gtest.h>

#include <limits>

#include "dataengine/BaseXi.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/SupJourOuvre.h"
#include "foundation/base/DateUtils.h"

using namespace cy;

namespace test_SupJourOuvreTest {

class TBaseJoursEssai : public TBaseXi {
  CY_CLASSE(TBaseJoursEssai, TBaseXi)
 public:
  TBaseJoursEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

struct TEcoute {
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void* AArg) {
    String L;
    for (const String& M : AEvenement) L += (L.empty() ? u"" : u"/") + M;
    Recus.push_back(L);
    Arguments.push_back(AArg);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<TEcoute, &TEcoute::Recevoir>(this); }
  std::vector<String> Recus;
  std::vector<void*> Arguments;
};

// Monday, Tuesday, Thursday, Friday.
constexpr Cardinal cLunMarJeuVen = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5);

TypeIntervalDateTime Intervalle(TDateTime ADebut, TDateTime AFin) { return TypeIntervalDateTime::Create(ADebut, AFin); }

// The tests stay inside the file's namespace, so that files batched together never
// see each other's helpers.

TEST(JoursOuvres, LundiASamediParDefaut) {
  TJoursOuvres J;
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(J.Valeur()), 126u);
  for (Integer D = 1; D <= 6; ++D) EXPECT_TRUE(J.EstUnJourOuvre(static_cast<TypeJourCY_Base>(D)));
  EXPECT_FALSE(J.EstUnJourOuvre(CY_Dimanche));
  // 2025-09-14 is a Sunday, 2025-09-15 a Monday.
  EXPECT_FALSE(J.EstUnJourOuvre(EncodeDate(2025, 9, 14)));
  EXPECT_TRUE(J.EstUnJourOuvre(EncodeDate(2025, 9, 15)));
}

TEST(JoursOuvres, NumerotationDeLaGrille) {
  TJoursOuvres J;
  J.SetValeur(cLunMarJeuVen);
  const TypeJourCY_Base Attendus[] = {CY_Lundi, CY_Mardi, CY_Jeudi, CY_Vendredi, CY_Lundi, CY_Lundi};
  for (Integer G = 0; G < 6; ++G) EXPECT_EQ(J.IJourDansLaGrilleEnIJourCY(G).Valeur, Attendus[G]) << G;
  EXPECT_EQ(J.IJourDansLaGrilleEnIJourCY(-1).Valeur, CY_Lundi);
  EXPECT_EQ(J.IJourCYEnIJourDansLaGrille(CY_Lundi), 0);
  EXPECT_EQ(J.IJourCYEnIJourDansLaGrille(CY_Jeudi), 2);
  EXPECT_EQ(J.IJourCYEnIJourDansLaGrille(CY_Vendredi), 3);
  // A non-working day gets the number it would have.
  EXPECT_EQ(J.IJourCYEnIJourDansLaGrille(CY_Mercredi), 2);

  EXPECT_EQ(J.JourCYEnPlace(CY_Jeudi, 10), (TArray<Integer>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
  EXPECT_EQ(J.PremierePlaceDeJourCY(CY_Jeudi, 10), 20);
  EXPECT_EQ(J.DernierePlaceDeJourCY(CY_Vendredi, 10), 39);
  EXPECT_EQ(J.PremierePlaceDeJourCY(CY_Lundi, 10), 0);
  EXPECT_TRUE(J.JourCYEnPlace(CY_Jeudi, 0).empty());
  EXPECT_TRUE(J.JourCYEnPlace(CY_Jeudi, -3).empty());
  EXPECT_EQ(J.DernierePlaceDeJourCY(CY_Jeudi, 0), 0);
}

TEST(JoursOuvres, JoursOuvresVoisins) {
  TJoursOuvres J;
  const TDateTime Dimanche = TDateTime(EncodeDate(2025, 9, 14).Valeur + 0.25);
  EXPECT_EQ(J.GetProchainJourOuvre(Dimanche).Valeur, EncodeDate(2025, 9, 15).Valeur + 0.25);
  EXPECT_EQ(J.GetPrecedantJourOuvre(Dimanche).Valeur, EncodeDate(2025, 9, 13).Valeur + 0.25);
  const TDateTime Mardi = EncodeDate(2025, 9, 16);
  EXPECT_EQ(J.GetProchainJourOuvre(Mardi), Mardi);
  EXPECT_EQ(J.GetPrecedantJourOuvre(Mardi), Mardi);

  J.SetValeur(cLunMarJeuVen);
  const TDateTime Mercredi = EncodeDate(2025, 9, 17);
  EXPECT_EQ(J.GetProchainJourOuvre(Mercredi), EncodeDate(2025, 9, 18));
  EXPECT_EQ(J.GetPrecedantJourOuvre(Mercredi), Mardi);

  J.SetValeur(Cardinal{0});
  EXPECT_EQ(J.GetProchainJourOuvre(Dimanche), Dimanche);
  EXPECT_EQ(J.GetPrecedantJourOuvre(Dimanche), Dimanche);
}

TEST(JoursOuvres, NombreDeJoursOuvresDesIntervalles) {
  TJoursOuvres J;  // Monday to Saturday
  const TDateTime Lundi = EncodeDate(2025, 9, 15);
  const auto Jour = [&](Integer N) { return TDateTime(Lundi.Valeur + N); };
  struct TCas {
    TArray<TypeIntervalDateTime> Intervalles;
    Cardinal Attendu;
  };
  for (const TCas& K : {
           TCas{{Intervalle(Lundi, Jour(6))}, 6},                               // one week, Sunday off
           TCas{{Intervalle(Lundi, Jour(13))}, 12},                             // two weeks
           TCas{{Intervalle(Jour(6), Jour(6))}, 0},                             // a Sunday
           TCas{{Intervalle(Jour(2), Jour(2)), Intervalle(Jour(2), Jour(3))}, 3},  // Wednesday counted twice
           TCas{{Intervalle(Jour(3), Jour(1))}, 0},                             // end before start
           TCas{{Intervalle(TDateTime(Lundi.Valeur + 0.75), TDateTime(Lundi.Valeur + 1.5))}, 1},  // Monday evening only
           TCas{{Intervalle(Jour(5), Jour(9))}, 4},                             // Saturday to Wednesday
       })
    EXPECT_EQ(J.NombreJourOuvreDeIntervalDateTime(K.Intervalles), K.Attendu);
  // Stepping over the same dates one at a time gives the same counts.
  for (Integer Debut = 0; Debut < 7; ++Debut)
    for (Integer Longueur = 0; Longueur < 30; ++Longueur) {
      Cardinal Compte = 0;
      for (Integer K = 0; K <= Longueur; ++K) Compte += J.EstUnJourOuvre(Jour(Debut + K));
      EXPECT_EQ(J.NombreJourOuvreDeIntervalDateTime({Intervalle(Jour(Debut), Jour(Debut + Longueur))}), Compte);
    }
  // An open-ended interval answers at once, saturated.
  EXPECT_EQ(J.NombreJourOuvreDeIntervalDateTime({Intervalle(Lundi, TDateTime(TypeIntervalDateTime::CFinOuverte))}),
            std::numeric_limits<Cardinal>::max());
  const Double NaN = std::numeric_limits<Double>::quiet_NaN();
  EXPECT_EQ(J.NombreJourOuvreDeIntervalDateTime({Intervalle(TDateTime(NaN), Jour(3))}), 0u);
}

TEST(JoursOuvres, AnnonceParLeBlocProprietaire) {
  TBaseJoursEssai* B = Construire<TBaseJoursEssai>();
  TParametresConfiguration* P = Construire<TParametresConfiguration>();
  TJoursOuvres Lie(P);
  TEcoute E;
  B->GetPublisher()->Abonner(E.Callback(), {});

  // Not yet registered with a base: nothing announced.
  Lie.SetValeur(cLunMarJeuVen);
  EXPECT_TRUE(E.Recus.empty());

  B->AjouterParametres(P);
  Lie.SetValeur(cLunMarJeuVen);  // the same set: announced all the same
  Lie.SetValeur(Cardinal{126});
  EXPECT_EQ(E.Recus, (std::vector<String>{u"PARAMBASE/TParametresConfiguration/ApresModification/JOUROUVRES",
                                          u"PARAMBASE/TParametresConfiguration/ApresModification/JOUROUVRES"}));
  EXPECT_EQ(TJourCY::EnsembleJoursCYEnCardinal(Lie.Valeur()), 126u);

  TJoursOuvres Libre;
  Libre.SetValeur(Cardinal{2});
  EXPECT_EQ(E.Recus.size(), 2u);
  B->GetPublisher()->Desabonner(E.Callback(), {});
  B->Free();
}

}  // namespace test_SupJourOuvreTest
