// The process's random source: the kernel's cryptographic generator
// (getrandom), for codes, passwords, keys, GUIDs, shuffles and tokens. Every
// random draw of the system comes from here, directly or through the
// ordinary generator below, which it seeds.
#pragma once

#include <cstddef>

#include "foundation/base/Types.h"

namespace cy {

// Fills the buffer with bytes from the kernel's generator; raises EOSError
// when the generator cannot answer.
void RemplirAleatoire(void* ABuffer, std::size_t ANombre);

// A uniform random integer from 0 to AMax - 1 (0 when AMax is 0 or less);
// no modulo bias.
Integer EntierAleatoire(Integer AMax);
// The same over the unsigned range: 0 to AMax - 1 (0 when AMax is 0).
Cardinal CardinalAleatoire(Cardinal AMax);

// A 32-bit value of the calling thread's ordinary generator, seeded once per
// thread from the kernel's: for values that only need to differ (prefixes,
// obfuscation seeds), never for keys.
Cardinal AleatoireOrdinaire32();

}  // namespace cy
