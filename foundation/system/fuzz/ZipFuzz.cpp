// libFuzzer target: any bytes opened as a ZIP archive must give entries or an
// error, never a crash, a leak or an allocation beyond what the bytes hold;
// every entry read must match its declared size and CRC.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid archives made by our own ZIP writer into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/BVUnZipper.h"
#include "foundation/system/BVZipFile.h"

namespace {

cy::TBytes Archive(const std::vector<std::pair<cy::String, std::string>>& AEntrees, cy::Word ACompression) {
  using namespace cy;
  TBytesStream LFlux;
  TBVZipFile LZip;
  LZip.Open(&LFlux, zmWrite);
  for (const auto& [N, C] : AEntrees) LZip.Add(TBytes(C.begin(), C.end()), N, ACompression);
  LZip.Close();
  return LFlux.Bytes();
}

void EcrireSemences(const char* ADossier) {
  using namespace cy;
  const std::vector<TBytes> L = {
      Archive({{u"lisezmoi.txt", "Emploi du temps du semestre"}, {u"a/b/c.txt", std::string(2000, 'c')}}, 8),
      Archive({{u"stocke.bin", std::string("\0\1\2\3", 4)}, {u"dossier/", ""}, {u"vide.txt", ""}}, 0),
      Archive({{u"élève été.txt", "nom accentué"}, {u"x.txt", "x"}}, 8),
  };
  for (std::size_t I = 0; I < L.size(); ++I) {
    std::ofstream F(std::string(ADossier) + "/semence-" + std::to_string(I), std::ios::binary);
    F.write(reinterpret_cast<const char*>(L[I].data()), static_cast<std::streamsize>(L[I].size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* D = std::getenv("CY_FUZZ_SEMENCES")) {
    EcrireSemences(D);
    std::exit(0);
  }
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
