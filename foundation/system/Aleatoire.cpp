#include "foundation/system/Aleatoire.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>

#include "foundation/base/Exception.h"

namespace cy {

void RemplirAleatoire(void* ABuffer, std::size_t ANombre) {
  auto* LOctets = static_cast<unsigned char*>(ABuffer);
  std::size_t LLus = 0;
  while (LLus < ANombre) {
    const ssize_t N = getrandom(LOctets + LLus, ANombre - LLus, 0);
    if (N < 0) {
      if (errno == EINTR) continue;
      throw EOSError(u"getrandom");
    }
    LLus += static_cast<std::size_t>(N);
  }
}

Integer EntierAleatoire(Integer AMax) {
  if (AMax <= 1) return 0;
  const std::uint32_t LMax = static_cast<std::uint32_t>(AMax);
  // Draws above the largest multiple of AMax are thrown away so that every
  // value keeps the same weight.
  const std::uint32_t LLimite = static_cast<std::uint32_t>(UINT32_MAX - (UINT32_MAX % LMax));
  for (;;) {
    std::uint32_t LValeur;
    RemplirAleatoire(&LValeur, sizeof LValeur);
    if (LValeur < LLimite) return static_cast<Integer>(LValeur % LMax);
  }
}

}  // namespace cy
