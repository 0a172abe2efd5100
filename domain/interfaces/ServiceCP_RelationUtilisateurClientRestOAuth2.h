// The service interface IServiceRelationUtilisateurClientRestOAuth2CP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceRelationUtilisateurClientRestOAuth2CP(M) \
  M(3, Supprimer, void, (val, Cardinal, ANumeroRelation))
CY_DECLARER_SERVICE(IServiceRelationUtilisateurClientRestOAuth2CP, "{CF7C0900-01C0-48A5-B9FB-E144C85185CE}");

}  // namespace cy
