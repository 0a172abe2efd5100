// libFuzzer target of the request-head reader of the HTTP server layer: any
// bytes either are refused with an error status, wait for more, or give a
// head whose size lies within the input and whose decoded path is rooted and
// free of dot segments.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/AnalyseurRequeteHttp.h"

namespace {

void Verifier(bool ACondition) {
  if (!ACondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  using namespace cy;
  const std::string_view LTexte(reinterpret_cast<const char*>(AData), ASize);
  TypeLimitesRequeteHttp LLimites;
  LLimites.TailleMaxEntetes = 4096;
  TypeEnteteRequeteHttp LEntete;
  std::size_t LTaille = 0;
  Word LStatut = 0;
  switch (AnalyserEnteteRequeteHttp(LTexte, LLimites, LEntete, LTaille, LStatut)) {
    case TypeResultatAnalyseHttp::Incomplet:
      Verifier(LStatut == 0 && LTexte.size() <= LLimites.TailleMaxEntetes);
      break;
    case TypeResultatAnalyseHttp::Refuse:
      Verifier(LStatut == 400 || LStatut == 417 || LStatut == 431 || LStatut == 501 || LStatut == 505);
      break;
    case TypeResultatAnalyseHttp::Complet: {
      Verifier(LTaille >= 4 && LTaille <= LTexte.size() && LTaille <= LLimites.TailleMaxEntetes);
      Verifier(LTexte.substr(LTaille - 4, 4) == "\r\n\r\n");
      const auto& C = LEntete.Chemin;
      Verifier(C == u"*" || (!C.empty() && C[0] == u'/'));
      Verifier(C.find(u"/../") == std::u16string::npos && C.find(u"/./") == std::u16string::npos);
      for (char16_t U : C) Verifier(U >= 0x20 && U != 0x7F);
      Verifier(!(LEntete.Cadrage == TypeCadrageCorpsHttp::Taille && LEntete.TailleCorps == 0));
      break;
    }
  }
  // The path reader alone, over the same bytes.
  String LChemin;
  if (DecoderCheminRequeteHttp(LTexte, LChemin)) Verifier(!LChemin.empty() && LChemin[0] == u'/');
  return 0;
}
