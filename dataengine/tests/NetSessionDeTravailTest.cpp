// The work session of a base: started and ended once each, its subscribers
// told of each change with the session, and no start while the base has an
// open transaction.
#include <gtest/gtest.h>

#include "BaseServicesEssai.h"
#include "dataengine/NetSessionDeTravail.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace test_NetSessionDeTravailTest {

using namespace ::cy;

class TAbonneSession : public TObjetInterfacable, public virtual INotifSessionDeTravailChange {
  CY_CLASSE(TAbonneSession, TObjetInterfacable)
  CY_INTERFACES(INotifSessionDeTravailChange)
 public:
  void SessionDeTravailChange(IPtr<ISessionDeTravail> ASession) override {
    Etats.push_back(ASession->GetSessionActive());
    Session = ASession.get();
  }
  std::vector<Boolean> Etats;
  ISessionDeTravail* Session = nullptr;
};

TEST(NetSessionDeTravail, DebutFinEtAbonnes) {
  std::unique_ptr<TBaseServicesEssai, void (*)(TBaseServicesEssai*)> B{Construire<TBaseServicesEssai>(),
                                                                      [](TBaseServicesEssai* X) { X->Free(); }};
  IPtr<TPorteTransactionsServicesEssai> Porte(Construire<TPorteTransactionsServicesEssai>(B.get()));
  TSetupBaseXi::SetBaseTrans(*B, IPtr<IBaseTrans>(Porte.get()));
  TGestionnaireInvocateursMultiples LGestionnaire(geiAbandonner);
  IPtr<TAbonneSession> A(Construire<TAbonneSession>());
  LGestionnaire.GetInvocateur<TSessionDeTravailChangeEvent>()->Abonner(static_cast<INotifSessionDeTravailChange*>(A.get()),
                                                                       false);
  IPtr<IInterface> LSource(Construire<TObjetInterfacable>());
  IPtr<ISessionDeTravail> S(Construire<TNetSessionDeTravail>(B.get(), &LGestionnaire, LSource.get()));

  // No start while a transaction is open: inactive, nobody told.
  IPtr<ITransactionBase> T = B->DemarrerTransaction(false);
  S->DebuterSession();
  EXPECT_FALSE(S->GetSessionActive());
  EXPECT_TRUE(A->Etats.empty());
  T->Rollback();

  S->DebuterSession();
  S->DebuterSession();
  EXPECT_TRUE(S->GetSessionActive());
  S->TerminerSession();
  S->TerminerSession();
  EXPECT_FALSE(S->GetSessionActive());
  EXPECT_EQ(A->Etats, (std::vector<Boolean>{true, false}));
  EXPECT_EQ(A->Session, S.get());
  EXPECT_EQ(dynamic_cast<TNetSessionDeTravail*>(S.get())->GetSource().get(), LSource.get());
  TSetupBaseXi::SetBaseTrans(*B, nullptr);
}

}  // namespace test_NetSessionDeTravailTest
