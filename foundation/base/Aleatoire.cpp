#include "foundation/base/Aleatoire.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <iterator>
#include <random>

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

Cardinal CardinalAleatoire(Cardinal AMax) {
  if (AMax <= 1) return 0;
  // Draws at or above the largest multiple of AMax are thrown away so that
  // every value keeps the same weight.
  const std::uint32_t LLimite = static_cast<std::uint32_t>(UINT32_MAX - (UINT32_MAX % AMax));
  for (;;) {
    std::uint32_t LValeur;
    RemplirAleatoire(&LValeur, sizeof LValeur);
    if (LValeur < LLimite) return LValeur % AMax;
  }
}

Integer EntierAleatoire(Integer AMax) {
  if (AMax <= 1) return 0;
  return static_cast<Integer>(CardinalAleatoire(static_cast<Cardinal>(AMax)));
}

Cardinal AleatoireOrdinaire32() {
  thread_local std::mt19937 tGenerateur = [] {
    Cardinal LGraine[4];
    RemplirAleatoire(LGraine, sizeof LGraine);
    std::seed_seq LSuite(std::begin(LGraine), std::end(LGraine));
    return std::mt19937(LSuite);
  }();
  return static_cast<Cardinal>(tGenerateur());
}

}  // namespace cy
