// The records the administration service of the web service's publication
// exchanges: the web-service settings (port, request body limit, delayed 401)
// and the publication state (published, base loaded, name of the base). The
// service interface itself is declared with the publication settings of the
// network layer, whose record it also carries.
#pragma once

#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeParametresServiceWeb(C) \
  C(Word, Port) C(Integer, TailleLimite) C(Boolean, AppliquerTailleLimite) C(Boolean, DiffererErreur401)
CY_DECLARER_RECORD(TypeParametresServiceWeb);

#define CY_CHAMPS_TypeInfosEtatServiceWeb(C) C(Boolean, Publie) C(Boolean, BaseChargee) C(String, NomBaseAssociee)
CY_DECLARER_RECORD(TypeInfosEtatServiceWeb);

}  // namespace cy
