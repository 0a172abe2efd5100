#include "foundation/security/essai/SecretFixeEssai.h"

namespace cy {

TSecretFixeEssai::TSecretFixeEssai(Byte ACleNormale, Byte AIVNormal, Byte ACleSensible, Byte AIVSensible)
    : FNormal(CreerChiffreurAES(TBytes(32, ACleNormale), TBytes(16, AIVNormal))),
      FSensible(CreerChiffreurAES(TBytes(32, ACleSensible), TBytes(16, AIVSensible))) {}

}  // namespace cy
