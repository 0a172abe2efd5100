// Helpers of the serialisation tests: write through a binary formatter and
// compare the bytes with fixtures assembled by hand.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace cy::test {

// The bytes written by AEcriture on a fresh binary formatter.
inline TBytes EcrireBinaire(const std::function<void(TBinaryFormatter&)>& AEcriture) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  try {
    AEcriture(*F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
  return LFlux.Bytes();
}

// Reads from the bytes through a fresh binary formatter; the check also gets
// the number of bytes left unread.
inline void LireBinaire(const TBytes& AOctets, const std::function<void(TBinaryFormatter&)>& ALecture) {
  TBytesStream LFlux(AOctets);
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  try {
    ALecture(*F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
}

// Little helpers to assemble fixtures.
struct Octets {
  TBytes V;
  Octets() = default;
  Octets(std::initializer_list<int> L) {
    for (int B : L) V.push_back(static_cast<Byte>(B));
  }
  Octets& Int32(Integer N) {
    for (int I = 0; I < 4; ++I) V.push_back(static_cast<Byte>(static_cast<Cardinal>(N) >> (8 * I)));
    return *this;
  }
  Octets& Brut(std::initializer_list<int> L) {
    for (int B : L) V.push_back(static_cast<Byte>(B));
    return *this;
  }
  // int32 byte count, then UTF-8.
  Octets& Chaine(const std::string& AUtf8) {
    Int32(static_cast<Integer>(AUtf8.size()));
    V.insert(V.end(), AUtf8.begin(), AUtf8.end());
    return *this;
  }
  operator TBytes() const { return V; }
};

inline std::string Hexa(const TBytes& A) {
  std::string R;
  char B[4];
  for (Byte O : A) {
    std::snprintf(B, sizeof B, "%02X ", O);
    R += B;
  }
  return R;
}

}  // namespace cy::test
