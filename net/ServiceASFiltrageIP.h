// The administration service of the server's IP filter: read the filter's
// state and authorised blocks, switch it on or off, replace the blocks.
// Operations in slot order (the wire knows an operation by its slot); proxy,
// dispatch and description in ExpansionServicesAdministrationServeur.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "net/AdressesIp.h"

namespace cy {

#define CY_SERVICE_IServiceASFiltrageIP(M)                                                                     \
  M(3, GetParametresAdministration, void, (out, Boolean, AAvecFiltrageIP), (out, TypeBlocsIp, ABlocsIpAutorisees)) \
  M(4, SetActivationFiltrageIP, void, (val, Boolean, AActiver))                                               \
  M(5, AffecterBlocsIpAutorisees, void, (const, TypeBlocsIp, ABlocsIpAutorisees))
// No GUID is given for this interface: the name-based one (docs/GUIDS.md).
CY_DECLARER_SERVICE(IServiceASFiltrageIP, "{8F00091E-E2E5-58C5-96AE-019FED675078}");

}  // namespace cy
