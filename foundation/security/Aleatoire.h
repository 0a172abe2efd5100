// Random numbers of the security layer: cryptographic bytes from the kernel
// (getrandom) for keys, prefixes and initial vectors, and the ordinary 32-bit
// generator whose values only need to differ (obfuscation seeds, prefixes).
#pragma once

#include <cstddef>

#include "foundation/base/Types.h"

namespace cy {

// ACompte bytes from the kernel's generator; an empty array for 0 or less.
TBytes GenererOctetsAleatoires(Integer ACompte);
// Fills ATaille bytes of ABuffer from the kernel's generator.
void RemplirOctetsAleatoires(void* ABuffer, std::size_t ATaille);
// A 32-bit value of the calling thread's ordinary generator (seeded once per
// thread from the kernel); not for keys.
Cardinal AleatoireOrdinaire32();

}  // namespace cy
