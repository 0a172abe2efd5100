// The service interface IServiceJetonOAuth2, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceJetonOAuth2(M)                                                                      \
  M(3, Creer, void, (constref, TypeLoginOffusque, AAccessToken), (constref, TypeLoginOffusque, ARefreshToken), \
    (val, TDateTime, AFinValiditeAccessToken), (out, Cardinal, ANumeroCree))                                   \
  M(4, Modifier, void, (val, Cardinal, ANumeroJetonOAuth2), (constref, TypeLoginOffusque, AAccessToken),       \
    (constref, TypeLoginOffusque, ARefreshToken), (val, TDateTime, AFinValiditeAccessToken))                   \
  M(5, Supprimer, void, (val, Cardinal, ANumeroJetonOAuth2))
CY_DECLARER_SERVICE(IServiceJetonOAuth2, "{F7CD71E5-24D2-4F22-BE8F-BC07FC7F5FBD}");

}  // namespace cy
