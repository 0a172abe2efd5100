// TPairArray<K, V>: a small sorted dictionary in one array of key/value
// pairs, with a default value per instance type: absent keys read as the
// default and default values are not stored. Copies share the array until
// one of them writes.
#pragma once

#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/base/TableauPartage.h"
#include "foundation/base/Pair.h"
#include "foundation/base/Types.h"

namespace cy {

namespace detail_pairarray {
// Whether a value equals the default, as stored values are compared: by
// their bytes for plain values, by their own equality otherwise (a value that
// holds a reference is equal to the default when it holds the same content).
template <class V>
bool EgalDefaut(const V& A, const V& B) {
  if constexpr (std::is_trivially_copyable_v<V>)
    return std::memcmp(&A, &B, sizeof(V)) == 0;
  else if constexpr (std::equality_comparable<V>)
    return A == B;
  else if constexpr (requires { A.IsEqual(B); })
    return A.IsEqual(B);
  else
    return false;
}
}  // namespace detail_pairarray

template <class K, class V>
class TPairArray {
 public:
  using TPaire = TPair<K, V>;

  static TPairArray Create() { return TPairArray(); }

  // The default value of this instance type, set by the module that owns it.
  static V& ValeurParDefaut() {
    static V sDefaut{};
    return sDefaut;
  }

  Integer Count() const noexcept { return FItems ? static_cast<Integer>(FItems->size()) : 0; }

  V GetValue(const K& AKey) const {
    Integer LPos;
    if (Chercher(AKey, LPos)) return (*FItems)[static_cast<std::size_t>(LPos)].Value;
    return ValeurParDefaut();
  }

  // Stores the value of a key; a value equal to the default is not stored
  // (and leaves a value already stored for the key as it is).
  void SetValue(const K& AKey, const V& AValue) {
    if (detail_pairarray::EgalDefaut(AValue, ValeurParDefaut())) return;
    RendreUnique();
    Integer LPos;
    if (Chercher(AKey, LPos)) {
      (*FItems)[static_cast<std::size_t>(LPos)].Value = AValue;
      return;
    }
    FItems->insert(FItems->begin() + LPos, TPaire(AKey, AValue));
  }

  TArray<K> Keys() const {
    TArray<K> L;
    if (FItems) {
      L.reserve(FItems->size());
      for (const TPaire& P : *FItems) L.push_back(P.Key);
    }
    return L;
  }

  TArray<V> Values() const {
    TArray<V> L;
    if (FItems) {
      L.reserve(FItems->size());
      for (const TPaire& P : *FItems) L.push_back(P.Value);
    }
    return L;
  }

  TPairArray Extract(const TArray<K>& AKeys) const {
    TPairArray R = Create();
    for (const K& LCle : AKeys) R.SetValue(LCle, GetValue(LCle));
    return R;
  }

 private:
  static Integer ComparerCles(const K& A, const K& B) { return TComparerObjetsParRefs<K>::Comparer(A, B); }

  // Search by halving: the position of the key, or where it would go.
  Boolean Chercher(const K& AKey, Integer& APos) const {
    Integer LBas = 0, LHaut = Count() - 1;
    Boolean LTrouve = false;
    while (LBas <= LHaut) {
      const Integer M = LBas + (LHaut - LBas) / 2;
      const Integer C = ComparerCles((*FItems)[static_cast<std::size_t>(M)].Key, AKey);
      if (C < 0)
        LBas = M + 1;
      else {
        LHaut = M - 1;
        if (C == 0) LTrouve = true;
      }
    }
    APos = LBas;
    return LTrouve;
  }

  void RendreUnique() {
    if (!FItems)
      FItems = std::make_shared<std::vector<TPaire>>();
    else if (FItems.use_count() > 1)
      FItems = std::make_shared<std::vector<TPaire>>(*FItems);
  }

  std::shared_ptr<std::vector<TPaire>> FItems;
};

}  // namespace cy
