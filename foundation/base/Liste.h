// TypeListe: the system's value list. Copies share one counted item array
// until one of them writes (copy on write); the list remembers whether its
// items are still in order, so that searches switch to halving by themselves.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

#include "foundation/base/TableauPartage.h"
#include "foundation/base/Types.h"

namespace cy {

// The list. Fields: FCount items in use, FUnsorted (false: the items are
// known to be in non-decreasing order), FItems the shared array whose length
// is the capacity.
template <class T>
class TypeListe {
  using TComparateur = detail_conteneurs::TComparateurClasse<detail_conteneurs::TTagListe, T>;

 public:
  using TItem = T;
  using TIterateurFwd = TIterateurTableau<T>;

  TypeListe() noexcept = default;
  // A list of the items of an open array, in order.
  TypeListe(std::initializer_list<T> A) { AppendTableau(A); }
  // A list over a private copy of a dynamic array; its order is not examined.
  TypeListe(const TArray<T>& A) : FCount(static_cast<Integer>(A.size())), FUnsorted(true), FItems(A) {}

  static TypeListe Create(std::initializer_list<T> A) { return TypeListe(A); }
  static TypeListe Create(std::span<const T> A) {
    TypeListe R;
    R.AppendTableau(A);
    return R;
  }
  static TypeListe Create(const TArray<T>& A) { return TypeListe(A); }

  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FItems.Length(); }
  Boolean Unsorted() const noexcept { return FUnsorted; }
  Boolean IsEmpty() const noexcept { return FCount == 0; }

  // Empties the list; the array stays as capacity.
  void Clear() noexcept {
    FCount = 0;
    FUnsorted = false;
  }
  // Grows the capacity to exactly N when below; never shrinks.
  void AssurerCapacite(Integer N);

  void Append(const T& X) { AppendItem(X); }
  void Append(T&& X) { AppendItem(std::move(X)); }
  void Append(const TypeListe& A);
  void AppendTableau(std::span<const T> A);
  void AppendTableau(std::initializer_list<T> A) { AppendTableau(std::span<const T>(A.begin(), A.size())); }

  // A negative N counts from the end.
  const T& GetItem(Integer N) const {
    VerifierInitialisation();
    if (N < 0) N += FCount;
    if (static_cast<Cardinal>(N) >= static_cast<Cardinal>(FCount)) detail_conteneurs::LeverErreurEtendue();
    return FItems.Data()[N];
  }
  const T& operator[](Integer N) const { return GetItem(N); }
  // A private copy of the items in use.
  TArray<T> Items() const;
  // The list's own array trimmed to the count, shared without copying.
  TTableauPartage<T> _ItemsByRef();

  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurFwd begin() const { return GetEnumerator(); }
  TFinIteration end() const noexcept { return {}; }

  // The index of an item equal to X (the first of an equal run), or the
  // complement of the count (negative) when there is none.
  Integer IndexOf(const T& X) const;
  Integer LastIndexOf(const T& X) const;
  Boolean Contains(const T& X) const { return IndexOf(X) >= 0; }
  Boolean Find(const T& X, Integer& AIndex) const {
    AIndex = IndexOf(X);
    return AIndex >= 0;
  }
  Boolean IsEqual(std::span<const T> A) const;
  Boolean IsEqual(std::initializer_list<T> A) const { return IsEqual(std::span<const T>(A.begin(), A.size())); }

  void SetItem(Integer N, const T& X);
  // APos from 0 to the count (the count appends); a negative APos counts from the end.
  void Insert(Integer APos, const T& X);
  T Delete(Integer APos);
  // Removes one occurrence (the last with AFromEnd); answers its index, negative when none.
  Integer RemoveOnce(const T& X, Boolean AFromEnd = false);
  void RemoveEvery(std::span<const T> A, Boolean AFromEnd = false);
  void RemoveEvery(std::initializer_list<T> A, Boolean AFromEnd = false) {
    RemoveEvery(std::span<const T>(A.begin(), A.size()), AFromEnd);
  }
  // Removes every item equal to X; answers how many.
  Integer Remove(const T& X);
  void DeleteRange(Integer AIndex, Integer ANombre);

  // Sorts with the class comparer; nothing to do when the list is known sorted.
  void SortInPlace();
  // Sorts with AComparaison(A, B) (below 0, 0, above 0); the list is then
  // marked unsorted for the class order.
  template <class F>
  void SortInPlace(F AComparaison);
  // The items for which APredicat answers true, in order.
  template <class P>
  TypeListe Extract(P APredicat) const;
  // Trims the capacity to the count.
  void Compacter();

  // Replaces the comparer of the element type; once only.
  static void SetComparer(std::shared_ptr<const IComparer<T>> AComparer) { TComparateur::Set(std::move(AComparer)); }
  static const IComparer<T>& GetComparer() { return TComparateur::Get(); }
  static Integer ComparerItems(const T& A, const T& B) { return TComparateur::Comparer(A, B); }

  // Negative N counts from the end; with AApresFin, 0 stands for the end.
  Integer NormaliserIndex(Integer N, Boolean AApresFin = false) const noexcept {
    if (N < 0) return N + FCount;
    if (AApresFin && N == 0) return FCount;
    return N;
  }
  static constexpr Integer CapaciteSuivante(Integer N) noexcept { return detail_conteneurs::CapaciteSuivante(N); }
  void RendreUnique() {
    if (FItems.Partage()) [[unlikely]]
      Dupliquer();
  }
  void VerifierInitialisation() const {
    if (!FItems.Assigne() && FCount != 0) [[unlikely]]
      detail_conteneurs::LeverInitialisationManquante();
  }

 private:
  // The hot path: a private array with a spare slot takes the item at once;
  // everything else (growth, sharing, the initialisation check) goes out of line.
  template <class U>
  void AppendItem(U&& X) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      // Plain items: the slow way (growth, unsharing) ends in the same store
      // and never hands out this list's address, so that the compiler keeps
      // the count in a register across a loop of appends.
      const T LValeur(X);  // X may lie in the array about to be replaced
      const Integer N = FCount;
      T* D = FItems.DataModifiable(N);
      if (!D) [[unlikely]] {
        VerifierInitialisation();
        D = FItems.PreparerAjout(N);
      }
      if (!FUnsorted && N > 0) [[likely]] {
        if (ComparerItems(LValeur, D[N - 1]) < 0) [[unlikely]]
          FUnsorted = true;
      }
      D[N] = LValeur;
      FCount = N + 1;
      return;
    }
    const Integer N = FCount;
    if (T* D = FItems.DataModifiable(N)) [[likely]] {
      // Compared before the store: X may be moved into the slot.
      if (!FUnsorted && N > 0) [[likely]] {
        if (ComparerItems(X, D[N - 1]) < 0) [[unlikely]]
          FUnsorted = true;
      }
      D[N] = std::forward<U>(X);
      FCount = N + 1;
      return;
    }
    AppendLent(T(std::forward<U>(X)));
  }
  void AppendLent(T&& X);
  void Dupliquer();
  // Sets the capacity to exactly ACapacite (not below the count); the new array is private.
  void Redimensionner(Integer ACapacite);
  // Stores X at N and updates FUnsorted from the neighbours.
  void Stocker(Integer N, T&& X);

  // Bit-fields of one 64-bit unit: the count keeps its signed 32-bit range,
  // and stores of 32-bit items cannot alias it, so that a loop of appends
  // keeps it in a register.
  Int64 FCount : 32 = 0;
  Boolean FUnsorted : 1 = false;
  TTableauPartage<T> FItems;

  template <class U>
  friend struct TAccesInterneListe;
};

// ---------------------------------------------------------------------------
// Out-of-line members: instantiated once for the common element types (see
// the extern declarations at the end).

template <class T>
void TypeListe<T>::Dupliquer() {
  FItems = TTableauPartage<T>::Creer(FItems.Length(), FItems.Data(), FCount, false);
}

template <class T>
void TypeListe<T>::Redimensionner(Integer ACapacite) {
  FItems.Redimensionner(ACapacite, FCount);
}

template <class T>
void TypeListe<T>::AppendLent(T&& X) {
  VerifierInitialisation();
  if (FCount == FItems.Length())
    Redimensionner(CapaciteSuivante(FCount));
  else
    RendreUnique();
  T* D = FItems.Data();
  const bool LDesordre = !FUnsorted && FCount > 0 && ComparerItems(X, D[FCount - 1]) < 0;
  D[FCount] = std::move(X);
  ++FCount;
  if (LDesordre) FUnsorted = true;
}

template <class T>
void TypeListe<T>::AssurerCapacite(Integer N) {
  if (N < 0) detail_conteneurs::LeverArgumentInvalide();
  VerifierInitialisation();
  if (FItems.Length() < N) Redimensionner(N);
}

template <class T>
void TypeListe<T>::AppendTableau(std::span<const T> A) {
  if (A.empty()) return;
  VerifierInitialisation();
  if (A.size() > static_cast<std::size_t>(0x7FFFFFFF - FCount)) detail_conteneurs::LeverArgumentInvalide();
  // Items taken from this list's own array stay readable while it is replaced.
  TTableauPartage<T> LGarde;
  if (FItems.Contient(A.data())) LGarde = FItems;
  const Integer LTotal = FCount + static_cast<Integer>(A.size());
  if (FItems.Length() < LTotal)
    Redimensionner(CapaciteSuivante(LTotal));
  else
    RendreUnique();
  for (const T& X : A) Append(X);
}

template <class T>
void TypeListe<T>::Append(const TypeListe& A) {
  A.VerifierInitialisation();
  if (A.FCount == 0) return;
  // Holding the other array keeps it readable even when A is this list.
  TTableauPartage<T> LItems = A.FItems;
  AppendTableau(std::span<const T>(LItems.Data(), static_cast<std::size_t>(A.FCount)));
}

template <class T>
TArray<T> TypeListe<T>::Items() const {
  VerifierInitialisation();
  return TArray<T>(FItems.Data(), FItems.Data() + FCount);
}

template <class T>
TTableauPartage<T> TypeListe<T>::_ItemsByRef() {
  VerifierInitialisation();
  if (FItems.Length() != FCount) Redimensionner(FCount);
  return FItems;
}

template <class T>
Integer TypeListe<T>::IndexOf(const T& X) const {
  VerifierInitialisation();
  const T* D = FItems.Data();
  const Integer N = FCount;
  return TComparateur::Avec([&](auto Cmp) -> Integer {
    if (FUnsorted || N < 8) {
      for (Integer I = 0; I < N; ++I)
        if (Cmp(D[I], X) == 0) return I;
      return ~N;
    }
    // Halving; on a match keep going left, so that the answer is the first
    // of a run of equal items.
    Integer LBas = 0, LHaut = N - 1;
    bool LTrouve = false;
    while (LBas <= LHaut) {
      const Integer LMilieu = LBas + (LHaut - LBas) / 2;
      const Integer C = Cmp(D[LMilieu], X);
      if (C < 0) {
        LBas = LMilieu + 1;
      } else {
        LHaut = LMilieu - 1;
        LTrouve |= (C == 0);
      }
    }
    return LTrouve ? LBas : ~N;
  });
}

template <class T>
Integer TypeListe<T>::LastIndexOf(const T& X) const {
  VerifierInitialisation();
  const T* D = FItems.Data();
  const Integer N = FCount;
  return TComparateur::Avec([&](auto Cmp) -> Integer {
    for (Integer I = N - 1; I >= 0; --I)
      if (Cmp(D[I], X) == 0) return I;
    return ~N;
  });
}

template <class T>
Boolean TypeListe<T>::IsEqual(std::span<const T> A) const {
  VerifierInitialisation();
  if (A.size() != static_cast<std::size_t>(FCount)) return false;
  const T* D = FItems.Data();
  for (Integer I = 0; I < FCount; ++I)
    if (ComparerItems(D[I], A[static_cast<std::size_t>(I)]) != 0) return false;
  return true;
}

template <class T>
void TypeListe<T>::Stocker(Integer N, T&& X) {
  T* D = FItems.Data();
  D[N] = std::move(X);
  if (!FUnsorted) {
    if ((N > 0 && ComparerItems(D[N], D[N - 1]) < 0) || (N < FCount - 1 && ComparerItems(D[N], D[N + 1]) > 0))
      FUnsorted = true;
  }
}

template <class T>
void TypeListe<T>::SetItem(Integer N, const T& X) {
  VerifierInitialisation();
  T LValeur(X);  // X may be an item of this list
  RendreUnique();
  N = NormaliserIndex(N);
  if (N < 0 || N >= FCount) detail_conteneurs::LeverErreurEtendue();
  Stocker(N, std::move(LValeur));
}

template <class T>
void TypeListe<T>::Insert(Integer APos, const T& X) {
  VerifierInitialisation();
  APos = NormaliserIndex(APos);
  if (APos < 0 || APos > FCount) detail_conteneurs::LeverErreurEtendue();
  T LValeur(X);  // X may be an item of this list
  if (FCount == FItems.Length())
    Redimensionner(CapaciteSuivante(FCount));
  else
    RendreUnique();
  T* D = FItems.Data();
  std::move_backward(D + APos, D + FCount, D + FCount + 1);
  ++FCount;
  Stocker(APos, std::move(LValeur));
}

template <class T>
T TypeListe<T>::Delete(Integer APos) {
  VerifierInitialisation();
  APos = NormaliserIndex(APos);
  if (APos < 0 || APos >= FCount) detail_conteneurs::LeverErreurEtendue();
  RendreUnique();
  T R(std::move(FItems.Data()[APos]));
  DeleteRange(APos, 1);
  return R;
}

template <class T>
void TypeListe<T>::DeleteRange(Integer AIndex, Integer ANombre) {
  VerifierInitialisation();
  if (AIndex < 0 || AIndex >= FCount) detail_conteneurs::LeverErreurEtendue();
  if (ANombre <= 0) detail_conteneurs::LeverArgumentInvalide();
  // A run reaching beyond the items is refused rather than written past them.
  if (ANombre > FCount - AIndex) detail_conteneurs::LeverErreurEtendue();
  RendreUnique();
  T* D = FItems.Data();
  std::move(D + AIndex + ANombre, D + FCount, D + AIndex);
  // The vacated slots go back to the empty value, releasing what they held.
  if constexpr (!std::is_trivially_destructible_v<T>) std::fill(D + FCount - ANombre, D + FCount, T());
  FCount -= ANombre;
}

template <class T>
Integer TypeListe<T>::RemoveOnce(const T& X, Boolean AFromEnd) {
  const Integer LIndex = AFromEnd ? LastIndexOf(X) : IndexOf(X);
  if (LIndex >= 0) Delete(LIndex);
  return LIndex;
}

template <class T>
void TypeListe<T>::RemoveEvery(std::span<const T> A, Boolean AFromEnd) {
  // The values may be items of this list: read them from an array held here.
  TTableauPartage<T> LGarde;
  if (FItems.Contient(A.data())) LGarde = FItems;
  for (const T& X : A) RemoveOnce(X, AFromEnd);
}

template <class T>
Integer TypeListe<T>::Remove(const T& X) {
  VerifierInitialisation();
  TypeListe LReste;
  Integer LRetires = 0;
  const T* D = FItems.Data();
  for (Integer I = 0; I < FCount; ++I) {
    if (ComparerItems(D[I], X) != 0)
      LReste.Append(D[I]);
    else
      ++LRetires;
  }
  *this = std::move(LReste);
  return LRetires;
}

template <class T>
void TypeListe<T>::SortInPlace() {
  VerifierInitialisation();
  if (FCount < 2 || !FUnsorted) return;
  if (FItems.Length() != FCount)
    Redimensionner(FCount);
  else
    RendreUnique();
  T* D = FItems.Data();
  TComparateur::Avec([&](auto Cmp) {
    std::sort(D, D + FCount, [&](const T& A, const T& B) { return Cmp(A, B) < 0; });
  });
  FUnsorted = false;
}

template <class T>
template <class F>
void TypeListe<T>::SortInPlace(F AComparaison) {
  VerifierInitialisation();
  if (FCount < 2) return;
  if (FItems.Length() != FCount)
    Redimensionner(FCount);
  else
    RendreUnique();
  T* D = FItems.Data();
  std::sort(D, D + FCount, [&](const T& A, const T& B) { return AComparaison(A, B) < 0; });
  FUnsorted = true;  // not the class order any more
}

template <class T>
template <class P>
TypeListe<T> TypeListe<T>::Extract(P APredicat) const {
  VerifierInitialisation();
  TTableauPartage<T> LItems = FItems;  // the predicate may change this list
  const Integer N = FCount;
  TypeListe R;
  R.AssurerCapacite(N);
  for (Integer I = 0; I < N; ++I)
    if (APredicat(LItems.Data()[I])) R.Append(LItems.Data()[I]);
  if (R.FCount < N - 100) R.Compacter();
  return R;
}

template <class T>
void TypeListe<T>::Compacter() {
  VerifierInitialisation();
  if (FItems.Length() > FCount) Redimensionner(FCount);
}

extern template class TypeListe<Cardinal>;
extern template class TypeListe<Integer>;
extern template class TypeListe<String>;

}  // namespace cy
