#include "foundation/base/MethodesMathematique.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/base/CodageLE.h"

namespace cy {

namespace {
constexpr Double CTolerance = 1e-12;
}  // namespace

Int64 TMethodesMathematique::ArrondirAvecMode(Double AValeur, TypeModeArrondi AMode) {
  // The same result as a conversion under the processor's mode, computed
  // without touching the thread's floating-point environment.
  Double R;
  switch (AMode) {
    case TypeModeArrondi::rmDown: R = std::floor(AValeur); break;
    case TypeModeArrondi::rmUp: R = std::ceil(AValeur); break;
    case TypeModeArrondi::rmTruncate: R = std::trunc(AValeur); break;
    default: {
      R = std::floor(AValeur);
      const Double D = AValeur - R;
      if (D > 0.5 || (D == 0.5 && std::fmod(R, 2.0) != 0.0)) R += 1.0;
      break;
    }
  }
  // Out of range (and NaN): the processor's "integer indefinite".
  if (!(R >= -9223372036854775808.0 && R < 9223372036854775808.0)) return std::numeric_limits<Int64>::min();
  return static_cast<Int64>(R);
}

Integer TMethodesMathematique::DoubleEnEntier(Double AValeur, TypeModeArrondi AMode) {
  if (AValeur > 2147483647.0) return 2147483647;
  if (AValeur < -2147483647.0) return -2147483647;
  Int64 R;
  switch (AMode) {
    case TypeModeArrondi::rmNearest: R = ArrondirAvecMode(AValeur + 0.5 + CTolerance, TypeModeArrondi::rmDown); break;
    case TypeModeArrondi::rmDown: R = ArrondirAvecMode(AValeur + CTolerance, AMode); break;
    case TypeModeArrondi::rmUp: R = ArrondirAvecMode(AValeur - CTolerance, AMode); break;
    default: R = ArrondirAvecMode(AValeur + (AValeur < 0 ? -CTolerance : CTolerance), TypeModeArrondi::rmTruncate); break;
  }
  if (R > 2147483647) return 2147483647;
  if (R < -2147483647) return -2147483647;
  return static_cast<Integer>(R);
}

Double TMethodesMathematique::ArrondirPrecision(Double AValeur, Integer AFacteur, TypeModeArrondi AMode) {
  return Double(DoubleEnEntier(AValeur * AFacteur, AMode)) / AFacteur;
}

Double TMethodesMathematique::ArrondirMultiple(Double A, Double B, TypeModeArrondi AMode) {
  return Double(DoubleEnEntier(A / B, AMode)) * B;
}

Word TMethodesMathematique::Crc16(const void* ABuffer, Integer ATaille) {
  Word LCrc = 0;
  const auto* P = static_cast<const Byte*>(ABuffer);
  for (Integer i = 0; i < ATaille; ++i) {
    LCrc ^= P[i];
    for (int b = 0; b < 8; ++b) LCrc = (LCrc & 1) ? Word((LCrc >> 1) ^ 0xA001) : Word(LCrc >> 1);
  }
  return LCrc;
}

Cardinal TMethodesMathematique::Crc32(const void* ABuffer, Integer ATaille, Cardinal ACrcInitial) {
  if (ATaille <= 0) return ACrcInitial;
  return static_cast<Cardinal>(
      ::crc32(ACrcInitial, static_cast<const Bytef*>(ABuffer), static_cast<uInt>(ATaille)));
}

Cardinal TMethodesMathematique::Crc32(const TBytes& ABuffer, Cardinal ACrcInitial) {
  return Crc32(ABuffer.data(), static_cast<Integer>(ABuffer.size()), ACrcInitial);
}

Cardinal TMethodesMathematique::Crc32_Old(const String& AChaine) {
  TBytes LOctets(AChaine.size() * 2);
  EcrireTableauLE(LOctets.data(), AChaine.data(), AChaine.size());
  return ~Crc32(LOctets, 0xFFFFFFFFu);
}

Integer TMethodesMathematique::CompterElements(const void* AEnsemble, Integer ATaille) {
  Integer LNb = 0;
  const auto* P = static_cast<const Byte*>(AEnsemble);
  for (Integer i = 0; i < ATaille; ++i) LNb += std::popcount(static_cast<unsigned>(P[i]));
  return LNb;
}

}  // namespace cy
