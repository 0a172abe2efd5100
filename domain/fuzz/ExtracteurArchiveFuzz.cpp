// libFuzzer target: any bytes offered as an archive give an extracted file,
// a refusal or an error of ours, never a crash; what is kept in memory never
// exceeds the entry limit, and the same extractor serves the next archive.
#include <cstdint>
#include <cstdlib>

#include "domain/ExtracteurArchive.h"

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
