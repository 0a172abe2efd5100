// Random codes (proposed passwords, access codes, identifiers to be read and
// typed) built from classes of characters, and the check of a typed code
// against the same kind of rules.
#pragma once

#include <array>

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

CY_ENUM(TypePwdChar, tcNum, tcLet, tcMin, tcMaj, tcSpe);
using TypesPwdChar = TSet<TypePwdChar>;
// A count per class; -1 means no limit.
using TypeOccurences = std::array<Integer, 5>;
// -1 for every class.
inline constexpr TypeOccurences cOccurencesIllimitees{-1, -1, -1, -1, -1};

// Class methods only; never instantiated.
class TCustomCodage {
 public:
  TCustomCodage() = delete;

  // A code of ANombreCaracteres characters from the classes of APossibles and
  // AObligatoires, at least one of each mandatory class, at most
  // AOccurencesMax[class] drawn at random from a class, and with
  // ASansRepetition no character drawn twice. Characters easy to confuse
  // (0 1 i l o I L O) are never produced. Draws come from the kernel's
  // random source. Raises EArgumentOutOfRangeException when the code cannot
  // be made.
  static String GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                TypesPwdChar AObligatoires, const TypeOccurences& AOccurencesMax);
  static String GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                TypesPwdChar AObligatoires);

  // True when the code passes every check; the out values tell which failed.
  // Never raises.
  static bool VerifierString(const String& AString, Integer ANbCaracteresMin, bool ASansRepetition,
                             TypesPwdChar AObligatoires, const TArray<String>& AChainesInterdites,
                             const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                             bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);
};

}  // namespace cy
