// Waits of a thread that must stay responsive: the wake-up interface, the
// wait interface with its blocking implementation (slices on one event,
// against a condition), timed waits, and the main thread's wake-up hook.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/runtime/Evenement.h"
#include "foundation/system/BVPath.h"

namespace cy {

// The condition that ends a wait. AArretApplication: the application is
// terminating; AApresAttente: asked after an idle cycle or a wake-up (false
// for the check at the top of each cycle).
struct IConditionFinDAttente : virtual IInterface {
  CY_INTERFACE(IConditionFinDAttente, "{AA9AED22-4E19-4642-A93A-49703EDE254F}")
  virtual bool EstAtteinte(bool AArretApplication, bool AApresAttente) = 0;
};

struct IReveilThread : virtual IInterface {
  CY_INTERFACE(IReveilThread, "{3685094B-C150-464F-8F0C-83E8BA587E04}")
  // Wakes the waiting thread; callable from any thread.
  virtual void Reveiller() = 0;
  // One more (one less) client wanting a wake-up at least every
  // DelaiReveilSurInactiviteLongue milliseconds.
  virtual void ActiverReveilSurInactiviteLongue() = 0;
  virtual void DesactiverReveilSurInactiviteLongue() = 0;
};

struct IAttente : virtual IReveilThread {
  CY_INTERFACE(IAttente, "{4CC07461-4F69-4B1C-975E-6E4984D8FF75}")
  // Returns when the condition holds; ADelaiMaxAvantVerif (ms, 0 for none)
  // bounds the sleep between two checks.
  virtual void Attendre(IConditionFinDAttente* ACondition, Int64 ADelaiMaxAvantVerif) = 0;
  virtual bool EstEnAttente() = 0;
  virtual void* DesactiverFenetres() = 0;
  virtual void ReactiverFenetres(void* AEtat) = 0;
};

inline constexpr Int64 DelaiReveilSurInactiviteLongue = 60000;

// Holds once its delay has passed, or when the application stops; stays held.
class TConditionAttenteDelai : public TObjetInterfacable, public virtual IConditionFinDAttente {
  CY_CLASSE(TConditionAttenteDelai, TObjetInterfacable)
  CY_INTERFACES(IConditionFinDAttente)
 public:
  TConditionAttenteDelai() = default;
  explicit TConditionAttenteDelai(Int64 ADelai) : FEcheance(TickCount64() + ADelai) {}
  bool EstAtteinte(bool AArretApplication, bool AApresAttente) override;

 private:
  Int64 FEcheance = 0;
  bool FAtteinte = false;
};

// A wait on one auto-reset event, in slices, against a condition. Reveiller
// may be called from any thread; everything else runs on the owning thread.
class TAttenteBloquante : public TObjetInterfacable, public virtual IAttente {
  CY_CLASSE(TAttenteBloquante, TObjetInterfacable)
  CY_INTERFACES(IReveilThread, IAttente)
 public:
  TAttenteBloquante() = default;

  void Reveiller() override { FEvenement.Signaler(); }
  void ActiverReveilSurInactiviteLongue() override { ++FCompteurActivationsReveilSurInactiviteLongue; }
  void DesactiverReveilSurInactiviteLongue() override { --FCompteurActivationsReveilSurInactiviteLongue; }
  void Attendre(IConditionFinDAttente* ACondition, Int64 ADelaiMaxAvantVerif) override;
  bool EstEnAttente() override { return FCompteurAttentesEnCours > 0; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}

  // The slice in force (for diagnostics and tests).
  Int64 DelaiMaxAvantVerif() const { return FDelaiMaxAvantVerif; }

 protected:
  // Asked before each sleep: may the wait block, and should the condition be
  // asked (after-wait) before blocking.
  virtual void EtatAttente(bool& APeutBloquer, bool& AVerifierApres);
  // Sleeps at most ATranche ms (no limit when 0 or less) or until woken.
  virtual void Dormir(Int64 ATranche);

 private:
  Integer FCompteurAttentesEnCours = 0;
  Integer FCompteurActivationsReveilSurInactiviteLongue = 0;
  Int64 FDelaiMaxAvantVerif = 0;
  TEvenement FEvenement{false};
};

// Waits ADelai ms through AAttente (nothing when ADelai is 0).
void AttendreDelai(IAttente* AAttente, Int64 ADelai, Int64 ADelaiMaxAvantVerif = 0);

// The abort raised by waits and requests cut short because the application stops.
EAbort CreerExceptionArretApplication();

// The main thread's wake-up hook: what a worker thread calls when it has
// something for the main thread and knows no controlling thread. The hook is
// not counted: its owner clears it before it goes away.
void DefinirReveilThreadPrincipal(IReveilThread* AReveil);
IReveilThread* GetReveilThreadPrincipal();
// Calls the hook when one is set; true when one was.
bool ReveillerThreadPrincipal();

CY_RESOURCESTRING(Attente, SArretApplicationEnCours, u"Arrêt de l'application en cours...");

}  // namespace cy
