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

IPtr<IFSSerialisableXml> TFSSerialisationXml::DeserialiserDepuisXml(TNoeudXml AElement) {
  const String LNom = AElement.GetAttribute(u"metainfo");
  TClass LClasse = nullptr;
  {
    TSectionCritiqueMetaInfo LSection;
    IPtr<IMetaInfoClasse> LMetaInfo;
    if (!LNom.empty()) LMetaInfo = InterfaceDe<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(LNom));
    if (LMetaInfo) LClasse = LMetaInfo->GetClasse();
  }
  if (!LClasse || !LClasse->Constructeur) throw EClasseXmlInconnue(SClasseXmlInconnue, LNom);
  TObject* LObjet = LClasse->Creer();
  auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(LObjet);
  if (!LInterfacable) {
    LObjet->Free();
    throw EClasseXmlInconnue(SClasseXmlInconnue, LNom);
  }
  const IPtr<IInterface> LDetenteur(LInterfacable);  // frees the object unless kept below
  IPtr<IFSSerialisableXml> LResultat;
  if (!Supports<IFSSerialisableXml>(LDetenteur, LResultat)) throw EClasseXmlInconnue(SClasseXmlInconnue, LNom);
  LResultat->DeserialiserDepuisXml(AElement);
  return LResultat;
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
