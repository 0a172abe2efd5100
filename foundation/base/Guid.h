// TGUID, the 16-byte identifier of interfaces, services and objects, with
// compile-time literals: a malformed "{8-4-4-4-12}" literal does not compile.
#pragma once

#include <compare>
#include <cstring>
#include <functional>

#include "foundation/base/Types.h"

namespace cy {

struct TGUID {
  Cardinal D1 = 0;
  Word D2 = 0;
  Word D3 = 0;
  Byte D4[8] = {};

  constexpr bool IsEmpty() const {
    for (Byte B : D4)
      if (B) return false;
    return D1 == 0 && D2 == 0 && D3 == 0;
  }
  friend constexpr bool operator==(const TGUID& A, const TGUID& B) {
    if (A.D1 != B.D1 || A.D2 != B.D2 || A.D3 != B.D3) return false;
    for (int I = 0; I < 8; ++I)
      if (A.D4[I] != B.D4[I]) return false;
    return true;
  }
  // Orders by the fields in their declared order (D1, D2, D3, then D4 bytes).
  friend constexpr std::strong_ordering operator<=>(const TGUID& A, const TGUID& B) {
    if (auto C = A.D1 <=> B.D1; C != 0) return C;
    if (auto C = A.D2 <=> B.D2; C != 0) return C;
    if (auto C = A.D3 <=> B.D3; C != 0) return C;
    for (int I = 0; I < 8; ++I)
      if (auto C = A.D4[I] <=> B.D4[I]; C != 0) return C;
    return std::strong_ordering::equal;
  }
};
static_assert(sizeof(TGUID) == 16);

namespace detail_guid {
constexpr int Hexa(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  throw "GUID : chiffre hexadécimal attendu";  // not a constant expression: stops compilation
}
constexpr UInt64 LireHexa(const char* S, int ADebut, int ANombre) {
  UInt64 V = 0;
  for (int I = 0; I < ANombre; ++I) V = (V << 4) | static_cast<UInt64>(Hexa(S[ADebut + I]));
  return V;
}
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters.
consteval TGUID Analyser(const char* S) {
  int N = 0;
  while (S[N]) ++N;
  if (N != 38 || S[0] != '{' || S[9] != '-' || S[14] != '-' || S[19] != '-' || S[24] != '-' || S[37] != '}')
    throw "GUID : forme {8-4-4-4-12} attendue";
  TGUID G;
  G.D1 = static_cast<Cardinal>(LireHexa(S, 1, 8));
  G.D2 = static_cast<Word>(LireHexa(S, 10, 4));
  G.D3 = static_cast<Word>(LireHexa(S, 15, 4));
  G.D4[0] = static_cast<Byte>(LireHexa(S, 20, 2));
  G.D4[1] = static_cast<Byte>(LireHexa(S, 22, 2));
  for (int I = 0; I < 6; ++I) G.D4[2 + I] = static_cast<Byte>(LireHexa(S, 25 + 2 * I, 2));
  return G;
}
}  // namespace detail_guid

// A GUID known at compile time: GUID("{00000000-0000-0000-C000-000000000046}").
consteval TGUID GUID(const char* ATexte) { return detail_guid::Analyser(ATexte); }

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, the registry text form.
String GUIDToString(const TGUID& G);
bool TryStringToGUID(std::u16string_view S, TGUID& G);
// Raises EConvertError on a malformed text.
TGUID StringToGUID(std::u16string_view S);
// A new random (version 4) GUID from the system's random source.
TGUID CreateGUID();

}  // namespace cy

template <>
struct std::hash<cy::TGUID> {
  std::size_t operator()(const cy::TGUID& G) const noexcept {
    cy::UInt64 A, B;
    std::memcpy(&A, &G, 8);
    std::memcpy(&B, reinterpret_cast<const char*>(&G) + 8, 8);
    return static_cast<std::size_t>(A * 0x9E3779B97F4A7C15ull ^ (B + 0x632BE59BD9B4E019ull + (A << 6) + (A >> 2)));
  }
};
