// The process's random source for codes, passwords, shuffles and tokens: the
// kernel's generator (getrandom), never a seeded generator.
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

}  // namespace cy
