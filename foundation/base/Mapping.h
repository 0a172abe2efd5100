// Mappings: dictionaries whose associations sit in a storage array with
// reusable holes (slots never move), with a sorted index of slot positions
// by key and, when reverse lookup is asked for, one by value. The module
// instances (MappingCardinalInteger...) and the generic TMapping<K, V> with
// comparers and a default value. Value types: arrays shared until written.
#pragma once

#include <memory>
#include <vector>

#include "foundation/base/Domaine.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Liste.h"
#include "foundation/base/Types.h"

namespace cy {

// Two signed numbers, ordered by the first, then the second.
struct TypeDeuxIntegers {
  Integer Premier = 0;
  Integer Second = 0;
  friend constexpr bool operator==(const TypeDeuxIntegers&, const TypeDeuxIntegers&) = default;
  friend constexpr auto operator<=>(const TypeDeuxIntegers&, const TypeDeuxIntegers&) = default;
};

CY_RESOURCESTRING(Mapping, SInsertionDoublon, u"Insertion de doublon");
CY_RESOURCESTRING(Mapping, SErreurCoherence, u"Erreur de cohérence");
CY_RESOURCESTRING(Mapping, SMappingMalParametre, u"Mapping mal paramétré");

namespace detail_mapping {

template <class T>
struct EstCollection : std::false_type {};
template <class T>
struct EstCollection<TypeListe<T>> : std::true_type {};
template <class T>
struct EstCollection<TypeEnsemble<T>> : std::true_type {};

// The comparison of the module instances: numbers by value, pairs of numbers
// by their first then second number, strings by code units, lists and sets by
// count then item by item; week sets by their 64-bit value (used only by the
// value index of reverse lookup, which the program does not turn on for them).
template <class T>
Integer ComparerModele(const T& A, const T& B) {
  if constexpr (std::is_same_v<T, TypeDomaine>) {
    return TypeDomaine::Comparer(A, B);
  } else if constexpr (std::is_same_v<T, TypeDeuxIntegers>) {
    const auto R = A <=> B;
    return R < 0 ? -1 : (R > 0 ? 1 : 0);
  } else if constexpr (EstCollection<T>::value) {
    if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
    using E = std::remove_cvref_t<decltype(A[0])>;
    for (Integer i = 0; i < A.Count(); ++i)
      if (const Integer R = TComparerObjetsParRefs<E>::Comparer(A[i], B[i])) return R;
    return 0;
  } else {
    return TComparerObjetsParRefs<T>::Comparer(A, B);
  }
}

template <class K, class V>
struct TComparateursModele {
  Integer CompareCle(const K& A, const K& B) const { return ComparerModele(A, B); }
  Integer CompareValeur(const V& A, const V& B) const { return ComparerModele(A, B); }
  bool AValeurs() const noexcept { return true; }
};

template <class K, class V>
struct TComparateursGeneriques {
  std::shared_ptr<const IComparer<K>> Cle;
  std::shared_ptr<const IComparer<V>> Valeur;
  Integer CompareCle(const K& A, const K& B) const { return Cle->Compare(A, B); }
  Integer CompareValeur(const V& A, const V& B) const { return Valeur->Compare(A, B); }
  bool AValeurs() const noexcept { return Valeur != nullptr; }
};

template <class K, class V>
struct TAssoc {
  K Cle{};
  V Valeur{};
};

template <class T>
void RendreUnique(std::shared_ptr<std::vector<T>>& A) {
  if (!A)
    A = std::make_shared<std::vector<T>>();
  else if (A.use_count() > 1)
    A = std::make_shared<std::vector<T>>(*A);
}

// Walks an index in one direction; GetEnumerator answers the iterator itself.
template <class K, class V, bool AvecCle>
class TIterateurMapping {
 public:
  using TCourant = std::conditional_t<AvecCle, K, V>;
  TIterateurMapping(std::shared_ptr<std::vector<TAssoc<K, V>>> AAssocs, std::shared_ptr<std::vector<Integer>> AIndex,
                    Integer ACount, Boolean AReverse)
      : FAssocs(std::move(AAssocs)), FIndex(std::move(AIndex)), FReverse(AReverse) {
    FIndexCourant = AReverse ? ACount : -1;
    FLimIndex = AReverse ? 0 : ACount - 1;
  }
  Boolean MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }
  const TCourant& GetCurrent() const {
    const TAssoc<K, V>& A = (*FAssocs)[static_cast<std::size_t>((*FIndex)[static_cast<std::size_t>(FIndexCourant)])];
    if constexpr (AvecCle)
      return A.Cle;
    else
      return A.Valeur;
  }
  TIterateurMapping& GetEnumerator() { return *this; }
  TArray<TCourant> ToArray() {
    TArray<TCourant> L;
    while (MoveNext()) L.push_back(GetCurrent());
    return L;
  }

  // Range-for support.
  TIterateurMapping& begin() {
    FFini = !MoveNext();
    return *this;
  }
  TFinIteration end() const noexcept { return {}; }
  friend bool operator!=(const TIterateurMapping& A, TFinIteration) noexcept { return !A.FFini; }
  TIterateurMapping& operator++() {
    FFini = !MoveNext();
    return *this;
  }
  const TCourant& operator*() const { return GetCurrent(); }

 private:
  std::shared_ptr<std::vector<TAssoc<K, V>>> FAssocs;
  std::shared_ptr<std::vector<Integer>> FIndex;
  Integer FIndexCourant;
  Integer FLimIndex;
  Boolean FReverse;
  Boolean FFini = false;
};

template <class K, class V, class TComparateurs, bool Verifie>
class TMappingCore {
 public:
  using TAssocMapping = TAssoc<K, V>;
  using TIterateurMappingClef = TIterateurMapping<K, V, true>;
  using TITerateurMappingValeur = TIterateurMapping<K, V, false>;

  Integer Count() const noexcept { return FNbAssocsIndexees; }
  Boolean AvecLookupInverse() const noexcept { return FAvecLookupInverse; }
  Integer NbTrous() const noexcept { return FNbAssocs - FNbAssocsIndexees; }

  void Init(Boolean AAvecLookupInverse) {
    FAvecLookupInverse = AAvecLookupInverse;
    Clear();
  }
  // Storage and indexes stay allocated; later insertions overwrite them.
  void Clear() {
    FTrous.reset();
    FNbAssocs = 0;
    FNbAssocsIndexees = 0;
  }

  void SetValue(const K& ACle, const V& AValeur) {
    Integer P;
    if (ChercherCle(ACle, P))
      Remplacer(P, AValeur);
    else
      Ajouter(ACle, AValeur, P);
  }

  Boolean TryGetValue(const K& ACle, V& AValeur) const {
    Integer P;
    if (!ChercherCle(ACle, P)) {
      AValeur = FDefaut;
      return false;
    }
    AValeur = Slot(P).Valeur;
    return true;
  }
  V GetValue(const K& ACle) const {
    Integer P;
    return ChercherCle(ACle, P) ? Slot(P).Valeur : FDefaut;
  }
  Boolean HasKey(const K& ACle) const {
    Integer P;
    return ChercherCle(ACle, P);
  }
  // Position of the key in key order; the complement of the count when absent.
  Integer IndexOf(const K& ACle) const {
    Integer P;
    return ChercherCle(ACle, P) ? P : ~FNbAssocsIndexees;
  }

  // Appends a value to the collection held under a key (a new collection
  // holding it alone when the key is absent).
  template <class E>
    requires EstCollection<V>::value
  void AddTo(const K& ACle, const E& AValeur) {
    Integer P;
    if (ChercherCle(ACle, P)) {
      V L = Slot(P).Valeur;
      AjouterA(L, AValeur);
      Remplacer(P, L);
    } else {
      V L;
      AjouterA(L, AValeur);
      Ajouter(ACle, L, P);
    }
  }
  // Removes one value from the collection held under a key; True when it was there.
  template <class E>
    requires EstCollection<V>::value
  Boolean RemoveOf(const K& ACle, const E& AValeur) {
    Integer P;
    if (!ChercherCle(ACle, P)) return false;
    V L = Slot(P).Valeur;
    Boolean LRetire;
    if constexpr (requires { L.RemoveOnce(AValeur, false); })
      LRetire = L.RemoveOnce(AValeur, false) >= 0;
    else
      LRetire = L.Remove(AValeur);
    if (LRetire) Remplacer(P, L);
    return LRetire;
  }
  template <class E>
    requires EstCollection<V>::value
  Boolean Contains(const K& ACle, const E& AValeur) const {
    Integer P;
    return ChercherCle(ACle, P) && Slot(P).Valeur.Contains(AValeur);
  }
  V GetItems(const K& ACle) const { return GetValue(ACle); }

  Boolean DelKey(const K& ACle) {
    Integer P;
    if (!ChercherCle(ACle, P)) return false;
    const Integer LSlot = (*FIndexParCle)[static_cast<std::size_t>(P)];
    if (FAvecLookupInverse) {
      Integer Q;
      if (!ChercherValeurCle((*FAssocs)[static_cast<std::size_t>(LSlot)].Valeur, ACle, Q)) {
        if constexpr (Verifie) throw EListError(SErreurCoherence);
      } else {
        RendreUnique(FIndexParValeur);
        FIndexParValeur->erase(FIndexParValeur->begin() + Q);
      }
    }
    RendreUnique(FIndexParCle);
    FIndexParCle->erase(FIndexParCle->begin() + P);
    RendreUnique(FAssocs);
    (*FAssocs)[static_cast<std::size_t>(LSlot)] = TAssocMapping{};
    RendreUnique(FTrous);
    const auto LNbTrous = static_cast<std::size_t>(FNbAssocs - FNbAssocsIndexees);
    if (FTrous->size() > LNbTrous)
      (*FTrous)[LNbTrous] = LSlot;
    else
      FTrous->push_back(LSlot);
    --FNbAssocsIndexees;
    return true;
  }

  Boolean HasValue(const V& AValeur) const {
    K LCle;
    return HasValue(AValeur, LCle);
  }
  // True with the first key (in key order) holding the value.
  Boolean HasValue(const V& AValeur, K& ACle) const {
    if (FAvecLookupInverse) {
      Integer Q;
      if (!ChercherValeurSeule(AValeur, Q)) return false;
      ACle = (*FAssocs)[static_cast<std::size_t>((*FIndexParValeur)[static_cast<std::size_t>(Q)])].Cle;
      return true;
    }
    if constexpr (Verifie)
      if (!FComparateurs.AValeurs()) throw ENotSupportedException(SMappingMalParametre);
    for (Integer i = 0; i < FNbAssocsIndexees; ++i)
      if (FComparateurs.CompareValeur(Slot(i).Valeur, AValeur) == 0) {
        ACle = Slot(i).Cle;
        return true;
      }
    return false;
  }

  K KeyOfIndex(Integer AIndice, Boolean AParValeur = false) const { return SlotOrdre(AIndice, AParValeur).Cle; }
  V ValueOfIndex(Integer AIndice, Boolean AParValeur = false) const { return SlotOrdre(AIndice, AParValeur).Valeur; }

  TIterateurMappingClef Keys(Boolean ATriParValeur = false, Boolean AReverse = false) const {
    return TIterateurMappingClef(FAssocs, IndexChoisi(ATriParValeur), FNbAssocsIndexees, AReverse);
  }
  TITerateurMappingValeur Values(Boolean ATriParValeur = false, Boolean AReverse = false) const {
    return TITerateurMappingValeur(FAssocs, IndexChoisi(ATriParValeur), FNbAssocsIndexees, AReverse);
  }

 protected:
  const TAssocMapping& Slot(Integer APosCle) const {
    return (*FAssocs)[static_cast<std::size_t>((*FIndexParCle)[static_cast<std::size_t>(APosCle)])];
  }
  const TAssocMapping& SlotOrdre(Integer AIndice, Boolean AParValeur) const {
    if (AIndice < 0 || AIndice >= FNbAssocsIndexees) throw ERangeError(SRangeError);
    const auto& LIndex = *IndexChoisi(AParValeur);
    return (*FAssocs)[static_cast<std::size_t>(LIndex[static_cast<std::size_t>(AIndice)])];
  }
  std::shared_ptr<std::vector<Integer>> IndexChoisi(Boolean ATriParValeur) const {
    if (ATriParValeur && FAvecLookupInverse) return FIndexParValeur;
    return FIndexParCle;
  }

  template <class E>
  static void AjouterA(V& AListe, const E& AValeur) {
    if constexpr (requires { AListe.Append(AValeur); })
      AListe.Append(AValeur);
    else
      AListe.Add(AValeur);
  }

  // Halving over the key index: the key's position, or where it would go.
  Boolean ChercherCle(const K& ACle, Integer& APos) const {
    Integer LBas = 0, LHaut = FNbAssocsIndexees - 1;
    Boolean LTrouve = false;
    while (LBas <= LHaut) {
      const Integer M = (LBas + LHaut) >> 1;
      const Integer C = FComparateurs.CompareCle(ACle, Slot(M).Cle);
      if (C <= 0) {
        LHaut = M - 1;
        if (C == 0) {
          LTrouve = true;
          LBas = M;
        }
      } else {
        LBas = M + 1;
      }
    }
    APos = LBas;
    return LTrouve;
  }
  Integer ComparerValeurCle(const V& AValeur, const K& ACle, Integer ASlot) const {
    const TAssocMapping& A = (*FAssocs)[static_cast<std::size_t>(ASlot)];
    const Integer C = FComparateurs.CompareValeur(AValeur, A.Valeur);
    return C != 0 ? C : FComparateurs.CompareCle(ACle, A.Cle);
  }
  // Halving over the value index by (value, key).
  Boolean ChercherValeurCle(const V& AValeur, const K& ACle, Integer& APos) const {
    if constexpr (Verifie)
      if (!FComparateurs.AValeurs()) throw ENotSupportedException(SMappingMalParametre);
    Integer LBas = 0, LHaut = FNbAssocsIndexees - 1;
    Boolean LTrouve = false;
    while (LBas <= LHaut) {
      const Integer M = (LBas + LHaut) >> 1;
      const Integer C = ComparerValeurCle(AValeur, ACle, (*FIndexParValeur)[static_cast<std::size_t>(M)]);
      if (C <= 0) {
        LHaut = M - 1;
        if (C == 0) {
          LTrouve = true;
          LBas = M;
        }
      } else {
        LBas = M + 1;
      }
    }
    APos = LBas;
    return LTrouve;
  }
  // The first entry of the value index holding the value.
  Boolean ChercherValeurSeule(const V& AValeur, Integer& APos) const {
    Integer LBas = 0, LHaut = FNbAssocsIndexees - 1;
    Boolean LTrouve = false;
    while (LBas <= LHaut) {
      const Integer M = (LBas + LHaut) >> 1;
      const Integer C = FComparateurs.CompareValeur(
          AValeur, (*FAssocs)[static_cast<std::size_t>((*FIndexParValeur)[static_cast<std::size_t>(M)])].Valeur);
      if (C <= 0) {
        LHaut = M - 1;
        if (C == 0) LTrouve = true;
      } else {
        LBas = M + 1;
      }
    }
    APos = LBas;
    return LTrouve;
  }

  void InsererIndex(std::shared_ptr<std::vector<Integer>>& AIndex, Integer APos, Integer ASlot) {
    RendreUnique(AIndex);
    if (static_cast<Integer>(AIndex->size()) > FNbAssocsIndexees) AIndex->resize(static_cast<std::size_t>(FNbAssocsIndexees));
    AIndex->insert(AIndex->begin() + APos, ASlot);
  }

  void Ajouter(const K& ACle, const V& AValeur, Integer APosCle) {
    if constexpr (Verifie)
      if (APosCle < 0) throw ERangeError(SRangeError);
    Integer LSlot;
    [[maybe_unused]] Boolean LNouveauSlot = false;
    RendreUnique(FAssocs);
    if (FNbAssocs == FNbAssocsIndexees) {
      if (static_cast<Integer>(FAssocs->size()) <= FNbAssocs) FAssocs->resize(static_cast<std::size_t>(FNbAssocs) + 10);
      LSlot = FNbAssocs++;
      LNouveauSlot = true;
    } else {
      LSlot = (*FTrous)[static_cast<std::size_t>(FNbAssocs - FNbAssocsIndexees - 1)];
    }
    (*FAssocs)[static_cast<std::size_t>(LSlot)] = TAssocMapping{ACle, AValeur};
    Integer LPosValeur = 0;
    if (FAvecLookupInverse && ChercherValeurCle(AValeur, ACle, LPosValeur)) {
      if constexpr (Verifie) {
        (*FAssocs)[static_cast<std::size_t>(LSlot)] = TAssocMapping{};
        if (LNouveauSlot) --FNbAssocs;
        throw EListError(SInsertionDoublon);
      }
    }
    InsererIndex(FIndexParCle, APosCle, LSlot);
    if (FAvecLookupInverse) InsererIndex(FIndexParValeur, LPosValeur, LSlot);
    ++FNbAssocsIndexees;
  }

  void Remplacer(Integer APosCle, const V& AValeur) {
    if constexpr (Verifie)
      if (APosCle < 0 || APosCle >= FNbAssocsIndexees) throw ERangeError(SRangeError);
    RendreUnique(FAssocs);
    const Integer LSlot = (*FIndexParCle)[static_cast<std::size_t>(APosCle)];
    TAssocMapping& A = (*FAssocs)[static_cast<std::size_t>(LSlot)];
    if (FAvecLookupInverse) {
      Integer Q;
      if (!ChercherValeurCle(A.Valeur, A.Cle, Q)) {
        if constexpr (Verifie) throw EListError(SErreurCoherence);
        return;
      }
      RendreUnique(FIndexParValeur);
      FIndexParValeur->erase(FIndexParValeur->begin() + Q);
      --FNbAssocsIndexees;  // the value index is one shorter while it is searched
      Integer LNouvellePos;
      const Boolean LDoublon = ChercherValeurCle(AValeur, A.Cle, LNouvellePos);
      ++FNbAssocsIndexees;
      if (LDoublon) {
        FIndexParValeur->insert(FIndexParValeur->begin() + Q, LSlot);
        if constexpr (Verifie) throw EListError(SInsertionDoublon);
        return;
      }
      FIndexParValeur->insert(FIndexParValeur->begin() + LNouvellePos, LSlot);
    }
    A.Valeur = AValeur;
  }

  TComparateurs FComparateurs;
  V FDefaut{};
  std::shared_ptr<std::vector<TAssocMapping>> FAssocs;
  std::shared_ptr<std::vector<Integer>> FTrous;
  std::shared_ptr<std::vector<Integer>> FIndexParCle;
  std::shared_ptr<std::vector<Integer>> FIndexParValeur;
  Integer FNbAssocs = 0;
  Integer FNbAssocsIndexees = 0;
  Boolean FAvecLookupInverse = false;
};

// A module instance: fixed comparisons, no errors of its own.
template <class K, class V>
class TMappingModele : public TMappingCore<K, V, TComparateursModele<K, V>, false> {
 public:
  explicit TMappingModele(Boolean AAvecLookupInverse = false) { this->Init(AAvecLookupInverse); }
  static TMappingModele Create(Boolean AAvecLookupInverse) { return TMappingModele(AAvecLookupInverse); }
};

}  // namespace detail_mapping

using MappingCardinalInteger = detail_mapping::TMappingModele<Cardinal, Integer>;
using MappingIntegerInteger = detail_mapping::TMappingModele<Integer, Integer>;
using MappingDeuxIntegersListeInteger = detail_mapping::TMappingModele<TypeDeuxIntegers, TypeListe<Integer>>;
using MappingIntegerEnsembleInteger = detail_mapping::TMappingModele<Integer, TypeEnsemble<Integer>>;
using MappingStringListeCardinal = detail_mapping::TMappingModele<String, TypeListe<Cardinal>>;
// Week sets never compare equal: used without reverse lookup.
using MappingCardinalDomaine = detail_mapping::TMappingModele<Cardinal, TypeDomaine>;

// The generic mapping: comparers given at creation (the platform defaults
// when none), a default value for absent keys, and checked steps.
template <class K, class V>
class TMapping
    : public detail_mapping::TMappingCore<K, V, detail_mapping::TComparateursGeneriques<K, V>, true> {
 public:
  using TITerateur = typename TMapping::TITerateurMappingValeur;
  using TITerateurClef = typename TMapping::TIterateurMappingClef;

  // Without a value comparer (and AAvecLookupInverse False) the mapping has
  // no value index; asking it for value order then raises.
  explicit TMapping(const V& ADefaut = V{}, std::shared_ptr<const IComparer<K>> AComparerCle = nullptr,
                    std::shared_ptr<const IComparer<V>> AComparerValeur = nullptr, Boolean AAvecLookupInverse = true) {
    this->FDefaut = ADefaut;
    this->FComparateurs.Cle = AComparerCle ? std::move(AComparerCle) : Defaut<K>();
    if (AAvecLookupInverse) this->FComparateurs.Valeur = AComparerValeur ? std::move(AComparerValeur) : Defaut<V>();
    this->Init(AAvecLookupInverse);
  }
  static TMapping Create(const V& ADefaut = V{}, std::shared_ptr<const IComparer<K>> AComparerCle = nullptr,
                         std::shared_ptr<const IComparer<V>> AComparerValeur = nullptr) {
    return TMapping(ADefaut, std::move(AComparerCle), std::move(AComparerValeur));
  }

  TITerateur Values(Boolean ATriParValeur = false, Boolean AReverse = false) const {
    if (ATriParValeur && !this->FComparateurs.AValeurs()) throw ENotSupportedException(SMappingMalParametre);
    return TITerateur(this->FAssocs, this->IndexChoisi(ATriParValeur), this->FNbAssocsIndexees, AReverse);
  }

 private:
  template <class T>
  static std::shared_ptr<const IComparer<T>> Defaut() {
    return std::shared_ptr<const IComparer<T>>(&TComparerObjetsParRefs<T>::Default(), [](const IComparer<T>*) {});
  }
};

}  // namespace cy
