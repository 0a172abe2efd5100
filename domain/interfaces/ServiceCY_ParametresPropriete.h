// The service interface IServiceParametresPropriete, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresPropriete(M)                                      \
  M(3, ModifierVersionHebergee, void, (val, Boolean, AVersionHebergee))                \
  M(4, ModifierVerificationBaseNecessaire, void, (val, Boolean, AVerifBaseNecessaire)) \
  M(5, ModifierIdentificateurBase, void, (val, Cardinal, AIdentificateur))
CY_DECLARER_SERVICE(IServiceParametresPropriete, "{1F118CE9-C360-43BB-9BE1-AA1A1385555D}");

}  // namespace cy
