// libFuzzer target: any bytes given to the decompression, in every form,
// give the decompressed bytes or "Erreur de Decompression.", never a crash
// nor more output than the limit; what decompresses compresses and comes back.
// The first byte chooses the form: 0 raw deflate, 1 zlib, 2 gzip, 3 zlib or
// gzip by their header.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid inputs, compressed by the same utilities, into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace {

void EcrireSemences(const char* ADossier) {
  using namespace cy;
  const std::string LTexte = "Cours de mathématiques, salle 12, lundi 8h00. Cours de mathématiques, salle 14.";
  const std::vector<TBytes> LClairs = {TBytes(LTexte.begin(), LTexte.end()), TBytes(3000, 'a'), TBytes{0}};
  std::vector<TBytes> L;
  for (Byte LForme = 0; LForme <= 2; ++LForme) {
    for (const TBytes& C : LClairs) {
      TBytes B = C;
      CompresserOctets(B, LForme);
      B.insert(B.begin(), LForme);
      L.push_back(B);
    }
  }
  // The header-detecting form over a zlib and a gzip stream.
  for (Byte LForme : {Byte(1), Byte(2)}) {
    TBytes B = LClairs[0];
    CompresserOctets(B, LForme);
    B.insert(B.begin(), Byte(3));
    L.push_back(B);
  }
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  if (ATaille == 0) return 0;
  const Byte LForme = AData[0] % 5;
  TBytes B(AData + 1, AData + ATaille);
  try {
    DecompresserOctets(B, LForme, 1 << 20);
  } catch (const Exception&) {
    return 0;
  }
  if (B.size() > (1u << 20)) std::abort();
  if (LForme <= 2) {
    const TBytes LClair = B;
    CompresserOctets(B, LForme);
    DecompresserOctets(B, LForme, 1 << 20);
    if (B != LClair) std::abort();
  }
  return 0;
}
