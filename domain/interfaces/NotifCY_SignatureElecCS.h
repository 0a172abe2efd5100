// The events of an electronic-signature process that are announced to the
// people concerned.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/EnumerationsPersonnes.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

#define CY_ENUMERATIONS_SIGNATUREELECCS(E, N, X, S)                                                        \
  E(NotifCY_SignatureElecCS, TypeGenreEvenementSignature, "GES_", GES_DocumentASigner,                     \
    GES_DocumentAFinaliser, GES_DocumentAExpiration, GES_DocumentFinalDispo)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_SIGNATUREELECCS)

// Called by the server on the clients concerned: an event of a signature
// process, for the people listed per kind.
#define CY_SERVICE_INotifieurSignatureElecCS(M)                                                   \
  M(3, InformerEvenement, void, (constref, TypeTableauIndividusAuteur, AIndividus),               \
    (val, TypeGenreEvenementSignature, AGenreEvenementSignature))
CY_DECLARER_SERVICE(INotifieurSignatureElecCS, "{E41427A9-E5B8-4761-9641-A6A537647552}");

}  // namespace cy
