// TObjetInterfacable, the root of nearly every class: interfaces found by
// GUID, one reference count shared by all of them, the choice between freeing
// at zero and being owned, refusal of unsafe destruction, and aggregation of
// an inner object under a controller.
#pragma once

#include <atomic>

#include "foundation/base/Classe.h"
#include "foundation/base/Interfaces.h"
#include "foundation/base/ResourceString.h"

namespace cy {

// Aggregation: an inner object hands its counting (and optionally its
// interface queries) to a controller.
struct IAvecConteneur : virtual IInterface {
  CY_INTERFACE(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}")
  virtual IPtr<IInterface> GetControleur() = 0;
  virtual bool SetControleur(IInterface* AControleur, bool ADelegation) = 0;
};

namespace detail_interfaces {
// The object seen as one of its interfaces. Converted as a reference: a
// pointer conversion to a (virtual) base tests for null first, and the
// temporary of that test is what g++ then believes "may be used
// uninitialized"; ASelf is the object itself, never null.
template <class Self, class I>
bool ChercherUne(Self* ASelf, const TGUID& AIID, void** AObj) {
  if (!(AIID == I::IID)) return false;
  I& LInterface = static_cast<I&>(*ASelf);
  LInterface._AddRef();
  *AObj = &LInterface;
  return true;
}

template <class Self, class... Is>
bool Chercher(Self* ASelf, const TGUID& AIID, void** AObj) {
  return (ChercherUne<Self, Is>(ASelf, AIID, AObj) || ...);
}
}  // namespace detail_interfaces

// Lists the interfaces a class adds to those of its ancestors; placed in the
// class body after CY_CLASSE. Leaves the access at private.
#define CY_INTERFACES(...)                                                                     \
 public:                                                                                       \
  bool ChercherInterface(const ::cy::TGUID& AIID, void** AObj) override {                      \
    if (::cy::detail_interfaces::Chercher<std::remove_pointer_t<decltype(this)>, __VA_ARGS__>( \
            this, AIID, AObj))                                                                 \
      return true;                                                                             \
    return inherited::ChercherInterface(AIID, AObj);                                           \
  }                                                                                            \
                                                                                               \
 private:

class TObjetInterfacable : public TObject, public virtual IAvecConteneur {
  CY_CLASSE(TObjetInterfacable, TObject)
 public:
  // ALiberationAuto: freed when the last interface reference goes; otherwise
  // owned by its creator, who frees it (or lets it go with Liberer).
  explicit TObjetInterfacable(bool ALiberationAuto = true) : FLiberationAuto(ALiberationAuto) {}
  ~TObjetInterfacable() override;

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) final;
  Integer _AddRef() override;
  Integer _Release() override;

  // The object's own interface for a GUID, counted once; descendants that add
  // interfaces at run time override it.
  virtual bool ChercherInterface(const TGUID& AIID, void** AObj);

  // The owner lets the object go: freed now when nothing references it,
  // otherwise at its last release.
  void Liberer();

  IPtr<IInterface> GetControleur() override;
  bool SetControleur(IInterface* AControleur, bool ADelegation) override;

  void AfterConstruction() override;
  // Refuses a second destruction and the destruction of a referenced object,
  // before any destructor runs.
  void BeforeDestruction() override;

  Integer RefCount() const noexcept { return FRefCount.load(std::memory_order_relaxed); }
  bool LiberationAuto() const noexcept { return FLiberationAuto; }
  bool EnDestruction() const noexcept { return FEnDestruction; }

 private:
  std::atomic<Integer> FRefCount{0};
  IInterface* FControleur = nullptr;  // not counted
  bool FDelegation = false;
  bool FLiberationAuto;
  bool FConstruit = false;
  bool FEnDestruction = false;
};

CY_RESOURCESTRING(ObjetInterfacable, SDoubleDestruction, u"Erreur interne : double destruction d'un objet de classe %s.");
CY_RESOURCESTRING(ObjetInterfacable, SDestructionObjetReference,
                  u"Erreur interne : tentative de destruction d'un objet de classe %s référencé comme interface.");

}  // namespace cy
