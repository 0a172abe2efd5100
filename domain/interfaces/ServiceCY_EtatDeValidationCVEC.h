// The service interface IServiceEtatDeValidationCVEC, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceEtatDeValidationCVEC(M)                                                   \
  M(3, Creer, void, (const, String, ACode), (const, String, ALibelle), (out, Cardinal, ANumeroCree)) \
  M(4, ModifierLibelle, void, (val, Cardinal, ANumero), (const, String, ALibelle))                   \
  M(5, GetNumFromCodeLibelleWithCreate, void, (const, String, ACode), (const, String, ALibelle),     \
    (out, Cardinal, ANumeroTrouveOuCree))
CY_DECLARER_SERVICE(IServiceEtatDeValidationCVEC, "{3FE29DB1-0751-4B45-A8FC-612072EC0586}");

}  // namespace cy
