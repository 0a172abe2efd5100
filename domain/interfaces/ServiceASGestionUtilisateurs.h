// The user management of the administration of servers: password options and
// the first super-administrator.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/Offuscation.h"

namespace cy {

#define CY_SERVICE_IServiceASGestionUtilisateurs(M)                                                             \
  M(3, RecupererOptionsGenerationMotDePasse, void, (out, Integer, ATailleMin),                                  \
    (out, TypeOptionsGenerationMotDePasse, AOptions))                                                           \
  M(4, CreerPremierSuperAdministrateur, void, (const, String, ANom), (const, String, APrenom),                  \
    (constref, TypeLoginOffusque, ALogin), (constref, TypeMotDePasseOffusque, AMotDePasse))
CY_DECLARER_SERVICE(IServiceASGestionUtilisateurs, "{44FFB2C3-5A04-4964-AE38-CD34CAE9872D}");

}  // namespace cy
