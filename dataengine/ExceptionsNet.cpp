#include "dataengine/ExceptionsNet.h"

#include "foundation/base/Chaine.h"

namespace cy {

String TexteException(const std::exception& AException) {
  if (const auto* L = dynamic_cast<const Exception*>(&AException)) return L->Message();
  return UTF8ToString(AException.what());
}

bool EExceptionArretClientNecessaire::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IArretCommunicationNecessaire::IID) {
    *AObj = static_cast<IArretCommunicationNecessaire*>(this);
    return true;
  }
  return EExceptionNet::ChercherInterface(AIID, AObj);
}

// Re-created by class name when read back from the channel.
namespace {
const bool sDeclarationsExceptionsNet = [] {
  TSectionCritiqueMetaInfo LSection;
  for (TClass C : {&EExceptionNet::ClassInfo(), &EExceptionDeserializationNetDonnee::ClassInfo(),
                   &EExceptionSerializationNetDonnee::ClassInfo(), &EExceptionLectureFichier::ClassInfo(),
                   &EExceptionEcritureFichier::ClassInfo(), &EExceptionSerialisationArticle::ClassInfo(),
                   &EExceptionDeserialisationArticle::ClassInfo(),
                   &EExceptionLectureConflitCommandeCreationArticleInitial::ClassInfo(),
                   &EExceptionArretClientNecessaire::ClassInfo(), &EExceptionLectureStream::ClassInfo()}) {
    TRegistreClasses::Enregistrer(C);
    TDeclarationsMetaInfo::DeclarerMetaInfoClasse(C);
  }
  return true;
}();
}  // namespace

}  // namespace cy
