// The expansion of a declared service interface (DeclarationServiceInvocable.h)
// into its client proxy, its server-side dispatch and its description. Each
// interface is expanded once, in one .cpp, with CY_IMPLEMENTER_SERVICE(I)
// placed in namespace cy:
//
//   #include "ServiceReservation.h"
//   #include "foundation/serialisation/ExpansionServiceInvocable.h"
//   namespace cy { CY_IMPLEMENTER_SERVICE(IServiceReservation) }
//
// A call of the client hands the concentrator one address per parameter
// (the result first): the caller's variables where their in-memory form is
// the one the serialisers know, else a converted temporary (interfaces travel
// as IPtr<IInterface>, objects as TObject*, open arrays as their raw pair),
// converted back for var and out parameters once the answer is in.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/serialisation/ConcentrateurInterface.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

namespace cy::detail_service {

template <int... M>
struct TModes {};

[[noreturn]] void ErreurMethode(Integer AIndice, const char16_t* AInterface);
[[noreturn]] void ErreurInterfaceAbsente(const char16_t* AInterface);

// ---- In-memory form of a declared type ----------------------------------------------------------

template <class T>
struct TStockage {
  using Type = T;
  static constexpr bool Identite = true;
};

template <class I>
struct TStockage<IPtr<I>> {
  using Type = IPtr<IInterface>;
  static constexpr bool Identite = std::is_same_v<I, IInterface>;
  static IPtr<IInterface> Vers(const IPtr<I>& A) { return IPtr<IInterface>(static_cast<IInterface*>(A.get())); }
  static IPtr<I> Depuis(const IPtr<IInterface>& A) { return InterfaceDe<I>(A.get()); }
};

template <class C>
  requires std::is_base_of_v<TObject, C>
struct TStockage<C*> {
  using Type = TObject*;
  static constexpr bool Identite = std::is_same_v<C, TObject>;
  static TObject* Vers(C* A) { return A; }
  static C* Depuis(TObject* A) {
    if (!A) return nullptr;
    C* R = dynamic_cast<C*>(A);
    if (!R) throw EInvalidCast(SInvalidCast);
    return R;
  }
};

template <class E>
struct TStockage<TTableauOuvert<E>> {
  static_assert(TStockage<E>::Identite, "open arrays of interfaces or objects are not supported");
  using Type = TypeTableauOuvertBrut;
  static constexpr bool Identite = false;
  static TypeTableauOuvertBrut Vers(const TTableauOuvert<E>& A) {
    return {const_cast<E*>(A.Elements), A.IndiceMax};
  }
  static TTableauOuvert<E> Depuis(const TypeTableauOuvertBrut& A) {
    TTableauOuvert<E> R;
    R.Elements = static_cast<const E*>(A.Elements);
    R.IndiceMax = A.IndiceMax;
    return R;
  }
};

template <class T>
struct EstTableauOuvert : std::false_type {};
template <class E>
struct EstTableauOuvert<TTableauOuvert<E>> : std::true_type {
  using Element = E;
};

// ---- Calling side -------------------------------------------------------------------------------

template <class T, int M, bool Id = TStockage<T>::Identite>
struct TArgClient {
  T* FVariable;
  explicit TArgClient(const T& A) : FVariable(const_cast<T*>(&A)) {}  // in-parameters are only read
  void* Adresse() { return FVariable; }
  void Rendre() {}
};

template <class T, int M>
struct TArgClient<T, M, false> {
  using S = typename TStockage<T>::Type;
  T* FVariable;
  S FTemporaire;
  explicit TArgClient(const T& A)
      : FVariable(const_cast<T*>(&A)), FTemporaire(M == kOut ? S{} : S(TStockage<T>::Vers(A))) {}
  void* Adresse() { return &FTemporaire; }
  void Rendre() {
    if constexpr (M == kVar || M == kOut) *FVariable = TStockage<T>::Depuis(FTemporaire);
  }
};

template <class R>
struct TResultatClient {
  using S = typename TStockage<R>::Type;
  S FValeur{};
  void* Adresse() { return &FValeur; }
  R Valeur() {
    if constexpr (TStockage<R>::Identite)
      return std::move(FValeur);
    else
      return TStockage<R>::Depuis(FValeur);
  }
};

template <class R, int... M, class... A>
R AppelClient(TConcentrateurDInterface* AConcentrateur, Integer ASlot, TModes<M...>, A&... AArgs) {
  static_assert(sizeof...(M) == sizeof...(A));
  constexpr std::size_t D = std::is_void_v<R> ? 0 : 1;
  std::tuple<TArgClient<std::remove_const_t<A>, M>...> LArgs{TArgClient<std::remove_const_t<A>, M>(AArgs)...};
  void* LCadre[sizeof...(A) + D + 1] = {};
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    ((LCadre[K + D] = std::get<K>(LArgs).Adresse()), ...);
  }(std::index_sequence_for<A...>{});
  if constexpr (std::is_void_v<R>) {
    AConcentrateur->Invoquer(ASlot, LCadre);
    std::apply([](auto&... L) { (L.Rendre(), ...); }, LArgs);
  } else {
    TResultatClient<R> LResultat;
    LCadre[0] = LResultat.Adresse();
    AConcentrateur->Invoquer(ASlot, LCadre);
    std::apply([](auto&... L) { (L.Rendre(), ...); }, LArgs);
    return LResultat.Valeur();
  }
}

// The implementation of interface I whose calls land in its concentrator.
template <class I>
class TClientService : public I, public TClientServiceInvocable {
 public:
  explicit TClientService(TConcentrateurDInterface* AConcentrateur) : FConcentrateur(AConcentrateur) {}
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return FConcentrateur->QueryInterface(AIID, AObj); }
  Integer _AddRef() override { return FConcentrateur->_AddRef(); }
  Integer _Release() override { return FConcentrateur->_Release(); }
  void* InterfaceService() override { return static_cast<I*>(this); }
  IInterface* InterfaceIInterface() override { return static_cast<IInterface*>(static_cast<I*>(this)); }

 protected:
  TConcentrateurDInterface* FConcentrateur;
};

// ---- Answering side -----------------------------------------------------------------------------

template <class T, int M, bool Id = TStockage<T>::Identite>
struct TArgServeur {
  T* FValeur;
  explicit TArgServeur(void* A) : FValeur(static_cast<T*>(A)) {}
  T& Valeur() { return *FValeur; }
  void Rendre() {}
};

template <class T, int M>
struct TArgServeur<T, M, false> {
  using S = typename TStockage<T>::Type;
  S* FStockage;
  T FValeur;
  explicit TArgServeur(void* A)
      : FStockage(static_cast<S*>(A)), FValeur(M == kOut ? T{} : T(TStockage<T>::Depuis(*FStockage))) {}
  T& Valeur() { return FValeur; }
  void Rendre() {
    if constexpr (M == kVar || M == kOut) *FStockage = TStockage<T>::Vers(FValeur);
  }
};

template <class R, class V>
void RangerResultat(void* AAdresse, V&& AValeur) {
  using S = typename TStockage<R>::Type;
  if constexpr (TStockage<R>::Identite)
    *static_cast<S*>(AAdresse) = std::forward<V>(AValeur);
  else
    *static_cast<S*>(AAdresse) = TStockage<R>::Vers(AValeur);
}

template <auto PMF, class Modes, class Sig = decltype(PMF)>
struct TAppelServeur;

template <auto PMF, int... M, class C, class R, class... A>
struct TAppelServeur<PMF, TModes<M...>, R (C::*)(A...)> {
  static_assert(sizeof...(M) == sizeof...(A));
  static void Appeler(void* AService, TypeCadreAppel ACadre) {
    constexpr std::size_t D = std::is_void_v<R> ? 0 : 1;
    C* LService = static_cast<C*>(AService);
    [&]<std::size_t... K>(std::index_sequence<K...>) {
      std::tuple<TArgServeur<std::remove_cvref_t<A>, M>...> LArgs{
          TArgServeur<std::remove_cvref_t<A>, M>(ACadre[K + D])...};
      if constexpr (std::is_void_v<R>)
        (LService->*PMF)(std::get<K>(LArgs).Valeur()...);
      else
        RangerResultat<R>(ACadre[0], (LService->*PMF)(std::get<K>(LArgs).Valeur()...));
      (std::get<K>(LArgs).Rendre(), ...);
    }(std::index_sequence_for<A...>{});
  }
};

template <class I>
IPtr<I> InterfaceRequise(IInterface* AService) {
  IPtr<I> R = InterfaceDe<I>(AService);
  if (!R) ErreurInterfaceAbsente(I::NomInterface);
  return R;
}

// ---- Description --------------------------------------------------------------------------------

template <class T, int M>
TDescriptionParametreService DecrireParametre(const char16_t* ANom) {
  const Byte F = M == kConst || M == kOuvert ? CY_DRAPEAU_CONST
                : M == kConstRef             ? static_cast<Byte>(CY_DRAPEAU_CONST | CY_DRAPEAU_REFERENCE)
                : M == kVar                  ? CY_DRAPEAU_VAR
                : M == kOut                  ? CY_DRAPEAU_OUT
                                             : 0;
  if constexpr (EstTableauOuvert<T>::value)
    return {ANom, static_cast<Byte>(F | CY_DRAPEAU_TABLEAU_OUVERT), TypeInfo<typename EstTableauOuvert<T>::Element>()};
  else
    return {ANom, F, TypeInfo<T>()};
}

template <auto PMF, class Modes, class Sig = decltype(PMF)>
struct TDescriptionMethode;

template <auto PMF, int... M, class C, class R, class... A>
struct TDescriptionMethode<PMF, TModes<M...>, R (C::*)(A...)> {
  static TDescriptionMethodeService Decrire(Integer ASlot, const char16_t* ANom,
                                            std::initializer_list<const char16_t*> ANoms) {
    TDescriptionMethodeService D{ASlot, ANom, nullptr, {}};
    if constexpr (!std::is_void_v<R>) D.TypeResultat = TypeInfo<R>();
    const char16_t* const* LNom = ANoms.begin();
    (D.Parametres.push_back(DecrireParametre<std::remove_cvref_t<A>, M>(*LNom++)), ...);
    return D;
  }
};

}  // namespace cy::detail_service

#define CY_SVC_PARAM_ARG(Mode, T, N) N
#define CY_SVC_PARAM_NOM(Mode, T, N) u"" #N

#define CY_SVC_METHODE_CLIENT(Slot, Nom, Ret, ...)                                                        \
  Ret Nom(CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_DECL, __VA_ARGS__)) override {                                  \
    return ::cy::detail_service::AppelClient<Ret>(                                                        \
        this->FConcentrateur, Slot,                                                                       \
        ::cy::detail_service::TModes<CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_MODE, __VA_ARGS__)>{} __VA_OPT__(, ) \
            CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_ARG, __VA_ARGS__));                                           \
  }

#define CY_SVC_METHODE_APPEL(Slot, Nom, Ret, ...)                                                           \
  case Slot:                                                                                                \
    ::cy::detail_service::TAppelServeur<&TInterface::Nom, ::cy::detail_service::TModes<CY_SVC_POUR_CHAQUE( \
                                                              CY_SVC_PARAM_MODE, __VA_ARGS__)>>::Appeler(LService, \
                                                                                                         ACadre); \
    return;

#define CY_SVC_METHODE_DESCRIPTION(Slot, Nom, Ret, ...)                                                        \
  D.Methodes.push_back(                                                                                        \
      ::cy::detail_service::TDescriptionMethode<                                                               \
          &TInterface::Nom, ::cy::detail_service::TModes<CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_MODE, __VA_ARGS__)>>:: \
          Decrire(Slot, u"" #Nom, {CY_SVC_POUR_CHAQUE(CY_SVC_PARAM_NOM, __VA_ARGS__)}));

// A reserved slot: no method in the proxy, no case in the dispatch (a call
// of it is refused as a method outside the interface), a described procedure
// without parameters named "Reservee<slot>" so that the slots keep their place.
#define CY_SVC_METHODE_CLIENT_RESERVEE(Slot)
#define CY_SVC_METHODE_APPEL_RESERVEE(Slot)
#define CY_SVC_METHODE_DESCRIPTION_RESERVEE(Slot) \
  D.Methodes.push_back(::cy::TDescriptionMethodeService{Slot, u"Reservee" #Slot, nullptr, {}});

// The client proxy, the dispatch and the description of I; in one .cpp, in namespace cy.
#define CY_IMPLEMENTER_SERVICE(I)                                                                         \
  namespace detail_service_##I {                                                                          \
  using TInterface = I;                                                                                   \
  class TClient final : public ::cy::detail_service::TClientService<I> {                                  \
   public:                                                                                                \
    using ::cy::detail_service::TClientService<I>::TClientService;                                        \
    CY_SERVICE_##I(CY_SVC_METHODE_CLIENT)                                                                 \
  };                                                                                                      \
  ::cy::TClientServiceInvocable* CreerClient(::cy::TConcentrateurDInterface* AConcentrateur) {            \
    return new TClient(AConcentrateur);                                                                   \
  }                                                                                                       \
  void Appeler(::cy::IInterface* AServiceObjet, ::cy::Integer AIndice, ::cy::TypeCadreAppel ACadre) {     \
    const ::cy::IPtr<I> LReference = ::cy::detail_service::InterfaceRequise<I>(AServiceObjet);            \
    void* LService = static_cast<void*>(LReference.get());                                                \
    (void)LService;                                                                                       \
    (void)ACadre;                                                                                         \
    switch (AIndice) {                                                                                    \
      CY_SERVICE_##I(CY_SVC_METHODE_APPEL) default : break;                                               \
    }                                                                                                     \
    ::cy::detail_service::ErreurMethode(AIndice, I::NomInterface);                                        \
  }                                                                                                       \
  const ::cy::TDescriptionInterfaceService& Description() {                                               \
    static const ::cy::TDescriptionInterfaceService sDescription = [] {                                   \
      ::cy::TDescriptionInterfaceService D{I::IID, I::NomInterface, {}};                                  \
      CY_SERVICE_##I(CY_SVC_METHODE_DESCRIPTION) return D;                                                \
    }();                                                                                                  \
    return sDescription;                                                                                  \
  }                                                                                                       \
  }                                                                                                       \
  const ::cy::TInterfaceService& I::EntreeService() {                                                     \
    static const ::cy::TInterfaceService sEntree{I::IID, I::NomInterface, &detail_service_##I::CreerClient, \
                                                 &detail_service_##I::Appeler,                            \
                                                 &detail_service_##I::Description};                       \
    static const bool sEnregistre = ::cy::TRegistreInterfacesService::Enregistrer(&sEntree);              \
    (void)sEnregistre;                                                                                    \
    return sEntree;                                                                                       \
  }
