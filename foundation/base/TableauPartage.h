// The building blocks the system's value containers (lists, sets, pair
// arrays) share: the counted shared array that gives them copy on write, the
// forward iterator, the comparers per element type and the container errors.
#pragma once

#include <algorithm>
#include <atomic>
#include <compare>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/Types.h"

namespace cy {

template <class I>
class IPtr;

namespace detail_conteneurs {

// The failures of the containers, raised out of line to keep the hot paths small.
[[noreturn]] void LeverErreurEtendue();            // ERangeError "Erreur de vérification d'étendue"
[[noreturn]] void LeverArgumentInvalide();         // EArgumentException "Argument non valide"
[[noreturn]] void LeverInitialisationManquante();  // EListError "Initialisation manquante"
[[noreturn]] void LeverReaffectationDouble();      // ENotSupportedException "Réaffectation double non autorisée"

// The next capacity of a full array: 8, then one half more (8, 12, 18, 27, 40...).
constexpr Integer CapaciteSuivante(Integer N) noexcept {
  if (N < 8) return 8;
  if (N > 0x7FFFFFFF / 3 * 2) return 0x7FFFFFFF;
  return N + N / 2;
}

}  // namespace detail_conteneurs

// A counted array of T shared by the copies of a container: copying the
// handle adds one reference (atomic, so copies may be read from several
// threads), the last release destroys the items. All Length() slots hold a
// constructed item; the containers keep their spare slots at the empty value.
template <class T>
class TTableauPartage {
  struct TEntete {
    std::atomic<Integer> Refs;
    Integer Longueur;
  };
  static constexpr std::size_t kAlignement = alignof(T) > alignof(TEntete) ? alignof(T) : alignof(TEntete);
  static constexpr std::size_t kDecalage = (sizeof(TEntete) + alignof(T) - 1) / alignof(T) * alignof(T);

 public:
  TTableauPartage() noexcept = default;
  TTableauPartage(const TTableauPartage& A) noexcept : FEntete(A.FEntete) {
    if (FEntete) FEntete->Refs.fetch_add(1, std::memory_order_relaxed);
  }
  TTableauPartage(TTableauPartage&& A) noexcept : FEntete(std::exchange(A.FEntete, nullptr)) {}
  // ALongueur empty items; none for 0.
  explicit TTableauPartage(Integer ALongueur) { *this = Creer(ALongueur, nullptr, 0, false); }
  // A private copy of the items of a dynamic array.
  explicit TTableauPartage(const TArray<T>& A) {
    *this = Creer(static_cast<Integer>(A.size()), const_cast<T*>(A.data()), static_cast<Integer>(A.size()), false);
  }
  ~TTableauPartage() { Liberer(); }

  TTableauPartage& operator=(const TTableauPartage& A) noexcept {
    TTableauPartage(A).Echanger(*this);
    return *this;
  }
  TTableauPartage& operator=(TTableauPartage&& A) noexcept {
    TTableauPartage(std::move(A)).Echanger(*this);
    return *this;
  }
  void Echanger(TTableauPartage& A) noexcept { std::swap(FEntete, A.FEntete); }

  Integer Length() const noexcept { return FEntete ? FEntete->Longueur : 0; }
  bool Assigne() const noexcept { return FEntete != nullptr; }
  // True when another handle holds the same array.
  bool Partage() const noexcept { return FEntete && FEntete->Refs.load(std::memory_order_acquire) > 1; }
  Integer RefCount() const noexcept { return FEntete ? FEntete->Refs.load(std::memory_order_acquire) : 0; }
  bool MemeTableau(const TTableauPartage& A) const noexcept { return FEntete == A.FEntete; }
  // Whether P points at a slot of this array.
  bool Contient(const T* P) const noexcept {
    return FEntete && !std::less<const T*>()(P, Data()) && std::less<const T*>()(P, Data() + Length());
  }

  T* Data() noexcept { return FEntete ? Items(FEntete) : nullptr; }
  // The items when slot ANombre exists and no other handle shares the array; none otherwise.
  T* DataModifiable(Integer ANombre) noexcept {
    TEntete* E = FEntete;
    if (E && ANombre < E->Longueur && E->Refs.load(std::memory_order_relaxed) == 1) [[likely]]
      return Items(E);
    return nullptr;
  }
  const T* Data() const noexcept { return FEntete ? Items(FEntete) : nullptr; }
  T& operator[](Integer N) noexcept { return Data()[N]; }
  const T& operator[](Integer N) const noexcept { return Data()[N]; }
  T* begin() noexcept { return Data(); }
  T* end() noexcept { return Data() + Length(); }
  const T* begin() const noexcept { return Data(); }
  const T* end() const noexcept { return Data() + Length(); }

  TArray<T> ToArray() const { return TArray<T>(begin(), end()); }

  // Sets the length of a private array to ALongueur (at least ANombre) keeping
  // its first ANombre items; the array may move. Arrays of plain items are
  // reallocated in place when the allocator can.
  void Redimensionner(Integer ALongueur, Integer ANombre) {
    if constexpr (kReallouable) {
      if (FEntete && ALongueur > 0 && FEntete->Refs.load(std::memory_order_acquire) == 1) {
        const Integer LAncienne = FEntete->Longueur;
        void* P = std::realloc(static_cast<void*>(FEntete), Taille(ALongueur));
        if (!P) throw std::bad_alloc();
        // The header is made anew over its copied bytes; the plain items
        // carry over as they are.
        FEntete = ::new (P) TEntete{{1}, ALongueur};
        if (ALongueur > LAncienne)
          std::memset(static_cast<void*>(Items(FEntete) + LAncienne), 0,
                      sizeof(T) * static_cast<std::size_t>(ALongueur - LAncienne));
        return;
      }
    }
    *this = Creer(ALongueur, Data(), ANombre, FEntete && FEntete->Refs.load(std::memory_order_acquire) == 1);
  }

  // Makes the array ready to take a new item at APos among its first
  // ANombre items (grown when full, copied when shared, the items from APos
  // moved one place up) and answers the items. The slow way is out of line
  // and given only the array, not the container holding it, so that the
  // container's count can stay in a register across a loop of additions.
  T* PreparerInsertion(Integer ANombre, Integer APos) {
    if (APos == ANombre) {
      if (T* D = DataModifiable(ANombre)) [[likely]]
        return D;
    }
    FEntete = PreparerInsertionEntete(FEntete, ANombre, APos);
    return Items(FEntete);
  }
  T* PreparerAjout(Integer ANombre) {
    FEntete = PreparerInsertionEntete(FEntete, ANombre, ANombre);
    return Items(FEntete);
  }

  // A private array of ALongueur slots whose first ANombre items come from
  // ASource (moved when ADeplacer, copied otherwise) and the rest are empty.
  static TTableauPartage Creer(Integer ALongueur, T* ASource, Integer ANombre, bool ADeplacer) {
    TTableauPartage R;
    if (ALongueur <= 0) return R;
    if (ANombre > ALongueur) ANombre = ALongueur;
    void* P = Allouer(ALongueur);
    TEntete* E = ::new (P) TEntete{{1}, ALongueur};
    T* D = Items(E);
    try {
      if constexpr (std::is_trivially_copyable_v<T>) {
        if (ASource && ANombre > 0) std::memcpy(static_cast<void*>(D), ASource, sizeof(T) * static_cast<std::size_t>(ANombre));
      } else if (ADeplacer && std::is_nothrow_move_constructible_v<T>) {
        std::uninitialized_move_n(ASource, ANombre, D);
      } else {
        std::uninitialized_copy_n(ASource, ANombre, D);
      }
      try {
        std::uninitialized_value_construct_n(D + ANombre, ALongueur - ANombre);
      } catch (...) {
        std::destroy_n(D, ANombre);
        throw;
      }
    } catch (...) {
      Desallouer(P);
      throw;
    }
    R.FEntete = E;
    return R;
  }

 private:
  [[gnu::noinline]] static TEntete* PreparerInsertionEntete(TEntete* E, Integer ANombre, Integer APos) {
    TTableauPartage A;
    A.FEntete = E;  // borrows the caller's reference
    try {
      if (ANombre >= A.Length())
        A.Redimensionner(detail_conteneurs::CapaciteSuivante(ANombre), ANombre);
      else if (A.Partage())
        A = Creer(A.Length(), A.Data(), ANombre, false);
    } catch (...) {
      if (A.FEntete == E) A.FEntete = nullptr;  // the caller still holds it
      throw;
    }
    T* D = A.Data();
    std::move_backward(D + APos, D + ANombre, D + ANombre + 1);
    return std::exchange(A.FEntete, nullptr);
  }
  static T* Items(TEntete* E) noexcept {
    return std::launder(reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(E) + kDecalage));
  }
  static const T* Items(const TEntete* E) noexcept { return Items(const_cast<TEntete*>(E)); }
  // Plain malloc for the usual alignments, so that arrays of plain items can
  // grow in place with realloc.
  static constexpr bool kAlignementEtendu = kAlignement > alignof(std::max_align_t);
  static constexpr bool kReallouable = std::is_trivially_copyable_v<T> && !kAlignementEtendu;
  static std::size_t Taille(Integer ALongueur) noexcept {
    return kDecalage + sizeof(T) * static_cast<std::size_t>(ALongueur);
  }
  static void* Allouer(Integer ALongueur) {
    if constexpr (kAlignementEtendu) {
      return ::operator new(Taille(ALongueur), std::align_val_t(kAlignement));
    } else {
      void* P = std::malloc(Taille(ALongueur));
      if (!P) throw std::bad_alloc();
      return P;
    }
  }
  static void Desallouer(void* P) noexcept {
    if constexpr (kAlignementEtendu)
      ::operator delete(P, std::align_val_t(kAlignement));
    else
      std::free(P);
  }
  void Liberer() noexcept {
    TEntete* E = std::exchange(FEntete, nullptr);
    if (E && E->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      if constexpr (!std::is_trivially_destructible_v<T>) std::destroy_n(Items(E), E->Longueur);
      E->~TEntete();
      Desallouer(E);
    }
  }

  TEntete* FEntete = nullptr;
};

// The end of a loop over a container (C++ range-for).
struct TFinIteration {};

// The forward iterator of the lists and sets. It holds its own reference to
// the items, so changing the container during a loop does not change what the
// loop sees. MoveNext does not advance; GetCurrent gives the current item and
// then advances. The C++ loop form (operator*, ++) reads the same items.
template <class T>
class TIterateurTableau {
 public:
  TIterateurTableau() noexcept = default;
  TIterateurTableau(TTableauPartage<T> AItems, Integer ALimIndex) noexcept
      : FItems(std::move(AItems)), FLimIndex(ALimIndex) {}

  Boolean MoveNext() const noexcept { return FIndexCourant != FLimIndex; }
  const T& GetCurrent() noexcept { return FItems.Data()[FIndexCourant++]; }

  const T& operator*() const noexcept { return FItems.Data()[FIndexCourant]; }
  const T* operator->() const noexcept { return FItems.Data() + FIndexCourant; }
  TIterateurTableau& operator++() noexcept {
    ++FIndexCourant;
    return *this;
  }
  friend bool operator==(const TIterateurTableau& A, TFinIteration) noexcept {
    return A.FIndexCourant == A.FLimIndex;
  }

 private:
  TTableauPartage<T> FItems;
  Integer FLimIndex = 0;
  Integer FIndexCourant = 0;
};

// A comparer of an element type: below 0, 0 or above 0 as A is before, equal
// to or after B.
template <class T>
struct IComparer {
  virtual ~IComparer() = default;
  virtual Integer Compare(const T& A, const T& B) const = 0;
};

namespace detail_conteneurs {

template <class T>
struct EstIPtr : std::false_type {};
template <class I>
struct EstIPtr<IPtr<I>> : std::true_type {};

template <class T>
constexpr Integer Signe(const T& A, const T& B) noexcept(noexcept(A < B)) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

template <class>
inline constexpr bool kToujoursFaux = false;

}  // namespace detail_conteneurs

// The default ordering of an element type: numbers by value, strings by code
// units, class and interface references by address, records by their bytes.
template <class T>
class TComparerObjetsParRefs final : public IComparer<T> {
 public:
  static Integer Comparer(const T& A, const T& B) {
    using namespace detail_conteneurs;
    if constexpr (std::is_same_v<T, String>) {
      const int R = A.compare(B);
      return R < 0 ? -1 : (R > 0 ? 1 : 0);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return Signe(A, B);
    } else if constexpr (std::is_enum_v<T>) {
      using U = std::underlying_type_t<T>;
      return Signe(static_cast<U>(A), static_cast<U>(B));
    } else if constexpr (std::is_pointer_v<T>) {
      return std::less<T>()(A, B) ? -1 : (std::less<T>()(B, A) ? 1 : 0);
    } else if constexpr (EstIPtr<T>::value) {
      using P = decltype(A.get());
      return std::less<P>()(A.get(), B.get()) ? -1 : (std::less<P>()(B.get(), A.get()) ? 1 : 0);
    } else if constexpr (std::is_same_v<T, TDateTime>) {
      return Signe(A.Valeur, B.Valeur);
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      const int R = std::memcmp(&A, &B, sizeof(T));
      return R < 0 ? -1 : (R > 0 ? 1 : 0);
    } else if constexpr (std::three_way_comparable<T>) {
      const auto R = A <=> B;
      return R < 0 ? -1 : (R > 0 ? 1 : 0);
    } else {
      static_assert(kToujoursFaux<T>, "no default ordering for this element type");
      return 0;
    }
  }
  Integer Compare(const T& A, const T& B) const override { return Comparer(A, B); }
  static const IComparer<T>& Default() {
    static const TComparerObjetsParRefs sDefault;
    return sDefault;
  }
};

namespace detail_conteneurs {

struct TTagListe;
struct TTagEnsemble;

// The comparer a container module installs at start-up for an element type;
// the default ordering unless specialised. Installee tells that it counts as
// the one allowed replacement.
template <class Tag, class T>
struct TComparaisonInstallee {
  static constexpr bool Installee = false;
  static Integer Comparer(const T& A, const T& B) { return TComparerObjetsParRefs<T>::Comparer(A, B); }
};

// Lists and sets of strings follow the user's locale, case-sensitive.
template <class Tag>
struct TComparaisonInstallee<Tag, String> {
  static constexpr bool Installee = true;
  static Integer Comparer(const String& A, const String& B) { return ComparerChainesLocale(A, B); }
};

template <class Tag, class T>
class TComparateurInstalle final : public IComparer<T> {
 public:
  Integer Compare(const T& A, const T& B) const override { return TComparaisonInstallee<Tag, T>::Comparer(A, B); }
};

// The class-level comparer of one container and element type: the installed
// one, replaceable once by SetComparer. The ordered operations fetch it once
// and then compare inline when it was not replaced.
template <class Tag, class T>
class TComparateurClasse {
 public:
  struct TParInstallee {
    Integer operator()(const T& A, const T& B) const { return TComparaisonInstallee<Tag, T>::Comparer(A, B); }
  };
  struct TParInterface {
    const IComparer<T>* C;
    Integer operator()(const T& A, const T& B) const { return C->Compare(A, B); }
  };

  // Per-item comparisons read the pointer relaxed: the replacement is made at
  // start-up, before other threads use the element type.
  static Integer Comparer(const T& A, const T& B) {
    if (const IComparer<T>* C = sComparateur.load(std::memory_order_relaxed)) [[unlikely]]
      return C->Compare(A, B);
    return TComparaisonInstallee<Tag, T>::Comparer(A, B);
  }

  // Calls AFonction with the comparison as a function object.
  template <class F>
  static decltype(auto) Avec(F&& AFonction) {
    if (const IComparer<T>* C = sComparateur.load(std::memory_order_acquire)) [[unlikely]]
      return AFonction(TParInterface{C});
    return AFonction(TParInstallee{});
  }

  static const IComparer<T>& Get() {
    if (const IComparer<T>* C = sComparateur.load(std::memory_order_acquire)) return *C;
    static const TComparateurInstalle<Tag, T> sInstalle;
    return sInstalle;
  }

  static void Set(std::shared_ptr<const IComparer<T>> AComparer) {
    if (!AComparer) LeverArgumentInvalide();
    if (sRemplace.exchange(true, std::memory_order_acq_rel)) LeverReaffectationDouble();
    // Kept until the end of the process: containers compare until the very last destructor.
    auto* LGarde = new std::shared_ptr<const IComparer<T>>(std::move(AComparer));
    sGarde = LGarde;
    sComparateur.store(LGarde->get(), std::memory_order_release);
  }

 private:
  static inline std::atomic<const IComparer<T>*> sComparateur{nullptr};
  static inline std::atomic<bool> sRemplace{TComparaisonInstallee<Tag, T>::Installee};
  static inline const std::shared_ptr<const IComparer<T>>* sGarde = nullptr;  // written once, under sRemplace
};

}  // namespace detail_conteneurs

}  // namespace cy
