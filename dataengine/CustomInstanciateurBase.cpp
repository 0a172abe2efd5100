#include "dataengine/CustomInstanciateurBase.h"

#include "dataengine/ContexteSerialisationNetBase.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetFormatter.h"
#include "dataengine/NetSessionDeTravail.h"
#include "foundation/runtime/AfficheurTrace.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

namespace detail_CustomInstanciateurBase {

IPtr<IInterlocuteurConnectable> Connectable(IInterlocuteur* A) {
  IPtr<IInterlocuteurConnectable> R = InterfaceDe<IInterlocuteurConnectable>(A);
  if (!R) throw EServiceNonDisponible(SServiceNonDisponible, LoadResString(SInterlocuteurNonConnectable));
  return R;
}

}  // namespace detail_CustomInstanciateurBase

void ConnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B) {
  if (!A || !B) return;
  const IPtr<IInterlocuteurConnectable> CA = detail_CustomInstanciateurBase::Connectable(A);
  const IPtr<IInterlocuteurConnectable> CB = detail_CustomInstanciateurBase::Connectable(B);
  CA->AjouterInterlocuteurConnecte(B);
  try {
    CB->AjouterInterlocuteurConnecte(A);
  } catch (...) {
    CA->RetirerInterlocuteurConnecte(B);
    throw;
  }
}

void DeconnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B) {
  if (!A || !B) return;
  // What cannot be linked was never linked: nothing to undo.
  if (const auto CA = InterfaceDe<IInterlocuteurConnectable>(A)) CA->RetirerInterlocuteurConnecte(B);
  if (const auto CB = InterfaceDe<IInterlocuteurConnectable>(B)) CB->RetirerInterlocuteurConnecte(A);
}

TCustomInstanciateurBase::TCustomInstanciateurBase(IInformationApplication* AInformationApplication,
                                                   IAfficheurTrace* AAfficheurTrace)
    : TObjetInterfacable(true), FInformationApplication(AInformationApplication), FAfficheurTrace(AAfficheurTrace) {}

TCustomInstanciateurBase::~TCustomInstanciateurBase() = default;

void TCustomInstanciateurBase::SuspendreAfficheurTrace() {
  if (FAfficheurTrace) FAfficheurTrace->Suspendre();
}

void TCustomInstanciateurBase::ReprendreAfficheurTrace() {
  if (FAfficheurTrace) FAfficheurTrace->Reprendre();
}

void TCustomInstanciateurBase::PublierNetBase(TNetBase* ANetBase, Boolean AConnecter) {
  if (ANetBase == FNetBasePubliee) return;
  if (FNetBasePubliee && ANetBase) throw Exception(SImpossiblePublierDeuxBases);
  if (AConnecter) {
    const IPtr<IInterlocuteur> I = GetInterlocuteur();
    // Checked before anything changes: without an interlocutor the base stays unlinked.
    if (ANetBase && !I) throw Exception(SInterlocuteurNonTrouve);
    if (FNetBasePubliee) {
      if (const IPtr<IInterlocuteur>& A = FNetBasePubliee->GetInterlocuteur()) {
        A->SetContexteSerialisationBase(nullptr);
        if (I) DeconnecterInterlocuteurs(A.get(), I.get());
      }
    }
    if (ANetBase) {
      const IPtr<IInterlocuteur>& N = ANetBase->GetInterlocuteur();
      if (N) {
        N->SetContexteSerialisationBase(ANetBase->GetContexteSerialisation().get());
        try {
          ConnecterInterlocuteurs(N.get(), I.get());
        } catch (...) {
          N->SetContexteSerialisationBase(nullptr);
          throw;
        }
      }
    }
  }
  if (FNetBasePubliee) FNetBasePubliee->SetPubliee(false);
  if (ANetBase) ANetBase->SetPubliee(true);
  FNetBasePubliee = ANetBase;
}

IPtr<IContexteSerialisation> TCustomInstanciateurBase::CreerContexteSerialisation(TNetBase* ANetBase) {
  return IPtr<IContexteSerialisation>(Construire<TContexteSerialisationNetBase>(nullptr, ANetBase));
}

void TCustomInstanciateurBase::GetModesOuverture(std::vector<Byte>& AModes, TNetBase*) {
  AModes = {cModeOuvertureLectureEcriture};
}

IPtr<ISessionDeTravail> TCustomInstanciateurBase::CreerSignalModification(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                                          TNetBase* ANetBase) {
  // No counted reference back to the NetBase: it owns the session.
  return IPtr<ISessionDeTravail>(
      Construire<TNetSessionDeTravail>(ANetBase ? ANetBase->GetBaseXi() : nullptr, AInvocateurs, nullptr));
}

IPtr<IListeNetFormatterClass> TCustomInstanciateurBase::GetListeFormateurs() { return GetListeNetFormatterClass(); }

IPtr<IObservateurFichierNetBase> TCustomInstanciateurBase::GetObservateurFichier() { return GetComplementFichier(); }

IPtr<IListeNetFormatterClass> TCustomInstanciateurBase::GetListeNetFormatterClass() { return nullptr; }

IPtr<IObservateurFichierNetBase> TCustomInstanciateurBase::GetComplementFichier() { return nullptr; }

void TCustomInstanciateurBase::ActiverNetBase(TNetBase* ANetBase) {
  if (ANetBase && ANetBase->GetInterlocuteur()) ANetBase->GetInterlocuteur()->SetActif(true);
}

IPtr<IInterlocuteur> TCustomInstanciateurBase::ChercherPair(TNetBase* ANetBase) {
  const IPtr<IInterlocuteur> LPropre = ANetBase->GetInterlocuteur();
  const IPtr<IInterlocuteur> I = GetInterlocuteur();
  if (LPropre && I) {
    const Integer LRoles = LPropre->GetRoles();
    for (const IPtr<IInterlocuteur>& C : I->GetInterlocuteursConnectes())
      if (C && (C->GetRoles() & LRoles) != 0) return C;
  }
  throw Exception(SInterlocuteurNonTrouve);
}

void TCustomInstanciateurBase::ConnecterNetBase(TNetBase* ANetBase) {
  if (!ANetBase || ANetBase->GetParametreCreation() != 0) return;
  const IPtr<IInterlocuteur> LPair = ChercherPair(ANetBase);
  const IPtr<IInterlocuteur>& LPropre = ANetBase->GetInterlocuteur();
  if (LPair.get() == LPropre.get()) return;
  const IPtr<IInterlocuteurConnectable> C = detail_CustomInstanciateurBase::Connectable(LPair.get());
  LPair->SetContexteSerialisationBase(ANetBase->GetContexteSerialisation().get());
  C->AjouterIdentifiantPair(LPropre->GetIdentifiant());
  ANetBase->SetInterlocuteurSecondaire(LPair);
}

void TCustomInstanciateurBase::ReconnecterNetBase(TNetBase* ANetBase) {
  if (!ANetBase) return;
  const IPtr<IInterlocuteur> LPair = ChercherPair(ANetBase);
  if (LPair.get() != ANetBase->GetInterlocuteur().get())
    LPair->SetContexteSerialisationBase(ANetBase->GetContexteSerialisation().get());
}

void TCustomInstanciateurBase::DeconnecterNetBase(TNetBase* ANetBase) {
  if (!ANetBase) return;
  if (ANetBase == FNetBasePubliee) PublierNetBase(nullptr, true);
  const IPtr<IInterlocuteur> LPropre = ANetBase->GetInterlocuteur();
  if (const IPtr<IInterlocuteur> LPair = ANetBase->GetInterlocuteurSecondaire()) {
    if (const auto C = InterfaceDe<IInterlocuteurConnectable>(LPair); C && LPropre)
      C->RetirerIdentifiantPair(LPropre->GetIdentifiant());
    LPair->SetContexteSerialisationBase(nullptr);
    ANetBase->SetInterlocuteurSecondaire(nullptr);
  }
  if (LPropre) LPropre->SetActif(false);
}

}  // namespace cy
