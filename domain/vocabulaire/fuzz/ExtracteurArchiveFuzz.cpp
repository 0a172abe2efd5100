// libFuzzer target: any bytes offered as an archive give an extracted file,
// a refusal or an error of ours, never a crash; what is kept in memory never
// exceeds the entry limit, and the same extractor serves the next archive.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid archives made by our own ZIP writer into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "domain/vocabulaire/ExtracteurArchive.h"
#include "foundation/system/fuzz/ArchiveZipFuzz.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace {

void EcrireSemences(const char* ADossier) {
  using namespace cy;
  const std::string LDescriptif =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InfosArchive>"
      "<VersionLogicielEcrivain>2026.1.0.0</VersionLogicielEcrivain>"
      "<Photos Emplacement=\"Photos\\\"/></InfosArchive>";
  const std::vector<TBytes> L = {
      ArchiveZipFuzz({{u"ContenuArchive.xml", LDescriptif}, {u"Photos/x.jpg", std::string(500, 'J')}, {u"Photos/y.png", "png"}},
              8),
      ArchiveZipFuzz({{u"ContenuArchive.xml", LDescriptif}, {u"Photos/x.jpg", "photo stockée"}}, 0),
      ArchiveZipFuzz({{u"Photos/x.jpg", "sans descriptif"}}, 8),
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
