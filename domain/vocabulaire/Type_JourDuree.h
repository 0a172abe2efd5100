// A day with a duration.
#pragma once

#include "domain/vocabulaire/Duree.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

#define CY_CHAMPS_TJourDuree(C) C(TDateTime, Jour) C(TypeDuree, Duree)
struct TJourDuree {
  CY_CHAMPS_RECORD(TJourDuree)
  // Equal once both are taken in single precision.
  bool MemeDuree(TypeDuree ADuree) const noexcept {
    return static_cast<float>(Duree.Valeur) == static_cast<float>(ADuree.Valeur);
  }
};
CY_DECLARER_TYPEINFO_RECORD(TJourDuree);

}  // namespace cy
