// Sessions, place intervals, days with durations, benefits, modification
// parameters and web-client spaces.
#include <gtest/gtest.h>

#include "domain/interfaces/NotifCY_SignatureElecCS.h"
#include "domain/interfaces/ServiceASConfigMaj.h"
#include "domain/interfaces/ServiceCY_FondEcran.h"
#include "domain/vocabulaire/Type_HttpEspace.h"
#include "domain/vocabulaire/Type_PreferencesCalculOccupation.h"
#include "domain/vocabulaire/Type_ResultDureeParSemaineAvecArrondi.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "domain/vocabulaire/Type_IntervalPlaces.h"
#include "domain/vocabulaire/Type_JourDuree.h"
#include "domain/vocabulaire/Type_ParametreModificationDomaineRessource.h"
#include "domain/vocabulaire/Type_ParametreModificationExistenceCours.h"
#include "domain/vocabulaire/Type_PonderationParSemaine.h"
#include "domain/vocabulaire/Type_Seance.h"
#include "domain/vocabulaire/Type_SeanceAvecDate.h"
#include "domain/vocabulaire/Type_SeanceDuree.h"
#include "domain/vocabulaire/Type_TypeAvantageEnNatureEtMontant.h"
#include "domain/vocabulaire/Type_UtilisateurInternet.h"

using namespace cy;

namespace test_ValeursSeancesTest {
TypeIntervalPlaces Intervalle(TypePlace A, TypePlace B) {
  TypeIntervalPlaces I;
  I.SetPlaces(A, B);
  return I;
}
}  // namespace test_ValeursSeancesTest

using namespace test_ValeursSeancesTest;

TEST(ValeursSeances, OrdreHachageEtEnsembles) {
  const TypeSeance A = TypeSeance::Create(5, 3), B = TypeSeance::Create(5, 4), C = TypeSeance::Create(6, 1);
  EXPECT_TRUE(A < B && B < C && A < C);
  EXPECT_EQ(TypeSeance::Comparer(B, A), 1);
  EXPECT_EQ(TypeSeance::Comparer(A, TypeSeance::Create(5, 3)), 0);
  EXPECT_EQ(A.Hash(), 5u * 256 + 3);
  TypeEnsembleSeance E;
  EXPECT_TRUE(E.Add(C));
  EXPECT_TRUE(E.Add(A));
  EXPECT_FALSE(E.Add(TypeSeance::Create(5, 3)));
  EXPECT_TRUE(E.Add(B));
  ASSERT_EQ(E.Count(), 3);
  EXPECT_EQ(E[0], A);
  EXPECT_EQ(E[2], C);
  EXPECT_ANY_THROW(E[3]);
  // Sessions with dates, ordered by date.
  TypeEnsembleSeanceAvecDate D;
  TypeSeanceAvecDate S1{TDateTime(2.5), 9, 1}, S2{TDateTime(1.0), 9, 2};
  D.Add(S1);
  D.Add(S2);
  EXPECT_EQ(D[0].NumeroSemaine, 2);
  EXPECT_EQ(TypeSeanceAvecDate::ComparerDates(S1, S2), 1);
  EXPECT_EQ(TypePonderationParSemaine::Create(4, 77).NumeroPonderation, 77u);
  EXPECT_NE(TypeInfo<TypeNetSeance>()->ChercherChamp(u"IdentCours"), nullptr);
  EXPECT_NE(TypeInfo<TypeSeanceDuree>()->ChercherChamp(u"DureeEnPlaceParSemaine"), nullptr);
}

TEST(ValeursSeances, IntervallesDePlaces) {
  const struct {
    TypePlace A1, A2, B1, B2;
    bool Vide;
    TypePlace R1, R2;
  } LCas[] = {
      {2, 5, 4, 9, false, 4, 5},
      {2, 5, 6, 9, true, 0, 0},
      {5, 2, 3, 9, false, 3, 5},
      {4, 9, 2, 5, false, 4, 5},
      {3, 3, 3, 3, false, 3, 3},
  };
  for (const auto& C : LCas) {
    const TypeIntervalPlaces R = Intervalle(C.A1, C.A2) * Intervalle(C.B1, C.B2);
    EXPECT_EQ(R.EstVide(), C.Vide);
    if (!C.Vide) {
      EXPECT_EQ(R, Intervalle(C.R1, C.R2));
    }
  }
  EXPECT_EQ(Intervalle(3, 3).Duree(), 1);
  EXPECT_TRUE(TypeIntervalPlaces().EstVide());
  // Significance plays no part in the intersection.
  TypeIntervalPlaces N;
  N.FPlaceDebut = 1;
  N.FPlaceFin = 8;
  EXPECT_EQ(N * Intervalle(2, 3), Intervalle(2, 3));
}

TEST(ValeursSeances, DureesAvantagesParametresEtEspaces) {
  TJourDuree J{TDateTime(1), TypeDuree(1.0 / 3)};
  EXPECT_TRUE(J.MemeDuree(TypeDuree(1.0 / 3 + 1e-12)));
  EXPECT_FALSE(J.MemeDuree(TypeDuree(0.34)));
  EXPECT_EQ(NumerosAvantagesEnNature({{7, 1.5}, {3, 2}, {7, 9}, {1, 0}}), (TArray<Cardinal>{1, 3, 7}));
  TypeParamModifExistenceCours P;
  P.DPAAjouter.AjouterCycle(4);
  P.NouvNbSeances = 3;
  P.OnForcePlacementCours = true;
  P.Clear();
  EXPECT_TRUE(P.DPAAjouter.EstVide());
  EXPECT_EQ(P.NouvNbSeances, 0);
  EXPECT_FALSE(P.OnForcePlacementCours);
  TypeParamModifDomaineRessource M;
  M.DRCAEnlever.AjouterCycle(2);
  M.SeulementRelation = 8;
  M.Clear();
  EXPECT_TRUE(M.DRCAEnlever.EstVide());
  EXPECT_EQ(M.SeulementRelation, 0u);
  EXPECT_FALSE(THttpEspace::EstUnEspaceMobile(HttpEspace_ZIR));
  EXPECT_TRUE(THttpEspace::EstUnEspaceMobile(HttpMobile_Entreprise));
  EXPECT_EQ(THttpEspace::EspaceMobileToEspace(HttpEspace_Parents), HttpEspace_Parents);
  EXPECT_EQ(THttpEspace::EspaceMobileToEspace(HttpMobile_ZIR), HttpEspace_ZIR);
  int LMobiles = 0;
  for (int E = HttpEspace_Enseignants; E <= HttpMobile_Entreprise; ++E) {
    const auto X = static_cast<TypeHttpEspace>(E);
    LMobiles += THttpEspace::EstUnEspaceMobile(X);
    // A mobile space maps to a desktop one, which is not mobile.
    EXPECT_FALSE(THttpEspace::EstUnEspaceMobile(THttpEspace::EspaceMobileToEspace(X)));
  }
  EXPECT_EQ(LMobiles, 7);
  EXPECT_EQ(MaxEnumeration(static_cast<const TypeUtilisateurInternet*>(nullptr)), 6);
}

TEST(ValeursSeances, OccupationDureesParSemaineEtFondsDEcran) {
  TypePreferencesCalculOccupation P;
  EXPECT_EQ(P.ZoneAIgnorerParSemaine(0).size(), 1u);
  P.ZoneAIgnorer.Add(3);
  P.ZoneAIgnorer.Add(7);
  const TPlacesParSemaineDynArray Z = P.ZoneAIgnorerParSemaine(2);
  ASSERT_EQ(Z.size(), 3u);
  EXPECT_TRUE(Z[0].IsEmpty());
  EXPECT_TRUE(Z[2].Contains(7));
  TypeResultDureeParSemaineAvecArrondi R;
  R.Init();
  R.NombreSeanceParSemaineNonPlaceMobile[2] = 3;
  R.NombreSeanceParSemaineNonPlaceMobile[5] = 4;
  R.NombreSeanceParSemaineNonPlaceMobile[0] = 100;  // week 0 never counts
  EXPECT_EQ(R.NombreSeanceNonPlaceMobileSurDomaine(TypeDomaine::De({0, 2, 5})), 7);
  R.DureeParSemaine.SetValeur(4, TypeDuree(1.0));
  R.DureeParSemaineNonPlaceMobile.SetValeur(4, TypeDuree(0.5));
  EXPECT_EQ(R.DureeParSemaineTotal().GetValeur(4).Valeur, 1.5);
  const TypeDureeAvecValeur D(TypeDuree(2.0), 0xFFFF0000FFFF0000ull);
  EXPECT_EQ(D.Valeur, 0xFFFF0000FFFF0000ull);
  // The product's background service: the shared operations first, then Creer.
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceFondEcran>();
  ASSERT_EQ(I->GetNombreMethodes(), 9);
  EXPECT_EQ(I->GetMethode(3)->Nom, u"ModifierFichierExterne");
  EXPECT_EQ(I->GetMethode(8)->Nom, u"Creer");
}

TEST(ServiceASConfigMaj, DescriptionDesOperations) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceASConfigMaj>();
  ASSERT_EQ(I->GetNombreMethodes(), 15);
  EXPECT_EQ(I->GetMethode(3)->Nom, u"GetInformations");
  EXPECT_EQ(I->GetMethode(13)->Nom, u"GetJournal");
  EXPECT_EQ(I->GetMethode(14)->Nom, u"ArretPossiblePourDemandeMaj");
  // A function's first parameter is its result.
  EXPECT_EQ(I->GetMethode(7)->GetInfoParametre(0)->Nom, u"Result");
  EXPECT_EQ(IServiceASConfigMaj::IID, GUID("{142AC0E3-9632-46A9-A82F-A212121C106A}"));
}

TEST(NotifieurSignatureElecCS, DescriptionEtTableauParGenre) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<INotifieurSignatureElecCS>();
  ASSERT_EQ(I->GetNombreMethodes(), 4);
  EXPECT_EQ(I->GetMethode(3)->Nom, u"InformerEvenement");
  EXPECT_EQ(TypeTableauIndividusAuteur::Nombre, 7u);
  EXPECT_NE(TypeInfo<TypeTableauIndividusAuteur>(), nullptr);
}
