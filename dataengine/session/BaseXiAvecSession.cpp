#include "dataengine/session/BaseXiAvecSession.h"

#include "foundation/security/ChiffreurBase.h"

namespace cy {

TBaseXiAvecSession::TBaseXiAvecSession(Integer ANumeroBase, IAccesseurLectureSessionCourante* AAccesseurSessionCourante,
                                       IInterface* ANotifieurEventImpactantSession)
    : TBaseXi(ANumeroBase),
      FAccesseurSessionCourante(AAccesseurSessionCourante),
      FNotifieurEventImpactantSession(ANotifieurEventImpactantSession) {}

IPtr<ISessionUtilisateur> TBaseXiAvecSession::GetSessionCourante() const {
  IPtr<ISessionUtilisateur> R;
  if (FAccesseurSessionCourante) FAccesseurSessionCourante->GetSessionCourante(R);
  return R;
}

}  // namespace cy
