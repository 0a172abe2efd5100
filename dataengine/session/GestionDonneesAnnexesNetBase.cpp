#include "dataengine/session/GestionDonneesAnnexesNetBase.h"

#include "dataengine/BaseXi.h"
#include "dataengine/ContexteSerialisationNetBase.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/NetBase.h"
#include "dataengine/TransactionBase.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "dataengine/session/BaseXiAvecSession.h"

namespace cy {

namespace detail_GestionDonneesAnnexesNetBase {

bool A(Integer AAutorisations, Integer ABit) { return (AAutorisations & ABit) != 0; }

// Whether the current session of the accessor is in consultation mode.
bool SessionEnConsultation(IAccesseurLectureSessionCourante* ASessions) {
  if (!ASessions) return false;
  IPtr<ISessionUtilisateur> S;
  ASessions->GetSessionCourante(S);
  if (!S) return false;
  IPtr<IInterface> E;
  if (!S->TryGetExtension(IModeConsultationSession::IID, E) || !E) return false;
  const IPtr<IModeConsultationSession> M = InterfaceDe<IModeConsultationSession>(E);
  return M && M->EstEnModeConsultation();
}

}  // namespace detail_GestionDonneesAnnexesNetBase

TGestionDonneesAnnexesNetBase::TGestionDonneesAnnexesNetBase(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                             IAccesseurLectureSessionCourante* ASessions,
                                                             IConsultationEtatModeExclusif* AEtatModeExclusif)
    : FBaseXi(ABaseXi),
      FNetBase(ANetBase),
      FSessions(ASessions),
      FEtatModeExclusif(AEtatModeExclusif),
      FControlesAnnonces(AEtatModeExclusif != nullptr) {}

Boolean TGestionDonneesAnnexesNetBase::ControlesApplicables(Integer AAutorisations) const {
  namespace D = detail_GestionDonneesAnnexesNetBase;
  return FEtatModeExclusif && FSessions && !D::A(AAutorisations, cAutorisationSansControleModeExclusifConsultation) &&
         !D::A(AAutorisations, cAutorisationSansControleNiDonneesAnnexes);
}

void TGestionDonneesAnnexesNetBase::VerifierConsultation(Integer AAutorisations) const {
  namespace D = detail_GestionDonneesAnnexesNetBase;
  if (!D::A(AAutorisations, cAutorisationModeConsultation) && D::SessionEnConsultation(FSessions.get()))
    throw Exception(SInterditModeConsultation);
}

void TGestionDonneesAnnexesNetBase::EcrireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) {
  namespace D = detail_GestionDonneesAnnexesNetBase;
  if (ControlesApplicables(AAutorisations)) {
    if (FEtatModeExclusif->GetModeExclusifServeur()) {
      if (FEtatModeExclusif->GetModeExclusifClient()) {
        if (!D::A(AAutorisations, cAutorisationModeExclusifCeClient)) throw Exception(SInterditModeExclusif);
      } else if (!D::A(AAutorisations, cAutorisationModeExclusifAutreClient)) {
        throw Exception(SInterditServeurModeExclusif);
      }
    }
    VerifierConsultation(AAutorisations);
  }
  if (D::A(AAutorisations, cAutorisationSansControleNiDonneesAnnexes) ||
      D::A(AAutorisations, cAutorisationSansDonneesAnnexesNiTransaction))
    return;
  // A call made from inside a simulation is undone on the other side too.
  Boolean LSimulation = false;
  if (FBaseXi && FBaseXi->GetBaseTrans())
    if (const IPtr<ITransactionBase> T = FBaseXi->GetBaseTrans()->GetTransactionEnCours()) LSimulation = T->EstSimulation();
  AFormateur->WriteBoolean(LSimulation);
}

IPtr<ITransactionBackendServices> TGestionDonneesAnnexesNetBase::LireDonneesAnnexes(IFormatter* AFormateur,
                                                                                   Integer AAutorisations) {
  namespace D = detail_GestionDonneesAnnexesNetBase;
  const Boolean LControles = ControlesApplicables(AAutorisations);
  if (LControles && FEtatModeExclusif->GetModeExclusifServeur() &&
      !D::A(AAutorisations, cAutorisationModeExclusifCeClient) &&
      !D::A(AAutorisations, cAutorisationModeExclusifAutreClient))
    throw Exception(SInterditServeurModeExclusif);
  if (D::A(AAutorisations, cAutorisationSansControleNiDonneesAnnexes) ||
      D::A(AAutorisations, cAutorisationSansDonneesAnnexesNiTransaction))
    return nullptr;
  const Boolean LFlag = AFormateur->ReadBoolean();
  return IPtr<ITransactionBackendServices>(Construire<TTransactionBackendServicesNetBase>(
      IPtr<IGestionDonneesAnnexes>(static_cast<IGestionDonneesAnnexes*>(this)), LFlag, AAutorisations, LControles));
}

void TGestionDonneesAnnexesNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteBoolean(FEtatModeExclusif != nullptr);
}

void TGestionDonneesAnnexesNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  FControlesAnnonces = AFormateur->ReadBoolean();
  FBaseXi = nullptr;
  FNetBase = nullptr;
  if (const IPtr<IContexteSerialisation> C = AFormateur->GetContexteSerialisation()) {
    TObject* O = nullptr;
    if (C->ChercherValeur(cValeurContexteBaseXi, O)) FBaseXi = dynamic_cast<TBaseXi*>(O);
    O = nullptr;
    if (C->ChercherValeur(cValeurContexteNetBase, O)) FNetBase = dynamic_cast<TNetBase*>(O);
  }
  // This side's own state, whatever the writer said about its checks.
  FSessions.reset();
  if (const IPtr<IGestionSessionsUtilisateurs> G =
          TSingletonDictionnaireExtensions::Get<IGestionSessionsUtilisateurs>(true))
    FSessions = G->GetAccesseurSessionCourante();
  FEtatModeExclusif = FBaseXi ? FBaseXi->Extensions().Get<IConsultationEtatModeExclusif>(true) : nullptr;
}

// ---- Transaction around a call ------------------------------------------------------------

TTransactionBackendServicesNetBase::TTransactionBackendServicesNetBase(IPtr<IGestionDonneesAnnexes> AGestion,
                                                                       Boolean AFlag, Integer AAutorisations,
                                                                       Boolean AControles)
    : FGestionIntf(std::move(AGestion)),
      FGestion(dynamic_cast<TGestionDonneesAnnexesNetBase*>(FGestionIntf.get())),
      FFlag(AFlag),
      FAutorisations(AAutorisations),
      FControles(AControles) {}

void TTransactionBackendServicesNetBase::Debuter(IJournalInvocationsServices*) {
  if (FControles && FGestion) FGestion->VerifierConsultation(FAutorisations);
  TBaseXi* LBase = FGestion ? FGestion->GetBaseXi() : nullptr;
  TNetBase* LNetBase = FGestion ? FGestion->GetNetBase() : nullptr;
  if (!LBase) throw EInvalidOperation(SAppelSansBase);
  // The base a copy of the main server's stands for takes no ordinary
  // transaction unless the caller's flag allows it.
  const IPtr<IInterlocuteur>& LInterlocuteur = LBase->GetInterlocuteur();
  if (!FFlag && LInterlocuteur && LInterlocuteur->EstImage()) throw Exception(SAnnexesTransactionBaseDistante);
  if (LNetBase) {
    LNetBase->DebuterEcriture();
    FEcritureOuverte = true;
  }
  try {
    FTransaction = LBase->DemarrerTransaction(false);
    if (!FTransaction) throw EInvalidOperation(STransactionNonOuverte);
  } catch (...) {
    FTransaction.reset();
    if (FEcritureOuverte) {
      FEcritureOuverte = false;
      LNetBase->TerminerEcriture();
    }
    throw;
  }
}

void TTransactionBackendServicesNetBase::Terminer(bool ASucces) {
  IPtr<ITransactionBase> T = std::move(FTransaction);
  FTransaction.reset();
  try {
    if (T) {
      if (ASucces && !FFlag)
        T->Commit();
      else
        T->Rollback();
    }
  } catch (...) {
    if (FEcritureOuverte) {
      FEcritureOuverte = false;
      FGestion->GetNetBase()->TerminerEcriture();
    }
    throw;
  }
  if (FEcritureOuverte) {
    FEcritureOuverte = false;
    FGestion->GetNetBase()->TerminerEcriture();
  }
}

// Read back on the called side by class name.
namespace {
const bool sDeclarationGestionDonneesAnnexesNetBase = [] {
  TSectionCritiqueMetaInfo LSection;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TGestionDonneesAnnexesNetBase::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy
