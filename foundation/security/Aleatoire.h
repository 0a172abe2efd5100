// Random bytes of the security layer (keys, initial vectors, fillers), drawn
// from the process's random source; the ordinary 32-bit generator is
// AleatoireOrdinaire32 of that source.
#pragma once

#include <cstddef>

#include "foundation/base/Aleatoire.h"
#include "foundation/base/Types.h"

namespace cy {

// ACompte bytes from the kernel's generator; an empty array for 0 or less.
TBytes GenererOctetsAleatoires(Integer ACompte);

}  // namespace cy
