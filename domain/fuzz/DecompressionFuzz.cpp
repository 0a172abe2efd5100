// libFuzzer target: any bytes given to the decompression, in every form,
// give the decompressed bytes or "Erreur de Decompression.", never a crash
// nor more output than the limit; what decompresses compresses and comes back.
#include <cstdint>
#include <cstdlib>

#include "domain/UtilitairesZLib.h"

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
