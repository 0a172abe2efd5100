// The visibility options of a user: what is ticked at creation (the initial
// user's copies, the connected copy's group, 0 included), the group copies
// unticked before their deletion, the changes that count as changes, and the
// announcement of the data-filter switch.
#include <gtest/gtest.h>

#include "BaseCopiesEssai.h"
#include "domain/vocabulaire/SupNotificationUtilitaire.h"
#include "tables/ressources/SupOptionsVisibilite.h"

namespace test_OptionsVisibiliteTest {

using namespace ::cy;
using namespace ::cy::test_BaseCopiesEssai;

using TOptionsTenues = TObjetPossede<TOptionsVisibilite>;

// A product base whose user base has an initial user (copies A and A2) and
// another user (copy B in group G1); the copy C has no group and no user.
struct TScene {
  TBaseProduitEssai P;
  TBaseUtilisateursTenue U = NouvelleBaseUtilisateurs();
  Cardinal G1 = 0, G2 = 0, A = 0, A2 = 0, B = 0, C = 0;

  TScene() {
    P.ChargerBaseUtilisateurs(U.get());
    U->Utilisateurs->NumeroInitial = U->Utilisateurs->Placer(1, u"Initial");
    U->Utilisateurs->Placer(2, u"Autre");
    TypeCopieGroupeUtilisateur L1 = CopieGroupe(70, u"G1", 1), L2 = CopieGroupe(80, u"G2", 2);
    G1 = P.CopiesGroupes().Creer(L1);
    G2 = P.CopiesGroupes().Creer(L2);
    TypeCopieUtilisateur LA = Copie(1, u"Initial", u"", G2, 1), LB = Copie(2, u"Autre", u"", G1, 2),
                         LC = Copie(3, u"Sans groupe", u"", 0, 0), LA2 = Copie(1, u"Initial bis", u"", 0, 1);
    A = P.Copies().Creer(LA);
    B = P.Copies().Creer(LB);
    C = P.Copies().Creer(LC);
    A2 = P.Copies().Creer(LA2);
  }
  TOptionsTenues Options() {
    return TOptionsTenues(Construire<TOptionsVisibilite>(P.Base->GetPublisher(), P.Base->GetPublisher(), &P.Copies(),
                                                          &P.CopiesGroupes()));
  }
  // What the stored binding announces before deleting group copies.
  void AnnoncerSuppressionGroupes(const std::vector<Cardinal>& ANumeros, TypeOperation AOperation = cNotifAvantSuppression) {
    P.Base->GetPublisher()->NotifierOperationXi(&P.CopiesGroupes(), AOperation, ANumeros, {});
  }
};

struct TCasCreation {
  const char* Cas;
  Integer QuiConnecte;  // 0: the application; else the user of that number
  std::vector<Cardinal TScene::*> GroupesCoches;
  Boolean ZeroCoche;
};

TEST(OptionsVisibilite, CocheesALaCreation) {
  const TCasCreation cCas[] = {
      {"the application: the initial user's copy and its group", 0, {&TScene::G2}, false},
      {"a user in a group: that group", 2, {&TScene::G1}, false},
  };
  for (const TCasCreation& K : cCas) {
    SCOPED_TRACE(K.Cas);
    TScene S;
    if (K.QuiConnecte) S.P.Accesseur->Session = SessionDe(Construire<TQuiUTIEssai>(K.QuiConnecte));
    TOptionsTenues O = S.Options();
    EXPECT_FALSE(O->GetSontModifies());
    EXPECT_FALSE(O->GetFiltrageDonneesActif());
    EXPECT_FALSE(O->GetFiltrageDonneesCoursToutesRessources());
    EXPECT_EQ(O->CopiesUtilisateursCoches().Items(), (TArray<Cardinal>{S.A, S.A2}));
    TArray<Cardinal> LGroupes;
    for (Cardinal TScene::*G : K.GroupesCoches) LGroupes.push_back(S.*G);
    EXPECT_EQ(O->CopiesGroupesUtilisateursCoches().Items(), LGroupes);
    EXPECT_EQ(O->LaCopieGroupeUtilisateurEstCochee(0), K.ZeroCoche);
  }
}

TEST(OptionsVisibilite, LeGroupeZeroDuConnecteSansGroupeEstCoche) {
  TScene S;
  // The connected user's copy has no group: 0 is ticked, so every existing
  // copy without a group is visible, an absent one is not.
  S.U->Utilisateurs->Placer(3, u"Sans groupe");
  TypeCopieUtilisateur L = S.P.Copies().GetValeur(S.C);
  L.NoOriginal = 3;
  S.P.Copies().Modifier(S.C, L);
  S.P.Accesseur->Session = SessionDe(Construire<TQuiUTIEssai>(3));
  TOptionsTenues O = S.Options();
  EXPECT_TRUE(O->LaCopieGroupeUtilisateurEstCochee(0));
  const struct {
    Cardinal TScene::*Copie;
    Boolean Visible;
  } cCas[] = {{&TScene::A, true}, {&TScene::A2, true}, {&TScene::B, false}, {&TScene::C, true}};
  for (const auto& K : cCas) EXPECT_EQ(O->LaCopieUtilisateurOuSonGroupeEstCochee(S.*K.Copie), K.Visible) << S.*K.Copie;
  EXPECT_FALSE(O->LaCopieUtilisateurOuSonGroupeEstCochee(99));
  // A connected user without a copy ticks no group at all.
  S.P.Accesseur->Session = SessionDe(Construire<TQuiUTIEssai>(42));
  TOptionsTenues O2 = S.Options();
  EXPECT_TRUE(O2->CopiesGroupesUtilisateursCoches().IsEmpty());
}

TEST(OptionsVisibilite, GroupeSupprimeDecocheAvantLaSuppression) {
  TScene S;
  TOptionsTenues O = S.Options();
  O->ModifierEstCocheeDeCopieGroupeUtilisateurNumero(S.G1, true);
  ASSERT_TRUE(O->LaCopieGroupeUtilisateurEstCochee(S.G1));
  ASSERT_TRUE(O->LaCopieGroupeUtilisateurEstCochee(S.G2));
  // Other operations, and the deletion of other tables' rows, change nothing.
  S.AnnoncerSuppressionGroupes({S.G1}, cNotifApresModification);
  S.P.Base->GetPublisher()->NotifierOperationXi(&S.P.Copies(), cNotifAvantSuppression, {S.G1}, {});
  EXPECT_TRUE(O->LaCopieGroupeUtilisateurEstCochee(S.G1));
  // Announced before the rows go: both are unticked while they still exist.
  S.AnnoncerSuppressionGroupes({S.G1, S.G2});
  EXPECT_FALSE(O->LaCopieGroupeUtilisateurEstCochee(S.G1));
  EXPECT_FALSE(O->LaCopieGroupeUtilisateurEstCochee(S.G2));
  EXPECT_TRUE(O->GetSontModifies());
  // Once freed, the options hear no more.
  TOptionsVisibilite* LLibere = O.release();
  LLibere->Free();
  S.AnnoncerSuppressionGroupes({S.G1});
}

TEST(OptionsVisibilite, CocherUnGroupeAbsentNeChangeRien) {
  TScene S;
  TOptionsTenues O = S.Options();
  O->ModifierEstCocheeDeCopieGroupeUtilisateurNumero(99, true);
  O->ModifierEstCocheeDeCopieGroupeUtilisateurNumero(0, true);
  EXPECT_FALSE(O->LaCopieGroupeUtilisateurEstCochee(99));
  EXPECT_FALSE(O->LaCopieGroupeUtilisateurEstCochee(0));
  EXPECT_FALSE(O->GetSontModifies());
  O->ModifierEstCocheeDeCopieGroupeUtilisateurNumero(S.G2, false);
  EXPECT_FALSE(O->LaCopieGroupeUtilisateurEstCochee(S.G2));
  EXPECT_TRUE(O->GetSontModifies());
}

struct TEcouteFiltrage {
  void Recu(TPublisher*, const TArray<String>& AEvenement, void* AArg) {
    Evenements.push_back(AEvenement);
    Valeurs.push_back(*static_cast<const Boolean*>(AArg));
  }
  std::vector<TArray<String>> Evenements;
  std::vector<Boolean> Valeurs;
};

TEST(OptionsVisibilite, BasculeDuFiltrageAnnoncee) {
  TScene S;
  TOptionsTenues O = S.Options();
  TEcouteFiltrage E;
  const auto LChemin = TEvenementUtilitaire::EvenementParametreUtilisateur(cFiltrageDonnees, cNotifGenerique);
  const TArray<String> LEvenement(LChemin.begin(), LChemin.end());
  const auto LRappel = TypeCallbackNotification::De<TEcouteFiltrage, &TEcouteFiltrage::Recu>(&E);
  // At the root: the callback receives the whole path.
  S.P.Base->GetPublisher()->AbonnerATout(LRappel);
  O->SetFiltrageDonneesActif(true);
  O->SetFiltrageDonneesActif(false);
  EXPECT_TRUE(O->GetSontModifies());
  EXPECT_EQ(E.Evenements, (std::vector<TArray<String>>{LEvenement, LEvenement}));
  EXPECT_EQ(E.Valeurs, (std::vector<Boolean>{true, false}));
  EXPECT_EQ(LEvenement, (TArray<String>{u"ParametreUtilisateur", u"NotifGenerique", u"FiltrageDonnees"}));
  // The course filter is not announced.
  TOptionsTenues O2 = S.Options();
  O2->SetFiltrageDonneesCoursToutesRessources(true);
  EXPECT_TRUE(O2->GetFiltrageDonneesCoursToutesRessources());
  EXPECT_TRUE(O2->GetSontModifies());
  EXPECT_EQ(E.Valeurs.size(), 2u);
  S.P.Base->GetPublisher()->Desabonner(LRappel, {});
}

TEST(OptionsVisibilite, SansBaseUtilisateursLaCreationEstRefusee) {
  TScene S;
  S.P.ChargerBaseUtilisateurs(nullptr);
  try {
    S.Options();
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Base utilisateurs non assignée");
  }
}

}  // namespace test_OptionsVisibiliteTest
