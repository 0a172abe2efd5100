#include "foundation/serialisation/FiltresSerialisationComplementaires.h"

#include "foundation/base/MetaInfo.h"
#include "foundation/base/UtilitairesBase.h"

namespace cy {

TypeClasseFormatSerialisation TFSPersistanceParametresBase::Classe() {
  static const TInfoFormatSerialisation s{u"TFSPersistanceParametresBase", TFSElements::Classe(),
                                          &TFSPersistanceParametresBase::Serialiser,
                                          &TFSPersistanceParametresBase::Deserialiser};
  return &s;
}

void TFSPersistanceParametresBase::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance,
                                              IFormatter* AFormateur) {
  TFSElements::Serialiser(AFormat, AInstance, AFormateur);
}

void TFSPersistanceParametresBase::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance,
                                                IFormatter* AFormateur) {
  IPtr<IFSPersistanceParametresBase> L;
  if (Supports<IFSPersistanceParametresBase>(AInstance, L))
    L->DeserialiserPersistance(AFormateur, AFormat);
  else
    TFSElements::Deserialiser(AFormat, AInstance, AFormateur);
}

void TFSSerialisationXml::SerialiserDansXml(TNoeudXml ANoeudPere, IInterface* AInterface) {
  if (!AInterface) return;
  IPtr<IAvecMetaInfoClasse> LAvecMetaInfo;
  IPtr<IFSSerialisableXml> LSerialisable;
  if (!Supports<IAvecMetaInfoClasse>(AInterface, LAvecMetaInfo) ||
      !Supports<IFSSerialisableXml>(AInterface, LSerialisable))
    throw EInvalidCast(SInvalidCast);
  {
    TSectionCritiqueMetaInfo LSection;
    IPtr<IMetaInfoClasse> LMetaInfo = LAvecMetaInfo->GetMetaInfoClasse();
    ANoeudPere.SetAttribute(u"metainfo", LMetaInfo ? LMetaInfo->GetNom() : String(u"NIL"));
  }
  LSerialisable->SerialiserDansXml(ANoeudPere);
}

namespace {
const bool sDemarrageFiltres = [] {
  TSectionCritiqueMetaInfo LSection;
  TSingletonMetaInfo::GetMetaInfo(IFSPersistanceParametresBase::IID, u"IFSPersistanceParametresBase");
  TSingletonMetaInfo::GetMetaInfo(IFSRollbackTransaction::IID, u"IFSRollbackTransaction");
  TSingletonMetaInfo::GetMetaInfo(IFSFichierCommandes::IID, u"IFSFichierCommandes");
  TSingletonMetaInfo::GetMetaInfo(IFSSerialisableXml::IID, u"IFSSerialisableXml");
  return true;
}();
}  // namespace

}  // namespace cy
