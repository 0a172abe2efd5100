#include "foundation/base/ObjetInterfacable.h"

#include "foundation/base/Exception.h"

namespace cy {

TObjetInterfacable::~TObjetInterfacable() { FControleur = nullptr; }

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObj) {
  if (FDelegation && FControleur) return FControleur->QueryInterface(AIID, AObj);
  void* LInterface = nullptr;
  if (ChercherInterface(AIID, &LInterface)) {
    *AObj = LInterface;
    return S_OK;
  }
  *AObj = nullptr;
  return E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& AIID, void** AObj) {
  *AObj = nullptr;
  if (AIID == IInterface::IID) {
    IInterface* L = static_cast<IAvecConteneur*>(this);
    L->_AddRef();
    *AObj = L;
    return true;
  }
  return detail_interfaces::Chercher<TObjetInterfacable, IAvecConteneur>(this, AIID, AObj);
}

Integer TObjetInterfacable::_AddRef() {
  if (FControleur) return FControleur->_AddRef();
  return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

Integer TObjetInterfacable::_Release() {
  if (FControleur) {
    // The temporary reference keeps the controller alive while this object
    // may free itself; dropping it may then free the controller.
    IPtr<IInterface> LControleur(FControleur);
    const Integer R = FControleur->_Release() - 1;
    if (R == 0 && FLiberationAuto && FConstruit) Free();
    return R;
  }
  const Integer R = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (R == 0 && FLiberationAuto && FConstruit) Free();
  return R;
}

void TObjetInterfacable::Liberer() {
  if (FEnDestruction) return;
  if (FConstruit && !FControleur && RefCount() == 0) Free();
  else FLiberationAuto = true;
}

IPtr<IInterface> TObjetInterfacable::GetControleur() { return IPtr<IInterface>(FControleur); }

bool TObjetInterfacable::SetControleur(IInterface* AControleur, bool ADelegation) {
  if (FControleur) return false;
  FControleur = AControleur;
  // The references already handed out now count on the controller.
  const Integer N = FRefCount.exchange(0, std::memory_order_acq_rel);
  if (AControleur)
    for (Integer I = 0; I < N; ++I) AControleur->_AddRef();
  FDelegation = ADelegation;
  return true;
}

void TObjetInterfacable::AfterConstruction() { FConstruit = true; }

void TObjetInterfacable::BeforeDestruction() {
  if (FEnDestruction) throw Exception(SDoubleDestruction, ClassName());
  if (RefCount() != 0) throw Exception(SDestructionObjetReference, ClassName());
  FEnDestruction = true;
  FLiberationAuto = false;
}

}  // namespace cy
