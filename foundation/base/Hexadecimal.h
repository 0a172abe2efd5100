// Hexadecimal text of bytes, both ways.
#pragma once

#include <cstddef>

#include "foundation/base/Types.h"

namespace cy {

// The digit of the low four bits of AValeur.
constexpr char ChiffreHexa(unsigned AValeur, bool AMajuscules = true) noexcept {
  return (AMajuscules ? "0123456789ABCDEF" : "0123456789abcdef")[AValeur & 15];
}

// Two digits per byte, high half first.
String BufferEnHexa(const void* ABuffer, std::size_t ALongueur, bool AMajuscules = true);
String OctetsEnHexa(const TBytes& AOctets, bool AMajuscules = true);
bool ValeurChiffreHexa(Char ACaractere, Byte& AValeur);
// True when the text has exactly 2 x ANombre hexadecimal digits; the bytes
// are written as the pairs are read (a failing call may leave some written).
bool TryHexaEnBuffer(const String& ATexte, void* ABuffer, std::size_t ANombre);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaEnBuffer(const String& ATexte, void* ABuffer, std::size_t ANombre);
bool TryHexaEnOctets(const String& ATexte, TBytes& AOctets);
TBytes HexaEnOctets(const String& ATexte);
// The UTF-8 bytes of the upper-case hexadecimal text, and back.
TBytes OctetsEnHexaUtf8(const TBytes& AOctets);
TBytes HexaUtf8EnOctets(const TBytes& AOctets);

}  // namespace cy
