#include "foundation/serialisation/FormatSerialisation.h"

#include "foundation/base/MetaInfo.h"

namespace cy {

void TCustomFormatSerialisation::SerialiserParInterface(TypeClasseFormatSerialisation AFormat, TObject* AObjet,
                                                       IFormatter* AFormateur) {
  if (IInterface* I = dynamic_cast<IInterface*>(AObjet)) AFormat->Serialiser(AFormat, I, AFormateur);
}

void TCustomFormatSerialisation::DeserialiserParInterface(TypeClasseFormatSerialisation AFormat, TObject* AObjet,
                                                         IFormatter* AFormateur) {
  if (IInterface* I = dynamic_cast<IInterface*>(AObjet)) AFormat->Deserialiser(AFormat, I, AFormateur);
}

// ---- TFSTout ----

TypeClasseFormatSerialisation TFSTout::Classe() {
  static const TInfoFormatSerialisation s{u"TFSTout", nullptr, &TFSTout::Serialiser, &TFSTout::Deserialiser};
  return &s;
}

void TFSTout::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
  IPtr<IFSTout> L;
  if (Supports<IFSTout>(AInstance, L)) L->Serialiser(AFormateur, AFormat);
}

void TFSTout::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
  IPtr<IFSTout> L;
  if (Supports<IFSTout>(AInstance, L)) L->Deserialiser(AFormateur, AFormat);
}

// ---- TFSPourTrace ----

TypeClasseFormatSerialisation TFSPourTrace::Classe() {
  static const TInfoFormatSerialisation s{u"TFSPourTrace", TFSTout::Classe(), &TFSPourTrace::Serialiser,
                                          &TFSPourTrace::Deserialiser};
  return &s;
}

void TFSPourTrace::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
  IPtr<IFSPourTrace> L;
  if (Supports<IFSPourTrace>(AInstance, L)) L->SerialiserPourTrace(AFormateur, AFormat);
  else TFSTout::Serialiser(AFormat, AInstance, AFormateur);
}

void TFSPourTrace::Deserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {}

namespace {
// The form interfaces are known to the registry by name from start-up.
const bool sEnregistrementInterfaces = [] {
  TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, u"IFSTout");
  TSingletonMetaInfo::GetMetaInfo(IFSPourTrace::IID, u"IFSPourTrace");
  TSingletonMetaInfo::GetMetaInfo(IFSSerialisationGeneriqueV1::IID, u"IFSSerialisationGeneriqueV1");
  TSingletonMetaInfo::GetMetaInfo(IFSSerialisationGeneriqueV1SousParametre::IID,
                                  u"IFSSerialisationGeneriqueV1SousParametre");
  return true;
}();
}  // namespace

}  // namespace cy
