// The descriptors of the stored forms of enciphered values (one byte array
// each, the enciphered bytes as they are), so that stored records can hold
// them; and the stored form of a two-part telephone.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/security/ChiffreurBase.h"

namespace cy {

#define CY_CHAMPS_TypeNetChaineChiffreeSensible(C) C(TBytes, FValeurChiffree)
#define CY_CHAMPS_TypeNetTelephoneChiffreSensible(C) \
  C(TypeNetChaineChiffreeSensible, Indicatif) C(TypeNetChaineChiffreeSensible, Numero)
// Defined with the stored document records of the vocabulary (domain).
CY_DECLARER_TYPEINFO_RECORD(TypeNetChaineChiffree);
CY_DECLARER_TYPEINFO_RECORD(TypeNetChaineChiffreeSensible);
CY_DECLARER_TYPEINFO_RECORD(TypeNetTelephoneChiffreSensible);

}  // namespace cy
