#include "dataengine/ExceptionsNet.h"

namespace cy {

// Re-created by class name when read back from the channel.
namespace {
const bool sDeclarationsExceptionsNet = [] {
  TSectionCritiqueMetaInfo LSection;
  for (TClass C : {&EExceptionNet::ClassInfo(), &EExceptionDeserializationNetDonnee::ClassInfo(),
                   &EExceptionSerializationNetDonnee::ClassInfo(), &EExceptionLectureFichier::ClassInfo(),
                   &EExceptionEcritureFichier::ClassInfo()}) {
    TRegistreClasses::Enregistrer(C);
    TDeclarationsMetaInfo::DeclarerMetaInfoClasse(C);
  }
  return true;
}();
}  // namespace

}  // namespace cy
