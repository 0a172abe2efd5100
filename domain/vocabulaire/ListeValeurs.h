// The value lists of the domain vocabulary (intervals, numbered interval
// arrays, resources to print): the system's list with the operations these
// lists share, each item type giving its own order and equality.
#pragma once

#include <initializer_list>
#include <span>

#include "foundation/base/Liste.h"

namespace cy {

template <class T>
class TypeListeValeurs : public TypeListe<T> {
  using TBase = TypeListe<T>;

 public:
  using TBase::TBase;
  TypeListeValeurs() noexcept = default;
  TypeListeValeurs(const TBase& A) : TBase(A) {}

  static TypeListeValeurs Create(std::span<const T> A) {
    TypeListeValeurs R;
    R.AppendTableau(A);
    return R;
  }
  static TypeListeValeurs Create(std::initializer_list<T> A) { return Create(std::span<const T>(A.begin(), A.size())); }

  // Empties the list, releasing its array, then appends the items.
  void Assign(std::span<const T> A) {
    *this = TypeListeValeurs();
    this->AppendTableau(A);
  }
  void Assign(std::initializer_list<T> A) { Assign(std::span<const T>(A.begin(), A.size())); }
  void Append(const T& X) { TBase::Append(X); }
  void Append(std::span<const T> A) { this->AppendTableau(A); }
  void Append(std::initializer_list<T> A) { this->AppendTableau(A); }
  void Append(const TypeListeValeurs& A) { TBase::Append(A); }

  // Item N; a negative N counts from the end; outside raises ERangeError
  // "Erreur de vérification d'étendue".
  const T& GetVal(Integer N) const { return this->GetItem(N); }

  // The index of the first item equal to X from ADebut on (a negative ADebut
  // counts from the end), or the complement of the count when there is none.
  Integer IndexOf(const T& X, Integer ADebut = 0) const {
    this->VerifierInitialisation();
    const Integer N = this->Count();
    if (ADebut < 0) ADebut += N;
    if (ADebut < 0) ADebut = 0;
    for (Integer I = ADebut; I < N; ++I)
      if ((*this)[I] == X) return I;
    return ~N;
  }
  Boolean Contains(const T& X) const { return IndexOf(X, 0) >= 0; }

  // Same count and equal items at every position.
  friend bool operator==(const TypeListeValeurs& A, const TypeListeValeurs& B) {
    if (A.Count() != B.Count()) return false;
    for (Integer I = 0; I < A.Count(); ++I)
      if (!(A[I] == B[I])) return false;
    return true;
  }
};

}  // namespace cy
