// The declaration form of service interfaces: each interface is declared
// once, as a list of its methods with explicit slot numbers, from which the
// abstract interface (here), and the client proxy, the server-side dispatch
// and the description (ExpansionServiceInvocable.h, in one .cpp) are expanded.
//
// Declaring a service interface, in its header:
//
//   #define CY_SERVICE_IServiceReservation(M) <backslash>
//     M(3, Reserver, Integer, (const, String, ANom), (val, Integer, ANombre)) <backslash>
//     M(4, Annuler, void, (val, Integer, ANumero), (out, String, AMotif)) <backslash>
//     M(5, Lister, TArray<Integer>, (var, TypeFiltre, AFiltre))
//   CY_DECLARER_SERVICE(IServiceReservation, "{6F1C0B7E-2D43-4C8E-9A51-3B7D20E4C911}")
//
// and in exactly one .cpp (ExpansionServiceInvocable.h):
//
//   CY_IMPLEMENTER_SERVICE(IServiceReservation)
//
// Each method is M(slot, Name, ResultType or void, parameters...); the wire
// knows a method by its slot only: 0 to 2 are those of IInterface, the first
// declared method is 3 and the slots follow without gap (checked at compile
// time). Each parameter is (mode, Type, Name):
//   val    Type Name          in, by value
//   const  const Type& Name   in (Delphi's "const")
//   var    Type& Name         in and out
//   out    Type& Name         out only (the callee receives an empty value)
// Types with commas are given through an alias. Open arrays are written
// TTableauOuvert<T>. Interfaces travel as IPtr<I>, objects as TFoo*; records
// need CY_DECLARER_RECORD, enumerations CY_ENUM. Methods are not overloaded.
// A service interface derives directly from IInterface.
#pragma once

#include "foundation/base/Interfaces.h"
#include "foundation/base/MacrosListes.h"

namespace cy {

struct TInterfaceService;

// The in-memory form of an open array parameter: the address of the first
// element and the highest index (-1 for none), 16 bytes as the call carries it.
struct TypeTableauOuvertBrut {
  void* Elements = nullptr;
  Int64 IndiceMax = -1;
};

// An open array argument (a view on the caller's elements).
template <class T>
struct TTableauOuvert {
  const T* Elements = nullptr;
  Int64 IndiceMax = -1;
  TTableauOuvert() = default;
  TTableauOuvert(const T* AElements, std::size_t ANombre)
      : Elements(AElements), IndiceMax(static_cast<Int64>(ANombre) - 1) {}
  TTableauOuvert(const TArray<T>& A) : TTableauOuvert(A.data(), A.size()) {}  // implicit on purpose
  std::size_t size() const { return static_cast<std::size_t>(IndiceMax + 1); }
  const T& operator[](std::size_t I) const { return Elements[I]; }
  const T* begin() const { return Elements; }
  const T* end() const { return Elements + size(); }
};

namespace detail_service {
// Slots declared in order from 3 without gap (the last entry is a sentinel).
template <std::size_t N>
constexpr bool SlotsConsecutifs(const int (&ASlots)[N]) {
  for (std::size_t K = 0; K + 1 < N; ++K)
    if (ASlots[K] != static_cast<int>(K) + 3) return false;
  return true;
}
}  // namespace detail_service

}  // namespace cy

// ---- Expansion helpers ------------------------------------------------------------------------

// CY_SVC_POUR_CHAQUE(M, (a), (b)) gives M a, M b (comma separated).
#define CY_SVC_POUR_CHAQUE(M, ...) __VA_OPT__(CY_EXPAND(CY_SVC_PC_AIDE(M, __VA_ARGS__)))
#define CY_SVC_PC_AIDE(M, a1, ...) M a1 __VA_OPT__(, CY_SVC_PC_ENCORE CY_PARENS(M, __VA_ARGS__))
#define CY_SVC_PC_ENCORE() CY_SVC_PC_AIDE

#define CY_SVC_DECL_val(T, N) T N
#define CY_SVC_DECL_const(T, N) T const& N
#define CY_SVC_DECL_var(T, N) T& N
#define CY_SVC_DECL_out(T, N) T& N
#define CY_SVC_PARAM_DECL(Mode, T, N) CY_SVC_DECL_##Mode(T, N)

#define CY_SVC_METHODE_ABSTRAITE(Slot, Nom, Ret, ...) \
  virtual Ret Nom(CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_DECL, __VA_ARGS__)) = 0;
#define CY_SVC_SLOT(Slot, Nom, Ret, ...) Slot,

// The abstract interface of the list CY_SERVICE_<I>, with its GUID; its
// typed ends are linked in as soon as a unit includes the declaration.
#define CY_DECLARER_SERVICE(I, Guid)                                                               \
  struct I : virtual ::cy::IInterface {                                                            \
    CY_INTERFACE(I, Guid)                                                                          \
    CY_SERVICE_##I(CY_SVC_METHODE_ABSTRAITE)                                                       \
    static constexpr int SlotsDeclares_[] = {CY_SERVICE_##I(CY_SVC_SLOT) - 1};                     \
    static_assert(::cy::detail_service::SlotsConsecutifs(SlotsDeclares_),                          \
                  #I ": slots must follow each other from 3 in declaration order");                \
    /* Defined by CY_IMPLEMENTER_SERVICE; registers the typed ends on first use. */                \
    static const ::cy::TInterfaceService& EntreeService();                                         \
    static inline const ::cy::TInterfaceService* const EntreeServiceLiee_ = &EntreeService();      \
  }
