// COM-like interfaces: IInterface with its GUID, the counted reference IPtr,
// Supports, and the declaration macro that gives each interface its GUID and
// records it so that duplicates across the program are caught by a test.
#pragma once

#include <type_traits>
#include <utility>

#include "foundation/base/Guid.h"

namespace cy {

// Every interface derives virtually from IInterface, so one object holds a
// single count and a single QueryInterface whatever interfaces it implements.
struct IInterface {
  static constexpr TGUID IID = GUID("{00000000-0000-0000-C000-000000000046}");
  static constexpr const char16_t* NomInterface = u"IInterface";

  // S_OK with the interface counted once in *AObj, or E_NOINTERFACE and none.
  virtual HRESULT QueryInterface(const TGUID& AIID, void** AObj) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;

 protected:
  ~IInterface() = default;  // objects go through _Release, never through delete
};

// The program's record of declared interfaces (name and GUID).
class TRegistreInterfaces {
 public:
  struct TEntree {
    const char16_t* Nom;
    TGUID Guid;
  };
  static bool Enregistrer(const char16_t* ANom, const TGUID& AGuid);
  // Every interface declared by the code linked into this program.
  static std::vector<TEntree> Entrees();
};

// Placed first in the body of an interface:
//   struct IFoo : virtual IInterface { CY_INTERFACE(IFoo, "{...}") virtual void Bar() = 0; };
#define CY_INTERFACE(I, Guid)                                                                      \
 public:                                                                                           \
  static constexpr ::cy::TGUID IID = ::cy::GUID(Guid);                                             \
  static constexpr const char16_t* NomInterface = u"" #I;                                          \
  static inline const bool EnregistrementIID_ = ::cy::TRegistreInterfaces::Enregistrer(u"" #I, IID); \
                                                                                                   \
 protected:                                                                                        \
  ~I() = default;                                                                                  \
                                                                                                   \
 public:

// The GUID declared for an interface type.
template <class I>
constexpr const TGUID& GetGuidInterface() {
  return I::IID;
}

// A counted interface reference.
template <class I>
class IPtr {
 public:
  IPtr() noexcept = default;
  IPtr(std::nullptr_t) noexcept {}
  IPtr(I* P) noexcept : FP(P) {
    if (FP) FP->_AddRef();
  }
  IPtr(const IPtr& A) noexcept : FP(A.FP) {
    if (FP) FP->_AddRef();
  }
  IPtr(IPtr&& A) noexcept : FP(A.FP) { A.FP = nullptr; }
  template <class J, std::enable_if_t<std::is_convertible_v<J*, I*>, int> = 0>
  IPtr(const IPtr<J>& A) noexcept : IPtr(static_cast<I*>(A.get())) {}
  ~IPtr() {
    if (FP) FP->_Release();
  }

  IPtr& operator=(const IPtr& A) noexcept {
    IPtr(A).swap(*this);
    return *this;
  }
  IPtr& operator=(IPtr&& A) noexcept {
    IPtr(std::move(A)).swap(*this);
    return *this;
  }
  IPtr& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }

  I* operator->() const noexcept { return FP; }
  I& operator*() const noexcept { return *FP; }
  I* get() const noexcept { return FP; }
  explicit operator bool() const noexcept { return FP != nullptr; }

  void reset() noexcept {
    I* P = FP;
    FP = nullptr;
    if (P) P->_Release();
  }
  void swap(IPtr& A) noexcept { std::swap(FP, A.FP); }

  // Takes a reference already counted for us (what QueryInterface hands out).
  static IPtr Attacher(I* P) noexcept {
    IPtr R;
    R.FP = P;
    return R;
  }
  // Gives up the reference without releasing it.
  I* Detacher() noexcept {
    I* P = FP;
    FP = nullptr;
    return P;
  }
  // The slot to give to QueryInterface: the current reference is released first.
  void** PourSortie() noexcept {
    reset();
    return reinterpret_cast<void**>(&FP);
  }

  friend bool operator==(const IPtr& A, const IPtr& B) noexcept { return A.FP == B.FP; }
  friend bool operator==(const IPtr& A, std::nullptr_t) noexcept { return A.FP == nullptr; }

 private:
  I* FP = nullptr;
};

// The identity of the object behind an interface: its IInterface pointer.
inline IInterface* IdentiteInterface(IInterface* A) { return A; }

// Asks the object for interface I; true with AResultat set, false with none.
template <class I>
bool Supports(IInterface* AObjet, IPtr<I>& AResultat) {
  if (!AObjet) {
    AResultat.reset();
    return false;
  }
  return AObjet->QueryInterface(I::IID, AResultat.PourSortie()) == S_OK;
}

template <class I, class J>
bool Supports(const IPtr<J>& AObjet, IPtr<I>& AResultat) {
  return Supports<I>(static_cast<IInterface*>(AObjet.get()), AResultat);
}

template <class I>
bool Supports(IInterface* AObjet) {
  IPtr<I> L;
  return Supports<I>(AObjet, L);
}

// Interface I of the object, none when it does not implement it.
template <class I, class J>
IPtr<I> InterfaceDe(const IPtr<J>& AObjet) {
  IPtr<I> R;
  Supports<I>(static_cast<IInterface*>(AObjet.get()), R);
  return R;
}

template <class I>
IPtr<I> InterfaceDe(IInterface* AObjet) {
  IPtr<I> R;
  Supports<I>(AObjet, R);
  return R;
}

}  // namespace cy
