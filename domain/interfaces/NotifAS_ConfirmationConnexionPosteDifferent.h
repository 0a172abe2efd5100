// Notification asking to confirm a connection from another workstation or other addresses.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotificationCSConfirmationConnexionPosteDifferent(M)                                          \
  M(3, SurDemandeConfirmationPosteOuAdressesIP, void, (val, Boolean, AChangementPoste),                             \
    (const, String, AAncienNomMachine), (const, String, ANouveauNomMachine), (val, Boolean, AChangementAdressesIP), \
    (const, String, AListeAnciennesAdressesIP), (const, String, AListeNouvellesAdressesIP))                         \
  M(4, SurDemandeConfirmationReInitialisationAdresseEcoute, void, (const, String, AAncienneAdresseIPEcoute),       \
    (val, Boolean, APlusieursAdressesIPEcoutePossibles))
CY_DECLARER_SERVICE(INotificationCSConfirmationConnexionPosteDifferent, "{01CB12FF-7D01-4EF6-9D36-D6C39B7AEDE5}");

}  // namespace cy
