// Seed inputs that the fuzz targets write with their own code: with
// CY_FUZZ_SEMENCES=<folder> in the environment, a target writes its seeds
// there as "semence-0", "semence-1"... and the program stops.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/base/Types.h"

namespace cy {

// Writes each seed into its own file of ADossier; stops the program when one
// cannot be written, so a seed folder is never silently left short.
inline void EcrireSemencesFuzz(const char* ADossier, const std::vector<TBytes>& ASemences) {
  for (std::size_t I = 0; I < ASemences.size(); ++I) {
    const std::string LNom = std::string(ADossier) + "/semence-" + std::to_string(I);
    std::ofstream F(LNom, std::ios::binary);
    F.write(reinterpret_cast<const char*>(ASemences[I].data()), static_cast<std::streamsize>(ASemences[I].size()));
    if (!F) {
      std::fprintf(stderr, "seed %s could not be written\n", LNom.c_str());
      std::exit(1);
    }
  }
}

// Called from LLVMFuzzerInitialize: when CY_FUZZ_SEMENCES names a folder,
// AEcrire writes the target's seeds there and the program stops.
inline void SemencesFuzzSiDemandees(void (*AEcrire)(const char* ADossier)) {
  if (const char* D = std::getenv("CY_FUZZ_SEMENCES")) {
    AEcrire(D);
    std::exit(0);
  }
}

}  // namespace cy
