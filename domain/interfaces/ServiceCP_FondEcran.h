// The service interface IServiceFondEcranCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFondEcranCP(M)                                                             \
  M(3, ModifierFichierExterne, void, (val, Cardinal, ANumeroFondEcran), (const, String, ANomFichier), \
    (const, TBytes, AContenuFichierExterne))                                                          \
  M(4, ModifierNumeroFichierExterne, void, (val, Cardinal, ANumeroFondEcran),                         \
    (const, Cardinal, ANumeroFichierExterne))                                                         \
  M(5, Supprimer, void, (val, Cardinal, ANumeroFondEcran))                                            \
  M(6, VerifierContenu, void, (val, Cardinal, ANumeroFondEcran), (out, Boolean, AFichierSynchrone))   \
  M(7, GetContenu, TBytes, (val, Cardinal, ANumeroFondEcran))
CY_DECLARER_SERVICE(IServiceFondEcranCP, "{8AA4C447-15ED-477F-B476-D91845679881}");

}  // namespace cy
