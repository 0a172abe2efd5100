#include "dataengine/session/ServiceBaseAvecSession.h"

#include "dataengine/session/BaseXiAvecSession.h"

namespace cy {

TServiceBaseAvecSession::TServiceBaseAvecSession(TListeProxiesServicesInvocables* AListeProxies,
                                                 TBaseXiAvecSession* ABase)
    : TServiceBaseTransactionnel(AListeProxies, ABase), FBaseAvecSession(ABase) {}

IPtr<ISessionUtilisateur> TServiceBaseAvecSession::GetSessionCourante() const {
  return FBaseAvecSession ? FBaseAvecSession->GetSessionCourante() : nullptr;
}

Boolean TServiceBaseAvecSession::TryGetDroit(const TGUID& AGuid, IPtr<IInterface>& ADroit) const {
  ADroit.reset();
  const IPtr<ISessionUtilisateur> LSession = GetSessionCourante();
  return LSession && LSession->TryGetExtension(AGuid, ADroit) && ADroit;
}

IPtr<IInterface> TServiceBaseAvecSession::GetDroit(const TGUID& AGuid) const {
  IPtr<IInterface> R;
  if (!TryGetDroit(AGuid, R)) LeverDroitsInsuffisants();
  return R;
}

}  // namespace cy
