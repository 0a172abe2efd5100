// libFuzzer target: any bytes opened as a ZIP archive must give entries or an
// error, never a crash, a leak or an allocation beyond what the bytes hold;
// every entry read must match its declared size and CRC.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid archives made by our own ZIP writer into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/BVUnZipper.h"
#include "foundation/system/fuzz/ArchiveZipFuzz.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace {

void EcrireSemences(const char* ADossier) {
  using namespace cy;
  const std::vector<TBytes> L = {
      ArchiveZipFuzz({{u"lisezmoi.txt", "Emploi du temps du semestre"}, {u"a/b/c.txt", std::string(2000, 'c')}}, 8),
      ArchiveZipFuzz({{u"stocke.bin", std::string("\0\1\2\3", 4)}, {u"dossier/", ""}, {u"vide.txt", ""}}, 0),
      ArchiveZipFuzz({{u"élève été.txt", "nom accentué"}, {u"x.txt", "x"}}, 8),
  };
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(EcrireSemences);
  return 0;
}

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
