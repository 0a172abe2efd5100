#include "foundation/runtime/ServiceThreadSecondaire.h"

namespace cy {

TServiceTraitementLongBloquantThreadSecondaire::~TServiceTraitementLongBloquantThreadSecondaire() {
  if (FThread) FThread->Free();
}

void TServiceTraitementLongBloquantThreadSecondaire::Enregistrer() {
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true);
}

void TServiceTraitementLongBloquantThreadSecondaire::SetActif(bool AActif) {
  if (AActif || !FThread) return;
  FThread->WaitFor();
  TThread* L = FThread;
  FThread = nullptr;
  L->Free();
}

bool TServiceTraitementLongBloquantThreadSecondaire::Executer() {
  if (!FThread || !FThread->Finished()) return true;
  IPtr<IServiceBrenva> LGarde(this);  // the registry may hold the last reference
  TServicesApplication::Enlever(this);
  FThread->WaitFor();
  try {
    TraiterFinThread();
  } catch (...) {
    TThread* L = FThread;
    FThread = nullptr;
    L->Free();
    throw;
  }
  TThread* L = FThread;
  FThread = nullptr;
  L->Free();
  ApresTraitement();
  return true;
}

}  // namespace cy
