// libFuzzer target: any bytes offered as an archive give an extracted file,
// a refusal or an error of ours, never a crash; what is kept in memory never
// exceeds the entry limit, and the same extractor serves the next archive.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid archives made by our own ZIP writer into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "domain/ExtracteurArchive.h"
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
  const std::string LDescriptif =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InfosArchive>"
      "<VersionLogicielEcrivain>2026.1.0.0</VersionLogicielEcrivain>"
      "<Photos Emplacement=\"Photos\\\"/></InfosArchive>";
  const std::vector<TBytes> L = {
      Archive({{u"ContenuArchive.xml", LDescriptif}, {u"Photos/x.jpg", std::string(500, 'J')}, {u"Photos/y.png", "png"}},
              8),
      Archive({{u"ContenuArchive.xml", LDescriptif}, {u"Photos/x.jpg", "photo stockée"}}, 0),
      Archive({{u"Photos/x.jpg", "sans descriptif"}}, 8),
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
  constexpr Int64 cLimite = 1 << 20;
  TExtracteurArchive X;
  X.SetTailleMaxEntree(cLimite);
  TEmplacementAArchiverUnFichier* E = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
  X.AjouterEmplacement(E);
  for (const char16_t* LNom : {u"x.jpg", u"*.*"}) {
    TBytesStream LFlux(TBytes(AData, AData + ATaille));
    try {
      const TBytes R = ExtraireFichierDeLArchive(X, *E, LFlux, u"Photos", LNom);
      if (static_cast<Int64>(R.size()) > cLimite) std::abort();
    } catch (const Exception&) {
    }
  }
  return 0;
}
