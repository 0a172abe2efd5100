// The product base's user copies kept bound to a real user base: a manager
// created while the user base is loaded synchronises at once; each read of the
// stored user base rewrites the copies whose number changed, users before
// groups; the subscriber lives while a user base is loaded.
#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "tables/ressources/tests/BaseCopiesEssai.h"
#include "users/uti/SynchronisationCopiesUtilisateursSurChargementBU.h"
#include "users/uti/TableUTI_GroupeUtilisateurs.h"

namespace test_SynchronisationCopiesUtilisateursTest {

using namespace ::cy;
namespace bc = ::cy::test_BaseCopiesEssai;

// A user base built by the user base's own code (its groups are the real
// table), with a stand-in user table until the real one is built, its stored
// base for the events, the manager the product base is given, and a product
// base whose copies name users 10, 20 and groups 70, 80 (not yet linked).
struct TScene {
  test_BaseUTIEssai::TBaseUTITenue U = test_BaseUTIEssai::NouvelleBaseUTI();
  bc::TXiUtilisateur* Utilisateurs = Construire<bc::TXiUtilisateur>();
  IPtr<IInformationApplication> Information = bc::InformationEssai();
  TNetBaseUTI* N = nullptr;
  IPtr<TGestionBaseUtilisateurs> Gestion{Construire<TGestionBaseUtilisateurs>()};
  std::unique_ptr<bc::TBaseProduitEssai> P;
  bc::TJournalEcritures J;
  Cardinal C10 = 0, C20 = 0, G70 = 0, G80 = 0;

  TScene() {
    U->AjouterTable(Utilisateurs);
    N = Construire<TNetBaseUTI>(1, U.get(), Byte(0), Information.get(), nullptr, nullptr);
    P = std::make_unique<bc::TBaseProduitEssai>(Gestion.get());
    Lire({{10, u"Dix"}, {20, u"Vingt"}}, {{70, u"G70"}, {80, u"G80"}});
    TypeCopieUtilisateur L10 = bc::Copie(10, u"Dix"), L20 = bc::Copie(20, u"Vingt");
    C10 = P->Copies().Creer(L10);
    C20 = P->Copies().Creer(L20);
    TypeCopieGroupeUtilisateur L70 = bc::CopieGroupe(70, u"G70"), L80 = bc::CopieGroupe(80, u"G80");
    G70 = P->CopiesGroupes().Creer(L70);
    G80 = P->CopiesGroupes().Creer(L80);
    P->Copies().SetPersistance(IPtr<IPersistanceXi>(Construire<bc::TPersistanceEnregistreuse>(&P->Copies(), &J)));
    P->CopiesGroupes().SetPersistance(
        IPtr<IPersistanceXi>(Construire<bc::TPersistanceEnregistreuse>(&P->CopiesGroupes(), &J)));
  }
  ~TScene() {
    P.reset();
    if (N) N->Detruire();
  }
  TXiGroupeUtilisateurs& Groupes() { return *static_cast<TXiGroupeUtilisateurs*>(U->TableNom(u"TXiGroupeUtilisateurs")); }
  // The user base's content after a read: its rows in that order, each
  // keeping its Ident.
  void Lire(const std::vector<std::pair<Cardinal, String>>& AUtilisateurs,
            const std::vector<std::pair<Cardinal, String>>& AGroupes) {
    Utilisateurs->Vider();
    Groupes().Vider();
    for (const auto& [LIdent, LNom] : AUtilisateurs) Utilisateurs->Placer(LIdent, LNom);
    for (const auto& [LIdent, LNom] : AGroupes) {
      TypeGroupeUtilisateurs L;
      L.Ident = LIdent;
      L.Nom = TChainePartagee(LNom);
      ASSERT_NE(Groupes().CreerArticle(&L), 0u);
    }
  }
  void Charger() { Gestion->SetBaseUtilisateurs(U.get(), N); }
  TGestionSynchronisationCopiesUtilisateursSurChargementBU* CreerGestionnaire() {
    return Construire<TGestionSynchronisationCopiesUtilisateursSurChargementBU>(
        static_cast<IGestionNetBaseUtilisateurs*>(Gestion.get()), P->Base);
  }
  TSynchronisationCopiesUtilisateursSurChargementBU* Abonne() {
    return P->Base->GetObjetParClasse<TSynchronisationCopiesUtilisateursSurChargementBU>(true);
  }
  std::vector<Cardinal> NumerosOriginaux() {
    return {P->Copies().GetNoOriginal(C10), P->Copies().GetNoOriginal(C20),
            P->CopiesGroupes().GetValeur(G70).NoOriginal, P->CopiesGroupes().GetValeur(G80).NoOriginal};
  }
};

TEST(SynchronisationCopiesUtilisateurs, GestionnaireCreeBaseChargeeSynchroniseAussitot) {
  TScene S;
  S.Charger();
  TGestionSynchronisationCopiesUtilisateursSurChargementBU* G = S.CreerGestionnaire();
  // Registered in the product base, as its subscriber.
  EXPECT_EQ(S.P->Base->GetObjetParClasse<TGestionSynchronisationCopiesUtilisateursSurChargementBU>(true), G);
  ASSERT_NE(S.Abonne(), nullptr);
  EXPECT_EQ(S.NumerosOriginaux(), (std::vector<Cardinal>{1, 2, 1, 2}));
  const bc::TJournalEcritures LAttendu = {{u"TXiCopieUtilisateur", S.C10},
                                          {u"TXiCopieUtilisateur", S.C20},
                                          {u"TXiCopieGroupeUtilisateur", S.G70},
                                          {u"TXiCopieGroupeUtilisateur", S.G80}};
  EXPECT_EQ(S.J, LAttendu);
}

TEST(SynchronisationCopiesUtilisateurs, ChaqueLectureRenumeroteeNeReecritQueLesChangements) {
  TScene S;
  S.Charger();
  S.CreerGestionnaire();
  S.J.clear();
  // Read again unchanged: nothing written.
  S.N->NotifierEvenement(evt_FinLectureBase);
  EXPECT_TRUE(S.J.empty());
  // Read again with user 10 after a new user, 20 in its place, and the
  // groups swapped.
  S.Lire({{30, u"Trente"}, {20, u"Vingt"}, {10, u"Dix"}}, {{80, u"G80"}, {70, u"G70"}});
  S.N->NotifierEvenement(evt_FinLectureBase);
  EXPECT_EQ(S.NumerosOriginaux(), (std::vector<Cardinal>{3, 2, 2, 1}));
  const bc::TJournalEcritures LAttendu = {{u"TXiCopieUtilisateur", S.C10},
                                          {u"TXiCopieGroupeUtilisateur", S.G70},
                                          {u"TXiCopieGroupeUtilisateur", S.G80}};
  EXPECT_EQ(S.J, LAttendu);
}

TEST(SynchronisationCopiesUtilisateurs, AbonneTantQuUneBaseUtilisateursEstChargee) {
  TScene S;
  // The stored user base is open but not read yet: no subscriber, nothing synchronised.
  S.Gestion->SetBaseUtilisateurs(nullptr, S.N);
  S.CreerGestionnaire();
  EXPECT_EQ(S.Abonne(), nullptr);
  EXPECT_EQ(S.NumerosOriginaux(), (std::vector<Cardinal>{0, 0, 0, 0}));
  // Its read ends: the subscriber is created and synchronises that read.
  S.Charger();
  S.N->NotifierEvenement(evt_FinLectureBase);
  EXPECT_NE(S.Abonne(), nullptr);
  EXPECT_EQ(S.NumerosOriginaux(), (std::vector<Cardinal>{1, 2, 1, 2}));
  // Closed: removed; read again: back.
  S.N->NotifierEvenement(evt_ApresFermetureBase);
  EXPECT_EQ(S.Abonne(), nullptr);
  S.N->NotifierEvenement(evt_FinLectureBase);
  EXPECT_NE(S.Abonne(), nullptr);
  // The stored user base destroyed: removed, and nothing refers to it any more.
  S.Gestion->SetBaseUtilisateurs(nullptr, nullptr);
  S.N->Detruire();
  S.N = nullptr;
  EXPECT_EQ(S.Abonne(), nullptr);
}

}  // namespace test_SynchronisationCopiesUtilisateursTest
