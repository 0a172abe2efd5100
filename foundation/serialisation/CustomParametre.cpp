#include "foundation/serialisation/CustomParametre.h"

namespace cy {

// ---- TFSElements ----

TypeClasseFormatSerialisation TFSElements::Classe() {
  static const TInfoFormatSerialisation s{u"TFSElements", TFSTout::Classe(), &TFSElements::Serialiser,
                                          &TFSElements::Deserialiser};
  return &s;
}

void TFSElements::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
  IPtr<IFSElements> L;
  if (Supports<IFSElements>(AInstance, L)) L->SerialiserValeur(AFormateur, Classe());
  else TFSTout::Serialiser(AFormat, AInstance, AFormateur);
}

void TFSElements::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
  IPtr<IFSElements> L;
  if (Supports<IFSElements>(AInstance, L)) L->DeserialiserValeur(AFormateur, Classe());
  else TFSTout::Deserialiser(AFormat, AInstance, AFormateur);
}

// ---- Links ----

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  IPtr<IAvecClasseParametre> L;
  if (FType && Supports<IAvecClasseParametre>(static_cast<IInterface*>(FType.get()), L)) {
    auto* LLien = dynamic_cast<TAvecClasseParametre*>(dynamic_cast<TObject*>(L.get()));
    if (LLien && LLien->MetaInfo() == FProprietaire) L->SetMetaInfoClasseParametre(nullptr);
  }
}

void TCustomParametre::LierTypeDonnee(IMetaInfoClasse* AMetaInfo, IMetaInfo* AType) {
  if (Supports<IAvecMetaInfoTypeDonnee>(static_cast<IInterface*>(AMetaInfo))) return;
  AMetaInfo->AjouterExtension(IAvecMetaInfoTypeDonnee::IID,
                              IPtr<IAvecConteneur>(Construire<TAvecMetaInfoTypeDonnee>(AType, AMetaInfo)).get());
  if (!AType) return;
  IPtr<IAvecClasseParametre> L;
  if (Supports<IAvecClasseParametre>(static_cast<IInterface*>(AType), L)) {
    L->LierClasse(AMetaInfo->GetClasse());
    if (!L->GetMetaInfoClasseParametre()) L->SetMetaInfoClasseParametre(AMetaInfo);
  } else {
    AType->AjouterExtension(IAvecClasseParametre::IID,
                            IPtr<IAvecConteneur>(Construire<TAvecClasseParametre>(AMetaInfo)).get());
  }
}

// ---- TCustomParametre ----

void TCustomParametre::AffecterDepuis(ICustomParametre* AAutre) {
  FNom = AAutre->GetNom();
  FLibererValeur = AAutre->GetLibererValeur();
}

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur->WriteString(FNom);
  AFormateur->WriteBoolean(FLibererValeur);
  SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  FNom = AFormateur->ReadString();
  FLibererValeur = AFormateur->ReadBoolean();
  DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur->BeginWriteField(u"Nom");
  AFormateur->WriteString(FNom);
  AFormateur->EndWriteField();
  AFormateur->BeginWriteField(u"LibererValeur");
  AFormateur->WriteBoolean(FLibererValeur);
  AFormateur->EndWriteField();
  AFormateur->BeginWriteField(u"Valeur");
  SerialiserValeur(AFormateur, AFormat);
  AFormateur->EndWriteField();
}

// ---- Concrete classes ----

#define CY_PARAMETRE_CORPS(Classe, Interface, Famille, Creation)                            \
  CY_DECLARER_META_INFO(Classe);                                                            \
  IPtr<Interface> Creation(const Famille::TypeValeur& AValeur, const String& ANom) {        \
    Classe* L = static_cast<Classe*>(TObjetSerialisable::CreerObjet(&Classe::ClassInfo(), true)); \
    IPtr<Interface> R(static_cast<Interface*>(L));                                          \
    R->SetValeur(AValeur);                                                                  \
    R->SetNom(ANom);                                                                        \
    return R;                                                                               \
  }

CY_PARAMETRE_CORPS(TParametreBooleen, IParametreBooleen, TMethodesBooleen, CreerParametreBooleen)
CY_PARAMETRE_CORPS(TParametreByte, IParametreByte, TMethodesByte, CreerParametreByte)
CY_PARAMETRE_CORPS(TParametreBytes, IParametreBytes, TMethodesBytes, CreerParametreBytes)
CY_PARAMETRE_CORPS(TParametreCardinal, IParametreCardinal, TMethodesCardinal, CreerParametreCardinal)
CY_PARAMETRE_CORPS(TParametreDateTime, IParametreDateTime, TMethodesDateTime, CreerParametreDateTime)
CY_PARAMETRE_CORPS(TParametreDouble, IParametreDouble, TMethodesDouble, CreerParametreDouble)
CY_PARAMETRE_CORPS(TParametreInt64, IParametreInt64, TMethodesInt64, CreerParametreInt64)
CY_PARAMETRE_CORPS(TParametreInteger, IParametreInteger, TMethodesInteger, CreerParametreInteger)
CY_PARAMETRE_CORPS(TParametreIntegerDynArray, IParametreIntegerDynArray, TMethodesIntegerDynArray,
                   CreerParametreIntegerDynArray)
CY_PARAMETRE_CORPS(TParametreString, IParametreString, TMethodesString, CreerParametreString)

#undef CY_PARAMETRE_CORPS

namespace {
const bool sDemarrageCustomParametre = [] {
  TSectionCritiqueMetaInfo LSection;
  TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeDonnee::IID, u"IAvecMetaInfoTypeDonnee");
  TSingletonMetaInfo::GetMetaInfo(IAvecClasseParametre::IID, u"IAvecClasseParametre");
  TSingletonMetaInfo::GetMetaInfo(IFSElements::IID, u"IFSElements");
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreBooleen::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreByte::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreBytes::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreCardinal::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreDateTime::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreDouble::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreInt64::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreInteger::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreIntegerDynArray::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreString::ClassInfo());
  TSingletonMetaInfo::GetMetaInfo(IParametreBooleen::IID, u"IParametreBooleen");
  TSingletonMetaInfo::GetMetaInfo(IParametreByte::IID, u"IParametreByte");
  TSingletonMetaInfo::GetMetaInfo(IParametreBytes::IID, u"IParametreBytes");
  TSingletonMetaInfo::GetMetaInfo(IParametreCardinal::IID, u"IParametreCardinal");
  TSingletonMetaInfo::GetMetaInfo(IParametreDateTime::IID, u"IParametreDateTime");
  TSingletonMetaInfo::GetMetaInfo(IParametreDouble::IID, u"IParametreDouble");
  TSingletonMetaInfo::GetMetaInfo(IParametreInt64::IID, u"IParametreInt64");
  TSingletonMetaInfo::GetMetaInfo(IParametreInteger::IID, u"IParametreInteger");
  TSingletonMetaInfo::GetMetaInfo(IParametreIntegerDynArray::IID, u"IParametreIntegerDynArray");
  TSingletonMetaInfo::GetMetaInfo(IParametreString::IID, u"IParametreString");
  return true;
}();
}  // namespace

}  // namespace cy
