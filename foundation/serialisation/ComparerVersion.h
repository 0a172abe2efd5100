// The comparer declaration of versions: the DefaultComparer attribute of
// TypeVersion, through which the fields of row records of that type compare.
#pragma once

#include "foundation/serialisation/AttributsTypes.h"
#include "foundation/system/Version.h"

namespace cy {

class TComparerVersion : public TComparerDecl {
 public:
  // TypeVersion::Comparer of the two versions given by address.
  static Integer ComparerVersion(const void* AGauche, const void* ADroite);
  // A new function comparer over ComparerVersion.
  IPtr<IComparateurNonType> GetComparateur() const override;
};

// Places DefaultComparer(TComparerVersion) on TypeVersion, once for the
// process (later calls do nothing). The per-type comparer cache calls it
// before its first use, so that the attribute is there whoever asks first.
void DeclarerComparateurVersion();

}  // namespace cy
