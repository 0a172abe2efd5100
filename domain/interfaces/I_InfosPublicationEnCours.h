// The publication in progress: its description, the notification of its
// changes to the connected clients and the local interface that holds it.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TypeInfosPublicationEnCours(C) \
  C(Cardinal, IdentServeurDonnees, 0) C(String, IdentifiantBase) C(String, NomPlanning) C(String, NomBase) \
  C(Boolean, EstBaseClient, false)
CY_DECLARER_RECORD(TypeInfosPublicationEnCours);

#define CY_SERVICE_INotifCSInfosPublicationEnCours(M) \
  M(3, SurModification, void, (constref, TypeInfosPublicationEnCours, AConfiguration))
CY_DECLARER_SERVICE(INotifCSInfosPublicationEnCours, "{009B50D3-E966-4E55-A809-EA0C15A431F6}");

CY_DECLARER_INTERFACE_LOCALE(IInfosPublicationEnCours, ::cy::IInterface, "{2463493C-9A37-4A3C-B6AF-2548135862A8}", 7);

}  // namespace cy
