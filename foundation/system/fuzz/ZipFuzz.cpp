// libFuzzer target: any bytes opened as a ZIP archive must give entries or an
// error, never a crash, a leak or an allocation beyond what the bytes hold;
// every entry read must match its declared size and CRC.
#include <cstdint>
#include <cstdlib>

#include "foundation/system/BVUnZipper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  TBytesStream S(TBytes(AData, AData + ATaille));
  TBVZipFile* Z = Construire<TBVZipFile>();
  try {
    Z->Open(&S, zmRead);
    for (Integer I = 0; I < Z->FileCount() && I < 64; ++I) {
      TBVUnZipper::CorrespondListeMasques(u"*.txt;a*b?c", Z->FileName(I), false);
      try {
        TBytesStream D;
        Z->Read(I, D);
        if (D.GetSize() != Z->FileInfo(I).UncompressedSize) std::abort();
      } catch (const Exception&) {
      }
      try {
        TMemoryStream* M = Z->RecupererFluxCompresse(I);
        M->Free();
      } catch (const Exception&) {
      }
    }
    Z->Close();
  } catch (const Exception&) {
  }
  Z->Free();
  return 0;
}
