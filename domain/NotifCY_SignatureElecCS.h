// The events of an electronic-signature process that are announced to the
// people concerned.
#pragma once

#include "domain/DeclarationEnumeration.h"

#define CY_ENUMERATIONS_SIGNATUREELECCS(E, N, X, S)                                                        \
  E(NotifCY_SignatureElecCS, TypeGenreEvenementSignature, "GES_", GES_DocumentASigner,                     \
    GES_DocumentAFinaliser, GES_DocumentAExpiration, GES_DocumentFinalDispo)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_SIGNATUREELECCS)

}  // namespace cy
