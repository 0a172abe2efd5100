// The list of open bases: creation at a rank through an instantiator, lookups
// that never grow the list, free ranks, removal announced before anything is
// freed, subscribers of one rank or of every rank, and the number shift.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/InstanciateurBase.h"
#include "dataengine/ListeNetBases.h"
#include "foundation/base/OptionsLibrairies.h"
#include "dataengine/Xi.h"

using namespace cy;

namespace test_ListeNetBasesTest {

class TInstanciateurListeEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  CY_CLASSE(TInstanciateurListeEssai, TObjetInterfacable)
  CY_INTERFACES(IInstanciateurBase)
 public:
  void Instancier(Integer AParametre, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    CompteurAuDebut = CompteurDecalageNumeros();
    ABaseXi = Construire<TBaseXiEssai>(AParametre);
    ANetBase = Construire<TNetBase>(AParametre, ABaseXi, Byte(0), nullptr);
    ++Creations;
  }
  TNetBase* GetNetBase() override { return nullptr; }
  void PublierNetBase(TNetBase*, Boolean) override {}
  void SuspendreAfficheurTrace() override {}
  void ReprendreAfficheurTrace() override {}
  Integer Creations = 0;
  Cardinal CompteurAuDebut = 0;
};

struct TObservateurListe {
  IListeNetBases* Liste = nullptr;
  std::vector<String> Journal;
  void Sur(TPublisher*, const TArray<String>& E, void* A) {
    auto* L = static_cast<TypeEntreeListeNetBases*>(A);
    // Both objects are still there when the removal is announced.
    Journal.push_back(E.back() + (L->NetBase && L->BaseXi ? u" complet" : u" vide"));
  }
  std::vector<std::pair<Integer, TypeEvenementNetBase>> Evenements;
  void SurNetBase(TNetBase* N, TypeEvenementNetBase E) { Evenements.push_back({N->GetParametreCreation(), E}); }
};

}  // namespace test_ListeNetBasesTest

using namespace test_ListeNetBasesTest;

TEST(ListeNetBases, CreationEtRecherches) {
  IPtr<TListeNetBases> L(Construire<TListeNetBases>());
  auto* I = Construire<TInstanciateurListeEssai>();
  L->SetInstanciateur(I);
  EXPECT_EQ(L->GetNetBase(5), nullptr);
  EXPECT_EQ(L->RangLibre(0), 1);  // empty list
  TNetBase* N = L->CreerBase(1, nullptr);
  ASSERT_NE(N, nullptr);
  EXPECT_EQ(N->GetParametreCreation(), 1);
  EXPECT_EQ(L->RangDeNetBase(N), 1);
  EXPECT_EQ(L->RangDeNetBase(nullptr), -1);
  EXPECT_EQ(L->GetBaseXi(1)->GetRangBase(), 1);
  EXPECT_FALSE(L->BaseExiste(0));
  EXPECT_TRUE(L->BaseExiste(1));
  EXPECT_EQ(L->GetNetBase(7), nullptr);
  EXPECT_EQ(L->RangLibre(-1), 0);
  EXPECT_FALSE(L->EstBaseChargee(1));
  EXPECT_EQ(L->GetNomFichierBase(1), u"");
  N->SetNomFichier(u"/srv/bases/Lycee.cyb");
  N->AjouterEtat(cEtatNetBaseChargee);
  EXPECT_TRUE(L->EstBaseChargee(1));
  EXPECT_EQ(L->GetNomFichierBase(1), u"Lycee.cyb");
  EXPECT_EQ(L->GetNomBase(1), u"Lycee.cyb");
  EXPECT_EQ(L->GetRepertoireBase(1), u"/srv/bases/");
  EXPECT_FALSE(L->InterrogerSignalModification(1));
  IPtr<IInterface> X;
  EXPECT_TRUE(L->GetExtension(GetGuidInterface<IListeNetBases>(), X));
  EXPECT_TRUE(X);
}

TEST(ListeNetBases, RangLibre) {
  IPtr<TListeNetBases> L(Construire<TListeNetBases>());
  L->SetInstanciateur(Construire<TInstanciateurListeEssai>());
  L->CreerBase(0, nullptr);
  EXPECT_EQ(L->RangLibre(0), 1);
  L->CreerBase(2, nullptr);
  EXPECT_EQ(L->RangLibre(1), 3);
  EXPECT_EQ(L->RangLibre(0), 1);
  EXPECT_EQ(L->RangLibre(3), 1);
}

TEST(ListeNetBases, SuppressionAnnonceeAvantLiberation) {
  IPtr<TListeNetBases> L(Construire<TListeNetBases>());
  L->SetInstanciateur(Construire<TInstanciateurListeEssai>());
  TObservateurListe O;
  L->GetPublisher()->AbonnerATout(TypeCallbackNotification::De<TObservateurListe, &TObservateurListe::Sur>(&O));
  L->CreerBase(0, nullptr);
  EXPECT_TRUE(L->SupprimerBase(0));
  EXPECT_FALSE(L->SupprimerBase(0));
  EXPECT_FALSE(L->SupprimerBase(9));
  EXPECT_EQ(O.Journal, (std::vector<String>{u"ELB_AjoutCreation complet", u"ELB_Suppression complet"}));
  EXPECT_EQ(L->GetNetBase(0), nullptr);
  EXPECT_EQ(L->GetBaseXi(0), nullptr);
  TypeEvenementListeBase E;
  EXPECT_TRUE(TPublisherListeBases::QuelEvenementListeBases(u"ELB_AjoutManuel", E));
  EXPECT_EQ(E, ELB_AjoutManuel);
  EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases(u"ELB_Autre", E));
}

TEST(ListeNetBases, AbonneParRang) {
  IPtr<TListeNetBases> L(Construire<TListeNetBases>());
  L->SetInstanciateur(Construire<TInstanciateurListeEssai>());
  TObservateurListe OTous, OUn;
  auto* ATous = Construire<TAbonneurEvenementListeNetBase>(
      IPtr<IListeNetBases>(L.get()), -1,
      TEvenementNetBase::De<TObservateurListe, &TObservateurListe::SurNetBase>(&OTous));
  auto* AUn = Construire<TAbonneurEvenementListeNetBase>(
      IPtr<IListeNetBases>(L.get()), 1, TEvenementNetBase::De<TObservateurListe, &TObservateurListe::SurNetBase>(&OUn));
  L->CreerBase(0, nullptr)->SetNomFichier(u"/a");
  L->CreerBase(1, nullptr)->SetNomFichier(u"/b");
  EXPECT_EQ(OTous.Evenements, (std::vector<std::pair<Integer, TypeEvenementNetBase>>{{0, evt_NomBaseChange},
                                                                                       {1, evt_NomBaseChange}}));
  EXPECT_EQ(OUn.Evenements, (std::vector<std::pair<Integer, TypeEvenementNetBase>>{{1, evt_NomBaseChange}}));
  ATous->Free();
  AUn->Free();
  L->Vider();  // the bases tell their handlers of their destruction while these still exist
}

TEST(ListeNetBases, DecalageFixeDesNumeros) {
  IPtr<TListeNetBases> L(Construire<TListeNetBases>());
  auto* I = Construire<TInstanciateurListeEssai>();
  L->SetInstanciateur(I);
  const TypeOptionDecalage LAvant = OptionsLibrairies().xi.decalagenumeros;
  const Cardinal LCompteur = CompteurDecalageNumeros();
  OptionsLibrairies().xi.decalagenumeros = cDecalageFixe;
  L->CreerBase(2, nullptr);
  EXPECT_EQ(I->CompteurAuDebut, 210000u);  // the tables of rank 2 draw their numbers from there
  OptionsLibrairies().xi.decalagenumeros = LAvant;
  L->Vider();
  CompteurDecalageNumeros() = LCompteur;
}
