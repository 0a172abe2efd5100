#include "domain/vocabulaire/UtilitairesZLib.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>

namespace cy {

namespace {

int FenetreCompression(Byte AFormat) {
  switch (AFormat) {
    case 0: return -15;
    case 1: return 15;
    case 2: return 31;
    default: return 0;  // not a valid value: the initialisation fails
  }
}

int FenetreDecompression(Byte AFormat) {
  switch (AFormat) {
    case 0: return -15;
    case 1: return 15;
    case 2: return 31;
    case 3: return 47;
    default: return 0;
  }
}

}  // namespace

void CompresserOctets(TBytes& AOctets, Byte AFormat) {
  z_stream Z{};
  if (deflateInit2(&Z, 1, Z_DEFLATED, FenetreCompression(AFormat), 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Exception(SErreurCompression);
  TBytes LSortie(deflateBound(&Z, static_cast<uLong>(AOctets.size())));
  Z.next_in = AOctets.data();
  Z.avail_in = static_cast<uInt>(AOctets.size());
  Z.next_out = LSortie.data();
  Z.avail_out = static_cast<uInt>(LSortie.size());
  const int R = deflate(&Z, Z_FINISH);
  const uLong LProduits = Z.total_out;
  deflateEnd(&Z);
  if (R != Z_STREAM_END) throw Exception(SErreurCompression);
  LSortie.resize(LProduits);
  AOctets = std::move(LSortie);
}

namespace {
std::atomic<std::size_t> sTailleMaxDecompression{std::size_t(256) << 20};
}  // namespace

std::size_t TailleMaxDecompression() { return sTailleMaxDecompression.load(); }
void DefinirTailleMaxDecompression(std::size_t ATaille) { sTailleMaxDecompression.store(ATaille); }

void DecompresserOctets(TBytes& AOctets, Byte AFormat, std::size_t AMaximum) {
  const std::size_t LMaximum = AMaximum ? AMaximum : TailleMaxDecompression();
  // The output starts at the input length rounded up to 256 and doubles,
  // never beyond the limit.
  std::size_t LTaille = std::min(LMaximum, std::max<std::size_t>(256, (AOctets.size() + 255) / 256 * 256));
  TBytes LSortie(LTaille);
  z_stream Z{};
  if (inflateInit2(&Z, FenetreDecompression(AFormat)) != Z_OK) throw Exception(SErreurDecompression);
  Z.next_in = AOctets.data();
  Z.avail_in = static_cast<uInt>(AOctets.size());
  int R = Z_OK;
  for (;;) {
    Z.next_out = LSortie.data() + Z.total_out;
    Z.avail_out = static_cast<uInt>(LSortie.size() - Z.total_out);
    R = inflate(&Z, Z_NO_FLUSH);
    if (R < 0 || R == Z_NEED_DICT || R == Z_STREAM_END) break;
    // Input used up before the end of the stream: truncated.
    if (Z.avail_in == 0 && Z.avail_out != 0) {
      R = Z_BUF_ERROR;
      break;
    }
    if (Z.avail_out == 0) {
      if (LSortie.size() >= LMaximum) {
        R = Z_MEM_ERROR;  // the result would pass the limit
        break;
      }
      LSortie.resize(std::min(LMaximum, LSortie.size() * 2));
    }
  }
  const uLong LProduits = Z.total_out;
  const int LFin = inflateEnd(&Z);
  if (R != Z_STREAM_END || LFin < 0) throw Exception(SErreurDecompression);
  LSortie.resize(LProduits);
  AOctets = std::move(LSortie);
}

}  // namespace cy
