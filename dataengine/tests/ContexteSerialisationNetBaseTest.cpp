// The serialisation context of a NetBase (stored tables by name through the
// name translator, then the base, its in-memory base and the session manager)
// and the providers of the open bases by position.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/ContexteSerialisationNetBase.h"
#include "dataengine/InstanciateurBase.h"
#include "dataengine/ListeNetBases.h"
#include "dataengine/NetBase.h"
#include "dataengine/NotificationNetDonnee.h"
#include "foundation/base/Chaine.h"

namespace cy {
namespace test_ContexteSerialisationNetBase {

class TGestionSessionsEssai : public TObjetInterfacable {
  CY_CLASSE(TGestionSessionsEssai, TObjetInterfacable)
};

TEST(ContexteSerialisationNetBase, TablesParNomPuisValeursNommees) {
  TBaseXiEssaiTenue B = NouvelleBaseEssai();
  TNetBase* N = Construire<TNetBase>(0, B.get(), Byte(0), nullptr);
  auto* LNotifications = Construire<TNetDonneeNotification>(N, B.get());
  N->EnregistrerNetDonnee(LNotifications);
  IPtr<IInterface> G(static_cast<IAvecConteneur*>(Construire<TGestionSessionsEssai>()));
  {
    IPtr<IContexteSerialisation> C(Construire<TContexteSerialisationNetBase>(G.get(), N));
    EXPECT_EQ(C->GetValeur(u"NetBase"), N);
    EXPECT_EQ(C->GetValeur(u"BaseXi"), B.get());
    EXPECT_EQ(C->GetValeurInterface(u"GestionSessionsUtilisateurs").get(), G.get());
    TObject* O = nullptr;
    EXPECT_TRUE(C->ChercherValeur(u"NOTIFICATIONS", O));
    EXPECT_EQ(O, LNotifications);
    // Names go through the base's name translator.
    N->SetTraducteurNoms([](const String& A) { return UpperCase(A); });
    O = nullptr;
    EXPECT_TRUE(C->ChercherValeur(u"notifications", O));
    EXPECT_EQ(O, LNotifications);
    EXPECT_FALSE(C->ChercherValeur(u"inconnue", O));
  }
  {
    IPtr<IContexteSerialisation> C(Construire<TContexteSerialisationNetBase>(nullptr, N));
    IPtr<IInterface> I;
    EXPECT_FALSE(C->ChercherValeurInterface(u"GestionSessionsUtilisateurs", I));
  }
  N->Free();
}

class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  CY_CLASSE(TInstanciateurEssai, TObjetInterfacable)
  CY_INTERFACES(IInstanciateurBase)
 public:
  void Instancier(Integer AParametre, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = Construire<TBaseXiEssai>(AParametre);
    ANetBase = Construire<TNetBase>(AParametre, ABaseXi, Byte(0), nullptr);
  }
  TNetBase* GetNetBase() override { return nullptr; }
  void PublierNetBase(TNetBase*, Boolean) override {}
  void SuspendreAfficheurTrace() override {}
  void ReprendreAfficheurTrace() override {}
};

TEST(FournisseursBaseProduitNetBase, BaseDonneeSeulementChargee) {
  IPtr<TListeNetBases> L(Construire<TListeNetBases>());
  L->SetInstanciateur(Construire<TInstanciateurEssai>());
  TNetBase* N = L->CreerBase(1, nullptr);
  IPtr<IFournisseursBaseProduit> F(
      Construire<TFournisseursBaseProduitNetBase>(IPtr<IListeNetBases>(static_cast<IListeNetBases*>(L.get()))));
  const IPtr<IFournisseurBaseProduit> P1 = F->GetFournisseur(1);
  EXPECT_EQ(P1->GetBase(), nullptr);  // not loaded yet
  N->AjouterEtat(cEtatNetBaseChargee);
  EXPECT_EQ(P1->GetBase(), N);
  EXPECT_EQ(F->GetFournisseur(0)->GetBase(), nullptr);
  EXPECT_EQ(F->GetFournisseur(40)->GetBase(), nullptr);
  EXPECT_EQ(F->GetFournisseur(0xFFFFFFFFu)->GetBase(), nullptr);
  EXPECT_NE(F->GetFournisseur(1).get(), P1.get());  // a new provider each time
}

}  // namespace test_ContexteSerialisationNetBase
}  // namespace cy
