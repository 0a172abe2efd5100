// The run-time descriptor of week sets (TypeDomaine) and its three
// declarations: a week set compares by its unsigned 64-bit value, is written
// and read by every formatter as that one number, and shows in traces and
// generic displays in its bracket form; no text form is read back.
#pragma once

#include "foundation/base/Domaine.h"
#include "foundation/serialisation/AttributsTypes.h"

namespace cy {

// TypeDomaine::Comparer of two week sets given by address.
Integer ComparerDomaines(const void* A, const void* B);
// mSerialise writes the value with the formatter's unsigned 64-bit write,
// mDeserialise reads it back with the unsigned 64-bit read.
void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);

class TComparerDomaine : public TComparerDecl {
 public:
  // A function comparer over ComparerDomaines.
  IPtr<IComparateurNonType> GetComparateur() const override;
};

class TSerializerDomaine : public TSerializerDecl {
 public:
  TSerialiseur_ GetSerialiseur() const override { return &SerialiserDomaine; }
};

class TStringReprDomaine : public TStringReprDecl {
 public:
  // TypeDomaine::ToString; reading a text back is the base's (nothing, false).
  String ToStringRepr(const void* AValeur) const override;
};

}  // namespace cy
