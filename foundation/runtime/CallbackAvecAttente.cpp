#include "foundation/runtime/CallbackAvecAttente.h"

#include <algorithm>

namespace cy {

void TCallbackAvecAttente::SignalerSucces() {
  std::lock_guard<std::mutex> L(FVerrou);
  FSucces = true;
  FEchec = false;
  FErreur.clear();
  FFait = true;
}

void TCallbackAvecAttente::SignalerEchec(const String& AErreur) { SignalerCodeEchec(cCodeEchecSignale, AErreur); }

void TCallbackAvecAttente::SignalerCodeEchec(Cardinal ACode, const String& AErreur) {
  std::lock_guard<std::mutex> L(FVerrou);
  FSucces = false;
  FEchec = true;
  FErreur = AErreur;
  FCodeErreur = ACode;
  FFait = true;
}

void TCallbackAvecAttente::SignalerAbandon(Byte, const String& AMessage) {
  if (!FFait.load()) SignalerCodeEchec(cCodeAbandon, AMessage);
}

String TCallbackAvecAttente::Erreur() {
  std::lock_guard<std::mutex> L(FVerrou);
  return FErreur;
}

void TCallbackAvecAttente::Attendre(IAttente* AAttente, IProgression* AProgression, Integer ATimeOutMsec) {
  const Int64 LMaintenant = TickCount64();
  FEcheance = LMaintenant + ATimeOutMsec;
  FAffichageProgression = LMaintenant + 2000;
  FProgression = AProgression;
  struct TFin {
    TCallbackAvecAttente* C;
    ~TFin() {
      if (C->FProgression) {
        try {
          C->FProgression->Masquer();
        } catch (...) {
        }
        C->FProgression = nullptr;
      }
    }
  };
  {
    TFin LFin{this};
    // Slices of at most 250 ms: the time-out, the display delay and an
    // interruption are noticed even when nothing wakes the waiting thread.
    const Int64 LTranche = std::clamp<Int64>(ATimeOutMsec, 1, 250);
    AAttente->Attendre(this, LTranche);
  }
  if (FEchec.load()) throw Exception(Erreur());
}

bool TCallbackAvecAttente::EstAtteinte(bool AArretApplication, bool) {
  if (FFait.load()) return true;
  if (AArretApplication) {
    SignalerCodeEchec(cCodeArretApplication, LoadResString(SArretApplicationEnCours));
    return true;
  }
  const Int64 LMaintenant = TickCount64();
  if (FProgression && FProgression->EstInterrompu()) {
    FProgression->NettoyerInterruption();
    SignalerCodeEchec(cCodeInterruptionUtilisateur, LoadResString(SInterrompuUtilisateur));
  } else if (LMaintenant > FEcheance) {
    SignalerCodeEchec(cCodeDelaiDepasse, LoadResString(SDelaiAttenteDepasse));
  } else if (FProgression && !FProgression->EstVisible() && LMaintenant >= FAffichageProgression) {
    FProgression->Afficher();
  }
  return FFait.load();
}

void TCallbackEncapsulant::SignalerSucces() {
  TCallbackAvecAttente::SignalerSucces();
  if (FCallbackEncapsule) FCallbackEncapsule->SignalerSucces();
}

void TCallbackEncapsulant::SignalerEchec(const String& AErreur) {
  TCallbackAvecAttente::SignalerCodeEchec(cCodeEchecSignale, AErreur);
  if (FCallbackEncapsule) FCallbackEncapsule->SignalerEchec(AErreur);
}

void TCallbackEncapsulant::SignalerCodeEchec(Cardinal ACode, const String& AErreur) {
  TCallbackAvecAttente::SignalerCodeEchec(ACode, AErreur);
  if (FCallbackEncapsule) FCallbackEncapsule->SignalerCodeEchec(ACode, AErreur);
}

void TCallbackAvecAttenteEtProcedures::SignalerSucces() {
  TCallbackAvecAttente::SignalerSucces();
  if (FProcedureSucces) FProcedureSucces();
}

void TCallbackAvecAttenteEtProcedures::SignalerCodeEchec(Cardinal ACode, const String& AErreur) {
  TCallbackAvecAttente::SignalerCodeEchec(ACode, AErreur);
  if (FProcedureEchec) FProcedureEchec(ACode, AErreur);
}

IPtr<ICallbackStatutOperationResult> CreerCallbackAvecAttente() {
  return IPtr<ICallbackStatutOperationResult>(Construire<TCallbackAvecAttente>());
}

IPtr<ICallbackStatutOperationResult> CreerCallbackAvecProcedures(
    TCallbackAvecAttenteEtProcedures::TProcedureEchec AEchec, TCallbackAvecAttenteEtProcedures::TProcedureSucces ASucces) {
  return IPtr<ICallbackStatutOperationResult>(
      Construire<TCallbackAvecAttenteEtProcedures>(std::move(AEchec), std::move(ASucces)));
}

IPtr<ICallbackStatutOperationResult> CreerCallbackEncapsulant(ICallbackStatutOperation* ACallback) {
  return IPtr<ICallbackStatutOperationResult>(Construire<TCallbackEncapsulant>(ACallback));
}

void TCallbackMultiple::AjouterCallback(ICallbackStatutOperationResult* ACallback) {
  std::lock_guard<std::mutex> L(FVerrou);
  FCallbacks.push_back(IPtr<ICallbackStatutOperationResult>(ACallback));
}

TArray<IPtr<ICallbackStatutOperationResult>> TCallbackMultiple::GetCallbacks() {
  std::lock_guard<std::mutex> L(FVerrou);
  return FCallbacks;
}

bool TCallbackMultiple::TousFaits() {
  for (const auto& C : GetCallbacks())
    if (!C->EstFait()) return false;
  return true;
}

void TCallbackMultiple::SignalerEchecATous(Cardinal ACode, const String& AErreur) {
  for (const auto& C : GetCallbacks())
    if (!C->EstFait()) C->SignalerCodeEchec(ACode, AErreur);
}

}  // namespace cy
