// The failures of the storage engine: each carries a result whose message and
// child results explain it, and crosses the client-server channel as itself.
#pragma once

#include "dataengine/Interlocuteur.h"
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

// A stream that cannot be read (header signature, version, command, cipher-block canary).
class EExceptionLectureStream : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureStream, EExceptionNet)
};

// A file content that cannot be read.
class EExceptionLectureFichier : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
};

// A failed file write.
class EExceptionEcritureFichier : public EExceptionNet {
  CY_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
};

// An article that cannot be written.
class EExceptionSerialisationArticle : public EExceptionNet {
  CY_EXCEPTION(EExceptionSerialisationArticle, EExceptionNet)
};

// An article that cannot be read.
class EExceptionDeserialisationArticle : public EExceptionNet {
  CY_EXCEPTION(EExceptionDeserialisationArticle, EExceptionNet)
};

// A creation command in conflict with an initial article created during the same read.
class EExceptionLectureConflitCommandeCreationArticleInitial : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureConflitCommandeCreationArticleInitial, EExceptionNet)
};

// A failure after which the client must stop: the link recognises it.
class EExceptionArretClientNecessaire : public EExceptionNet, public virtual IArretCommunicationNecessaire {
  CY_EXCEPTION(EExceptionArretClientNecessaire, EExceptionNet)

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The message of any exception (the system's own, or the standard what()).
String TexteException(const std::exception& AException);

// The exception of that class carrying a new error of the message.
template <class E>
E ExceptionNetAvecErreur(const String& AMessage) {
  return E(CreerErreur(AMessage).get());
}

}  // namespace cy
