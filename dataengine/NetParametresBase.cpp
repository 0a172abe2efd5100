#include "dataengine/NetParametresBase.h"

#include "dataengine/CommandeModification.h"
#include "dataengine/HoteNetBaseTrans.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

// ---- Stored form of a block ---------------------------------------------------------------------

TNetParametresBase::TNetParametresBase(IHoteNetBaseTrans* ANetBase, const String& ANom, TParametresBase* AParametres)
    : TObjetInterfacable(false), FNom(ANom), FNetBase(ANetBase), FParametres(AParametres) {
  if (FNetBase) FConvertisseurs = FNetBase->GetConvertisseurs();
  if (EstCablee()) {
    FParametres->SetPersistance(IPtr<IPersistanceParametresBase>(static_cast<IPersistanceParametresBase*>(this)));
    FParametres->SetBaseTrans(FNetBase ? FNetBase->GetBaseTransHote() : nullptr);
  }
}

TNetParametresBase::~TNetParametresBase() = default;

void TNetParametresBase::BeforeDestruction() {
  // The block lets go of the form before the form goes.
  if (FParametres && FParametres->GetPersistance().get() == static_cast<IPersistanceParametresBase*>(this)) {
    FParametres->SetPersistance(nullptr);
    FParametres->SetBaseTrans(nullptr);
  }
  TObjetInterfacable::BeforeDestruction();
}

Boolean TNetParametresBase::EstCablee() const { return FParametres && !(FNetBase && FNetBase->EstDetachee()); }

void TNetParametresBase::EcrireNom(IFormatter* AFormateur) { AFormateur->WriteString(FNom); }

void TNetParametresBase::LireEtVerifierNom(IFormatter* AFormateur) {
  const String L = AFormateur->ReadString();
  if (!SameText(L, FNom))
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(LoadResString(SNomParametresBaseIncorrect));
}

void TNetParametresBase::EcrireCanary(IFormatter* AFormateur) { AFormateur->WriteCardinal(cCanaryParametresBase); }

void TNetParametresBase::LireEtVerifierCanary(IFormatter* AFormateur) {
  if (AFormateur->ReadCardinal() != cCanaryParametresBase)
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(LoadResString(SCanaryParametresNonVerifie));
}

void TNetParametresBase::ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments,
                                           Integer AOption) {
  if (!FNetBase) return;
  IPtr<IGestionNetModifParametreBase> L = FNetBase->GetGestionNetModifParametreBase();
  if (L) L->ModifierParametre(FNom, AIndice, AArguments, AOption);
}

Boolean TNetParametresBase::EstModificationLocale() {
  if (!FNetBase) return true;
  const Boolean R = !FNetBase->GetTransmissionModifications();
  if (R && !FNetBase->LectureFichierEnCours()) FNetBase->DebuterSessionDeTravail();
  return R;
}

Integer TNetParametresBase::GetRangBase() { return FNetBase ? FNetBase->GetRangBase() : 0; }

String TNetParametresBase::GetNomFichierBase() { return FNetBase ? FNetBase->GetNomFichierBase() : String(); }

Boolean TNetParametresBase::EstBaseChargee() { return FNetBase && FNetBase->EstChargee(); }

// ---- Dictionary of stored forms -------------------------------------------------------------------

TDictionnaireNetParametresBase::~TDictionnaireNetParametresBase() {
  for (auto& [N, P] : FElements) P->Free();
}

void TDictionnaireNetParametresBase::Ajouter(TNetParametresBase* ANetParametres) {
  if (!FElements.emplace(ANetParametres->GetNom(), ANetParametres).second) throw EListError(SDuplicateItem);
}

TNetParametresBase* TDictionnaireNetParametresBase::Chercher(const String& ANom) const {
  auto It = FElements.find(ANom);
  return It == FElements.end() ? nullptr : It->second;
}

// ---- Netdonnee "PARAMBASE" ------------------------------------------------------------------------

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase, IInfosNetBase* AInfosNetBase)
    : TCustomNetDonnee(ANetBase, cNomNetDonneeParametresBase, AInfosNetBase) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase() = default;

void TNetDonneeParametresBase::AjouterNetParametres(TNetParametresBase* ANetParametres) {
  if (ANetParametres) FNetParametres.Ajouter(ANetParametres);
}

IPtr<IResultat> TNetDonneeParametresBase::TraiterCommande(TCommandeModification* ACommande) {
  auto* L = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!L) throw EInvalidCast(SInvalidCast);
  TNetParametresBase* P = FNetParametres.Chercher(L->GetNomParametres());
  if (P && P->GetParametres()) P->GetParametres()->AppliquerModification(L->GetNumeroModification(), L->GetArguments());
  return nullptr;
}

}  // namespace cy
