// The instantiator of session-aware bases: the record of its six extensions
// in their order, and a serialisation context that holds the session manager.
#include <gtest/gtest.h>

#include "dataengine/ContexteSerialisationNetBase.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetBase.h"
#include "foundation/runtime/AfficheurTrace.h"
#include "dataengine/session/InstanciateurBaseAvecSession.h"

namespace cy {
namespace test_InstanciateurBaseAvecSession {

class TSessionsEssai : public TObjetInterfacable, public virtual IGestionSessionsUtilisateurs {
  CY_CLASSE(TSessionsEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionSessionsUtilisateurs)
 public:
  IPtr<IAccesseurLectureSessionCourante> GetAccesseurSessionCourante() override { return nullptr; }
};

class TAfficheurEssai : public TObjetInterfacable, public virtual IAfficheurTrace {
  CY_CLASSE(TAfficheurEssai, TObjetInterfacable)
  CY_INTERFACES(IAfficheurTrace)
 public:
  void AfficherTexte(const String&, const String&, const String&, bool, Integer) override {}
  void AfficherResultat(const String&, IResultat*, const String&, bool, Integer) override {}
  void Oublier(const String&) override {}
  void Suspendre() override { ++Suspensions; }
  void Reprendre() override { --Suspensions; }
  int Suspensions = 0;
};

class TNotifieurEssai : public TObjetInterfacable {
  CY_CLASSE(TNotifieurEssai, TObjetInterfacable)
};

class TInstanciateurSessionEssai : public TInstanciateurBaseAvecSession {
  CY_CLASSE(TInstanciateurSessionEssai, TInstanciateurBaseAvecSession)
 public:
  using TInstanciateurBaseAvecSession::TInstanciateurBaseAvecSession;
  void Instancier(Integer, TBaseXi*&, TNetBase*&) override {}
  IPtr<IFichierNetBase> CreerFichier(TNetBase*) override { return nullptr; }
  IPtr<IInterlocuteur> GetInterlocuteur() override { return nullptr; }
};

TEST(InstanciateurBaseAvecSession, ExtensionsEtContexteAvecLesSessions) {
  IPtr<TSessionsEssai> S(Construire<TSessionsEssai>());
  IPtr<TAfficheurEssai> A(Construire<TAfficheurEssai>());
  IPtr<IInterface> N(static_cast<IAvecConteneur*>(Construire<TNotifieurEssai>()));
  const TypeExtensionsBaseAvecSession E =
      TypeExtensionsBaseAvecSession::Create(nullptr, nullptr, A.get(), S.get(), N.get(), nullptr);
  EXPECT_EQ(E.FGestionSessions.get(), static_cast<IGestionSessionsUtilisateurs*>(S.get()));
  EXPECT_EQ(E.FAfficheurTrace.get(), static_cast<IAfficheurTrace*>(A.get()));
  EXPECT_EQ(E.FNotifieurEventImpactantSession.get(), N.get());
  EXPECT_FALSE(E.FInformationApplication);
  IPtr<TInstanciateurSessionEssai> I(Construire<TInstanciateurSessionEssai>(E));
  EXPECT_EQ(I->GetNotifieurEventImpactantSession().get(), N.get());
  I->SuspendreAfficheurTrace();
  EXPECT_EQ(A->Suspensions, 1);
  I->ReprendreAfficheurTrace();
  EXPECT_EQ(A->Suspensions, 0);
  const IPtr<IContexteSerialisation> C = I->CreerContexteSerialisation(nullptr);
  ASSERT_TRUE(dynamic_cast<TContexteSerialisationNetBase*>(C.get()));
  EXPECT_EQ(C->GetValeurInterface(u"GestionSessionsUtilisateurs").get(),
            static_cast<IInterface*>(static_cast<IGestionSessionsUtilisateurs*>(S.get())));
  std::vector<Byte> M;
  I->GetModesOuverture(M, nullptr);
  EXPECT_EQ(M, std::vector<Byte>{cModeOuvertureLectureEcriture});
}

}  // namespace test_InstanciateurBaseAvecSession
}  // namespace cy
