#include "foundation/base/CodageLE.h"

#include "foundation/base/Exception.h"

namespace cy {

namespace detail_codagele {
void LeverLectureCourte() { throw EReadError(SReadError); }
}  // namespace detail_codagele

TBytes TLecteurLE::LireBytes() {
  const Integer LNombre = Lire<Integer>();
  if (LNombre < 0) detail_codagele::LeverLectureCourte();
  return LireBuffer(static_cast<std::size_t>(LNombre));
}

}  // namespace cy
