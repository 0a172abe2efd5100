// The connection of a secondary server of the product to its data server, as the
// administration of servers sees it: settings, state, connecting.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/Offuscation.h"

namespace cy {

#define CY_CHAMPS_TypeInfosEtatInformationsConnexion(C)                                            \
  C(Boolean, Actif, false) C(Boolean, EnRecherche, false) C(Boolean, Connecte, false)             \
  C(Boolean, ReconnexionAutomatique, false) C(Boolean, GUIDNonValide, false)
CY_DECLARER_RECORD(TypeInfosEtatInformationsConnexion);

#define CY_CHAMPS_TypeConfirmationSurConnexion(C) \
  C(Boolean, ConfirmerChangementPosteOuAdressesIP, false) C(Boolean, ConfirmerReInitialisationAdresseIPEcoute, false)
CY_DECLARER_RECORD(TypeConfirmationSurConnexion);

// Its third slot belongs to a withdrawn operation and stays occupied.
#define CY_SERVICE_IServiceASConnexionServeurSecondaireCY(M)                                                    \
  M(3, GetParametresConnexion, TypeParametresConnexion)                                                         \
  M(4, GetInfosEtatConnexion, TypeInfosEtatInformationsConnexion)                                               \
  CY_SVC_RESERVEE(M, 5)                                                                                         \
  M(6, InitialiserParametres, void)                                                                             \
  M(7, SetAdresseIP, void, (const, String, AAdresseIP))                                                         \
  M(8, SetPortTCP, void, (val, Word, APortTCP))                                                                 \
  M(9, SeConnecter, void, (constref, TypeLoginOffusque, ALogin), (constref, TypeMotDePasseOffusque, AMotDePasse), \
    (const, TypeConfirmationSurConnexion, AConfirmations))                                                      \
  M(10, SeDeconnecter, void)
CY_DECLARER_SERVICE(IServiceASConnexionServeurSecondaireCY, "{32060722-DD42-45C8-82C5-75A500BAA878}");

}  // namespace cy
