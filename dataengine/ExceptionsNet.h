// The failures of the storage engine: each carries a result whose message and
// child results explain it, and crosses the client-server channel as itself.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace cy {

// Any failure of a NetBase not covered by a more precise class.
class EExceptionNet : public EResultat {
  CY_EXCEPTION(EExceptionNet, EResultat)
};

// A persistent data item that cannot be read.
class EExceptionDeserializationNetDonnee : public EExceptionNet {
  CY_EXCEPTION(EExceptionDeserializationNetDonnee, EExceptionNet)
};

// A persistent data item that cannot be written.
class EExceptionSerializationNetDonnee : public EExceptionNet {
  CY_EXCEPTION(EExceptionSerializationNetDonnee, EExceptionNet)
};

// A file content that cannot be read.
class EExceptionLectureFichier : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
};

// A failed file write.
class EExceptionEcritureFichier : public EExceptionNet {
  CY_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
};

// The exception of that class carrying a new error of the message.
template <class E>
E ExceptionNetAvecErreur(const String& AMessage) {
  return E(CreerErreur(AMessage).get());
}

}  // namespace cy
