#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/security/BlacklistageParLogin.h"

namespace cy {
namespace test_BlacklistageParLoginTest {

constexpr Int64 cMinute = 60000;
std::atomic<Int64> gTick{1000000};
Int64 Horloge() { return gTick.load(); }

TypeLoginOffusque L(const String& S) { return TypeLoginOffusque::Create(S); }

class TJournalMemoire : public TObjetInterfacable, public virtual IJournalEvenements {
  CY_CLASSE(TJournalMemoire, TObjetInterfacable)
  CY_INTERFACES(IJournalEvenements)
 public:
  void EcrireEvenement(const TArray<String>& ACategories, Integer AStatut, const String& ATexte) override {
    Entrees.push_back({ACategories, AStatut, ATexte});
  }
  struct Entree {
    TArray<String> Categories;
    Integer Statut;
    String Texte;
  };
  std::vector<Entree> Entrees;
};

struct BlacklistageAvecHorloge : ::testing::Test {
  void SetUp() override { gTick = 1000000; }
  IPtr<IBlacklistageParLogin> B{Construire<TBlacklistageParLogin>(nullptr, 3, 15 * cMinute, 15 * cMinute, &Horloge)};
  Int64 Echec(const String& ALogin) {
    Int64 D = -1;
    B->SignalerEchec(L(ALogin), D);
    return D;
  }
};

TEST_F(BlacklistageAvecHorloge, LaTroisiemeEchecSuspendQuinzeMinutes) {
  EXPECT_TRUE(B->EstAutorise(L(u"jean")));
  EXPECT_EQ(Echec(u"jean"), 0);
  gTick += 5 * cMinute;
  EXPECT_EQ(Echec(u"jean"), 0);
  EXPECT_TRUE(B->EstAutorise(L(u"jean")));
  gTick += 5 * cMinute;
  EXPECT_EQ(Echec(u"jean"), 15 * cMinute);
  EXPECT_FALSE(B->EstAutorise(L(u"jean")));
  EXPECT_TRUE(B->EstAutorise(L(u"paul")));  // others are not touched
  // Suspended until exactly 15 minutes after the third failure, included.
  gTick += 15 * cMinute;
  EXPECT_FALSE(B->EstAutorise(L(u"jean")));
  gTick += 1;
  EXPECT_TRUE(B->EstAutorise(L(u"jean")));
  // A clean count afterwards.
  EXPECT_EQ(Echec(u"jean"), 0);
  EXPECT_EQ(Echec(u"jean"), 0);
  EXPECT_TRUE(B->EstAutorise(L(u"jean")));
}

TEST_F(BlacklistageAvecHorloge, EchecsEspacesDePlusDeQuinzeMinutesNeSAdditionnentPas) {
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(Echec(u"jean"), 0) << I;
    gTick += 16 * cMinute;
  }
  EXPECT_TRUE(B->EstAutorise(L(u"jean")));
}

TEST_F(BlacklistageAvecHorloge, UneReussiteAvantLeTroisiemeEchecRemetACompte) {
  Echec(u"jean");
  Echec(u"jean");
  B->SignalerReussite(L(u"JEAN"));
  EXPECT_EQ(Echec(u"jean"), 0);
  EXPECT_EQ(Echec(u"jean"), 0);
  EXPECT_EQ(Echec(u"jean"), 15 * cMinute);
  // A success reported for a suspended identifier lifts it (the caller never
  // reports one, since it does not test the password of a refused identifier).
  B->SignalerReussite(L(u"paul"));  // no entry: nothing changes
  EXPECT_FALSE(B->EstAutorise(L(u"jean")));
}

TEST_F(BlacklistageAvecHorloge, IdentifiantsReplisPartagentUneEntree) {
  Echec(u"Gaëlle");
  Echec(u"GAELLE");
  EXPECT_EQ(Echec(u"gaelle"), 15 * cMinute);
  EXPECT_FALSE(B->EstAutorise(L(u"Gae\u0308lle")));
  Echec(u"\u0130lkay");
  Echec(u"\u0131lkay");
  EXPECT_EQ(Echec(u"ILKAY"), 15 * cMinute);
}

TEST_F(BlacklistageAvecHorloge, EchecPendantLaSuspensionLaProlonge) {
  Echec(u"jean");
  Echec(u"jean");
  Echec(u"jean");
  gTick += 10 * cMinute;
  EXPECT_EQ(Echec(u"jean"), 0);  // below zero: no new suspension reported
  gTick += 10 * cMinute;         // 20 minutes after the third failure
  EXPECT_FALSE(B->EstAutorise(L(u"jean")));
  gTick += 5 * cMinute + 1;
  EXPECT_TRUE(B->EstAutorise(L(u"jean")));
}

TEST_F(BlacklistageAvecHorloge, DeuxFilsSurUnIdentifiantNePerdentAucunEchec) {
  // Many failures from two threads: each one counts, so exactly one of them
  // starts the suspension (the one that takes the points to zero).
  auto* LObjet = Construire<TBlacklistageParLogin>(nullptr, 2000, 15 * cMinute, 15 * cMinute, &Horloge);
  IPtr<IBlacklistageParLogin> LB(LObjet);
  std::atomic<int> LSuspensions{0};
  auto LTravail = [&] {
    for (int I = 0; I < 1000; ++I) {
      Int64 D = 0;
      LB->SignalerEchec(L(u"cible"), D);
      if (D) ++LSuspensions;
      LB->EstAutorise(L(u"autre"));
    }
  };
  std::thread A(LTravail), C(LTravail);
  A.join();
  C.join();
  EXPECT_EQ(LSuspensions.load(), 1);
  EXPECT_FALSE(LB->EstAutorise(L(u"cible")));
  EXPECT_EQ(LObjet->NombreElements(), 1);
}

// Simultaneous attempts on two identifiers: every check is made before any
// password test ends (the worst order), and every test fails. No identifier
// has more passwords tested than it has failures allowed.
TEST_F(BlacklistageAvecHorloge, UneRafaleSimultaneeNeTesteQueLesEchecsPermis) {
  constexpr int cFils = 64;
  std::barrier LDepart(cFils), LControles(cFils);
  std::atomic<int> LTests[2] = {0, 0};
  std::atomic<int> LSuspensions{0};
  std::vector<std::thread> LFils;
  for (int I = 0; I < cFils; ++I)
    LFils.emplace_back([&, I] {
      const TypeLoginOffusque LLogin = L(I % 2 ? u"cible" : u"voisin");
      LDepart.arrive_and_wait();
      const bool LAutorise = B->EstAutorise(LLogin);
      LControles.arrive_and_wait();
      if (!LAutorise) return;
      ++LTests[I % 2];
      Int64 D = 0;
      B->SignalerEchec(LLogin, D);
      if (D) ++LSuspensions;
    });
  for (auto& F : LFils) F.join();
  EXPECT_EQ(LTests[0].load(), 3);
  EXPECT_EQ(LTests[1].load(), 3);
  EXPECT_EQ(LSuspensions.load(), 2);
  EXPECT_FALSE(B->EstAutorise(L(u"cible")));
  EXPECT_FALSE(B->EstAutorise(L(u"voisin")));
}

// The same burst through attempts whose password test raises: each gives its
// reservation back and counts nothing, so the identifier stays free and a
// second burst again has exactly its three tests.
TEST_F(BlacklistageAvecHorloge, UnTestQuiLeveRendSaReservation) {
  constexpr int cFils = 32;
  for (int LRafale = 0; LRafale < 2; ++LRafale) {
    std::barrier LDepart(cFils), LControles(cFils);
    std::atomic<int> LTests{0}, LLevees{0};
    std::vector<std::thread> LFils;
    for (int I = 0; I < cFils; ++I)
      LFils.emplace_back([&] {
        LDepart.arrive_and_wait();
        try {
          TTentativeAuthentification LTentative(*B, L(u"cible"));
          LControles.arrive_and_wait();
          if (!LTentative.Autorisee()) return;
          ++LTests;
          throw std::runtime_error("base indisponible");
        } catch (const std::runtime_error&) {
          ++LLevees;
        }
      });
    for (auto& F : LFils) F.join();
    EXPECT_EQ(LTests.load(), 3) << LRafale;
    EXPECT_EQ(LLevees.load(), 3) << LRafale;
  }
  auto* LObjet = dynamic_cast<TBlacklistageParLogin*>(B.get());
  ASSERT_NE(LObjet, nullptr);
  EXPECT_EQ(LObjet->NombreElements(), 0);
}

// Tests running count against the failures left; each report gives its test
// back, a success forgets the failures.
TEST_F(BlacklistageAvecHorloge, LesTestsEnCoursComptentContreLesEchecsRestants) {
  auto Tentative = [&] { return std::make_unique<TTentativeAuthentification>(*B, L(u"jean")); };
  auto A = Tentative(), C = Tentative(), D = Tentative();
  ASSERT_TRUE(A->Autorisee() && C->Autorisee() && D->Autorisee());
  EXPECT_FALSE(Tentative()->Autorisee());
  EXPECT_TRUE(B->EstAutorise(L(u"paul")));  // others are not touched
  A->SignalerReussite();
  A->SignalerReussite();  // a second report is ignored
  auto E = Tentative();
  EXPECT_TRUE(E->Autorisee());  // C, D and E running
  Int64 LDuree = -1;
  C->SignalerEchec(LDuree);
  EXPECT_EQ(LDuree, 0);
  EXPECT_FALSE(Tentative()->Autorisee());  // 2 failures left, D and E running
  D->SignalerEchec(LDuree);
  EXPECT_FALSE(Tentative()->Autorisee());  // 1 failure left, E running
  E.reset();                               // E dropped without a report
  auto F = Tentative();
  ASSERT_TRUE(F->Autorisee());
  F->SignalerEchec(LDuree);
  EXPECT_EQ(LDuree, 15 * cMinute);
  auto G = Tentative();
  EXPECT_FALSE(G->Autorisee());
  G->SignalerEchec(LDuree);  // a refused attempt reports nothing
  EXPECT_EQ(LDuree, 0);
  gTick += 15 * cMinute + 1;
  EXPECT_TRUE(Tentative()->Autorisee());
}

// A table of four: a new identifier takes the place of the counting entry
// nearest its amnesty; suspended entries keep theirs, past the bound if need be.
TEST(BlacklistageParLogin, LaBorneNeLibereQueDesEntreesQuiComptent) {
  gTick = 1000000;
  auto* LObjet = Construire<TBlacklistageParLogin>(nullptr, 3, 15 * cMinute, 15 * cMinute, &Horloge, 4);
  IPtr<IBlacklistageParLogin> B(LObjet);
  auto Echec = [&](const char16_t* ALogin) {
    Int64 D = -1;
    B->SignalerEchec(L(ALogin), D);
    gTick += 1;
    return D;
  };
  for (int I = 0; I < 3; ++I) Echec(u"suspendu");
  Echec(u"ancien");
  Echec(u"ancien");  // one failure left
  Echec(u"recent");
  Echec(u"recent");
  Echec(u"autre");
  ASSERT_EQ(LObjet->NombreElements(), 4);
  Echec(u"nouveau");  // "ancien" is the counting entry nearest its end
  EXPECT_EQ(LObjet->NombreElements(), 4);
  EXPECT_FALSE(B->EstAutorise(L(u"suspendu")));
  EXPECT_EQ(Echec(u"recent"), 15 * cMinute);
  EXPECT_EQ(Echec(u"ancien"), 0) << "counted again from the start";  // takes the place of "autre"
  EXPECT_EQ(LObjet->NombreElements(), 4);
  // Every entry suspended: none is freed, the table grows.
  for (const char16_t* LLogin : {u"nouveau", u"ancien"})
    for (int I = 0; I < 2; ++I) Echec(LLogin);
  ASSERT_EQ(LObjet->NombreElements(), 4);
  EXPECT_EQ(Echec(u"encore"), 0);
  EXPECT_EQ(LObjet->NombreElements(), 5);
  for (const char16_t* LLogin : {u"suspendu", u"recent", u"nouveau", u"ancien"})
    EXPECT_FALSE(B->EstAutorise(L(LLogin))) << UTF8Encode(LLogin);
  // Past their suspension, the entries go in one purge.
  gTick += 15 * cMinute + 100;
  EXPECT_TRUE(B->EstAutorise(L(u"suspendu")));
  EXPECT_EQ(LObjet->NombreElements(), 0);
}

TEST(BlacklistageParLogin, JournalSansCaracteresDeControle) {
  gTick = 1000000;
  auto* LJournal = Construire<TJournalMemoire>();
  IPtr<IJournalEvenements> LRef(LJournal);
  IPtr<IBlacklistageParLogin> B(Construire<TBlacklistageParLogin>(LJournal, 2, 15 * cMinute, 30 * cMinute, &Horloge));
  Int64 D = 0;
  B->SignalerEchec(L(u"jean\r\n[FAUX] x\\y"), D);
  B->SignalerEchec(L(u"jean\r\n[FAUX] x\\y"), D);
  EXPECT_EQ(D, 30 * cMinute);
  B->SignalerReussite(L(u"paul"));
  ASSERT_EQ(LJournal->Entrees.size(), 4u);
  EXPECT_EQ(LJournal->Entrees[0].Statut, 1);
  EXPECT_EQ(LJournal->Entrees[0].Categories, TArray<String>{u"SECURITE"});
  EXPECT_EQ(LJournal->Entrees[0].Texte, u"Echec authentification avec l'identifiant jean\\x0D\\x0A[FAUX] x\\\\y.");
  EXPECT_EQ(LJournal->Entrees[2].Statut, 2);
  EXPECT_EQ(LJournal->Entrees[2].Texte,
            u"Blacklistage de l'identifiant jean\\x0D\\x0A[FAUX] x\\\\y pendant 30 minutes.");
  EXPECT_EQ(LJournal->Entrees[3].Statut, 0);
  EXPECT_EQ(LJournal->Entrees[3].Texte, u"Réussite authentification avec l'identifiant paul.");
}

TEST(BlacklistageParLogin, OrdreDesElements) {
  TypeElementBlacklistage A{{1, 2}}, B{{1, 3}}, C{{0, 0, 0}}, D{{0xFF, 0}};
  EXPECT_LT(TComparateurElementsBlacklistage::Comparer(A, B), 0);
  EXPECT_LT(TComparateurElementsBlacklistage::Comparer(A, C), 0);
  EXPECT_GT(TComparateurElementsBlacklistage::Comparer(D, B), 0);
  EXPECT_EQ(TComparateurElementsBlacklistage::Comparer(A, A), 0);
}

}  // namespace test_BlacklistageParLoginTest
}  // namespace cy
