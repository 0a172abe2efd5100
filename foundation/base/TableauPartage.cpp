#include "foundation/base/TableauPartage.h"

#include "foundation/base/Exception.h"

namespace cy {

namespace detail_conteneurs {

void LeverErreurEtendue() { throw ERangeError(SRangeError); }
void LeverArgumentInvalide() { throw EArgumentException(SArgumentInvalid); }
void LeverInitialisationManquante() { throw EListError(SInitialisationManquante); }
void LeverReaffectationDouble() { throw ENotSupportedException(SReaffectationDouble); }

}  // namespace detail_conteneurs

}  // namespace cy
