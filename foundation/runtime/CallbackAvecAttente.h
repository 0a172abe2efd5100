// Status callbacks of operations carried out elsewhere: the caller hands a
// callback to the operation and waits for its outcome on the main thread
// (time-out, progress display, user interruption, application stop), or
// gathers several and inspects them once all are done.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "foundation/runtime/Attente.h"
#include "foundation/base/Progression.h"

namespace cy {

// The status of an operation that reports its end later; its GUID is the one
// the other parties know it by across the channel.
struct ICallbackStatutOperation : virtual IInterface {
  CY_INTERFACE(ICallbackStatutOperation, "{C438C2A5-8DCD-4178-A0A9-3812DA9AC11D}")
  virtual void SignalerSucces() = 0;
  virtual void SignalerEchec(const String& AErreur) = 0;
  virtual void SignalerCodeEchec(Cardinal ACode, const String& AErreur) = 0;
};

struct ICallbackStatutOperationResult : virtual ICallbackStatutOperation {
  CY_INTERFACE(ICallbackStatutOperationResult, "{1D4B3FFE-CF10-4B98-8804-4E6FD0818FFF}")
  virtual bool EstUnSucces() = 0;
  virtual bool EstUnEchec() = 0;
  virtual bool EstFait() = 0;
  virtual String Erreur() = 0;
  virtual Cardinal CodeErreur() = 0;
  // Raises the failure's message when the operation failed.
  virtual void Attendre(IAttente* AAttente, IProgression* AProgression, Integer ATimeOutMsec) = 0;
};

struct ICallbackServiceAsynchrone : virtual IInterface {
  CY_INTERFACE(ICallbackServiceAsynchrone, "{72C293A3-46D6-47D2-9957-F61658A0A7A1}")
  // The answer will never come.
  virtual void SignalerAbandon(Byte AMotif, const String& AMessage) = 0;
};

// Failure codes set by the callback itself.
inline constexpr Cardinal cCodeEchecSignale = 1, cCodeAbandon = 2, cCodeArretApplication = 3,
                          cCodeInterruptionUtilisateur = 4, cCodeDelaiDepasse = 5;

class TCallbackAvecAttente : public TObjetInterfacable,
                             public virtual IConditionFinDAttente,
                             public virtual ICallbackStatutOperationResult,
                             public virtual ICallbackServiceAsynchrone {
  CY_CLASSE(TCallbackAvecAttente, TObjetInterfacable)
  CY_INTERFACES(IConditionFinDAttente, ICallbackStatutOperation, ICallbackStatutOperationResult,
                ICallbackServiceAsynchrone)
 public:
  TCallbackAvecAttente() = default;

  void SignalerSucces() override;
  void SignalerEchec(const String& AErreur) override;
  void SignalerCodeEchec(Cardinal ACode, const String& AErreur) override;
  void SignalerAbandon(Byte AMotif, const String& AMessage) override;
  bool EstUnSucces() override { return FSucces.load(); }
  bool EstUnEchec() override { return FEchec.load(); }
  bool EstFait() override { return FFait.load(); }
  String Erreur() override;
  Cardinal CodeErreur() override { return FCodeErreur.load(); }
  void Attendre(IAttente* AAttente, IProgression* AProgression, Integer ATimeOutMsec) override;
  bool EstAtteinte(bool AArretApplication, bool AApresAttente) override;

 private:
  // Outcomes come from any thread: the flags are atomic and the message
  // under a lock, so the waiting thread reads a whole outcome.
  std::mutex FVerrou;
  Int64 FEcheance = 0;
  Int64 FAffichageProgression = 0;
  IPtr<IProgression> FProgression;
  std::atomic<bool> FSucces{false}, FEchec{false}, FFait{false};
  std::atomic<Cardinal> FCodeErreur{0};
  String FErreur;
};

// Also passes every outcome to the wrapped callback.
class TCallbackEncapsulant : public TCallbackAvecAttente {
  CY_CLASSE(TCallbackEncapsulant, TCallbackAvecAttente)
 public:
  TCallbackEncapsulant() = default;
  explicit TCallbackEncapsulant(ICallbackStatutOperation* ACallback) : FCallbackEncapsule(ACallback) {}
  void SignalerSucces() override;
  void SignalerEchec(const String& AErreur) override;
  void SignalerCodeEchec(Cardinal ACode, const String& AErreur) override;

 private:
  IPtr<ICallbackStatutOperation> FCallbackEncapsule;
};

// Also calls a procedure for each outcome (on the reporting thread).
class TCallbackAvecAttenteEtProcedures : public TCallbackAvecAttente {
  CY_CLASSE(TCallbackAvecAttenteEtProcedures, TCallbackAvecAttente)
 public:
  using TProcedureEchec = std::function<void(Cardinal, const String&)>;
  using TProcedureSucces = std::function<void()>;
  TCallbackAvecAttenteEtProcedures() = default;
  TCallbackAvecAttenteEtProcedures(TProcedureEchec AEchec, TProcedureSucces ASucces)
      : FProcedureEchec(std::move(AEchec)), FProcedureSucces(std::move(ASucces)) {}
  void SignalerSucces() override;
  void SignalerCodeEchec(Cardinal ACode, const String& AErreur) override;

 private:
  TProcedureEchec FProcedureEchec;
  TProcedureSucces FProcedureSucces;
};

IPtr<ICallbackStatutOperationResult> CreerCallbackAvecAttente();
IPtr<ICallbackStatutOperationResult> CreerCallbackAvecProcedures(TCallbackAvecAttenteEtProcedures::TProcedureEchec AEchec,
                                                                 TCallbackAvecAttenteEtProcedures::TProcedureSucces ASucces);
IPtr<ICallbackStatutOperationResult> CreerCallbackEncapsulant(ICallbackStatutOperation* ACallback);

// Several callbacks inspected together (owned by its creator).
class TCallbackMultiple : public TObjetInterfacable {
  CY_CLASSE(TCallbackMultiple, TObjetInterfacable)
 public:
  TCallbackMultiple() : TObjetInterfacable(false) {}
  void AjouterCallback(ICallbackStatutOperationResult* ACallback);
  TArray<IPtr<ICallbackStatutOperationResult>> GetCallbacks();
  bool TousFaits();
  void SignalerEchecATous(Cardinal ACode, const String& AErreur);

 private:
  std::mutex FVerrou;
  TArray<IPtr<ICallbackStatutOperationResult>> FCallbacks;
};

CY_RESOURCESTRING(CallbackAvecAttente, SInterrompuUtilisateur, u"Interrompu par l'utilisateur");
CY_RESOURCESTRING(CallbackAvecAttente, SDelaiAttenteDepasse, u"Délai d'attente dépassé");

}  // namespace cy
