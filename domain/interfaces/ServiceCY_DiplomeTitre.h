// The service interface IServiceDiplomeTitre, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsEleves.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceDiplomeTitre(M)                                \
  M(3, Creer, void, (const, Cardinal, ACode), (const, String, ALibelle),  \
    (const, TypeNiveauEtude, ANiveauEtude), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceDiplomeTitre, "{187E2663-C38E-4168-8281-606956D35F81}");

}  // namespace cy
