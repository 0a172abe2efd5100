#include "foundation/serialisation/ExceptionSerialisable.h"

#include <cstdlib>

#include "foundation/base/Chaine.h"

namespace cy {

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObj) {
  if (ChercherInterface(AIID, AObj)) return S_OK;
  *AObj = nullptr;
  return E_NOINTERFACE;
}

bool EExceptionSerialisable::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IInterface::IID) *AObj = static_cast<IInterface*>(static_cast<IFSTout*>(this));
  else if (AIID == IFSTout::IID) *AObj = static_cast<IFSTout*>(this);
  else if (AIID == IAvecMetaInfoClasse::IID) *AObj = static_cast<IAvecMetaInfoClasse*>(this);
  else return false;
  return true;
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  SetMessage(AFormateur->ReadString());
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  return TDeclarationsMetaInfo::DeclarerMetaInfoClasse(ClassType());
}

void EExceptionSerialisable::DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  AttacherInstanciateur(AMetaInfo, IInstanciateur::IID, Construire<TInstanciateurExceptionSerialisable>(AClasse));
}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FTitre = AFormateur->ReadString();
}

void EExceptionRendueSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FNomClasseExceptionOrigine);
}

void EExceptionRendueSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FNomClasseExceptionOrigine = AFormateur->ReadString();
}

TObject* TInstanciateurExceptionSerialisable::Instancier() { return FClasse->Creer(); }

CY_DECLARER_META_INFO(EExceptionSerialisable);

namespace {
// The three classes can be read before any of them has been written.
const bool sDeclarationsExceptions = [] {
  TSectionCritiqueMetaInfo LSection;
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisable>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisableAvecTitre>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionRendueSerialisable>();
  return true;
}();
}  // namespace

// ---- The channel's use ----

void EcrireException(IFormatter* AFormateur, const std::exception& AException) {
  if (const auto* S = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
    AFormateur->WriteInstance(const_cast<EExceptionSerialisable*>(S), TFSTout::Classe());
    return;
  }
  String LMessage, LClasse;
  if (const auto* E = dynamic_cast<const Exception*>(&AException)) {
    LMessage = E->Message();
    LClasse = E->ClassName();
  } else {
    LMessage = UTF8ToString(AException.what());
    LClasse = u"Exception";
  }
  EExceptionRendueSerialisable LSubstitut(std::move(LMessage), std::move(LClasse));
  AFormateur->WriteInstance(&LSubstitut, TFSTout::Classe());
}

std::unique_ptr<Exception> LireException(IFormatter* AFormateur) {
  TObject* LObjet = AFormateur->ReadInstance(TFSTout::Classe());
  auto* E = dynamic_cast<Exception*>(LObjet);
  if (!E) {
    if (LObjet) LObjet->Free();
    throw EInvalidCast(SInvalidCast);
  }
  return std::unique_ptr<Exception>(E);
}

void LireEtRelancerException(IFormatter* AFormateur) {
  std::unique_ptr<Exception> E = LireException(AFormateur);
  if (auto* R = dynamic_cast<EExceptionRendueSerialisable*>(E.get())) {
    const TClass C = TRegistreClasses::Chercher(R->FNomClasseExceptionOrigine);
    if (C && C->HeriteDe(&Exception::ClassInfo()) && C->Constructeur) {
      std::unique_ptr<TObject> LOrigine(C->Creer());
      if (auto* LException = dynamic_cast<Exception*>(LOrigine.get())) {
        LException->SetMessage(R->Message());
        LException->Relancer();
      }
    }
  }
  E->Relancer();
  std::abort();  // Relancer always raises
}

}  // namespace cy
