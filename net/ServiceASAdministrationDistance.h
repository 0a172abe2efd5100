// The administration service of remote administration: its settings (on or
// off, listening address and TCP port), the last activation error and the
// authorised IP blocks. Operations in slot order (the wire knows an operation
// by its slot); proxy, dispatch and description in
// ExpansionServicesAdministrationServeur.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "net/AdressesIp.h"

namespace cy {

#define CY_CHAMPS_TypeParametresAdministrationDistance(C) C(Boolean, Activer) C(String, AdresseEcoute) C(Word, PortTCP)
CY_DECLARER_RECORD(TypeParametresAdministrationDistance);

#define CY_SERVICE_IServiceASAdministrationDistance(M)                                                       \
  M(3, InitialiserParametres, void)                                                                          \
  M(4, GetParametresAdministration, void, (out, TypeParametresAdministrationDistance, AAdministrationDistance), \
    (out, TypeBlocsIp, ABlocsIpAutorisees), (out, String, AMessage))                                         \
  M(5, SetParametresAdministration, void, (val, Boolean, AActiver), (const, String, AAdresseEcoute),         \
    (val, Word, APortTCP))                                                                                   \
  M(6, AffecterBlocsIpAutorisees, void, (const, TypeBlocsIp, ABlocsIpAutorisees))
CY_DECLARER_SERVICE(IServiceASAdministrationDistance, "{4CEA81F9-F8FC-43DB-8CB4-2288F56B4762}");

}  // namespace cy
