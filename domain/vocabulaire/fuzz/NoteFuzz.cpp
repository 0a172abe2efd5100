// libFuzzer target: any text typed as a mark gives a mark or EConvertError,
// never a crash; a special mark read back prints its own word again, and a
// number read prints without fault.
#include <cstdint>
#include <cstdlib>

#include "domain/vocabulaire/Notes.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  const String LTexte = TEncoding::UTF8()->GetString(AData, ATaille);
  const Integer LDecimales = ATaille > 0 ? AData[0] % 4 : 2;
  TypeNote N;
  try {
    N = TUtilitaireNoteString::StrToNote(LTexte, LDecimales, TypeNote(20.0), [](Double V) { return V; });
  } catch (const EConvertError&) {
    return 0;
  }
  const String LEcrit = TUtilitaireNoteString::NoteToStr(N, false, LDecimales, TypeNote(20.0), true, false, true, false);
  if (N.EstNoteSpeciale() || N.Est(TypeNote::kBitsGrilleSaisie)) {
    const TypeNote R = TUtilitaireNoteString::StrToNote(LEcrit, LDecimales, TypeNote(20.0), nullptr);
    if (R.Bits() != N.Bits()) std::abort();
  }
  return 0;
}
