// The service interface IServiceSignatureCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSignatureCP(M)                                                            \
  M(3, Creer, void, (const, String, ALibelle), (const, TBytes, ALogo), (out, Cardinal, ANumeroCree)) \
  M(4, CreerSignaturePrivee, void, (const, String, ALibelle), (const, TBytes, ALogo),                \
    (out, Cardinal, ANumeroCree))                                                                    \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroSignature), (const, String, ALibelle))          \
  M(6, ModifierLogo, void, (val, Cardinal, ANumeroSignature), (const, TBytes, ALogo))
CY_DECLARER_SERVICE(IServiceSignatureCP, "{A2C9D622-B412-4945-A4A3-DEA8C567CACB}");

}  // namespace cy
