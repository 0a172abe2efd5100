// The administration of a server's update settings through its update client.
#pragma once

#include "foundation/runtime/ClientSvcMaj.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceASConfigMaj(M)                                                                     \
  M(3, GetInformations, void, (out, TypeParamClientSvcMaj, AParam), (out, Boolean, AConnecte),                \
    (out, TypeVersion, AMeilleureVersion))                                                                    \
  M(4, SetParam, void, (constref, TypeParamClientSvcMaj, AParam))                                             \
  M(5, SetMeilleureVersion, void, (const, TypeVersion, AVersion))                                             \
  M(6, ChercherDerniereVersionEx, void, (val, Boolean, AForcerInterrogation), (out, TypeVersion, AVersion))   \
  M(7, VersionDisponible, Boolean, (const, TypeVersion, AVersion))                                            \
  M(8, TelechargerVersion, void, (const, TypeVersion, AVersion))                                              \
  M(9, NombreAutresClientsDeMemeExecutable, Integer)                                                          \
  M(10, InstallerVersion, void, (const, TypeVersion, AVersion))                                               \
  M(11, ServiceTelechargementAccessible, Boolean)                                                             \
  M(12, DroitDEcrireDans, Boolean, (const, String, ACheminUnc))                                               \
  M(13, GetJournal, String, (ouvert, String, ACategories), (val, Integer, AIndiceJournal))                    \
  M(14, ArretPossiblePourDemandeMaj, Boolean, (out, String, ARaisonRefus))
CY_DECLARER_SERVICE(IServiceASConfigMaj, "{142AC0E3-9632-46A9-A82F-A212121C106A}");

}  // namespace cy
