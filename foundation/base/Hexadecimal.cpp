// Hexadecimal text of bytes.
#include "foundation/base/Hexadecimal.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {
CY_RESOURCESTRING(Hexadecimal, SHexaIncorrect, u"Valeur héxadécimale incorrecte");
}

String BufferEnHexa(const void* ABuffer, std::size_t ALongueur, bool AMajuscules) {
  const Byte* P = static_cast<const Byte*>(ABuffer);
  String R(ALongueur * 2, u'0');
  for (std::size_t I = 0; I < ALongueur; ++I) {
    R[2 * I] = static_cast<Char>(ChiffreHexa(P[I] >> 4, AMajuscules));
    R[2 * I + 1] = static_cast<Char>(ChiffreHexa(P[I], AMajuscules));
  }
  return R;
}

String OctetsEnHexa(const TBytes& AOctets, bool AMajuscules) {
  return BufferEnHexa(AOctets.data(), AOctets.size(), AMajuscules);
}

bool ValeurChiffreHexa(Char C, Byte& AValeur) {
  const int V = ValeurChiffreHexa(static_cast<char32_t>(C));
  if (V < 0) return false;
  AValeur = static_cast<Byte>(V);
  return true;
}

bool TryHexaEnBuffer(const String& ATexte, void* ABuffer, std::size_t ANombre) {
  if (ATexte.size() != ANombre * 2) return false;
  Byte* P = static_cast<Byte*>(ABuffer);
  for (std::size_t I = 0; I < ANombre; ++I) {
    Byte H, L;
    if (!ValeurChiffreHexa(ATexte[2 * I], H) || !ValeurChiffreHexa(ATexte[2 * I + 1], L)) return false;
    P[I] = static_cast<Byte>((H << 4) | L);
  }
  return true;
}

void HexaEnBuffer(const String& ATexte, void* ABuffer, std::size_t ANombre) {
  if (!TryHexaEnBuffer(ATexte, ABuffer, ANombre)) throw EConvertError(SHexaIncorrect);
}

bool TryHexaEnOctets(const String& ATexte, TBytes& AOctets) {
  AOctets.clear();
  if (ATexte.size() % 2 != 0) return false;
  TBytes R(ATexte.size() / 2);
  if (!TryHexaEnBuffer(ATexte, R.data(), R.size())) return false;
  AOctets = std::move(R);
  return true;
}

TBytes HexaEnOctets(const String& ATexte) {
  TBytes R;
  if (!TryHexaEnOctets(ATexte, R)) throw EConvertError(SHexaIncorrect);
  return R;
}

TBytes OctetsEnHexaUtf8(const TBytes& AOctets) {
  const String H = OctetsEnHexa(AOctets, true);
  return TBytes(H.begin(), H.end());  // hexadecimal digits are ASCII: one byte each
}

TBytes HexaUtf8EnOctets(const TBytes& AOctets) {
  String H;
  H.reserve(AOctets.size());
  for (Byte B : AOctets) {
    if (B >= 0x80) throw EConvertError(SHexaIncorrect);
    H += static_cast<Char>(B);
  }
  return HexaEnOctets(H);
}

}  // namespace cy
