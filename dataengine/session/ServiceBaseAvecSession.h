// The service base of session-aware bases: the transactional service with the
// caller's rights, found in the caller's session; a missing right refuses the
// operation with "Droits insuffisants".
#pragma once

#include "dataengine/ServiceBase.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {

class TBaseXiAvecSession;

class TServiceBaseAvecSession : public TServiceBaseTransactionnel {
  CY_CLASSE(TServiceBaseAvecSession, TServiceBaseTransactionnel)
 public:
  TServiceBaseAvecSession(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAvecSession* ABase);

  // The caller's session, through the base; none when there is none.
  IPtr<ISessionUtilisateur> GetSessionCourante() const;
  // The caller's rights object of that interface; False without a session or
  // without that right.
  Boolean TryGetDroit(const TGUID& AGuid, IPtr<IInterface>& ADroit) const;
  // The same; EExceptionDroitsInsuffisants "Droits insuffisants" when absent.
  IPtr<IInterface> GetDroit(const TGUID& AGuid) const;
  template <class I>
  IPtr<I> GetDroit() const {
    IPtr<I> R = InterfaceDe<I>(GetDroit(GetGuidInterface<I>()));
    if (!R) LeverDroitsInsuffisants();
    return R;
  }

 private:
  TBaseXiAvecSession* FBaseAvecSession;
};

}  // namespace cy
