// A server-side service bound to the caller's session: its operations find
// the caller's rights objects there and refuse with "Droits insuffisants".
#pragma once

#include "foundation/security/SessionUtilisateur.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {

class TServiceInvocableAvecSession : public TServiceInvocable {
  CY_CLASSE(TServiceInvocableAvecSession, TServiceInvocable)
 public:
  TServiceInvocableAvecSession(TListeProxiesServicesInvocables* AListe, IAccesseurLectureSessionCourante* AAccesseur)
      : TServiceInvocable(AListe), FAccesseur(AAccesseur) {}

  // The caller's session; none when there is no accessor or no current session.
  IPtr<ISessionUtilisateur> GetSessionCourante();
  // The rights object of AGuid: the temporary extensions first, then the
  // permanent ones. False without a current session. An invalid session
  // raises "Session invalide".
  bool TryGetDroit(const TGUID& AGuid, IPtr<IInterface>& ADroit);
  // The same; raises EExceptionDroitsInsuffisants "Droits insuffisants" when absent.
  IPtr<IInterface> GetDroit(const TGUID& AGuid);

 private:
  IPtr<IAccesseurLectureSessionCourante> FAccesseur;
};

}  // namespace cy
