// What the archive fuzz targets check of the names handed to a physical
// extractor, written apart from the extractor's own checks.
#pragma once

#include "foundation/base/Types.h"

namespace cy::fuzz_NomsArchive {

// A name a physical extractor may be given: relative, "/" separated, no
// empty, "." or ".." part, no control character. A dry run may end it with "/".
inline bool NomSur(String ANom, bool AVersDossier) {
  if (AVersDossier && !ANom.empty() && ANom.back() == u'/') ANom.pop_back();
  if (ANom.empty() || ANom[0] == u'/' || ANom.find(u'\\') != String::npos) return false;
  if (ANom.size() >= 2 && ANom[1] == u':') return false;
  std::size_t I = 0;
  while (I <= ANom.size()) {
    std::size_t J = ANom.find(u'/', I);
    if (J == String::npos) J = ANom.size();
    const String C = ANom.substr(I, J - I);
    if (C.empty() || C == u"." || C == u"..") return false;
    for (Char K : C)
      if (K < 0x20 || K == 0x7F) return false;
    I = J + 1;
  }
  return true;
}

}  // namespace cy::fuzz_NomsArchive
