// Long blocking calls on a secondary thread: the service starts the thread,
// registers itself as an idle application service, and once the thread has
// ended it handles the result on the main thread and unregisters.
#pragma once

#include "foundation/runtime/ServicesApplication.h"
#include "foundation/runtime/Thread.h"

namespace cy {

class TServiceTraitementLongBloquantThreadSecondaire : public TObjetInterfacable, public virtual IServiceBrenva {
  CY_CLASSE(TServiceTraitementLongBloquantThreadSecondaire, TObjetInterfacable)
  CY_INTERFACES(IServiceBrenva)
 public:
  TServiceTraitementLongBloquantThreadSecondaire() = default;
  ~TServiceTraitementLongBloquantThreadSecondaire() override;

  // Registers under the idle trigger, active; called once the thread is started.
  void Enregistrer();

  bool GetActif() override { return FThread != nullptr; }
  // False waits for the thread and frees it (the shutdown of the idle trigger).
  void SetActif(bool AActif) override;
  bool Executer() override;
  bool EssayerEntrer() override {
    if (FCompteurEntrees != 0) return false;
    ++FCompteurEntrees;
    return true;
  }
  void Sortir() override { --FCompteurEntrees; }

 protected:
  // The thread's result, on the main thread, once the thread has ended.
  virtual void TraiterFinThread() = 0;
  virtual void ApresTraitement() {}
  // The thread, owned; subclasses create and start it, then call Enregistrer.
  TThread* FThread = nullptr;

 private:
  Integer FCompteurEntrees = 0;
};

}  // namespace cy
