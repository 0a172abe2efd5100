#include <gtest/gtest.h>

#include "ServiceEssai.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"

using namespace cy;

namespace cy {

// A subscriber that records what it receives in a shared log; may raise.
class TAbonneNotification : public TObjetInterfacable, public virtual INotificationEssai {
  CY_CLASSE(TAbonneNotification, TObjetInterfacable)
  CY_INTERFACES(INotificationEssai)
 public:
  TAbonneNotification(String* AJournal, String ANom, bool AEchoue = false)
      : FJournal(AJournal), FNom(std::move(ANom)), FEchoue(AEchoue) {}
  void Notifier(String const& ATexte) override {
    *FJournal += FNom + u":" + ATexte + u";";
    if (FEchoue) throw EServiceEssai(u"abonné " + FNom);
  }
  String* FJournal;
  String FNom;
  bool FEchoue;
};

// A channel in memory towards the proxy list of another manager.
class TInvocateurVersCS : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurVersCS, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurVersCS(TGestionnaireInvocateursMultiplesCS* APair) : FPair(APair) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool) override {
    ++FAppels;
    return FPair->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, nullptr, AOptions);
  }
  TGestionnaireInvocateursMultiplesCS* FPair;
  Integer FAppels = 0;
};

// Declares the notification proxy of INotificationEssai on a channel.
class TDeclNotificationEssai : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;

 protected:
  void DefinirProxies() override {
    const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<INotificationEssai>();
    AjouterProxy(IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(I.get(), 0xFFFFFFFFu, true)).get());
  }
};

}  // namespace cy

namespace {

IPtr<INotificationEssai> Abonne(String* J, const char16_t* N, bool AEchoue = false) {
  return IPtr<INotificationEssai>(Construire<TAbonneNotification>(J, N, AEchoue));
}

TEST(InvocateursMultiples, AbandonAuPremierEchecOuPoursuite) {
  for (auto LMode : {geiAbandonner, geiPoursuivre}) {
    TGestionnaireInvocateursMultiples G(LMode);
    String J;
    const IPtr<IInvocateurMultiple> I = G.GetInvocateur<INotificationEssai>();
    const auto A = Abonne(&J, u"a"), B = Abonne(&J, u"b", true), C = Abonne(&J, u"c");
    for (const auto& X : {A, B, C}) EXPECT_TRUE(I->Abonner(X.get(), false));
    const IPtr<INotificationEssai> N = G.Invocateur<INotificationEssai>();
    if (LMode == geiAbandonner) {
      EXPECT_THROW(N->Notifier(u"x"), EServiceEssai);
      EXPECT_EQ(J, u"a:x;b:x;");
    } else {
      EXPECT_NO_THROW(N->Notifier(u"x"));
      EXPECT_EQ(J, u"a:x;b:x;c:x;");
    }
  }
}

TEST(InvocateursMultiples, AbonnementsEtInhibition) {
  TGestionnaireInvocateursMultiples G(geiAbandonner);
  String J;
  const IPtr<IInvocateurMultiple> I = G.GetInvocateur<INotificationEssai>();
  EXPECT_EQ(G.GetInvocateur<INotificationEssai>().get(), I.get());
  EXPECT_EQ(G.GetInvocateurDeInfo(TInfoServiceInvocableAuto::Creer<INotificationEssai>().get()).get(), I.get());
  const IPtr<INotificationEssai> N = InterfaceDe<INotificationEssai>(I->GetInvocateur());
  N->Notifier(u"personne");  // no subscriber: nothing
  const auto A = Abonne(&J, u"a"), B = Abonne(&J, u"b");
  EXPECT_TRUE(I->Abonner(A.get(), false));
  EXPECT_FALSE(I->Abonner(A.get(), false));
  EXPECT_TRUE(I->Abonner(B.get(), true));  // at the head
  EXPECT_FALSE(I->Desabonner(Abonne(&J, u"z").get()));
  N->Notifier(u"1");
  EXPECT_EQ(J, u"b:1;a:1;");
  I->Inhiber();
  I->Inhiber();
  I->Desinhiber();
  N->Notifier(u"2");
  EXPECT_EQ(J, u"b:1;a:1;");
  I->Desinhiber();
  EXPECT_TRUE(I->Desabonner(B.get()));
  N->Notifier(u"3");
  EXPECT_EQ(J, u"b:1;a:1;a:3;");
  EXPECT_EQ(I->NombreAbonnes(), 1);
  // A type that is not an interface has no invoker.
  EXPECT_FALSE(G.GetInvocateur(TypeInfo<Integer>()));
}

TEST(InvocateursMultiples, DescriptionAutomatique) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<INotificationEssai>();
  ASSERT_EQ(I->GetNombreMethodes(), 4);
  EXPECT_EQ(I->GetMethode(1)->Nom, u"_AddRef");
  EXPECT_EQ(I->GetMethode(3)->Nom, u"Notifier");
  EXPECT_EQ(I->GetMethode(3)->GetInfoParametre(0)->ModesAPriori.Octets[0], 1 | 4);
  EXPECT_EQ(I->GetMethode(3)->GetInfoParametre(0)->Modes.Octets[0], 1);  // an 8-byte value goes by value
}

TEST(NotificationsCanal, DuLocalVersLePairPuisDissociation) {
  TGestionnaireInvocateursMultiplesCS LServeur, LClient;
  String J;
  // Answering side: received notifications reach the local subscribers.
  {
    const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<INotificationEssai>();
    LServeur.AjouterProxy(IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(I.get(), 0xFFFFFFFFu, true)).get(),
                          apiProxyDelencheInvocateur);
  }
  const auto A = Abonne(&J, u"pair");
  LServeur.GetInvocateur<INotificationEssai>()->Abonner(A.get(), false);
  // Calling side: local notifications also travel to the peer.
  auto* LCanal = Construire<TInvocateurVersCS>(&LServeur);
  IPtr<IInvocateurService> RCanal(LCanal);
  TDeclProxyNotification::Declarer<TDeclNotificationEssai>(&LClient, RCanal.get());
  const auto B = Abonne(&J, u"local");
  LClient.GetInvocateur<INotificationEssai>()->Abonner(B.get(), false);
  LClient.Invocateur<INotificationEssai>()->Notifier(u"n");
  EXPECT_EQ(J, u"pair:n;local:n;");
  EXPECT_EQ(LCanal->FAppels, 1);
  // Emptied: the proxy no longer receives the invoker's calls.
  LClient.ViderListeProxies();
  J.clear();
  LClient.Invocateur<INotificationEssai>()->Notifier(u"m");
  EXPECT_EQ(J, u"local:m;");
  EXPECT_EQ(LCanal->FAppels, 1);
  // Two proxies of one GUID share one invoker.
  EXPECT_EQ(LServeur.GetInvocateur<INotificationEssai>().get(),
            LServeur.GetInvocateurDeInfo(TInfoServiceInvocableAuto::Creer<INotificationEssai>().get()).get());
}

TEST(NotificationsCanal, GestionGlobale) {
  IPtr<IGestionGlobaleEvenements> G(Construire<TGestionGlobaleEvenements>());
  String J;
  const auto A = Abonne(&J, u"g");
  G->GetGestionnaireInvocateurs()->GetInvocateur<INotificationEssai>()->Abonner(A.get(), false);
  G->GetGestionnaireInvocateurs()->Invocateur<INotificationEssai>()->Notifier(u"tous");
  EXPECT_EQ(J, u"g:tous;");
}

}  // namespace
