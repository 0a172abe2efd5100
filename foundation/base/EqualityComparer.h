// Equality and hashing of the key types of the hash containers: the default
// for numbers, strings, GUIDs, class references, pairs and plain records, and
// the class-level comparer of a key type, which may be replaced once.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/base/Exception.h"
#include "foundation/base/Pair.h"
#include "foundation/base/Types.h"

namespace cy {

template <class T>
struct IEqualityComparer {
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const T& A, const T& B) const = 0;
  virtual Integer GetHashCode(const T& A) const = 0;
};

namespace detail_hachage {

// Spreads the bits of a number over the whole word (the tables index by the
// low bits, and keys are often multiples of a power of two).
inline constexpr UInt64 Melanger(UInt64 x) noexcept {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}
inline constexpr Cardinal Melanger32(Cardinal x) noexcept {
  x ^= x >> 16;
  x *= 0x85ebca6bU;
  x ^= x >> 13;
  x *= 0xc2b2ae35U;
  x ^= x >> 16;
  return x;
}
inline Integer HacherOctets(const void* AData, std::size_t ATaille) noexcept {
  // FNV-1a, then spread.
  UInt64 h = 0xcbf29ce484222325ULL;
  const auto* p = static_cast<const Byte*>(AData);
  for (std::size_t i = 0; i < ATaille; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
  return static_cast<Integer>(static_cast<Cardinal>(Melanger(h)));
}

template <class T, class = void>
struct AStdHash : std::false_type {};
template <class T>
struct AStdHash<T, std::void_t<decltype(std::hash<T>{}(std::declval<const T&>()))>> : std::true_type {};

template <class T>
struct EstPaire : std::false_type {};
template <class K, class V>
struct EstPaire<TPair<K, V>> : std::true_type {};

}  // namespace detail_hachage

// The default equality and hash of a type.
template <class T>
struct TEqualityComparerDefaut {
  static bool Equals(const T& A, const T& B) {
    if constexpr (std::is_floating_point_v<T>)
      return std::memcmp(&A, &B, sizeof(T)) == 0;
    else
      return A == B;
  }
  static Integer GetHashCode(const T& A) {
    using namespace detail_hachage;
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      if constexpr (sizeof(T) <= 4)
        return static_cast<Integer>(Melanger32(static_cast<Cardinal>(A)));
      else
        return static_cast<Integer>(static_cast<Cardinal>(Melanger(static_cast<UInt64>(A))));
    } else if constexpr (std::is_pointer_v<T>) {
      return static_cast<Integer>(static_cast<Cardinal>(Melanger(reinterpret_cast<std::uintptr_t>(A))));
    } else if constexpr (std::is_floating_point_v<T>) {
      return HacherOctets(&A, sizeof(T));
    } else if constexpr (std::is_same_v<T, String>) {
      return HacherOctets(A.data(), A.size() * sizeof(Char));
    } else if constexpr (EstPaire<T>::value) {
      const Cardinal h1 = static_cast<Cardinal>(TEqualityComparerDefaut<decltype(A.Key)>::GetHashCode(A.Key));
      const Cardinal h2 = static_cast<Cardinal>(TEqualityComparerDefaut<decltype(A.Value)>::GetHashCode(A.Value));
      return static_cast<Integer>(Melanger32(h1 * 31u + h2));
    } else if constexpr (AStdHash<T>::value) {
      return static_cast<Integer>(static_cast<Cardinal>(Melanger(std::hash<T>{}(A))));
    } else {
      static_assert(std::has_unique_object_representations_v<T>,
                    "give this key type a hash: specialise TEqualityComparerDefaut");
      return HacherOctets(&A, sizeof(T));
    }
  }
};

// The class-level comparer of a key type: the default until replaced, once.
template <class T>
class TComparateurEgalite {
 public:
  static const IEqualityComparer<T>* Remplacant() noexcept { return sRemplacant; }
  static void SetComparer(const IEqualityComparer<T>* AComparer) {
    if (sRemplace) throw ENotSupportedException(SReaffectationDouble);
    sRemplacant = AComparer;
    sRemplace = true;
  }
  static bool Equals(const T& A, const T& B) {
    return sRemplacant ? sRemplacant->Equals(A, B) : TEqualityComparerDefaut<T>::Equals(A, B);
  }
  static Integer GetHashCode(const T& A) {
    return sRemplacant ? sRemplacant->GetHashCode(A) : TEqualityComparerDefaut<T>::GetHashCode(A);
  }

 private:
  static inline const IEqualityComparer<T>* sRemplacant = nullptr;
  static inline bool sRemplace = false;
};

}  // namespace cy
