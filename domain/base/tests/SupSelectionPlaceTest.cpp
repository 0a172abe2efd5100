// Place selections: colour codes, full and partial colours in plain
// selections and in wishes and unavailabilities, the merge of caches, and
// places or tables outside the week refused.
#include <gtest/gtest.h>

#include "domain/base/ParametresTemps.h"
#include "domain/base/SupSelectionPlace.h"
#include "foundation/base/DateUtils.h"

using namespace cy;

namespace test_SupSelectionPlaceTest {

// A grid of 20 places a day, Monday to Saturday: 120 places a week, 52 weeks.
struct TGrilleSelection {
  TGrilleSelection() : Temps(Construire<TParametresTemps>(nullptr)) {
    Temps->Reinitialiser({EncodeDate(2025, 9, 1), TJourCY::CardinalEnEnsembleJoursCY(126), 2, 10, 52,
                          TypeDuree(1.0 / 24)});
  }
  ~TGrilleSelection() { Temps->Free(); }
  TParametresTemps* Temps;
};

TypeCacheCouleur Cache(bool H1, bool P1, bool H2, bool P2) { return TypeCacheCouleur{H1, P1, H2, P2}; }

TypeDomaine Semaines(Integer ADebut, Integer AFin) {
  TypeDomaine D;
  D.AjouterIntervalle(ADebut, AFin);
  return D;
}

TEST(SelectionPlace, CodesCouleur) {
  struct TCas {
    TypeCacheCouleur C;
    Byte Code;
  };
  for (const TCas& K : {TCas{Cache(true, true, false, false), 0}, TCas{Cache(false, true, true, true), 0},
                        TCas{Cache(true, false, false, false), 1}, TCas{Cache(true, false, true, true), 1},
                        TCas{Cache(false, false, true, true), 2}, TCas{Cache(false, false, true, false), 3},
                        TCas{Cache(false, false, false, true), 255}, TCas{Cache(false, false, false, false), 255}})
    EXPECT_EQ(CodeCouleurIndispo(K.C), K.Code);
}

TEST(SelectionPlace, CouleursPleinesEtPartielles) {
  TGrilleSelection G;
  TSelectionPlaceMemoire S(G.Temps);
  EXPECT_EQ(S.Tableau().size(), 120u);
  EXPECT_EQ(S.Domaine(), G.Temps->DomaineAnneeScolaire());
  EXPECT_EQ(S.GetCacheCouleur(-1), TypeCacheCouleur());
  EXPECT_EQ(S.GetCacheCouleur(120), TypeCacheCouleur());
  const TypeDomaine Annee = S.Domaine(), Partie = Semaines(3, 9);
  // Full colour 1 then full colour 2: only colour 2 remains.
  S.SetCouleur(5, Annee, csp_Couleur1, true);
  EXPECT_EQ(S.GetCouleurIndispo(CY_Lundi, 5), 0);
  S.SetCouleur(5, Annee, csp_Couleur2, true);
  EXPECT_EQ(S.GetCacheCouleur(5), Cache(false, false, true, true));
  EXPECT_EQ(S.GetCouleurIndispo(CY_Lundi, 5), 2);
  // Partial colour 1 removes only colour 2's hatching.
  S.SetCouleur(5, Partie, csp_Couleur1, true);
  EXPECT_EQ(S.GetCacheCouleur(5), Cache(true, false, false, true));
  // Clearing a colour leaves the other.
  S.SetCouleur(5, Partie, csp_Couleur2, false);
  EXPECT_EQ(S.GetCacheCouleur(5), Cache(true, false, false, true));
  // Tuesday's place 3 is place 23 of the week.
  S.SetCouleur(23, Partie, csp_Couleur2, true);
  EXPECT_EQ(S.GetCouleurIndispo(CY_Mardi, 3), 3);
  EXPECT_EQ(S.GetCacheCouleur(1, 3), S.GetCacheCouleur(23));
  EXPECT_EQ(S.GetCouleurIndispo(CY_Mercredi, 3), 255);
  S.SetCouleur(40, Annee, csp_Couleur1, true);
  EXPECT_EQ(S.GetPlaceCouleur1(), TArray<Integer>{40});
  EXPECT_EQ(S.GetPlaceCouleur2(), TArray<Integer>{5});

  // Wishes and unavailabilities: colour 1 prevails.
  TVoeuxEtIndispo V(G.Temps);
  V.SetCouleur(5, Annee, csp_Couleur1, true);
  V.SetCouleur(5, Annee, csp_Couleur2, true);
  EXPECT_EQ(V.GetCouleurIndispo(CY_Lundi, 5), 0);
  V.SetCouleur(6, Partie, csp_Couleur2, true);
  V.SetCouleur(6, Partie, csp_Couleur1, true);
  EXPECT_EQ(V.GetCacheCouleur(6), Cache(true, false, true, false));
  V.SetCouleur(7, Annee, csp_Couleur2, true);
  V.SetCouleur(7, Annee, csp_Couleur1, true);
  EXPECT_EQ(V.GetCacheCouleur(7), Cache(true, true, false, false));
}

TEST(SelectionPlace, FusionDesCaches) {
  struct TCas {
    TypeCacheCouleur A, B, Somme;
  };
  for (const TCas& K : {
           TCas{Cache(true, true, false, false), Cache(false, false, false, false), Cache(true, false, false, false)},
           TCas{Cache(false, false, false, false), Cache(true, true, false, false), Cache(true, false, false, false)},
           TCas{Cache(true, true, false, false), Cache(true, true, false, false), Cache(true, true, false, false)},
           TCas{Cache(false, false, true, true), Cache(true, false, false, false), Cache(true, false, true, false)},
           TCas{Cache(false, false, true, false), Cache(false, false, false, false), Cache(false, false, true, false)},
       }) {
    EXPECT_EQ(K.A + K.B, K.Somme);
  }
  EXPECT_EQ(CodeCouleurIndispo(Cache(true, true, false, false) + Cache(false, false, false, false)), 1);

  TGrilleSelection G;
  TSelectionPlaceMemoire S(G.Temps);
  TypeCacheCouleurDynArray T1(120), T2(120);
  T1[4] = Cache(true, true, false, false);
  T2[4] = Cache(true, true, false, false);
  T1[9] = Cache(true, true, false, false);
  S.FusionnerTableau(true, T1);
  S.FusionnerTableau(false, T2);
  EXPECT_EQ(S.GetCouleurIndispo(CY_Lundi, 4), 0);
  EXPECT_EQ(S.GetCouleurIndispo(CY_Lundi, 9), 1);
  // A table shorter than the week is refused and changes nothing.
  EXPECT_THROW(S.FusionnerTableau(true, TypeCacheCouleurDynArray(119)), ERangeError);
  EXPECT_EQ(S.GetCouleurIndispo(CY_Lundi, 4), 0);
}

TEST(SelectionPlace, IdentiteCopieEtPlacesHorsSemaine) {
  TGrilleSelection G;
  TSelectionPlaceMemoire A(G.Temps), B(G.Temps);
  A.SetCouleur(3, A.Domaine(), csp_Couleur1, true);
  B.SetCouleur(3, B.Domaine(), csp_Couleur1, true);
  EXPECT_TRUE(A.IdentiqueA(B));
  B.SetDomaine(Semaines(1, 10));
  EXPECT_FALSE(A.IdentiqueA(B));
  TSelectionPlace C(G.Temps);
  C.Assign(A);
  EXPECT_TRUE(C.IdentiqueA(A));
  C.SetCouleur(4, Semaines(1, 2), csp_Couleur2, true);
  EXPECT_FALSE(C.IdentiqueA(A));
  EXPECT_TRUE(A.GetCacheCouleur(4) == TypeCacheCouleur());
  for (Integer P : {-1, 120, 100000}) {
    EXPECT_THROW(A.SetCouleur(P, A.Domaine(), csp_Couleur1, true), ERangeError) << P;
    EXPECT_THROW(TVoeuxEtIndispo(G.Temps).SetCouleur(P, A.Domaine(), csp_Couleur2, true), ERangeError) << P;
  }
  // A selection made before the week grew keeps its own length.
  G.Temps->SetPlacesParJour(24);
  EXPECT_THROW(A.SetCouleur(130, A.Domaine(), csp_Couleur1, true), ERangeError);
  EXPECT_EQ(A.GetCacheCouleur(130), TypeCacheCouleur());
}

}  // namespace test_SupSelectionPlaceTest
