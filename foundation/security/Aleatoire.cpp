#include "foundation/security/Aleatoire.h"

#include "foundation/base/Aleatoire.h"

namespace cy {

TBytes GenererOctetsAleatoires(Integer ACompte) {
  if (ACompte <= 0) return {};
  TBytes R(static_cast<std::size_t>(ACompte));
  RemplirAleatoire(R.data(), R.size());
  return R;
}

}  // namespace cy
