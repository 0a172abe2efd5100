// For the tests of parameter blocks: little-endian bytes assembled by hand
// from the documented layouts, and a block's values written to or read from
// bytes through the binary formatter.
#pragma once

#include <bit>
#include <string>

#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace cy::test_OctetsParametres {

struct TOctets {
  TBytes B;
  TOctets& Bool(bool V) { B.push_back(V ? 1 : 0); return *this; }
  TOctets& Int(Integer V) { AjouterLE<Integer>(B, V); return *this; }
  TOctets& Card(Cardinal V) { AjouterLE<Cardinal>(B, V); return *this; }
  TOctets& U64(UInt64 V) { AjouterLE<UInt64>(B, V); return *this; }
  TOctets& Dbl(Double V) { AjouterLE<UInt64>(B, std::bit_cast<UInt64>(V)); return *this; }
  // A byte array: its length as an Integer, then its bytes.
  TOctets& Octets(const TBytes& V) {
    Int(static_cast<Integer>(V.size()));
    B.insert(B.end(), V.begin(), V.end());
    return *this;
  }
  // A string: the byte array of its UTF-8 form.
  TOctets& Str(const std::string& AUtf8) { return Octets(TBytes(AUtf8.begin(), AUtf8.end())); }
};

// The bytes that AEcriture writes through a binary formatter.
template <class F>
TBytes Ecrire(F AEcriture) {
  TBytesStream Flux;
  TBinaryFormatter Formateur(nullptr, &Flux, false);
  AEcriture(static_cast<IFormatter*>(&Formateur));
  return Flux.Bytes();
}

// ALecture reading AOctets through a binary formatter.
template <class F>
void Lire(const TBytes& AOctets, F ALecture) {
  TBytesStream Flux(AOctets);
  TBinaryFormatter Formateur(nullptr, &Flux, false);
  ALecture(static_cast<IFormatter*>(&Formateur));
}

}  // namespace cy::test_OctetsParametres
