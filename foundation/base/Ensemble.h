// TypeEnsemble: the system's sorted set value. Distinct items in strictly
// increasing order under the element type's comparer, searched by halving,
// with set algebra by merging; copies share their items until one writes.
#pragma once

#include <initializer_list>
#include <span>
#include <type_traits>

#include "foundation/base/Pair.h"
#include "foundation/base/TableauPartage.h"

namespace cy {

// The order of number pairs in sets: by key, then by value, both unsigned.
class TComparePairCardinalCardinal final : public IComparer<TPair<Cardinal, Cardinal>> {
 public:
  static Integer Comparer(const TPair<Cardinal, Cardinal>& A, const TPair<Cardinal, Cardinal>& B) noexcept {
    if (A.Key != B.Key) return A.Key < B.Key ? -1 : 1;
    if (A.Value != B.Value) return A.Value < B.Value ? -1 : 1;
    return 0;
  }
  Integer Compare(const TPair<Cardinal, Cardinal>& A, const TPair<Cardinal, Cardinal>& B) const override {
    return Comparer(A, B);
  }
};

namespace detail_conteneurs {
// Installed for the sets of number pairs (it counts as their one replacement).
template <>
struct TComparaisonInstallee<TTagEnsemble, TPair<Cardinal, Cardinal>> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TPair<Cardinal, Cardinal>& A, const TPair<Cardinal, Cardinal>& B) {
    return TComparePairCardinalCardinal::Comparer(A, B);
  }
};
}  // namespace detail_conteneurs

// The set. Fields: FCount items, FItems the shared array whose length is the
// capacity. Invariant: items 0 to FCount - 1 strictly increasing.
template <class T>
class TypeEnsemble {
  using TComparateur = detail_conteneurs::TComparateurClasse<detail_conteneurs::TTagEnsemble, T>;

 public:
  using TItem = T;
  using TIterateurFwd = TIterateurTableau<T>;

  TypeEnsemble() noexcept = default;
  TypeEnsemble(std::initializer_list<T> A) { Assign(A); }

  static TypeEnsemble Create(std::initializer_list<T> A) { return TypeEnsemble(A); }
  static TypeEnsemble Create(std::span<const T> A) {
    TypeEnsemble R;
    R.Assign(A);
    return R;
  }

  // Below this many items Assign inserts one by one; from it on it sorts once.
  // Moving managed items (strings, interfaces, records holding them) costs
  // more, so they keep inserting longer.
  static constexpr Integer SeuilTri() noexcept { return std::is_trivially_copyable_v<T> ? 60 : 3000; }

  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FItems.Length(); }
  Boolean IsEmpty() const noexcept { return FCount == 0; }

  // Replaces the content by the distinct items of A (any order, repeats allowed).
  void Assign(std::span<const T> A);
  void Assign(std::initializer_list<T> A) { Assign(std::span<const T>(A.begin(), A.size())); }
  void Clear() noexcept { FCount = 0; }
  void AssurerCapacite(Integer N);

  Boolean Contains(const T& X) const {
    VerifierInitialisation();
    if (FCount == 0) return false;
    Integer LPos;
    return Dichotomy(X, LPos, 0);
  }
  // Searches positions ABorneInf to the end: true with the position of X, or
  // false with the position where X would be inserted.
  Boolean Dichotomy(const T& X, Integer& AOuInserer, Integer ABorneInf = 0) const;
  Boolean FindPos(const T& X, Integer& APos) const { return Dichotomy(X, APos, 0); }

  // A negative N counts from the end.
  const T& GetItem(Integer N) const {
    VerifierInitialisation();
    if (N < 0) N += FCount;
    if (static_cast<Cardinal>(N) >= static_cast<Cardinal>(FCount)) detail_conteneurs::LeverErreurEtendue();
    return FItems.Data()[N];
  }
  const T& operator[](Integer N) const { return GetItem(N); }
  TArray<T> Items() const;
  TTableauPartage<T> _ItemsByRef();
  Boolean IsEqual(const TypeEnsemble& A) const;
  Boolean Intersects(const TypeEnsemble& A) const;
  Boolean Intersects(std::span<const T> A) const;
  Boolean Intersects(std::initializer_list<T> A) const { return Intersects(std::span<const T>(A.begin(), A.size())); }

  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurFwd begin() const { return GetEnumerator(); }
  TFinIteration end() const noexcept { return {}; }

  // True when X was added; a present item leaves the set as it is.
  Boolean Add(const T& X) {
    // Plain items are copied first: X may lie in the array about to be replaced.
    using TValeur = std::conditional_t<std::is_trivially_copyable_v<T>, const T, const T&>;
    TValeur LValeur = X;
    const Integer N = FCount;
    const T* LItems = FItems.Data();
    Integer LPos = N;
    if (N > 0) {
      if (!LItems) [[unlikely]]
        VerifierInitialisation();
      // Items usually arrive in increasing order: one comparison, no search.
      if (ComparerItems(LItems[N - 1], LValeur) >= 0) [[unlikely]] {
        const Integer R = Chercher(LItems, 0, N, LValeur);
        if (R >= 0) return false;
        LPos = ~R;
      }
    }
    // Neither way hands out this set's address, so that a loop of additions
    // keeps the count in a register.
    T* D = FItems.PreparerInsertion(N, LPos);
    D[LPos] = LValeur;
    FCount = N + 1;
    return true;
  }
  // The number of items added.
  Integer Add(const TypeEnsemble& A);
  Integer Add(std::span<const T> A) { return Add(Create(A)); }
  Integer Add(std::initializer_list<T> A) { return Add(Create(A)); }

  Boolean Remove(const T& X);
  // The number of items removed.
  Integer Remove(const TypeEnsemble& A);
  Integer Remove(std::span<const T> A) { return Remove(Create(A)); }
  Integer Remove(std::initializer_list<T> A) { return Remove(Create(A)); }
  T Delete(Integer APos);

  void Intersect(const TypeEnsemble& A) { *this = Intersection(*this, A); }
  void Intersect(std::span<const T> A) { *this = Intersection(*this, Create(A)); }
  void Intersect(std::initializer_list<T> A) { *this = Intersection(*this, Create(A)); }

  // Merge of two sets; with AAvecCommuns false, the common items are left
  // out (symmetric difference).
  static TypeEnsemble Fusion(const TypeEnsemble& A, const TypeEnsemble& B, Boolean AAvecCommuns);
  static TypeEnsemble Intersection(const TypeEnsemble& A, const TypeEnsemble& B);
  static TypeEnsemble Difference(const TypeEnsemble& A, const TypeEnsemble& B);
  // Every item of A is in B.
  static Boolean Inclus(const TypeEnsemble& A, const TypeEnsemble& B);

  friend TypeEnsemble operator+(const TypeEnsemble& A, const TypeEnsemble& B) { return Fusion(A, B, true); }
  friend TypeEnsemble operator*(const TypeEnsemble& A, const TypeEnsemble& B) { return Intersection(A, B); }
  friend TypeEnsemble operator-(const TypeEnsemble& A, const TypeEnsemble& B) { return Difference(A, B); }
  friend Boolean operator<=(const TypeEnsemble& A, const TypeEnsemble& B) { return Inclus(A, B); }

  static void SetComparer(std::shared_ptr<const IComparer<T>> AComparer) { TComparateur::Set(std::move(AComparer)); }
  static const IComparer<T>& GetComparer() { return TComparateur::Get(); }
  static Integer ComparerItems(const T& A, const T& B) { return TComparateur::Comparer(A, B); }

  Integer NormaliserIndex(Integer N, Boolean AApresFin = false) const noexcept {
    if (N < 0) return N + FCount;
    if (AApresFin && N == 0) return FCount;
    return N;
  }
  static constexpr Integer CapaciteSuivante(Integer N) noexcept { return detail_conteneurs::CapaciteSuivante(N); }
  void RendreUnique() {
    if (FItems.Partage()) [[unlikely]]
      FItems = TTableauPartage<T>::Creer(FItems.Length(), FItems.Data(), FCount, false);
  }
  void VerifierInitialisation() const {
    if (!FItems.Assigne() && FCount != 0) [[unlikely]]
      detail_conteneurs::LeverInitialisationManquante();
  }

 private:
  // Dichotomy over the items ADebut to AFin - 1 of D: the position of X, or
  // the complement of the position where X would go.
  static Integer Chercher(const T* D, Integer ADebut, Integer AFin, const T& X);
  static TypeEnsemble AvecCapacite(Integer ACapacite) {
    TypeEnsemble R;
    R.FItems = TTableauPartage<T>(ACapacite);
    return R;
  }

  // A bit-field of a 64-bit unit: signed 32-bit range, but stores of 32-bit
  // items cannot alias it (see TypeListe).
  Int64 FCount : 32 = 0;
  TTableauPartage<T> FItems;

  template <class U>
  friend struct TAccesInterneEnsemble;
};

// ---------------------------------------------------------------------------
// Out-of-line members: instantiated once for the common element types.

template <class T>
void TypeEnsemble<T>::AssurerCapacite(Integer N) {
  if (N < 0) detail_conteneurs::LeverArgumentInvalide();
  VerifierInitialisation();
  if (FItems.Length() < N) FItems.Redimensionner(N, FCount);
}

template <class T>
void TypeEnsemble<T>::Assign(std::span<const T> A) {
  if (A.size() > 0x7FFFFFFF) detail_conteneurs::LeverArgumentInvalide();
  const Integer N = static_cast<Integer>(A.size());
  // A may hold items of this set: keep the old array readable until the end.
  TTableauPartage<T> LAncien = std::move(FItems);
  FCount = 0;
  if (N < SeuilTri()) {
    FItems = TTableauPartage<T>(N);
    for (const T& X : A) Add(X);
    return;
  }
  TTableauPartage<T> LTri = TTableauPartage<T>::Creer(N, const_cast<T*>(A.data()), N, false);
  T* D = LTri.Data();
  TComparateur::Avec([&](auto Cmp) {
    std::sort(D, D + N, [&](const T& X, const T& Y) { return Cmp(X, Y) < 0; });
    // Drop the repeats in one pass; a second array is made only at the first repeat.
    Integer I = 1;
    while (I < N && Cmp(D[I - 1], D[I]) != 0) ++I;
    if (I >= N) {
      FItems = std::move(LTri);
      FCount = N;
      return;
    }
    TTableauPartage<T> LUniques = TTableauPartage<T>::Creer(N, D, I, true);
    T* U = LUniques.Data();
    Integer K = I;
    for (Integer J = I + 1; J < N; ++J)
      if (Cmp(U[K - 1], D[J]) != 0) U[K++] = std::move(D[J]);
    FItems = std::move(LUniques);
    FCount = K;
  });
}

template <class T>
Boolean TypeEnsemble<T>::Dichotomy(const T& X, Integer& AOuInserer, Integer ABorneInf) const {
  VerifierInitialisation();
  const Integer R = Chercher(FItems.Data(), ABorneInf < 0 ? 0 : ABorneInf, FCount, X);
  AOuInserer = R >= 0 ? R : ~R;
  return R >= 0;
}

template <class T>
Integer TypeEnsemble<T>::Chercher(const T* D, Integer ADebut, Integer AFin, const T& X) {
  Integer LBas = ADebut;
  Integer LHaut = AFin - 1;
  return TComparateur::Avec([&](auto Cmp) -> Integer {
    while (LBas <= LHaut) {
      const Integer LMilieu = LBas + (LHaut - LBas) / 2;
      const Integer C = Cmp(D[LMilieu], X);
      if (C < 0)
        LBas = LMilieu + 1;
      else if (C == 0)
        return LMilieu;
      else
        LHaut = LMilieu - 1;
    }
    return ~LBas;
  });
}

template <class T>
TArray<T> TypeEnsemble<T>::Items() const {
  VerifierInitialisation();
  return TArray<T>(FItems.Data(), FItems.Data() + FCount);
}

template <class T>
TTableauPartage<T> TypeEnsemble<T>::_ItemsByRef() {
  VerifierInitialisation();
  if (FItems.Length() != FCount) FItems.Redimensionner(FCount, FCount);
  return FItems;
}

template <class T>
Boolean TypeEnsemble<T>::IsEqual(const TypeEnsemble& A) const {
  VerifierInitialisation();
  A.VerifierInitialisation();
  if (FCount != A.FCount) return false;
  const T* D = FItems.Data();
  const T* E = A.FItems.Data();
  return TComparateur::Avec([&](auto Cmp) -> Boolean {
    for (Integer I = 0; I < FCount; ++I)
      if (Cmp(D[I], E[I]) != 0) return false;
    return true;
  });
}

template <class T>
Boolean TypeEnsemble<T>::Intersects(const TypeEnsemble& A) const {
  VerifierInitialisation();
  A.VerifierInitialisation();
  const T* D = FItems.Data();
  const T* E = A.FItems.Data();
  return TComparateur::Avec([&](auto Cmp) -> Boolean {
    Integer I = 0, J = 0;
    while (I < FCount && J < A.FCount) {
      const Integer C = Cmp(D[I], E[J]);
      if (C < 0)
        ++I;
      else if (C > 0)
        ++J;
      else
        return true;
    }
    return false;
  });
}

template <class T>
Boolean TypeEnsemble<T>::Intersects(std::span<const T> A) const {
  for (const T& X : A)
    if (Contains(X)) return true;
  return false;
}

template <class T>
TypeEnsemble<T> TypeEnsemble<T>::Fusion(const TypeEnsemble& A, const TypeEnsemble& B, Boolean AAvecCommuns) {
  A.VerifierInitialisation();
  B.VerifierInitialisation();
  TypeEnsemble R = AvecCapacite(A.FCount + B.FCount);
  const T* D = A.FItems.Data();
  const T* E = B.FItems.Data();
  T* S = R.FItems.Data();
  Integer K = 0;
  TComparateur::Avec([&](auto Cmp) {
    Integer I = 0, J = 0;
    while (I < A.FCount && J < B.FCount) {
      const Integer C = Cmp(D[I], E[J]);
      if (C < 0) {
        S[K++] = D[I++];
      } else if (C == 0) {
        if (AAvecCommuns) S[K++] = D[I];
        ++I;
        ++J;
      } else {
        S[K++] = E[J++];
      }
    }
    while (I < A.FCount) S[K++] = D[I++];
    while (J < B.FCount) S[K++] = E[J++];
  });
  R.FCount = K;
  return R;
}

template <class T>
TypeEnsemble<T> TypeEnsemble<T>::Intersection(const TypeEnsemble& A, const TypeEnsemble& B) {
  A.VerifierInitialisation();
  B.VerifierInitialisation();
  TypeEnsemble R = AvecCapacite(A.FCount > B.FCount ? A.FCount : B.FCount);
  const T* D = A.FItems.Data();
  const T* E = B.FItems.Data();
  T* S = R.FItems.Data();
  Integer K = 0;
  TComparateur::Avec([&](auto Cmp) {
    Integer I = 0, J = 0;
    while (I < A.FCount && J < B.FCount) {
      const Integer C = Cmp(D[I], E[J]);
      if (C < 0) {
        ++I;
      } else if (C > 0) {
        ++J;
      } else {
        S[K++] = D[I];
        ++I;
        ++J;
      }
    }
  });
  R.FCount = K;
  return R;
}

template <class T>
TypeEnsemble<T> TypeEnsemble<T>::Difference(const TypeEnsemble& A, const TypeEnsemble& B) {
  A.VerifierInitialisation();
  B.VerifierInitialisation();
  TypeEnsemble R = AvecCapacite(A.FCount);
  const T* D = A.FItems.Data();
  T* S = R.FItems.Data();
  Integer K = 0;
  // Each item of A is searched in B from where the previous one was found or
  // would go: the range left to search shrinks as A advances.
  Integer LBorne = 0;
  for (Integer I = 0; I < A.FCount; ++I) {
    Integer LPos;
    if (!B.Dichotomy(D[I], LPos, LBorne)) S[K++] = D[I];
    LBorne = LPos;
  }
  R.FCount = K;
  return R;
}

template <class T>
Boolean TypeEnsemble<T>::Inclus(const TypeEnsemble& A, const TypeEnsemble& B) {
  A.VerifierInitialisation();
  B.VerifierInitialisation();
  if (A.FCount > B.FCount) return false;
  const T* D = A.FItems.Data();
  Integer LBorne = 0;
  for (Integer I = 0; I < A.FCount; ++I) {
    Integer LPos;
    if (!B.Dichotomy(D[I], LPos, LBorne)) return false;
    LBorne = LPos + 1;
  }
  return true;
}

template <class T>
Integer TypeEnsemble<T>::Add(const TypeEnsemble& A) {
  const Integer LAvant = FCount;
  *this = Fusion(*this, A, true);
  return FCount - LAvant;
}

template <class T>
Integer TypeEnsemble<T>::Remove(const TypeEnsemble& A) {
  const Integer LAvant = FCount;
  *this = Difference(*this, A);
  return LAvant - FCount;
}

template <class T>
Boolean TypeEnsemble<T>::Remove(const T& X) {
  Integer LPos;
  if (!FindPos(X, LPos)) return false;
  Delete(LPos);
  return true;
}

template <class T>
T TypeEnsemble<T>::Delete(Integer APos) {
  VerifierInitialisation();
  APos = NormaliserIndex(APos);
  if (APos < 0 || APos >= FCount) detail_conteneurs::LeverErreurEtendue();
  RendreUnique();
  T* D = FItems.Data();
  T R(std::move(D[APos]));
  std::move(D + APos + 1, D + FCount, D + APos);
  if constexpr (!std::is_trivially_destructible_v<T>) D[FCount - 1] = T();
  --FCount;
  return R;
}

extern template class TypeEnsemble<Cardinal>;
extern template class TypeEnsemble<Integer>;
extern template class TypeEnsemble<String>;

}  // namespace cy
