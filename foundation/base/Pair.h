// TPair: a key and a value side by side, the element of pair sets and pair
// arrays. A plain record: containers compare it by its bytes unless they
// install their own comparer (the set of number pairs does).
#pragma once

namespace cy {

template <class K, class V>
struct TPair {
  K Key{};
  V Value{};

  constexpr TPair() = default;
  constexpr TPair(const K& AKey, const V& AValue) : Key(AKey), Value(AValue) {}

  // Constant-evaluable whenever both members compare so.
  friend bool operator==(const TPair&, const TPair&) = default;
};

}  // namespace cy
