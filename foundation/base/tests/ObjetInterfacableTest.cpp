#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/base/Chaine.h"

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"

using namespace cy;

namespace cy {
struct ITestA : virtual IInterface {
  CY_INTERFACE(ITestA, "{1C3F6B50-0000-4000-8000-00000000000A}")
  virtual int Valeur() = 0;
};
struct ITestB : virtual IInterface {
  CY_INTERFACE(ITestB, "{1C3F6B50-0000-4000-8000-00000000000B}")
  virtual int Autre() = 0;
};
}  // namespace cy

namespace test_ObjetInterfacableTest {

int gDetruits = 0;
std::vector<std::string> gOrdre;

class TObjetA : public TObjetInterfacable, public virtual ITestA {
  CY_CLASSE(TObjetA, TObjetInterfacable)
  CY_INTERFACES(ITestA)
 public:
  explicit TObjetA(bool ALiberationAuto = true, std::string ANom = "A")
      : TObjetInterfacable(ALiberationAuto), FNom(std::move(ANom)) {}
  ~TObjetA() override {
    ++gDetruits;
    gOrdre.push_back(FNom);
  }
  int Valeur() override { return 1; }

 private:
  std::string FNom;
};

class TControleur : public TObjetInterfacable, public virtual ITestB {
  CY_CLASSE(TControleur, TObjetInterfacable)
  CY_INTERFACES(ITestB)
 public:
  TControleur() : TObjetInterfacable(true) {}
  ~TControleur() override { gOrdre.push_back("controleur"); }
  int Autre() override { return 2; }
  int AjoutsVus = 0;
  Integer _AddRef() override {
    ++AjoutsVus;
    return TObjetInterfacable::_AddRef();
  }
};

// Takes and drops a reference inside its constructor.
class TObjetConstructeur : public TObjetInterfacable {
  CY_CLASSE(TObjetConstructeur, TObjetInterfacable)
 public:
  TObjetConstructeur() : TObjetInterfacable(true) { IPtr<IInterface> L(static_cast<IAvecConteneur*>(this)); }
  ~TObjetConstructeur() override { ++gDetruits; }
};

// Frees itself (or asks to be let go) from its own destructor.
class TObjetSuicidaire : public TObjetInterfacable {
  CY_CLASSE(TObjetSuicidaire, TObjetInterfacable)
 public:
  explicit TObjetSuicidaire(bool ALiberer) : TObjetInterfacable(false), FLiberer(ALiberer) {}
  ~TObjetSuicidaire() override {
    try {
      if (FLiberer) Liberer();
      else Free();
    } catch (const Exception& E) {
      Message = E.Message();
    }
  }
  static inline String Message;

 private:
  bool FLiberer;
};

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gDetruits = 0;
    gOrdre.clear();
  }
};
using ObjetInterfacable = Fixture;


TEST_F(ObjetInterfacable, FreedAtZeroInsideRelease) {
  TObjetA* A = Construire<TObjetA>(true);
  ITestA* I = A;
  EXPECT_EQ(I->_AddRef(), 1);
  EXPECT_EQ(I->_Release(), 0);
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, OwnedObjectSurvivesLastReleaseAndRefusesFreeWhileReferenced) {
  TObjetA* A = Construire<TObjetA>(false);
  { IPtr<ITestA> I(A); }
  EXPECT_EQ(gDetruits, 0);
  IPtr<ITestA> I(A);
  try {
    A->Free();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur interne : tentative de destruction d'un objet de classe TObjetA référencé comme interface.");
  }
  // The refused free ran no destructor: the object is intact and still usable.
  EXPECT_EQ(gDetruits, 0);
  EXPECT_EQ(I->Valeur(), 1);
  I.reset();
  A->Free();
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, DestructionFromOwnDestructorIsRefused) {
  TObjetSuicidaire::Message.clear();
  Construire<TObjetSuicidaire>(false)->Free();
  EXPECT_EQ(TObjetSuicidaire::Message, u"Erreur interne : double destruction d'un objet de classe TObjetSuicidaire.");
  // Liberer from inside the destructor does nothing.
  TObjetSuicidaire::Message.clear();
  Construire<TObjetSuicidaire>(true)->Free();
  EXPECT_EQ(TObjetSuicidaire::Message, u"");
}

TEST_F(ObjetInterfacable, ReferenceInsideConstructorDoesNotFree) {
  TObjetConstructeur* O = Construire<TObjetConstructeur>();
  EXPECT_EQ(gDetruits, 0);
  EXPECT_EQ(O->RefCount(), 0);
  { IPtr<IInterface> L(static_cast<IAvecConteneur*>(O)); }
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, Liberer) {
  TObjetA* A = Construire<TObjetA>(false);
  A->Liberer();
  EXPECT_EQ(gDetruits, 1);

  TObjetA* B = Construire<TObjetA>(false);
  IPtr<ITestA> R1(B), R2(B);
  B->Liberer();
  R1.reset();
  EXPECT_EQ(gDetruits, 1);
  R2.reset();
  EXPECT_EQ(gDetruits, 2);
}

TEST_F(ObjetInterfacable, QueryInterface) {
  IPtr<ITestA> A(Construire<TObjetA>());
  IPtr<ITestB> B;
  EXPECT_FALSE(Supports<ITestB>(A, B));
  void* P = reinterpret_cast<void*>(1);
  EXPECT_EQ(static_cast<IInterface*>(A.get())->QueryInterface(ITestB::IID, &P), E_NOINTERFACE);
  EXPECT_EQ(P, nullptr);
  IPtr<IAvecConteneur> C;
  EXPECT_TRUE(Supports<IAvecConteneur>(A, C));
  EXPECT_EQ(InterfaceDe<IInterface>(A).get(), InterfaceDe<IInterface>(C).get());  // one identity
  EXPECT_EQ(InterfaceDe<ITestA>(C)->Valeur(), 1);
}

TEST_F(ObjetInterfacable, SetControleurMovesCountedReferences) {
  TControleur* Ctl = Construire<TControleur>();
  IPtr<ITestB> LCtl(Ctl);
  const int LAvant = Ctl->AjoutsVus;
  TObjetA* Inner = Construire<TObjetA>(true, "inner");
  IPtr<ITestA> R1(Inner), R2(Inner), R3(Inner);
  EXPECT_TRUE(Inner->SetControleur(InterfaceDe<IInterface>(LCtl).get(), true));
  EXPECT_EQ(Ctl->AjoutsVus - LAvant, 3 + 1);  // three moved, plus the InterfaceDe temporary
  EXPECT_EQ(Inner->RefCount(), 0);
  // A second controller is refused.
  TControleur* Autre = Construire<TControleur>();
  IPtr<ITestB> LAutre(Autre);
  EXPECT_FALSE(Inner->SetControleur(InterfaceDe<IInterface>(LAutre).get(), true));
  EXPECT_EQ(Inner->GetControleur().get(), InterfaceDe<IInterface>(LCtl).get());
  // Delegation: the inner object answers the controller's interface.
  IPtr<ITestB> ParInner;
  EXPECT_TRUE(Supports<ITestB>(R1, ParInner));
  R1.reset();
  R2.reset();
  R3.reset();
  ParInner.reset();
  // An aggregated object is freed by its owner when its own count never reaches zero through it.
  Inner->Free();
}

TEST_F(ObjetInterfacable, WithoutDelegationInnerAnswersOnlyItsOwn) {
  IPtr<ITestB> LCtl(Construire<TControleur>());
  TObjetA* Inner = Construire<TObjetA>(true, "inner");
  IPtr<ITestA> R(Inner);
  ASSERT_TRUE(Inner->SetControleur(InterfaceDe<IInterface>(LCtl).get(), false));
  IPtr<ITestB> B;
  EXPECT_FALSE(Supports<ITestB>(R, B));
  IPtr<ITestA> A2;
  EXPECT_TRUE(Supports<ITestA>(R, A2));
  A2.reset();
  R.reset();
  Inner->Free();
}

TEST_F(ObjetInterfacable, ReleasingThroughInnerFreesInnerThenController) {
  TControleur* Ctl = Construire<TControleur>();
  TObjetA* Inner = Construire<TObjetA>(true, "inner");
  IInterface* LCtl = static_cast<IAvecConteneur*>(Ctl);  // not counted
  ASSERT_TRUE(Inner->SetControleur(LCtl, true));
  IPtr<ITestA> R(Inner);  // the controller's only reference
  EXPECT_EQ(Ctl->RefCount(), 1);
  R.reset();
  EXPECT_EQ(gOrdre, (std::vector<std::string>{"inner", "controleur"}));
}

TEST(Interfaces, DeclaredGuidsAreUniqueAcrossTheProgram) {
  const auto LEntrees = TRegistreInterfaces::Entrees();
  ASSERT_FALSE(LEntrees.empty());
  std::map<TGUID, String> LVus;
  for (const auto& E : LEntrees) {
    const auto [It, Nouveau] = LVus.emplace(E.Guid, E.Nom);
    EXPECT_TRUE(Nouveau || It->second == E.Nom)
        << "GUID " << UTF8Encode(GUIDToString(E.Guid)) << " declared by " << UTF8Encode(It->second) << " and "
        << UTF8Encode(E.Nom);
  }
  EXPECT_TRUE(LVus.count(ITestA::IID));
  EXPECT_TRUE(LVus.count(IAvecConteneur::IID));
}

TEST(Guid, TextForms) {
  constexpr TGUID G = GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  static_assert(G.D1 == 0x9F05F894 && G.D2 == 0x1D75 && G.D4[7] == 0xA8);
  EXPECT_EQ(GUIDToString(G), u"{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(StringToGUID(u"{9f05f894-1d75-4419-9290-49726a62faa8}"), G);
  TGUID X;
  EXPECT_FALSE(TryStringToGUID(u"{9F05F894-1D75-4419-9290-49726A62FAA}", X));
  EXPECT_FALSE(TryStringToGUID(u"{9F05F894-1D75-4419-9290-49726A62FAAZ}", X));
  EXPECT_THROW(StringToGUID(u"x"), EConvertError);
  const TGUID A = CreateGUID(), B = CreateGUID();
  EXPECT_NE(A, B);
  EXPECT_EQ(A.D3 >> 12, 4);
}

}  // namespace test_ObjetInterfacableTest
