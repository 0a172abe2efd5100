#include "domain/vocabulaire/ConvertisseursVocabulaire.h"

#include <algorithm>

namespace cy {

TArray<Cardinal> ValeursHautesEnListe(std::span<const UInt64> AValeurs) {
  TArray<Cardinal> R;
  R.reserve(AValeurs.size());
  for (const UInt64 V : AValeurs) R.push_back(static_cast<Cardinal>(V >> 32));
  return R;
}

TBytes EnsembleDroitsEnOctets(std::span<const Byte, COctetsEnsembleDroits> AEnsemble) {
  return TBytes(AEnsemble.begin(), AEnsemble.end());
}

bool OctetsEnEnsembleDroits(std::span<const Byte> AOctets, std::span<Byte, COctetsEnsembleDroits> AEnsemble) {
  if (AOctets.size() != COctetsEnsembleDroits) {
    std::fill(AEnsemble.begin(), AEnsemble.end(), Byte{0});
    return false;
  }
  std::copy(AOctets.begin(), AOctets.end(), AEnsemble.begin());
  return true;
}

}  // namespace cy
