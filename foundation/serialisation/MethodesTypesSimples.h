// Operation families of the simple value types that travel as parameters and
// array elements: empty value, null test, comparison, formatter write and
// read, and the type's meta-information (GUID and names). Generic code (the
// parameter objects, the serialisable arrays) is written over a family.
#pragma once

#include "foundation/base/MetaInfo.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

// Shared shape of the families: F gives Serialiser, Deserialiser and
// DeclarerMetaInfo; T is the value type.
template <class F, class T>
struct TCustomMethodes {
  using TypeValeur = T;
  static void Vider(T& AValeur, bool /*ALiberer*/ = false) { AValeur = T(); }
  static bool EstValeurNulle(const T& AValeur) { return AValeur == T(); }
  static ShortInt Comparer(const T& A, const T& B, Integer AMode = 0, IInterface* /*AParam*/ = nullptr) {
    const ShortInt R = A < B ? -1 : (B < A ? 1 : 0);
    return AMode == 1 ? static_cast<ShortInt>(-R) : R;
  }
};

#define CY_METHODES_TYPE_SIMPLE(Famille, Type)                                                          \
  struct Famille : TCustomMethodes<Famille, Type> {                                                    \
    static void Serialiser(const Type& AValeur, IFormatter* AFormateur,                                \
                           TypeClasseFormatSerialisation AFormat = nullptr);                           \
    static Type Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat = nullptr); \
    static IPtr<IMetaInfo> DeclarerMetaInfo();                                                         \
  }

CY_METHODES_TYPE_SIMPLE(TMethodesBooleen, Boolean);
// Travels as a 32-bit number; the low byte of the number read is kept.
CY_METHODES_TYPE_SIMPLE(TMethodesByte, Byte);
CY_METHODES_TYPE_SIMPLE(TMethodesBytes, TBytes);
CY_METHODES_TYPE_SIMPLE(TMethodesCardinal, Cardinal);
CY_METHODES_TYPE_SIMPLE(TMethodesDateTime, TDateTime);
CY_METHODES_TYPE_SIMPLE(TMethodesDouble, Double);
CY_METHODES_TYPE_SIMPLE(TMethodesInt64, Int64);
CY_METHODES_TYPE_SIMPLE(TMethodesInteger, Integer);
CY_METHODES_TYPE_SIMPLE(TMethodesIntegerDynArray, TArray<Integer>);

struct TMethodesString : TCustomMethodes<TMethodesString, String> {
  static void Serialiser(const String& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat = nullptr);
  static String Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat = nullptr);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  // The user locale's comparison ignoring case: -1, 0 or 1, reversed when AMode is 1.
  static ShortInt Comparer(const String& A, const String& B, Integer AMode = 0, IInterface* AParam = nullptr);
};

#undef CY_METHODES_TYPE_SIMPLE

}  // namespace cy
