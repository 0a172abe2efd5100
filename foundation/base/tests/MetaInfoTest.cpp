#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/MetaInfo.h"

using namespace cy;

namespace test_MetaInfoTest {

constexpr TGUID cGuidCardinal = GUID("{3E0D5F11-2C7A-4B1E-8D60-00000000C001}");
constexpr TGUID cGuidAutre = GUID("{3E0D5F11-2C7A-4B1E-8D60-00000000C002}");
constexpr TGUID cGuidTroisieme = GUID("{3E0D5F11-2C7A-4B1E-8D60-00000000C003}");

class TB : public TObjetInterfacable {
  CY_CLASSE(TB, TObjetInterfacable)
};
class TC : public TB {
  CY_CLASSE(TC, TB)
};
class TResultat : public TObjetInterfacable {
  CY_CLASSE(TResultat, TObjetInterfacable)
};
class TPasInterfacable : public TObject {
  CY_CLASSE(TPasInterfacable, TObject)
};

int gInstancies = 0;

class TInstanciateurTest : public TCustomInstanciateur {
  CY_CLASSE(TInstanciateurTest, TCustomInstanciateur)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override {
    if (!FClasse) return nullptr;
    ++gInstancies;
    return FClasse->Creer();
  }
};

class MetaInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { L = Construire<TListeMetaInfo>(); }
  void TearDown() override { L->Free(); }
  TListeMetaInfo* L = nullptr;
};

TEST_F(MetaInfoTest, NomsMultiplesEtCasse) {
  IPtr<IMetaInfo> M = L->GetMetaInfo(cGuidCardinal, u"CARDINAL", {u"LONGWORD", u"LongCard", u"UINT32"});
  ASSERT_TRUE(M);
  EXPECT_EQ(M->GetNom(), u"CARDINAL");
  for (const char16_t* N : {u"CARDINAL", u"cardinal", u"Cardinal", u"LONGWORD", u"longword", u"LONGCARD",
                            u"longCard", u"UINT32", u"uint32"})
    EXPECT_EQ(L->GetMetaInfoParNom(N), M) << UTF8Encode(N);

  // The same GUID again: the same object, the new name is ignored.
  EXPECT_EQ(L->GetMetaInfo(cGuidCardinal, u"DWORD", {u"UINT"}), M);
  EXPECT_FALSE(L->GetMetaInfoParNom(u"DWORD"));
  EXPECT_FALSE(L->GetMetaInfoParNom(u"UINT"));

  IPtr<ICacheGuid> LCache;
  ASSERT_TRUE(Supports<ICacheGuid>(M, LCache));
  EXPECT_EQ(LCache->GetGuid(), cGuidCardinal);
  EXPECT_TRUE(LCache->GetGuidConnu());
}

TEST_F(MetaInfoTest, NomsAmbigusOuInconnus) {
  EXPECT_FALSE(L->GetMetaInfoParNom(u"JAMAIS"));
  L->GetMetaInfo(cGuidCardinal, u"Double");
  L->GetMetaInfo(cGuidAutre, u"DOUBLE");
  EXPECT_FALSE(L->GetMetaInfoParNom(u"double"));
  EXPECT_FALSE(L->GetMetaInfoParNom(u""));
  // The original letter case of a name registered by GUID is kept.
  EXPECT_EQ(L->GetMetaInfo(cGuidCardinal, u"x")->GetNom(), u"Double");
}

TEST_F(MetaInfoTest, ChaineDeClasses) {
  IPtr<IMetaInfoClasse> MC = L->GetMetaInfoClasse(&TC::ClassInfo());
  ASSERT_TRUE(MC);
  EXPECT_EQ(MC->GetNom(), u"TC");
  EXPECT_EQ(MC->GetClasse(), &TC::ClassInfo());
  IPtr<IMetaInfoClasse> MB = MC->GetMetaInfoParent();
  ASSERT_TRUE(MB);
  EXPECT_EQ(MB->GetClasse(), &TB::ClassInfo());
  IPtr<IMetaInfoClasse> MI = MB->GetMetaInfoParent();
  ASSERT_TRUE(MI);
  EXPECT_EQ(MI->GetNom(), u"TOBJETINTERFACABLE");
  IPtr<IMetaInfoClasse> MO = MI->GetMetaInfoParent();
  ASSERT_TRUE(MO);
  EXPECT_EQ(MO->GetNom(), u"TOBJECT");
  EXPECT_FALSE(MO->GetMetaInfoParent());

  EXPECT_EQ(L->GetMetaInfoClasse(&TC::ClassInfo()), MC);
  EXPECT_EQ(L->GetMetaInfoClasse(&TB::ClassInfo()), MB);
  EXPECT_EQ(L->GetMetaInfoParNom(u"tc"), IPtr<IMetaInfo>(MC));
  EXPECT_FALSE(L->GetMetaInfoClasse(nullptr));

  IPtr<ICacheGuid> LCache;
  ASSERT_TRUE(Supports<ICacheGuid>(MC, LCache));
  EXPECT_FALSE(LCache->GetGuidConnu());
  EXPECT_TRUE(LCache->GetGuid().IsEmpty());
}

TEST_F(MetaInfoTest, NomDeClasseEnMajuscules) {
  IPtr<IMetaInfoClasse> M = L->GetMetaInfoClasse(&TResultat::ClassInfo());
  EXPECT_EQ(M->GetNom(), u"TRESULTAT");
  EXPECT_EQ(L->GetMetaInfoParNom(u"TResultat"), IPtr<IMetaInfo>(M));
  EXPECT_EQ(L->GetMetaInfoParNom(u"tresultat"), IPtr<IMetaInfo>(M));
  // A GUID meta-information of the same name makes the name ambiguous.
  L->GetMetaInfo(cGuidTroisieme, u"TResultat");
  EXPECT_FALSE(L->GetMetaInfoParNom(u"TRESULTAT"));
  // The class is still found by class.
  EXPECT_EQ(L->GetMetaInfoClasse(&TResultat::ClassInfo()), M);
}

TEST_F(MetaInfoTest, NormalisationInvariante) {
  EXPECT_EQ(TListeMetaInfo::NormaliserNom(u"Donnée_été1"), u"DONNÉE_ÉTÉ1");
  // Simple mapping, one character for one: no expansion of ß.
  EXPECT_EQ(TListeMetaInfo::NormaliserNom(u"straße"), u"STRAßE");
  EXPECT_EQ(TListeMetaInfo::NormaliserNom(u"\U00010428x"), u"\U00010400X");  // Deseret, outside the BMP
}

TEST_F(MetaInfoTest, InstanciateurAttache) {
  IPtr<IMetaInfoClasse> M = L->GetMetaInfoClasse(&TB::ClassInfo());
  EXPECT_FALSE(InterfaceDe<IInstanciateur>(M));
  EXPECT_TRUE(M->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurTest>(&TB::ClassInfo())));

  IPtr<IMetaInfo> LTrouvee = L->GetMetaInfoParNom(u"TB");
  IPtr<IInstanciateur> LInst = InterfaceDe<IInstanciateur>(LTrouvee);
  ASSERT_TRUE(LInst);
  gInstancies = 0;
  IPtr<IInterface> LObjet = LInst->InstancierInterface();
  ASSERT_TRUE(LObjet);
  EXPECT_EQ(gInstancies, 1);
  auto* LB = dynamic_cast<TB*>(LObjet.get());
  ASSERT_NE(LB, nullptr);
  EXPECT_EQ(LB->RefCount(), 1);
  LObjet.reset();  // free at zero

  // Instancier itself hands a completed object to its caller.
  TObject* LBrut = LInst->Instancier();
  EXPECT_EQ(LBrut->ClassType(), &TB::ClassInfo());
  LBrut->Free();
}

TEST_F(MetaInfoTest, InstancierInterfaceCasLimites) {
  IPtr<IInstanciateur> LAucun(Construire<TInstanciateurTest>(nullptr));
  EXPECT_FALSE(LAucun->InstancierInterface());
  IPtr<IInstanciateur> LSans(Construire<TInstanciateurTest>(&TPasInterfacable::ClassInfo()));
  try {
    LSans->InstancierInterface();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Interface non supportée");
  }
}

TEST(SingletonMetaInfoTest, RegistreDuProcessus) {
  constexpr TGUID G = GUID("{3E0D5F11-2C7A-4B1E-8D60-00000000D001}");
  IPtr<IMetaInfo> M = TSingletonMetaInfo::GetMetaInfo(G, u"TESTSINGLETONMETA");
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"testSingletonMeta"), M);
  IPtr<IMetaInfoClasse> MC = TSingletonMetaInfo::GetMetaInfoClasse(&TC::ClassInfo());
  // A meta-information object answers the class meta-information of its own class.
  IPtr<IAvecMetaInfoClasse> LAvec = InterfaceDe<IAvecMetaInfoClasse>(M);
  ASSERT_TRUE(LAvec);
  IPtr<IMetaInfoClasse> LDeM = LAvec->GetMetaInfoClasse();
  EXPECT_EQ(LDeM->GetNom(), u"TMETAINFO");
  EXPECT_EQ(LDeM->GetMetaInfoParent()->GetNom(), u"TOBJETINTERFACABLEEXTENSIBLE");
  EXPECT_EQ(InterfaceDe<IAvecMetaInfoClasse>(MC)->GetMetaInfoClasse()->GetNom(), u"TMETAINFOCLASSE");

  // Finalised with the early list, then rebuilt empty on the next use.
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TESTSINGLETONMETA"));
  EXPECT_NE(TSingletonMetaInfo::GetMetaInfo(G, u"TESTSINGLETONMETA"), M);
  // The objects handed out earlier stay valid.
  EXPECT_EQ(M->GetNom(), u"TESTSINGLETONMETA");
}

TEST(SingletonMetaInfoTest, SectionCritiqueReentranteEtExclusive) {
  TSingletonMetaInfo::EntrerSectionCritique();
  TSingletonMetaInfo::EntrerSectionCritique();  // re-entrant for the holder
  std::atomic<bool> LEntre{false};
  std::thread T([&] {
    TSectionCritiqueMetaInfo LSection;
    LEntre = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(LEntre.load());
  TSingletonMetaInfo::SortirSectionCritique();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(LEntre.load());
  TSingletonMetaInfo::SortirSectionCritique();
  T.join();
  EXPECT_TRUE(LEntre.load());
}

}  // namespace test_MetaInfoTest
