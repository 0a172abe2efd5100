// Arithmetic shared by the modules: rounding with a mode (and a small
// tolerance for representation errors), CRC checksums and counting the
// members of a set.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// The platform's rounding modes, in its order.
enum class TypeModeArrondi : Byte { rmNearest = 0, rmDown = 1, rmUp = 2, rmTruncate = 3 };

class TMethodesMathematique {
 public:
  TMethodesMathematique() = delete;

  // Rounded by the mode with a tolerance of 1e-12 (nearest rounds halves up),
  // clamped to -2147483647 .. 2147483647.
  static Integer DoubleEnEntier(Double AValeur, TypeModeArrondi AMode);
  // The conversion of the processor under the mode, without tolerance
  // (nearest rounds halves to even); out of range gives the lowest Int64.
  static Int64 ArrondirAvecMode(Double AValeur, TypeModeArrondi AMode);
  // x taken to a multiple of 1/n.
  static Double ArrondirPrecision(Double AValeur, Integer AFacteur, TypeModeArrondi AMode);
  // a taken to a multiple of b.
  static Double ArrondirMultiple(Double A, Double B, TypeModeArrondi AMode);

  // CRC-16/ARC.
  static Word Crc16(const void* ABuffer, Integer ATaille);
  // The standard CRC-32, continuing from ACrcInitial (0 for a fresh one).
  static Cardinal Crc32(const void* ABuffer, Integer ATaille, Cardinal ACrcInitial = 0);
  static Cardinal Crc32(const TBytes& ABuffer, Cardinal ACrcInitial = 0);
  // The CRC-32 register over the UTF-16 LE bytes, started at 0, not inverted.
  static Cardinal Crc32_Old(const String& AChaine);
  // Number of bits set in ATaille bytes.
  static Integer CompterElements(const void* AEnsemble, Integer ATaille);
};

}  // namespace cy
