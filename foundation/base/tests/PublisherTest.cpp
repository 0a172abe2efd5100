#include <gtest/gtest.h>

#include <vector>

#include "foundation/base/Publisher.h"

using namespace cy;

namespace test_PublisherTest {
struct TAbonne {
  std::vector<std::pair<int, TArray<String>>>* Journal;
  int Id;
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void*) { Journal->push_back({Id, AEvenement}); }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<TAbonne, &TAbonne::Recevoir>(this); }
};

struct TPublisherTest : ::testing::Test {
  TPublisher P;
  std::vector<std::pair<int, TArray<String>>> journal;
  TAbonne a{&journal, 1}, b{&journal, 2}, tout{&journal, 3};
};

TEST_F(TPublisherTest, MostSpecificSubscribersFirstWithRemainingWords) {
  EXPECT_TRUE(P.Abonner(a.Callback(), {u"XICS"}));
  EXPECT_TRUE(P.Abonner(b.Callback(), {u"XICS", u"COURS"}));
  EXPECT_TRUE(P.AbonnerATout(tout.Callback()));
  EXPECT_FALSE(P.Abonner(a.Callback(), {u"XICS"}));
  P.Notifier({u"XICS", u"COURS", u"ApresModification", u"42"});
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0], (std::pair<int, TArray<String>>{2, {u"ApresModification", u"42"}}));
  EXPECT_EQ(journal[1], (std::pair<int, TArray<String>>{1, {u"COURS", u"ApresModification", u"42"}}));
  EXPECT_EQ(journal[2].first, 3);
  EXPECT_EQ(journal[2].second.size(), 4u);
  journal.clear();
  P.Notifier({u"XICS", u"SALLES"});  // only a prefix has subscribers
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0], (std::pair<int, TArray<String>>{1, {u"SALLES"}}));
}

TEST_F(TPublisherTest, SwitchingOffSilencesPathAndLongerOnes) {
  P.Abonner(a.Callback(), {u"XICS", u"COURS"});
  P.AbonnerATout(tout.Callback());
  P.ActivationEvenement({u"XICS"}, false);
  P.Notifier({u"XICS", u"COURS"});
  P.Notifier({u"XICS"});
  EXPECT_TRUE(journal.empty());
  P.Notifier({u"API"});
  EXPECT_EQ(journal.size(), 1u);
  P.ActivationEvenement({u"XICS"}, true);
  journal.clear();
  P.Notifier({u"XICS", u"COURS"});
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TPublisherTest, OneShotCallbacksAndCleanup) {
  P.AbonnerUneFois(a.Callback(), {u"X", u"Y"});
  P.Notifier({u"X", u"Y", u"Z"});
  P.Notifier({u"X", u"Y", u"Z"});
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(P.Racine()->FSuffixes.empty());  // the emptied nodes are gone
  P.Abonner(b.Callback(), {u"X", u"Y", u"Z"});
  P.Abonner(a.Callback(), {u"X"});
  EXPECT_TRUE(P.Desabonner(b.Callback(), {u"X", u"Y", u"Z"}));
  EXPECT_FALSE(P.Desabonner(b.Callback(), {u"X", u"Y", u"Z"}));
  ASSERT_EQ(P.Racine()->FSuffixes.size(), 1u);
  EXPECT_TRUE(P.Racine()->FSuffixes[0]->FSuffixes.empty());
  EXPECT_TRUE(P.Desabonner(a.Callback(), {u"X"}));
  EXPECT_TRUE(P.Racine()->FSuffixes.empty());
}

struct TSeDesabonne {
  TPublisher* P;
  int Appels = 0;
  void Recevoir(TPublisher*, const TArray<String>&, void*) {
    ++Appels;
    P->Desabonner(Callback(), {u"A", u"B"});
  }
  TypeCallbackNotification Callback() {
    return TypeCallbackNotification::De<TSeDesabonne, &TSeDesabonne::Recevoir>(this);
  }
};

TEST_F(TPublisherTest, CallbackMayUnsubscribeDuringNotification) {
  TSeDesabonne s{&P};
  P.Abonner(s.Callback(), {u"A", u"B"});
  P.Abonner(a.Callback(), {u"A"});
  P.Notifier({u"A", u"B"});
  P.Notifier({u"A", u"B"});
  EXPECT_EQ(s.Appels, 1);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_TRUE(P.Racine()->FSuffixes[0]->FSuffixes.empty());
}

TEST(PublisherHash, WordHash) {
  EXPECT_EQ(TNoeudEvenement::HashMot(u"ABC"), (3 << 24) + 'C' + 256 * 'B' + 65536 * 'A');
  EXPECT_EQ(TNoeudEvenement::HashMot(u"Z"), (1 << 24) + 'Z');
  EXPECT_EQ(TNoeudEvenement::HashMot(u""), 0);
}

class TPublisherBase : public TPublisherStd {
 public:
  void RelayerEvenement(const TArray<String>& AEvenement, void* AArg) override { Notifier(AEvenement, AArg); }
};

TEST(PublisherStd, InhibitingBaseEventsSilencesApiOnly) {
  TPublisherBase P;
  std::vector<std::pair<int, TArray<String>>> journal;
  TAbonne api{&journal, 1}, xics{&journal, 2};
  P.Abonner(api.Callback(), {CEvenementsAPI});
  P.Abonner(xics.Callback(), {CEvenementsXICS});
  P.InhiberEvenementsBase();
  P.RelayerEvenement({CEvenementsAPI, CMotsOperations[cNotifApresCreation]}, nullptr);
  P.RelayerEvenement({CEvenementsXICS, u"COURS"}, nullptr);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].first, 2);
  P.DesinhiberEvenementsBase();
  P.RelayerEvenement({CEvenementsAPI, CMotsOperations[cNotifApresCreation]}, nullptr);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].second, (TArray<String>{u"ApresCreation"}));
  EXPECT_FALSE(P.GetBlocageApi());
  EXPECT_FALSE(P.GetInhibitionAffichage());
}

}  // namespace test_PublisherTest
