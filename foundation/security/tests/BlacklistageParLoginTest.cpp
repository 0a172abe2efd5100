#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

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
