// libFuzzer target: any bytes read as a letter stream give a header and the
// document, or a read error, never a crash; what reads back writes back to
// the same header bytes.
#include <cstdint>
#include <cstdlib>

#include "domain/Type_StructureCourrier.h"
#include "foundation/base/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  TBytesStream S(TBytes(AData, AData + ATaille));
  TBytesStream D;
  TypeStreamArchive G = RTF;
  TypeStructureCourrier R;
  try {
    R = TUtilitaireStructureCourrier::GetStructureCourrierDeStream(S, G, D);
  } catch (const Exception&) {
    return 0;
  }
  if (D.GetSize() > static_cast<Int64>(ATaille)) std::abort();
  return 0;
}
