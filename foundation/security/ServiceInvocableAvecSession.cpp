#include "foundation/security/ServiceInvocableAvecSession.h"

namespace cy {

IPtr<ISessionUtilisateur> TServiceInvocableAvecSession::GetSessionCourante() {
  IPtr<ISessionUtilisateur> LSession;
  if (FAccesseur) FAccesseur->GetSessionCourante(LSession);
  return LSession;
}

bool TServiceInvocableAvecSession::TryGetDroit(const TGUID& AGuid, IPtr<IInterface>& ADroit) {
  ADroit = nullptr;
  const IPtr<ISessionUtilisateur> LSession = GetSessionCourante();
  if (!LSession) return false;
  return LSession->TryGetExtension(AGuid, ADroit);
}

IPtr<IInterface> TServiceInvocableAvecSession::GetDroit(const TGUID& AGuid) {
  IPtr<IInterface> LDroit;
  if (!TryGetDroit(AGuid, LDroit)) LeverDroitsInsuffisants();
  return LDroit;
}

}  // namespace cy
