#include "foundation/base/Liste.h"

#include "foundation/base/Exception.h"

namespace cy {

namespace detail_conteneurs {

void LeverErreurEtendue() { throw ERangeError(SRangeError); }
void LeverArgumentInvalide() { throw EArgumentException(SArgumentInvalid); }
void LeverInitialisationManquante() { throw EListError(SInitialisationManquante); }
void LeverReaffectationDouble() { throw ENotSupportedException(SReaffectationDouble); }

}  // namespace detail_conteneurs

template class TypeListe<Cardinal>;
template class TypeListe<Integer>;
template class TypeListe<String>;

}  // namespace cy
