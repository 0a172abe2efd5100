#include "foundation/serialisation/Resultat.h"

namespace cy {

// ---- TResultat ----

void TResultat::AjouterDescendants(TArray<IPtr<IResultat>>& AResultat) {
  for (const auto& R : FResultats) {
    AResultat.push_back(R);
    if (auto* T = dynamic_cast<TResultat*>(R.get())) {
      T->AjouterDescendants(AResultat);
    } else {
      for (auto& D : R->GetTousLesResultats()) AResultat.push_back(std::move(D));
    }
  }
}

TArray<IPtr<IResultat>> TResultat::GetTousLesResultats() {
  TArray<IPtr<IResultat>> R;
  AjouterDescendants(R);
  return R;
}

std::unique_ptr<EResultat> TResultat::CreerException() {
  if (EstAnnulation()) {
    auto E = std::make_unique<EResultatAnnulation>(static_cast<IResultat*>(this));
    return E;
  }
  return std::make_unique<EResultat>(static_cast<IResultat*>(this));
}

void TResultat::AjouterResultat(IResultat* AResultat) { FResultats.emplace_back(AResultat); }

void TResultat::AjouterDans(IResultat* AParent) {
  if (AParent) AParent->AjouterResultat(this);
}

void TResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur->WriteNombre(static_cast<Integer>(FResultats.size()));
  for (const auto& R : FResultats) AFormateur->WriteObjet(R.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  const Integer N = AFormateur->ReadNombre();
  for (Integer I = 0; I < N; ++I) {
    // Anything but a result is dropped.
    if (const IPtr<IResultat> R = AFormateur->ReadObjet(AFormat).Conserver<IResultat>()) AjouterResultat(R.get());
  }
}

// ---- Errors ----

void TErreur_::AjouterDansErreur(IPtr<IResultat>& AParent, const String& AMessage) {
  if (!AParent) AParent = CreerErreur(AMessage);
  AParent->AjouterResultat(this);
}

void TErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  FMessage = AFormateur->ReadString();
}

// ---- EResultat ----

EResultat::EResultat(IResultat* AResultat) : FResultat(AResultat) {
  if (FResultat) SetMessage(FResultat->GetMessage());
}

bool EResultat::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IExceptionAvecResultat::IID) {
    *AObj = static_cast<IExceptionAvecResultat*>(this);
    return true;
  }
  return EExceptionSerialisable::ChercherInterface(AIID, AObj);
}

void EResultat::AjouterResultatParent(IResultat* AResultat) {
  AResultat->AjouterResultat(FResultat.get());
  FResultat = IPtr<IResultat>(AResultat);
  SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteObjet(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FResultat = AFormateur->ReadObjet(AFormat).Conserver<IResultat>();
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EResultat::DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  AttacherInstanciateur(AMetaInfo, IInstanciateur::IID, Construire<TInstanciateurEResultat>(AClasse));
}

TObject* TInstanciateurEResultat::Instancier() { return FClasse->Creer(); }

CY_DECLARER_META_INFO(EResultat);

namespace {
const bool sDeclarationsResultat = [] {
  TSectionCritiqueMetaInfo LSection;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&EResultat::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&EResultatAnnulation::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TErreur::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TErreurAnnulation::ClassInfo());
  return true;
}();
}  // namespace

// ---- Free procedures ----

void AjouterErreur(IResultat* ASousErreur, IPtr<IResultat>& AParent, const String& AMessage) {
  if (!ASousErreur) return;
  if (!AParent) AParent = CreerErreur(AMessage);
  AParent->AjouterResultat(ASousErreur);
}

void AjouterErreur(IInterface* ASousErreur, IPtr<IResultat>& AParent, const String& AMessage) {
  if (!ASousErreur) return;
  IPtr<IResultat> R;
  if (!Supports<IResultat>(ASousErreur, R)) throw EInvalidCast(SInvalidCast);
  AjouterErreur(R.get(), AParent, AMessage);
}

String TexteResultat(IResultat* AResultat, bool, const String& ASeparateur) {
  if (!AResultat) return String();
  String R = AResultat->GetMessage();
  for (const auto& D : AResultat->GetTousLesResultats()) {
    R += ASeparateur;
    R += D->GetMessage();
  }
  return R;
}

}  // namespace cy
