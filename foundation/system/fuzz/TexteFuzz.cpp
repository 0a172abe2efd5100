// libFuzzer target: entity decoding, escaped lists, URL decoding and
// hexadecimal reading of any text raise their documented exceptions or
// succeed, never crash.
#include <cstdint>
#include <cstdlib>

#include "foundation/base/Chaine.h"
#include "foundation/base/EchappementUrl.h"
#include "foundation/base/Exception.h"
#include "foundation/system/EntitesSgml.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/UtilitairesChaines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  static const TEntitesXml* sTable = Construire<TEntitesXml>();
  const String T = UTF8ToString(AData, ATaille);
  try {
    DecoderEntites(T, *sTable, ATaille % 2 == 0);
  } catch (const Exception&) {
  }
  try {
    const TArray<String> L = DecoderListeEchappee(T, u';', u'\\');
    if (DecoderListeEchappee(EncoderListeEchappee(L, static_cast<Integer>(L.size()) - 1, u';', u'\\'), u';', u'\\') != L)
      std::abort();
  } catch (const Exception&) {
  }
  if (DecoderParametreUrl(EncoderParametreUrl(T)) != T) std::abort();
  String U = T;
  ExtraireParametreDUrl(U, u"a", true);
  DecoderUrl(T);
  TBytes B;
  TryHexaEnOctets(T, B);
  DecouperChaine(T, u";", 3, true);
  SupprimerDiacritiques(T);
  return 0;
}
