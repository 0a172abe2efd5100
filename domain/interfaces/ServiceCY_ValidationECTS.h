// The service interface IServiceValidationECTS, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceValidationECTS(M)                                                              \
  M(3, Creer, void, (const, String, ALibelle), (out, Cardinal, ANumeroCree))                              \
  M(4, CreerArticlesInitiaux, void)                                                                       \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroValidationECTS), (const, String, ALibelle))          \
  M(6, ModifierLibelleInternational, void, (val, Cardinal, ANumeroValidationECTS),                        \
    (const, String, ALibelleInternational))                                                               \
  M(7, ModifierAvecDate, void, (val, Cardinal, ANumeroValidationECTS), (const, Boolean, AAvecDate))       \
  M(8, ModifierECTSValides, void, (val, Cardinal, ANumeroValidationECTS), (const, Boolean, AECTSValides)) \
  M(9, Supprimer, void, (ouvert, Cardinal, AListeValidationECTS))
CY_DECLARER_SERVICE(IServiceValidationECTS, "{290CF09E-25B3-45C5-9AAC-7BC2369CFC97}");

}  // namespace cy
