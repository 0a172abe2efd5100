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
//     CY_SVC_RESERVEE(M, 5) <backslash>
//     M(6, Lister, TArray<Integer>, (var, TypeFiltre, AFiltre), (ouvert, String, ANoms))
//   CY_DECLARER_SERVICE(IServiceReservation, "{6F1C0B7E-2D43-4C8E-9A51-3B7D20E4C911}")
//
// and in exactly one .cpp (ExpansionServiceInvocable.h):
//
//   CY_IMPLEMENTER_SERVICE(IServiceReservation)
//
// Each method is M(slot, Name, ResultType or void, parameters...); the wire
// knows a method by its slot only: 0 to 2 are those of IInterface, the first
// declared method is 3 and the slots follow without gap (checked at compile
// time). CY_SVC_RESERVEE(M, slot) keeps a slot whose method was withdrawn:
// the slot stays occupied (described, never dispatched) so that the methods
// after it keep their place. Each parameter is (mode, Type, Name):
//   val       Type Name                     in, by value ("plain")
//   const     const Type& Name              in (Delphi's "const")
//   constref  const Type& Name              in, always by reference ("const ref")
//   ouvert    TTableauOuvert<Type> const&   in, an open array of Type ("const array of")
//   var       Type& Name                    in and out
//   out       Type& Name                    out only (the callee receives an empty value)
// Types with commas are given through an alias. Interfaces (callbacks
// included) travel as IPtr<I>, objects as TFoo*; records need
// CY_DECLARER_RECORD, enumerations CY_ENUM. Methods are not overloaded.
//
// A service interface derived from another one is declared with
// CY_DECLARER_SERVICE_DERIVE(I, Parent, Guid); its list starts with the
// parent's list, so the parent's methods hold the first slots:
//
//   #define CY_SERVICE_IServiceReservationEx(M) CY_SERVICE_IServiceReservation(M) <backslash>
//     M(7, Confirmer, void, (val, Integer, ANumero))
//
// An interface whose name ends in "Async" may hold only procedures whose
// parameters are all inputs (checked at compile time): its calls get no answer.
//
// Interfaces whose operations are not described here (local extension points,
// rights) are declared with their GUID and operation count only, with
// CY_DECLARER_INTERFACE_LOCALE; method references (one "Invoke", null GUID,
// known by name only) with CY_DECLARER_REFERENCE_METHODE.
#pragma once

#include <initializer_list>
#include <type_traits>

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

// Passing modes as the expansion numbers them.
enum : int { kVal = 0, kConst = 1, kVar = 2, kOut = 3, kConstRef = 4, kOuvert = 5 };

// A procedure whose parameters are all inputs (what an asynchronous call allows).
template <class R>
constexpr bool ProcedureEntreesSeules(std::initializer_list<int> AModes) {
  if (!std::is_void_v<R>) return false;
  for (int M : AModes)
    if (M == kVar || M == kOut) return false;
  return true;
}
template <std::size_t N>
constexpr bool Tous(const bool (&AValeurs)[N]) {
  for (std::size_t K = 0; K + 1 < N; ++K)
    if (!AValeurs[K]) return false;
  return true;
}

constexpr bool FinitPar(const char* ATexte, const char* AFin) {
  std::size_t N = 0, F = 0;
  while (ATexte[N]) ++N;
  while (AFin[F]) ++F;
  if (F > N) return false;
  for (std::size_t K = 0; K < F; ++K)
    if (ATexte[N - F + K] != AFin[K]) return false;
  return true;
}

constexpr bool MemeTexte(const char* A, const char* B) {
  for (;; ++A, ++B) {
    if (*A != *B) return false;
    if (!*A) return true;
  }
}

// The first methods of a derived interface are its parent's, in the same slots.
template <std::size_t N, std::size_t P>
constexpr bool CommenceParParent(const char* const (&ANoms)[N], const char* const (&ANomsParent)[P]) {
  if (P > N) return false;
  for (std::size_t K = 0; K + 1 < P; ++K)
    if (!MemeTexte(ANoms[K], ANomsParent[K])) return false;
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
#define CY_SVC_DECL_constref(T, N) T const& N
#define CY_SVC_DECL_ouvert(T, N) ::cy::TTableauOuvert<T> const& N
#define CY_SVC_DECL_var(T, N) T& N
#define CY_SVC_DECL_out(T, N) T& N
#define CY_SVC_PARAM_DECL(Mode, T, N) CY_SVC_DECL_##Mode(T, N)

#define CY_SVC_MODE_val 0
#define CY_SVC_MODE_const 1
#define CY_SVC_MODE_var 2
#define CY_SVC_MODE_out 3
#define CY_SVC_MODE_constref 4
#define CY_SVC_MODE_ouvert 5
#define CY_SVC_PARAM_MODE(Mode, T, N) CY_SVC_MODE_##Mode

// A withdrawn method whose slot stays occupied: each expansion macro M has its M_RESERVEE.
#define CY_SVC_RESERVEE(M, Slot) M##_RESERVEE(Slot)

#define CY_SVC_METHODE_ABSTRAITE(Slot, Nom, Ret, ...) \
  virtual Ret Nom(CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_DECL, __VA_ARGS__)) = 0;
#define CY_SVC_METHODE_ABSTRAITE_RESERVEE(Slot)
#define CY_SVC_SLOT(Slot, Nom, Ret, ...) Slot,
#define CY_SVC_SLOT_RESERVEE(Slot) Slot,
#define CY_SVC_NOM(Slot, Nom, Ret, ...) #Nom,
#define CY_SVC_NOM_RESERVEE(Slot) "",
#define CY_SVC_ENTREES_SEULES(Slot, Nom, Ret, ...) \
  ::cy::detail_service::ProcedureEntreesSeules<Ret>({CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_MODE, __VA_ARGS__)}),
#define CY_SVC_ENTREES_SEULES_RESERVEE(Slot) true,

// What every declared service interface holds besides its methods.
#define CY_SVC_CORPS(I)                                                                            \
  CY_SERVICE_##I(CY_SVC_METHODE_ABSTRAITE)                                                         \
  static constexpr int SlotsDeclares_[] = {CY_SERVICE_##I(CY_SVC_SLOT) - 1};                       \
  static_assert(::cy::detail_service::SlotsConsecutifs(SlotsDeclares_),                            \
                #I ": slots must follow each other from 3 in declaration order");                  \
  static constexpr const char* NomsMethodes_[] = {CY_SERVICE_##I(CY_SVC_NOM) nullptr};             \
  static constexpr int NombreMethodes_ = static_cast<int>(sizeof(NomsMethodes_) / sizeof(NomsMethodes_[0])) - 1; \
  static constexpr bool EntreesSeules_[] = {CY_SERVICE_##I(CY_SVC_ENTREES_SEULES) true};           \
  static_assert(!::cy::detail_service::FinitPar(#I, "Async") ||                                    \
                    ::cy::detail_service::Tous(EntreesSeules_),                                    \
                #I ": an asynchronous interface holds only procedures with input parameters");     \
  /* Defined by CY_IMPLEMENTER_SERVICE; registers the typed ends on first use. */                  \
  static const ::cy::TInterfaceService& EntreeService();                                           \
  static inline const ::cy::TInterfaceService* const EntreeServiceLiee_ = &EntreeService();

// The abstract interface of the list CY_SERVICE_<I>, with its GUID; its
// typed ends are linked in as soon as a unit includes the declaration.
#define CY_DECLARER_SERVICE(I, Guid)                                                               \
  struct I : virtual ::cy::IInterface {                                                            \
    CY_INTERFACE(I, Guid)                                                                          \
    CY_SVC_CORPS(I)                                                                                \
  }

// The same for an interface derived from the service interface Parent, whose
// list CY_SERVICE_<I> starts with CY_SERVICE_<Parent> (checked at compile time).
#define CY_DECLARER_SERVICE_DERIVE(I, Parent, Guid)                                                \
  struct I : virtual Parent {                                                                      \
    CY_INTERFACE(I, Guid)                                                                          \
    CY_SVC_CORPS(I)                                                                                \
    static_assert(::cy::detail_service::CommenceParParent(NomsMethodes_, Parent::NomsMethodes_),   \
                  #I ": the methods of " #Parent " come first, in its order");                     \
  }

// An interface found by GUID whose operations are not described by its
// declaration: only its parent and the number of its operations are fixed
// (the operations come with the code that implements the interface).
#define CY_DECLARER_INTERFACE_LOCALE(I, Parent, Guid, N)                                           \
  struct I : virtual Parent {                                                                      \
    CY_INTERFACE(I, Guid)                                                                          \
    static constexpr int NombreOperations_ = N;                                                    \
  }

// A method reference: one operation "Invoke" (list CY_SERVICE_<I>), the null
// GUID; passed by name as a parameter, never registered nor looked up by GUID.
#define CY_DECLARER_REFERENCE_METHODE(I)                                                           \
  struct I : virtual ::cy::IInterface {                                                            \
    CY_INTERFACE(I, "{00000000-0000-0000-0000-000000000000}")                                      \
    CY_SERVICE_##I(CY_SVC_METHODE_ABSTRAITE)                                                       \
    static constexpr const char* NomsMethodes_[] = {CY_SERVICE_##I(CY_SVC_NOM) nullptr};           \
    static_assert(sizeof(NomsMethodes_) == 2 * sizeof(const char*) &&                              \
                      ::cy::detail_service::MemeTexte(NomsMethodes_[0], "Invoke"),                 \
                  #I ": a method reference has the one operation Invoke");                         \
  }
