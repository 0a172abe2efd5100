#include "foundation/base/Guid.h"

#include <cstdio>
#include <cstring>

#include "foundation/base/Aleatoire.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {
CY_RESOURCESTRING(Guid, SGuidInvalide, u"'%s' n'est pas un GUID correct");
}  // namespace

String GUIDToString(const TGUID& G) {
  char B[40];
  std::snprintf(B, sizeof B, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", G.D1, G.D2, G.D3, G.D4[0], G.D4[1],
                G.D4[2], G.D4[3], G.D4[4], G.D4[5], G.D4[6], G.D4[7]);
  return AsciiToString(B);
}

bool TryStringToGUID(std::u16string_view S, TGUID& G) {
  if (S.size() != 38 || S[0] != u'{' || S[9] != u'-' || S[14] != u'-' || S[19] != u'-' || S[24] != u'-' ||
      S[37] != u'}')
    return false;
  auto Lire = [&](int ADebut, int ANombre, UInt64& V) {
    V = 0;
    for (int I = 0; I < ANombre; ++I) {
      const int H = ValeurChiffreHexa(S[static_cast<std::size_t>(ADebut + I)]);
      if (H < 0) return false;
      V = (V << 4) | static_cast<UInt64>(H);
    }
    return true;
  };
  UInt64 V;
  TGUID R;
  if (!Lire(1, 8, V)) return false;
  R.D1 = static_cast<Cardinal>(V);
  if (!Lire(10, 4, V)) return false;
  R.D2 = static_cast<Word>(V);
  if (!Lire(15, 4, V)) return false;
  R.D3 = static_cast<Word>(V);
  for (int I = 0; I < 2; ++I) {
    if (!Lire(20 + 2 * I, 2, V)) return false;
    R.D4[I] = static_cast<Byte>(V);
  }
  for (int I = 0; I < 6; ++I) {
    if (!Lire(25 + 2 * I, 2, V)) return false;
    R.D4[2 + I] = static_cast<Byte>(V);
  }
  G = R;
  return true;
}

TGUID StringToGUID(std::u16string_view S) {
  TGUID G;
  if (!TryStringToGUID(S, G)) throw EConvertError(SGuidInvalide, S);
  return G;
}

TGUID CreateGUID() {
  Byte B[16];
  RemplirAleatoire(B, sizeof B);
  TGUID G;
  std::memcpy(&G, B, 16);
  G.D3 = static_cast<Word>((G.D3 & 0x0FFF) | 0x4000);     // version 4
  G.D4[0] = static_cast<Byte>((G.D4[0] & 0x3F) | 0x80);  // RFC 4122 variant
  return G;
}

}  // namespace cy
