// The login service of the clients of secondary servers: sharing a login token, closing a session.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/security/InfosLogin.h"

namespace cy {

#define CY_SERVICE_IServiceLoginClientsServeursSecondaires(M)                                                 \
  M(3, PartagerJetonLogin, void, (constref, TGUID, ANouvelIdInterlocuteurLogin), (constref, TypeJetonLogin, AJetonLogin)) \
  M(4, FermerSessionUtilisateurDId, void, (constref, TypeJetonLogin, AJetonLogin))
CY_DECLARER_SERVICE(IServiceLoginClientsServeursSecondaires, "{6C243461-FF71-44ED-90D1-83B05A89994E}");

}  // namespace cy
