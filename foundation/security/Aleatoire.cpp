#include "foundation/security/Aleatoire.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {
CY_RESOURCESTRING(Aleatoire, SAleatoireIndisponible, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
}  // namespace

void RemplirOctetsAleatoires(void* ABuffer, std::size_t ATaille) {
  auto* P = static_cast<unsigned char*>(ABuffer);
  while (ATaille > 0) {
    const ssize_t N = getrandom(P, ATaille, 0);
    if (N < 0) {
      if (errno == EINTR) continue;
      const int LErreur = errno;
      throw Exception(SAleatoireIndisponible, static_cast<Integer>(LErreur), UTF8ToString(std::strerror(LErreur)),
                      String(u"getrandom"));
    }
    P += N;
    ATaille -= static_cast<std::size_t>(N);
  }
}

TBytes GenererOctetsAleatoires(Integer ACompte) {
  if (ACompte <= 0) return {};
  TBytes R(static_cast<std::size_t>(ACompte));
  RemplirOctetsAleatoires(R.data(), R.size());
  return R;
}

Cardinal AleatoireOrdinaire32() {
  thread_local std::mt19937 sGenerateur = [] {
    Cardinal LGraine[4];
    RemplirOctetsAleatoires(LGraine, sizeof LGraine);
    std::seed_seq LSeq(std::begin(LGraine), std::end(LGraine));
    return std::mt19937(LSeq);
  }();
  return static_cast<Cardinal>(sGenerateur());
}

}  // namespace cy
