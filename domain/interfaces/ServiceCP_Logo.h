// The service interface IServiceLogoCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceLogoCP(M)                                                                    \
  M(3, Creer, void, (const, String, ALibelle), (const, TBytes, AContenu), (out, Cardinal, ANumeroCree)) \
  M(4, ModifierLibelle, void, (val, Cardinal, ANumero), (const, String, ALibelle))                      \
  M(5, ModifierContenu, void, (val, Cardinal, ANumero), (const, TBytes, AContenu))
CY_DECLARER_SERVICE(IServiceLogoCP, "{95FCAF98-3CF8-46C9-AFE7-304F47487297}");

}  // namespace cy
