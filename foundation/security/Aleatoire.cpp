#include "foundation/security/Aleatoire.h"

#include <random>

#include "foundation/system/Aleatoire.h"

namespace cy {

void RemplirOctetsAleatoires(void* ABuffer, std::size_t ATaille) { RemplirAleatoire(ABuffer, ATaille); }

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
