#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/base/DictionnaireExtensions.h"

using namespace cy;

namespace cy {
struct IExtA : virtual IInterface {
  CY_INTERFACE(IExtA, "{6B1D2A10-77E0-4C61-9A51-0000000000A1}")
  virtual int A() = 0;
};
struct IExtB : virtual IInterface {
  CY_INTERFACE(IExtB, "{6B1D2A10-77E0-4C61-9A51-0000000000B2}")
  virtual int B() = 0;
};
struct IExtC : virtual IInterface {
  CY_INTERFACE(IExtC, "{6B1D2A10-77E0-4C61-9A51-0000000000C3}")
  virtual int C() = 0;
};
}  // namespace cy

namespace {

int gVivants = 0;

// Implements A, B and C.
class TExtensionABC : public TObjetInterfacable, public virtual IExtA, public virtual IExtB, public virtual IExtC {
  CY_CLASSE(TExtensionABC, TObjetInterfacable)
  CY_INTERFACES(IExtA, IExtB, IExtC)
 public:
  TExtensionABC() { ++gVivants; }
  ~TExtensionABC() override { --gVivants; }
  int A() override { return 1; }
  int B() override { return 2; }
  int C() override { return 3; }
};

// Implements B only.
class TExtensionB : public TObjetInterfacable, public virtual IExtB {
  CY_CLASSE(TExtensionB, TObjetInterfacable)
  CY_INTERFACES(IExtB)
 public:
  TExtensionB() { ++gVivants; }
  ~TExtensionB() override { --gVivants; }
  int B() override { return 20; }
};

class TExtensible : public TObjetInterfacableExtensible {
  CY_CLASSE(TExtensible, TObjetInterfacableExtensible)
 public:
  TExtensible() { ++gVivants; }
  ~TExtensible() override { --gVivants; }
};

const TArray<TGUID> cABC = {IExtA::IID, IExtB::IID, IExtC::IID};

class DictionnaireExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { gVivants = 0; }
  void TearDown() override { EXPECT_EQ(gVivants, 0); }
};

TEST_F(DictionnaireExtensionsTest, SuppressionSousTousSesGuids) {
  auto* D = Construire<TDictionnaireExtensions>(false);
  IPtr<IExtA> E(Construire<TExtensionABC>());
  D->AjouterExtensions(cABC, E.get());
  EXPECT_EQ(E->_AddRef() - 1, 4);  // ours plus one per GUID
  E->_Release();
  D->SupprimerExtension(IExtB::IID);
  for (const TGUID& G : cABC) EXPECT_FALSE(D->Connait(G));
  EXPECT_TRUE(D->EstVide());
  // Removing an unregistered GUID does nothing.
  D->SupprimerExtension(IExtB::IID);
  E.reset();
  EXPECT_EQ(gVivants, 0);
  D->Free();
}

TEST_F(DictionnaireExtensionsTest, SuppressionLaisseLesAutresObjets) {
  auto* D = Construire<TDictionnaireExtensions>(false);
  D->AjouterExtension(IExtA::IID, static_cast<IExtA*>(Construire<TExtensionABC>()));
  D->AjouterExtension(IExtB::IID, static_cast<IExtB*>(Construire<TExtensionB>()));
  EXPECT_EQ(gVivants, 2);
  D->SupprimerExtension(IExtA::IID);
  EXPECT_EQ(gVivants, 1);  // the dictionary held the only reference
  EXPECT_FALSE(D->Connait(IExtA::IID));
  EXPECT_TRUE(D->Connait(IExtB::IID));
  EXPECT_EQ(D->Get<IExtB>()->B(), 20);
  D->Free();
  EXPECT_EQ(gVivants, 0);
}

TEST_F(DictionnaireExtensionsTest, DoublonRefuseEtBoucleInterrompue) {
  auto* D = Construire<TDictionnaireExtensions>(false);
  IPtr<IExtB> LB(Construire<TExtensionB>());
  D->AjouterExtension(IExtB::IID, LB.get());
  IPtr<IExtA> LAbc(Construire<TExtensionABC>());
  try {
    D->AjouterExtensions(cABC, LAbc.get());
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Doublons non autorisés");
  }
  // A stays registered, B keeps its first extension, C was never reached.
  EXPECT_TRUE(D->Connait(IExtA::IID));
  EXPECT_EQ(D->Get<IExtB>()->B(), 20);
  EXPECT_FALSE(D->Connait(IExtC::IID));
  // No extension: ignored.
  D->AjouterExtension(IExtC::IID, nullptr);
  EXPECT_FALSE(D->Connait(IExtC::IID));
  D->Vider();
  EXPECT_TRUE(D->EstVide());
  D->Free();
}

TEST_F(DictionnaireExtensionsTest, RechercheTypeeEtNonTypee) {
  auto* D = Construire<TDictionnaireExtensions>(false);
  IPtr<IExtB> LB(Construire<TExtensionB>());
  // Registered under A although it does not implement A: treated as absent.
  D->AjouterExtension(IExtA::IID, LB.get());
  D->AjouterExtension(IExtB::IID, LB.get());

  IPtr<IInterface> L;
  EXPECT_FALSE(D->TryGetNonType(IExtA::IID, L));
  EXPECT_FALSE(L);
  EXPECT_TRUE(D->TryGetNonType(IExtB::IID, L));
  EXPECT_EQ(L.get(), static_cast<IInterface*>(LB.get()));
  L.reset();

  for (const TGUID& G : {IExtA::IID, IExtC::IID}) {
    try {
      D->GetNonType(G, false);
      FAIL();
    } catch (const EExtensionNonSupportee_GraveNePasIgnorer& E) {
      EXPECT_EQ(E.Message(), u"Extension non recensée " + GUIDToString(G));
    }
    EXPECT_FALSE(D->GetNonType(G, true));
    EXPECT_FALSE(D->Get<IExtA>(true));
    EXPECT_THROW(D->Get<IExtA>(false), EExtensionNonSupportee_GraveNePasIgnorer);
  }
  EXPECT_EQ(GUIDToString(IExtA::IID), u"{6B1D2A10-77E0-4C61-9A51-0000000000A1}");
  EXPECT_EQ(D->Get<IExtB>()->B(), 20);
  D->Free();
  EXPECT_EQ(gVivants, 1);
}

TEST_F(DictionnaireExtensionsTest, EnleverParIdentiteDeLaReference) {
  auto* D = Construire<TDictionnaireExtensions>(false);
  IPtr<IExtB> L1(Construire<TExtensionB>());
  IPtr<IExtB> L2(Construire<TExtensionB>());
  D->AjouterExtension(IExtA::IID, L1.get());
  D->AjouterExtension(IExtB::IID, L2.get());
  D->AjouterExtension(IExtC::IID, L1.get());
  D->EnleverExtension(L1.get());
  EXPECT_FALSE(D->Connait(IExtA::IID));
  EXPECT_FALSE(D->Connait(IExtC::IID));
  EXPECT_TRUE(D->Connait(IExtB::IID));
  D->Free();
}

// The process dictionary: owned by the first thread that uses it (here the
// test program's main thread), also after it was finalised and rebuilt.
TEST_F(DictionnaireExtensionsTest, SingletonPremierThread) {
  IPtr<IExtB> LB(Construire<TExtensionB>());
  TSingletonDictionnaireExtensions::AjouterExtension(IExtB::IID, LB.get());
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Connait(IExtB::IID));
  EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IExtB>()->B(), 20);

  auto EssaiAutreThread = [] {
    String LMessage;
    std::thread T([&] {
      try {
        TSingletonDictionnaireExtensions::GetDictionnaireExtensions(false);
      } catch (const Exception& E) {
        LMessage = E.Message();
      }
    });
    T.join();
    return LMessage;
  };
  EXPECT_EQ(EssaiAutreThread(), u"On ne doit pas accéder aux extensions plusieurs threads.");

  // A forked child goes on with the owning thread under a new identifier: its
  // copy of the dictionary stays usable from that thread.
  const pid_t LEnfant = fork();
  ASSERT_GE(LEnfant, 0);
  if (LEnfant == 0) {
    bool LConnu = false;
    try {
      LConnu = TSingletonDictionnaireExtensions::Connait(IExtB::IID);
    } catch (...) {
    }
    _exit(LConnu ? 0 : 1);
  }
  int LStatut = 0;
  ASSERT_EQ(waitpid(LEnfant, &LStatut, 0), LEnfant);
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0);

  TSingletonDictionnaireExtensions::Finaliser();
  TSingletonDictionnaireExtensions::Finaliser();  // nothing left to free
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IExtB::IID));  // rebuilt, empty
  EXPECT_EQ(EssaiAutreThread(), u"On ne doit pas accéder aux extensions plusieurs threads.");

  TSingletonDictionnaireExtensions::AjouterExtensions({IExtA::IID, IExtB::IID}, static_cast<IExtA*>(Construire<TExtensionABC>()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IExtA::IID);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IExtB::IID));
  // The early finalisation frees it as well.
  TSingletonDictionnaireExtensions::AjouterExtension(IExtB::IID, LB.get());
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IExtB::IID));
  TSingletonDictionnaireExtensions::Finaliser();
}

TEST_F(DictionnaireExtensionsTest, ExtensionAttacheeRepondEtCompteSurLObjet) {
  auto* O = Construire<TExtensible>();
  IPtr<IInterfaceExtensible> LO(O);
  auto* E = Construire<TExtensionB>();
  EXPECT_TRUE(LO->AjouterExtension(IExtB::IID, E));
  EXPECT_EQ(O->RefCount(), 1);
  EXPECT_EQ(E->RefCount(), 0);

  IPtr<IExtB> LB = InterfaceDe<IExtB>(LO);
  ASSERT_TRUE(LB);
  EXPECT_EQ(LB->B(), 20);
  EXPECT_EQ(O->RefCount(), 2);  // the reference taken through it counts on the object
  // Through the extension, the object's own interfaces answer (delegation).
  EXPECT_TRUE(InterfaceDe<IInterfaceExtensible>(LB));
  EXPECT_FALSE(InterfaceDe<IExtA>(LO));
  LB.reset();
  EXPECT_EQ(O->RefCount(), 1);
  EXPECT_EQ(gVivants, 2);
  LO.reset();  // frees the object, which frees its free-at-zero extension
  EXPECT_EQ(gVivants, 0);
}

TEST_F(DictionnaireExtensionsTest, AttachementsRefuses) {
  IPtr<IInterfaceExtensible> LO(Construire<TExtensible>());
  IPtr<IInterfaceExtensible> LAutre(Construire<TExtensible>());
  IPtr<IAvecConteneur> LB(Construire<TExtensionB>());
  // Does not support the GUID.
  EXPECT_FALSE(LO->AjouterExtension(IExtA::IID, LB.get()));
  EXPECT_TRUE(LO->AjouterExtension(IExtB::IID, LB.get()));
  // The GUID already has an extension.
  IPtr<IAvecConteneur> LB2(Construire<TExtensionB>());
  EXPECT_FALSE(LO->AjouterExtension(IExtB::IID, LB2.get()));
  // The extension already has a controller.
  EXPECT_FALSE(LAutre->AjouterExtension(IExtB::IID, LB.get()));
  EXPECT_FALSE(InterfaceDe<IExtB>(LAutre));
  LB.reset();
  LB2.reset();
  LO.reset();
  LAutre.reset();
  EXPECT_EQ(gVivants, 0);
}

TEST_F(DictionnaireExtensionsTest, ExtensibleDansUnDictionnaire) {
  // An extensible object registered in a dictionary answers through its extension.
  auto* D = Construire<TDictionnaireExtensions>(false);
  IPtr<IInterfaceExtensible> LO(Construire<TExtensible>());
  LO->AjouterExtension(IExtB::IID, Construire<TExtensionB>());
  D->AjouterExtension(IExtB::IID, LO.get());
  LO.reset();
  EXPECT_EQ(D->Get<IExtB>()->B(), 20);
  IPtr<IInterface> L;
  EXPECT_TRUE(D->TryGetNonType(IExtB::IID, L));
  L.reset();
  D->Free();
  EXPECT_EQ(gVivants, 0);
}

}  // namespace
