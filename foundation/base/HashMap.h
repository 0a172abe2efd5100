// THashMap<K, V> and TypeHashSet<T>: value-type hash containers with open
// addressing (linear probing, removal by backward shifting), stored hash
// codes, and a slot array shared between copies until the first write.
#pragma once

#include <climits>
#include <initializer_list>
#include <memory>
#include <utility>

#include "foundation/base/EqualityComparer.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Pair.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(HashMap, SArgumentHorsLimites, u"Argument hors limites");

namespace detail_hashmap {

// The table discipline shared by the map and the set. TItem has HashCode
// (-1 marks an empty slot) and its key as Cle(item).
template <class TItem, class K, class Traits>
class TTable {
 public:
  Integer Count() const noexcept { return FCount; }
  Integer NbSlots() const noexcept { return FNbSlots; }
  Integer GrowThreshold() const noexcept { return FGrowThreshold; }

  void Clear() {
    FItems.reset();
    FCount = 0;
    FNbSlots = 0;
    FGrowThreshold = 0;
  }

  void SetCapacity(Integer N) {
    if (N < FCount) throw EArgumentOutOfRangeException(SArgumentHorsLimites);
    Integer LSlots = 0;
    if (N > 0) {
      LSlots = 4;
      while (LSlots < N) LSlots *= 2;
    }
    Reconstruire(LSlots);
  }

 protected:
  static Integer Hacher(const K& AKey) {
    const Integer h = TComparateurEgalite<K>::GetHashCode(AKey);
    return ((h & 0x7FFFFFFF) + 1) & 0x7FFFFFFF;
  }

  void VerifierInitialisation() const {
    if (!FItems && FCount != 0) throw EListError(SInitialisationManquante);
  }

  // The slot of the key, or the complement of its insertion slot
  // (INT_MIN when there is no slot array).
  Integer Chercher(const K& AKey, Integer AHash) const {
    if (FNbSlots == 0) return INT_MIN;
    const Integer LMasque = FNbSlots - 1;
    const TItem* LItems = FItems.get();
    Integer i = AHash & LMasque;
    for (;;) {
      const TItem& LItem = LItems[i];
      if (LItem.HashCode == -1) return ~i;
      if (LItem.HashCode == AHash && TComparateurEgalite<K>::Equals(Traits::Cle(LItem), AKey)) return i;
      i = (i + 1) & LMasque;
    }
  }

  void RendreUnique() {
    if (FItems && FItems.use_count() > 1) {
      auto LCopie = std::make_shared<TItem[]>(static_cast<std::size_t>(FNbSlots));
      for (Integer i = 0; i < FNbSlots; ++i) LCopie[i] = FItems[i];
      FItems = std::move(LCopie);
    }
  }

  void Reconstruire(Integer ANbSlots) {
    if (ANbSlots == FNbSlots) return;
    if (ANbSlots < 0) throw EOutOfMemory(u"Mémoire insuffisante");
    std::shared_ptr<TItem[]> LAncien = std::move(FItems);
    const Integer LAncienNb = FNbSlots;
    FItems = ANbSlots ? std::make_shared<TItem[]>(static_cast<std::size_t>(ANbSlots)) : nullptr;
    FNbSlots = ANbSlots;
    FGrowThreshold = ANbSlots / 2 + ANbSlots / 4;
    for (Integer i = 0; i < ANbSlots; ++i) FItems[i].HashCode = -1;
    if (!LAncien) return;
    const bool LPartage = LAncien.use_count() > 1;
    const Integer LMasque = ANbSlots - 1;
    for (Integer j = 0; j < LAncienNb; ++j) {
      TItem& LItem = LAncien[j];
      if (LItem.HashCode == -1) continue;
      Integer i = LItem.HashCode & LMasque;
      while (FItems[i].HashCode != -1) i = (i + 1) & LMasque;
      if (LPartage)
        FItems[i] = LItem;
      else
        FItems[i] = std::move(LItem);
    }
  }

  void Grandir() { Reconstruire(FNbSlots == 0 ? 4 : FNbSlots * 2); }

  // Empties slot AIndice and shifts the following items of its probe chain back.
  void RetirerA(Integer AIndice) {
    const Integer LMasque = FNbSlots - 1;
    TItem* LItems = FItems.get();
    Integer LTrou = AIndice;
    LItems[LTrou].HashCode = -1;
    Integer i = LTrou;
    for (;;) {
      i = (i + 1) & LMasque;
      if (LItems[i].HashCode == -1) break;
      const Integer B = LItems[i].HashCode & LMasque;
      const bool LReste = LTrou < i ? (LTrou < B && B <= i) : (B > LTrou || B <= i);
      if (LReste) continue;
      LItems[LTrou] = std::move(LItems[i]);
      LItems[i].HashCode = -1;
      LTrou = i;
    }
    LItems[LTrou] = TItem{};
    LItems[LTrou].HashCode = -1;
    --FCount;
  }

  std::shared_ptr<TItem[]> FItems;
  Integer FCount = 0;
  Integer FGrowThreshold = 0;
  Integer FNbSlots = 0;
};

// Walks the occupied slots of a shared slot array.
template <class TItem, class TCourant, class Extraire>
class TEnumerateur {
 public:
  TEnumerateur() = default;
  TEnumerateur(std::shared_ptr<TItem[]> AItems, Integer ANbSlots) : FItems(std::move(AItems)), FNbSlots(ANbSlots) {}
  Boolean MoveNext() {
    while (++FIndex < FNbSlots)
      if (FItems[FIndex].HashCode != -1) return true;
    FIndex = FNbSlots;
    return false;
  }
  TCourant GetCurrent() const { return Extraire{}(FItems[FIndex]); }

  // Range-for support.
  TEnumerateur& begin() {
    MoveNext();
    return *this;
  }
  Integer end() const noexcept { return FNbSlots; }
  friend bool operator!=(const TEnumerateur& A, Integer AFin) { return A.FIndex < AFin; }
  TEnumerateur& operator++() {
    MoveNext();
    return *this;
  }
  TCourant operator*() const { return GetCurrent(); }

 private:
  std::shared_ptr<TItem[]> FItems;
  Integer FNbSlots = 0;
  Integer FIndex = -1;
};

}  // namespace detail_hashmap

template <class K, class V>
struct THashMapItem {
  Integer HashCode = -1;
  K Key{};
  V Value{};
};

namespace detail_hashmap {
template <class K, class V>
struct TraitsMap {
  static const K& Cle(const THashMapItem<K, V>& AItem) noexcept { return AItem.Key; }
};
template <class K, class V>
struct ExtraireCle {
  K operator()(const THashMapItem<K, V>& AItem) const { return AItem.Key; }
};
template <class K, class V>
struct ExtrairePaire {
  TPair<K, V> operator()(const THashMapItem<K, V>& AItem) const { return TPair<K, V>(AItem.Key, AItem.Value); }
};
}  // namespace detail_hashmap

template <class K, class V>
class THashMap : public detail_hashmap::TTable<THashMapItem<K, V>, K, detail_hashmap::TraitsMap<K, V>> {
  using Base = detail_hashmap::TTable<THashMapItem<K, V>, K, detail_hashmap::TraitsMap<K, V>>;

 public:
  using TItem = THashMapItem<K, V>;
  using TKeyEnumerator = detail_hashmap::TEnumerateur<TItem, K, detail_hashmap::ExtraireCle<K, V>>;
  using TPairEnumerator = detail_hashmap::TEnumerateur<TItem, TPair<K, V>, detail_hashmap::ExtrairePaire<K, V>>;

  // The keys at the time it was taken.
  class TKeyCollection {
   public:
    TKeyCollection(std::shared_ptr<TItem[]> AItems, Integer ANbSlots, Integer ACount)
        : FItems(std::move(AItems)), FNbSlots(ANbSlots), FCount(ACount) {}
    TKeyEnumerator GetEnumerator() const { return TKeyEnumerator(FItems, FNbSlots); }
    TKeyEnumerator begin() const { return GetEnumerator().begin(); }
    Integer end() const noexcept { return FNbSlots; }
    Integer Count() const noexcept { return FCount; }
    TArray<K> ToArray() const {
      TArray<K> L;
      L.reserve(static_cast<std::size_t>(FCount));
      for (Integer i = 0; i < FNbSlots; ++i)
        if (FItems[i].HashCode != -1) L.push_back(FItems[i].Key);
      return L;
    }

   private:
    std::shared_ptr<TItem[]> FItems;
    Integer FNbSlots;
    Integer FCount;
  };

  static void SetComparer(const IEqualityComparer<K>* AComparer) { TComparateurEgalite<K>::SetComparer(AComparer); }

  void Add(const K& AKey, const V& AValue) {
    if (!TryAdd(AKey, AValue)) throw EListError(SDuplicateItem);
  }

  Boolean TryAdd(const K& AKey, const V& AValue) {
    this->VerifierInitialisation();
    if (this->FCount >= this->FGrowThreshold) this->Grandir();
    const Integer h = Base::Hacher(AKey);
    const Integer i = this->Chercher(AKey, h);
    if (i >= 0) return false;
    Stocker(~i, h, AKey, AValue);
    return true;
  }

  void AddOrSetValue(const K& AKey, const V& AValue) {
    this->VerifierInitialisation();
    const Integer h = Base::Hacher(AKey);
    Integer i = this->Chercher(AKey, h);
    if (i >= 0) {
      this->RendreUnique();
      this->FItems[i].Value = AValue;
      return;
    }
    if (this->FCount >= this->FGrowThreshold) {
      this->Grandir();
      i = this->Chercher(AKey, h);
    }
    Stocker(~i, h, AKey, AValue);
  }

  Boolean TryGetValue(const K& AKey, V& AValue) const {
    this->VerifierInitialisation();
    const Integer i = this->Chercher(AKey, Base::Hacher(AKey));
    if (i < 0) {
      AValue = V{};
      return false;
    }
    AValue = this->FItems[i].Value;
    return true;
  }

  V GetValue(const K& AKey) const {
    this->VerifierInitialisation();
    const Integer i = this->Chercher(AKey, Base::Hacher(AKey));
    return i < 0 ? V{} : this->FItems[i].Value;
  }

  // The stored value, none when absent; valid until the next write.
  const V* Trouver(const K& AKey) const {
    this->VerifierInitialisation();
    const Integer i = this->Chercher(AKey, Base::Hacher(AKey));
    return i < 0 ? nullptr : &this->FItems[i].Value;
  }

  Boolean ContainsKey(const K& AKey) const {
    this->VerifierInitialisation();
    return this->Chercher(AKey, Base::Hacher(AKey)) >= 0;
  }

  V Extract(const K& AKey) {
    this->VerifierInitialisation();
    const Integer i = this->Chercher(AKey, Base::Hacher(AKey));
    if (i < 0) return V{};
    this->RendreUnique();
    V LValeur = std::move(this->FItems[i].Value);
    this->RetirerA(i);
    return LValeur;
  }

  TKeyCollection Keys() const { return TKeyCollection(this->FItems, this->FNbSlots, this->FCount); }
  TPairEnumerator GetEnumerator() const { return TPairEnumerator(this->FItems, this->FNbSlots); }
  TPairEnumerator begin() const { return GetEnumerator().begin(); }
  Integer end() const noexcept { return this->FNbSlots; }

 private:
  void Stocker(Integer ASlot, Integer AHash, const K& AKey, const V& AValue) {
    this->RendreUnique();
    TItem& LItem = this->FItems[ASlot];
    LItem.HashCode = AHash;
    LItem.Key = AKey;
    LItem.Value = AValue;
    ++this->FCount;
  }
};

template <class T>
struct THashSetItem {
  Integer HashCode = -1;
  T Value{};
};

namespace detail_hashmap {
template <class T>
struct TraitsSet {
  static const T& Cle(const THashSetItem<T>& AItem) noexcept { return AItem.Value; }
};
template <class T>
struct ExtraireValeur {
  T operator()(const THashSetItem<T>& AItem) const { return AItem.Value; }
};
}  // namespace detail_hashmap

template <class T>
class TypeHashSet : public detail_hashmap::TTable<THashSetItem<T>, T, detail_hashmap::TraitsSet<T>> {
  using Base = detail_hashmap::TTable<THashSetItem<T>, T, detail_hashmap::TraitsSet<T>>;

 public:
  using TItem = THashSetItem<T>;
  using TEnumerator = detail_hashmap::TEnumerateur<TItem, T, detail_hashmap::ExtraireValeur<T>>;

  static void SetComparer(const IEqualityComparer<T>* AComparer) { TComparateurEgalite<T>::SetComparer(AComparer); }

  // A set with room for one and a half times the items, holding them.
  static TypeHashSet Create(std::initializer_list<T> AItems) { return Create(AItems.begin(), AItems.size()); }
  static TypeHashSet Create(const TArray<T>& AItems) { return Create(AItems.data(), AItems.size()); }

  Boolean Add(const T& X) {
    this->VerifierInitialisation();
    if (this->FCount >= this->FGrowThreshold) this->Grandir();
    const Integer h = Base::Hacher(X);
    const Integer i = this->Chercher(X, h);
    if (i >= 0) return false;
    this->RendreUnique();
    TItem& LItem = this->FItems[~i];
    LItem.HashCode = h;
    LItem.Value = X;
    ++this->FCount;
    return true;
  }

  Boolean Contains(const T& X) const {
    this->VerifierInitialisation();
    return this->Chercher(X, Base::Hacher(X)) >= 0;
  }

  Boolean Remove(const T& X) {
    this->VerifierInitialisation();
    const Integer i = this->Chercher(X, Base::Hacher(X));
    if (i < 0) return false;
    this->RendreUnique();
    this->RetirerA(i);
    return true;
  }

  TArray<T> Items() const {
    TArray<T> L;
    L.reserve(static_cast<std::size_t>(this->FCount));
    for (Integer i = 0; i < this->FNbSlots; ++i)
      if (this->FItems[i].HashCode != -1) L.push_back(this->FItems[i].Value);
    return L;
  }

  TEnumerator GetEnumerator() const { return TEnumerator(this->FItems, this->FNbSlots); }
  TEnumerator begin() const { return GetEnumerator().begin(); }
  Integer end() const noexcept { return this->FNbSlots; }

 private:
  static TypeHashSet Create(const T* AItems, std::size_t ANb) {
    TypeHashSet L;
    const Integer LNb = static_cast<Integer>(ANb);
    if (LNb > 0) L.SetCapacity(LNb + LNb / 2);
    for (std::size_t i = 0; i < ANb; ++i) L.Add(AItems[i]);
    return L;
  }
};

}  // namespace cy
