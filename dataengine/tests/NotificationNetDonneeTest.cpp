// The notifications netdonnee: nothing stored, "NO" commands delivered only
// when this client is a recipient, by invoking the service or telling the
// notifier as their flags say; other commands refused.
#include <gtest/gtest.h>

#include <memory>

#include "BaseEssai.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/NotificationNetDonnee.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/ListeProxies.h"

using namespace cy;

namespace test_NotificationNetDonneeTest {

class TInterlocuteurNotifEssai : public TInterlocuteurEssai, public virtual INotificateurInterlocuteur {
  CY_CLASSE(TInterlocuteurNotifEssai, TInterlocuteurEssai)
  CY_INTERFACES(INotificateurInterlocuteur)
 public:
  void Notifier(Integer ANumero, Integer AMethode, IContexteSerialisation*, const TBytes& AParametres,
                Integer AFlags) override {
    Recus.push_back({ANumero, AMethode, static_cast<Integer>(AParametres.size()), AFlags});
  }
  std::vector<std::array<Integer, 4>> Recus;
};

const TGUID cMoi = GUID("{0A0B0C0D-0000-0000-0000-000000000001}");
const TGUID cAutre = GUID("{0A0B0C0D-0000-0000-0000-000000000002}");

struct TMonde {
  TBaseXiEssaiTenue B = NouvelleBaseEssai();
  TInterlocuteurNotifEssai* I = Construire<TInterlocuteurNotifEssai>();
  IPtr<IInterlocuteur> LI{static_cast<IInterlocuteur*>(I)};
  TNetDonneeNotification* N;
  TMonde() {
    I->FIdentifiant = cMoi;
    TSetupBaseXi::SetInterlocuteur(*B, LI, &I->GetGestionnaireInvocateurs());
    N = Construire<TNetDonneeNotification>(nullptr, B.get(), nullptr);
  }
  ~TMonde() {
    N->Free();
    TSetupBaseXi::SetInterlocuteur(*B, nullptr, nullptr);
  }
};

}  // namespace test_NotificationNetDonneeTest

using namespace test_NotificationNetDonneeTest;

TEST(NotificationNetDonnee, RienEcritNiLu) {
  TMonde M;
  EXPECT_EQ(M.N->GetNom(), u"NOTIFICATIONS");
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  M.N->Serialiser(F.get(), nullptr);
  EXPECT_EQ(LFlux->GetSize(), 0);
  M.N->Deserialiser(F.get(), nullptr);
}

// Bit 20: the notifier is told, with or without a method; without this
// client among the recipients nothing happens whatever the flags.
TEST(NotificationNetDonnee, NotificateurSelonDestinataires) {
  TMonde M;
  // Commands are not counted: freed by whoever builds them.
  std::unique_ptr<TCommandeNotification, void (*)(TCommandeNotification*)> C(
      Construire<TCommandeNotification>(M.N), [](TCommandeNotification* O) { O->Free(); });
  C->FFlags = cNotificationNotificateur;
  C->FNumeroNotifie = 7;
  C->FDestinataires = {cAutre};
  M.N->TraiterCommande(C.get());
  EXPECT_TRUE(M.I->Recus.empty());
  C->FFlags = cNotificationNotificateur | cNotificationInvocation;
  M.N->TraiterCommande(C.get());
  EXPECT_TRUE(M.I->Recus.empty());
  C->FFlags = cNotificationNotificateur;
  C->FDestinataires = {cAutre, cMoi};
  M.N->TraiterCommande(C.get());
  C->FNumeroMethode = 4;
  C->FParametres = {1, 2, 3};
  M.N->TraiterCommande(C.get());
  ASSERT_EQ(M.I->Recus.size(), 2u);
  EXPECT_EQ(M.I->Recus[0], (std::array<Integer, 4>{7, -1, 0, 0}));
  EXPECT_EQ(M.I->Recus[1], (std::array<Integer, 4>{7, 4, 3, cNotificationNotificateur}));
  // Neither bit: nothing.
  C->FFlags = 0;
  M.N->TraiterCommande(C.get());
  EXPECT_EQ(M.I->Recus.size(), 2u);
}

// Bit 16: the service is invoked on this side; an interface that nothing
// serves here is ignored.
TEST(NotificationNetDonnee, InvocationDuService) {
  TMonde M;
  // Commands are not counted: freed by whoever builds them.
  std::unique_ptr<TCommandeNotification, void (*)(TCommandeNotification*)> C(
      Construire<TCommandeNotification>(M.N), [](TCommandeNotification* O) { O->Free(); });
  C->FFlags = cNotificationInvocation;
  C->FDestinataires = {cMoi};
  C->FInterface = GetGuidInterface<IServiceEssaiBaseXi>();
  C->FNumeroMethode = 0;
  EXPECT_NO_THROW(M.N->TraiterCommande(C.get()));  // no proxy registered
  IPtr<TServiceEssaiBaseXi> LService(Construire<TServiceEssaiBaseXi>(&M.I->GetListeProxies()));
  ASSERT_TRUE(M.I->GetListeProxies().ProxyRecense(C->FInterface));
  C->FParametres = {};  // the parameters cannot be read: the failure passes
  EXPECT_ANY_THROW(M.N->TraiterCommande(C.get()));
  EXPECT_TRUE(M.I->Recus.empty());
}

TEST(NotificationNetDonnee, AutreCommandeRefusee) {
  TMonde M;
  std::unique_ptr<TCommandeSuppressionArticles, void (*)(TCommandeSuppressionArticles*)> C(
      Construire<TCommandeSuppressionArticles>(), [](TCommandeSuppressionArticles* O) { O->Free(); });
  EXPECT_THROW(M.N->TraiterCommande(C.get()), EInvalidCast);
}
