// The service interface IServiceRelationUtilisateurClientRestOAuth2, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsPersonnes.h"
#include "domain/interfaces/ServiceCP_RelationUtilisateurClientRestOAuth2.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceRelationUtilisateurClientRestOAuth2(M)                                           \
  CY_SERVICE_IServiceRelationUtilisateurClientRestOAuth2CP(M)                                               \
  M(4, Creer, void, (val, TypeGenreIndividuAuteur, AGenreUtilisateur), (val, Cardinal, ANumeroUtilisateur), \
    (val, Cardinal, AIdentClientRest), (val, Cardinal, ANumeroOAuth2), (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE_DERIVE(IServiceRelationUtilisateurClientRestOAuth2, IServiceRelationUtilisateurClientRestOAuth2CP, "{BDC2DFF6-DDE8-4F26-BE38-15DB3AF533A3}");

}  // namespace cy
