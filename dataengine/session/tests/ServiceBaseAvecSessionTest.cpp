// The service base of session-aware bases: the caller's session through the
// base, its rights found there, and "Droits insuffisants" when a right, the
// session or its accessor is missing.
#include <gtest/gtest.h>

#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/Droits.h"
#include "dataengine/session/BaseXiAvecSession.h"
#include "dataengine/session/ServiceBaseAvecSession.h"

namespace test_ServiceBaseAvecSessionTest {

using namespace ::cy;

class TAccesseurEssai : public TObjetInterfacable, public virtual IAccesseurLectureSessionCourante {
  CY_CLASSE(TAccesseurEssai, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = Session; }
  IPtr<ISessionUtilisateur> Session;
};

class TBaseSessionEssai : public TBaseXiAvecSession {
  CY_CLASSE(TBaseSessionEssai, TBaseXiAvecSession)
 public:
  using TBaseXiAvecSession::TBaseXiAvecSession;
  void CreerTables() override {}
};

class TServiceSessionEssai : public TServiceBaseAvecSession {
  CY_CLASSE(TServiceSessionEssai, TServiceBaseAvecSession)
 public:
  using TServiceBaseAvecSession::TServiceBaseAvecSession;

 protected:
  void DefinirProxies() override {}
};

IPtr<ISessionUtilisateur> NouvelleSession() {
  return IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
      gsApi, CreateGUID(), CreateGUID(), TArray<IPtr<IInterface>>{}, TGUID(), Construire<TQuiAdminServeur>(1),
      TypeInfosConnexionSession(), TArray<IPtr<IRemplisseurSessionUtilisateur>>{}, 0));
}

TEST(ServiceBaseAvecSession, DroitsDeLaSessionCourante) {
  IPtr<TAccesseurEssai> A(Construire<TAccesseurEssai>());
  std::unique_ptr<TBaseSessionEssai, void (*)(TBaseSessionEssai*)> B{
      Construire<TBaseSessionEssai>(0, static_cast<IAccesseurLectureSessionCourante*>(A.get()), nullptr),
      [](TBaseSessionEssai* X) { X->Free(); }};
  IPtr<TServiceSessionEssai> S(Construire<TServiceSessionEssai>(nullptr, B.get()));

  // No session: no right.
  EXPECT_FALSE(S->GetSessionCourante());
  EXPECT_THROW(S->GetDroit<IDroitZUR>(), EExceptionDroitsInsuffisants);

  A->Session = NouvelleSession();
  EXPECT_EQ(S->GetSessionCourante().get(), A->Session.get());
  EXPECT_EQ(B->GetSessionCourante().get(), A->Session.get());
  try {
    S->GetDroit<IDroitZUR>();
    ADD_FAILURE();
  } catch (const EExceptionDroitsInsuffisants& E) {
    EXPECT_EQ(E.Message(), u"Droits insuffisants");
  }
  A->Session->AjouterExtension(IDroitZUR::IID, static_cast<IDroitZUR*>(Construire<TDroitZUR>()));
  EXPECT_TRUE(S->GetDroit<IDroitZUR>());
  IPtr<IInterface> D;
  EXPECT_TRUE(S->TryGetDroit(IDroitZUR::IID, D));
  EXPECT_FALSE(S->TryGetDroit(IDroitAdministrationUtilisateurs::IID, D));
  EXPECT_FALSE(D);
  EXPECT_THROW(S->GetDroit<IDroitAdministrationUtilisateurs>(), EExceptionDroitsInsuffisants);

  // A base without accessor has no session.
  std::unique_ptr<TBaseSessionEssai, void (*)(TBaseSessionEssai*)> SansAccesseur{
      Construire<TBaseSessionEssai>(0, nullptr, nullptr), [](TBaseSessionEssai* X) { X->Free(); }};
  IPtr<TServiceSessionEssai> S2(Construire<TServiceSessionEssai>(nullptr, SansAccesseur.get()));
  EXPECT_THROW(S2->GetDroit<IDroitZUR>(), EExceptionDroitsInsuffisants);
}

}  // namespace test_ServiceBaseAvecSessionTest
