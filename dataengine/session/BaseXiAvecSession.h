// The in-memory base of a server whose callers have user sessions: it keeps
// the accessor of the current session and the notifier of the events that
// affect sessions, and gives the current session to the services.
#pragma once

#include "dataengine/BaseXi.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {

// The process-wide manager of user sessions. No GUID is given for it by the
// system: the name-based (version 5) GUID of "cy:IGestionSessionsUtilisateurs".
struct IGestionSessionsUtilisateurs : virtual IInterface {
  CY_INTERFACE(IGestionSessionsUtilisateurs, "{187CE2B3-3EED-5D61-B844-B4F416A4407B}")
  // The accessor of the current user session.
  virtual IPtr<IAccesseurLectureSessionCourante> GetAccesseurSessionCourante() = 0;
};

class TBaseXiAvecSession : public TBaseXi {
  CY_CLASSE(TBaseXiAvecSession, TBaseXi)
 public:
  TBaseXiAvecSession(Integer ANumeroBase, IAccesseurLectureSessionCourante* AAccesseurSessionCourante,
                     IInterface* ANotifieurEventImpactantSession);

  // The current session; none without an accessor or a current session.
  IPtr<ISessionUtilisateur> GetSessionCourante() const;
  const IPtr<IAccesseurLectureSessionCourante>& GetAccesseurSessionCourante() const noexcept {
    return FAccesseurSessionCourante;
  }
  const IPtr<IInterface>& GetNotifieurEventImpactantSession() const noexcept { return FNotifieurEventImpactantSession; }

 private:
  IPtr<IAccesseurLectureSessionCourante> FAccesseurSessionCourante;
  IPtr<IInterface> FNotifieurEventImpactantSession;
};

}  // namespace cy
