// Week-and-place values: stepping across weeks, points of dates, lengths,
// intersections and contiguity, dates and French texts from the hour labels,
// and values that outlive their factory.
#include <gtest/gtest.h>

#include "dataengine/BaseXi.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresTemps.h"
#include "domain/base/Type_SemaineEtPlace.h"
#include "foundation/base/DateUtils.h"

using namespace cy;

namespace test_Type_SemaineEtPlaceTest {

class TBaseSemainesEssai : public TBaseXi {
  CY_CLASSE(TBaseSemainesEssai, TBaseXi)
 public:
  TBaseSemainesEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

// 14 September 2026 is a Monday: the first of a default grid (days 1 to 6,
// 20 places a day from 8h00, 120 a week, 52 weeks).
const TDateTime cLundi = EncodeDate(2026, 9, 14);

struct TUsine {
  TUsine() : Base(Construire<TBaseSemainesEssai>()) {
    Temps = Construire<TParametresTemps>(nullptr);
    Base->AjouterParametres(Temps);
    Temps->Reinitialiser(
        {cLundi, TJourCY::CardinalEnEnsembleJoursCY(CJoursLundiASamedi), 2, 10, 52, TypeDuree(1.0 / 24)});
    Libelles = Construire<TParametresLibelleHeure>(Temps);
    Base->AjouterParametres(Libelles);
    Libelles->Reinitialiser();
    Usine = new TFactoryTypeSemaineEtPlace(Temps, Libelles);
  }
  ~TUsine() {
    delete Usine;
    Base->Free();
  }
  TBaseSemainesEssai* Base;
  TParametresTemps* Temps;
  TParametresLibelleHeure* Libelles;
  TFactoryTypeSemaineEtPlace* Usine;
};

// The tests stay inside the file's namespace, so that files batched together never
// see each other's helpers.

TEST(SemaineEtPlace, PasAuTraversDesSemaines) {
  TUsine U;
  const TypeSemaineEtPlace Fin3 = U.Usine->GetSemaineEtPlace(3, 119);
  EXPECT_EQ(Fin3.IncPlace(1), U.Usine->GetSemaineEtPlace(4, 0));
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(4, 0).DecPlace(1), Fin3);
  EXPECT_EQ(Fin3.IncPlace(0), Fin3);
  EXPECT_EQ(Fin3.IncPlace(-2), Fin3);
  EXPECT_EQ(Fin3.DecPlace(-2), Fin3);
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(3, 100).IncPlace(260), U.Usine->GetSemaineEtPlace(6, 0));
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(6, 0).DecPlace(260), U.Usine->GetSemaineEtPlace(3, 100));
  // Stepping at once agrees with stepping one place at a time.
  TypeSemaineEtPlace P = U.Usine->GetSemaineEtPlace(2, 7), Q = P;
  for (Integer I = 0; I < 500; ++I) Q = Q.IncPlace(1);
  EXPECT_EQ(P.IncPlace(500), Q);
  for (Integer I = 0; I < 500; ++I) Q = Q.DecPlace(1);
  EXPECT_EQ(Q, P);
  // A place beyond the week goes to the next week first.
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(2, 130).IncPlace(1), U.Usine->GetSemaineEtPlace(3, 0));
  EXPECT_TRUE(U.Usine->GetSemaineEtPlace(52, 119).EstDernierePlaceAnnee());
  EXPECT_FALSE(U.Usine->GetSemaineEtPlace(52, 118).EstDernierePlaceAnnee());
  EXPECT_LT(U.Usine->GetSemaineEtPlace(1, 119), U.Usine->GetSemaineEtPlace(2, 0));
}

TEST(SemaineEtPlace, PointDUneDate) {
  TUsine U;
  const TDateTime Mardi(cLundi.Valeur + 8);  // Tuesday of week 2
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(Mardi), U.Usine->GetSemaineEtPlace(2, 20));
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(TDateTime(Mardi.Valeur + 10.0 / 24)), U.Usine->GetSemaineEtPlace(2, 40));
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(cLundi), U.Usine->GetSemaineEtPlace(1, 0));
  // An interval of dates: from the first place of its first day to the last place of its last day.
  const TypeIntervalSemaineEtPlace I = U.Usine->GetIntervalSemaineEtPlace(Mardi, Mardi);
  EXPECT_EQ(I.GetDu(), U.Usine->GetSemaineEtPlace(2, 20));
  EXPECT_EQ(I.GetAu(), U.Usine->GetSemaineEtPlace(2, 39));
  EXPECT_TRUE(I.EstSignificatif());
}

TEST(SemaineEtPlace, IntervallesLongueurIntersectionContiguite) {
  TUsine U;
  const auto I = [&](Integer S1, Cardinal P1, Integer S2, Cardinal P2) {
    return U.Usine->GetIntervalSemaineEtPlace(S1, P1, S2, P2);
  };
  EXPECT_EQ(I(1, 118, 2, 1).DureeEnPlaces(), 4);
  EXPECT_FALSE(I(2, 0, 1, 5).EstSignificatif());
  EXPECT_FALSE(U.Usine->GetIntervalSemaineEtPlace().EstSignificatif());
  const TypeIntervalSemaineEtPlace X = U.Usine->GetIntersectionIntervals(I(1, 0, 2, 10), I(2, 5, 3, 0));
  EXPECT_TRUE(X.EstSignificatif());
  EXPECT_EQ(X, I(2, 5, 2, 10));
  EXPECT_TRUE(X.GetParametres());
  EXPECT_FALSE(U.Usine->GetIntersectionIntervals(I(1, 0, 1, 10), I(1, 11, 1, 20)).EstSignificatif());
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::Intersects(I(1, 0, 2, 10), I(2, 10, 3, 0)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::Intersects(I(1, 0, 2, 10), I(2, 11, 3, 0)));
  EXPECT_TRUE(I(1, 0, 3, 0).FullyContains(I(2, 0, 2, 119)));
  EXPECT_FALSE(I(1, 0, 3, 0).FullyContains(I(2, 0, 3, 1)));
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 0, 1, 119), I(2, 0, 2, 5)));
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(2, 0, 2, 5), I(1, 0, 1, 119)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 0, 1, 118), I(2, 0, 2, 5)));
  // The last place of the year is followed by nothing.
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(I(52, 0, 52, 119), I(53, 0, 53, 5)));
}

TEST(SemaineEtPlace, DatesEtTextes) {
  TUsine U;
  const TypeSemaineEtPlace P = U.Usine->GetSemaineEtPlace(1, 1);
  EXPECT_EQ(P.ToDateTime(H_Debut), TDateTime(cLundi.Valeur + 8.5 / 24));
  EXPECT_EQ(P.ToString(true), u"le 14/09 à 8h30");
  EXPECT_EQ(P.ToString(false), u"14/09 8h30");
  EXPECT_EQ(U.Usine->GetIntervalSemaineEtPlace(1, 0, 1, 3).ToString(true, false, false), u"Le 14/09 de 8h00 à 10h00");
  EXPECT_EQ(U.Usine->GetIntervalSemaineEtPlace(1, 0, 1, 23).ToString(true, false, false),
            u"Du 14/09 à 8h00 au 15/09 à 10h00");
  EXPECT_EQ(U.Usine->GetIntervalSemaineEtPlace(1, 0, 1, 3).ToString(false, true, false),
            u"du 14/09 à 8h00 au 14/09 à 10h00");
  // A label that is no time of day counts as midnight.
  U.Libelles->SetHoraire(H_Fin, 2, String());
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(1, 2).ToDateTime(H_Fin), cLundi);
  U.Libelles->SetHoraire(H_Fin, 2, u"25h99");
  EXPECT_EQ(U.Usine->GetSemaineEtPlace(1, 2).ToDateTime(H_Fin), cLundi);
}

TEST(SemaineEtPlace, ValeurQuiSurvitASonUsine) {
  TypeSemaineEtPlace P;
  TypeIntervalSemaineEtPlace I;
  {
    TUsine U;
    P = U.Usine->GetSemaineEtPlace(3, 119);
    I = U.Usine->GetIntervalSemaineEtPlace(1, 0, 1, 3);
    EXPECT_EQ(P.IncPlace(1).Semaine, 4);
  }
  // The grid is gone: the shared context answers an empty grid.
  ASSERT_TRUE(P.Parametres);
  EXPECT_EQ(P.Parametres.use_count(), 4);
  EXPECT_EQ(P.ToDateTime(H_Debut).Valeur, 7.0 * 2);
  EXPECT_EQ(P.IncPlace(1).Semaine, 4);
  EXPECT_EQ(I.DureeEnPlaces(), 4);
  EXPECT_FALSE(I.ToString(true, false, false).empty());
}

}  // namespace test_Type_SemaineEtPlaceTest
