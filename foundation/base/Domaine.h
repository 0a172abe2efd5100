// TypeDomaine: a set of weeks ("cycles") of the school year in one 64-bit
// word, bit n standing for week n (weeks 1 to 62; bits 0 and 63 are not
// weeks), with its set operators, counting, runs and bracket text.
//
// A plain 8-byte value: every operation is a few word operations and none
// allocates, except the two that build a text or a dynamic array. Week
// numbers outside 0..63, negative ones included, are ignored everywhere (no
// shift by such a count is ever made).
//
// The type's run-time descriptor (an unsigned 64-bit number, compared as
// one, shown in the bracket form) is defined in the serialisation layer
// (foundation/serialisation/DescripteursDomaine.cpp), which every program
// that serialises or describes values links.
#pragma once

#include <array>
#include <bit>
#include <initializer_list>
#include <span>

#include "foundation/base/Types.h"

namespace cy {

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

// A week number, 1..62.
using TypeNumeroCycle = Byte;

// The set of week numbers as the platform lays it out: 8 bytes, week n is bit n.
struct TypeNumerosCycles {
  UInt64 Bits = 0;

  constexpr Boolean Contains(Integer ACycle) const noexcept {
    return static_cast<Cardinal>(ACycle) < 64 && ((Bits >> ACycle) & 1) != 0;
  }
  constexpr TypeNumerosCycles& Include(Integer ACycle) noexcept {
    if (static_cast<Cardinal>(ACycle) < 64) Bits |= UInt64(1) << ACycle;
    return *this;
  }
  friend constexpr bool operator==(TypeNumerosCycles, TypeNumerosCycles) = default;
};

// One signed counter per week 1..62 (element 0 is week 1).
using TypeIntegerParCycle = std::array<Integer, 62>;

struct TypeDomaine {
  UInt64 Valeur = 0;

  static constexpr Byte CPremierCycle = 1;
  static constexpr Byte CDernierCycle = 62;
  // Bits 1..62: the weeks proper.
  static constexpr UInt64 CMasqueSemaines = 0x7FFFFFFFFFFFFFFEULL;

  constexpr TypeDomaine() noexcept = default;
  // The same bits under the other view.
  constexpr TypeDomaine(TypeNumerosCycles ACycles) noexcept : Valeur(ACycles.Bits) {}
  constexpr operator TypeNumerosCycles() const noexcept { return TypeNumerosCycles{Valeur}; }
  // The raw 64-bit value, both ways.
  constexpr explicit TypeDomaine(UInt64 AValeur) noexcept : Valeur(AValeur) {}
  constexpr explicit operator UInt64() const noexcept { return Valeur; }

  constexpr TypeNumerosCycles Cycles() const noexcept { return TypeNumerosCycles{Valeur}; }

  // ---- Counting and bounds ----
  // Bits set among all 64.
  constexpr Integer NombreCycles() const noexcept { return std::popcount(Valeur); }
  // The smallest week 1..62 of the set; 0 when none.
  constexpr Integer PremierCycle() const noexcept {
    const UInt64 V = Valeur & CMasqueSemaines;
    return V ? std::countr_zero(V) : 0;
  }
  // The largest week 62..1 of the set; 0 when none.
  constexpr Integer DernierCycle() const noexcept {
    const UInt64 V = Valeur & CMasqueSemaines;
    return V ? 63 - std::countl_zero(V) : 0;
  }

  // ---- Single weeks ----
  // Sets bit N for N in 0..63; other numbers are ignored.
  constexpr TypeDomaine& AjouterCycle(Integer ACycle) noexcept {
    if (static_cast<Cardinal>(ACycle) < 64) Valeur |= UInt64(1) << ACycle;
    return *this;
  }
  // Clears bit N for N in 0..63; other numbers are ignored.
  constexpr TypeDomaine& EnleverCycle(Integer ACycle) noexcept {
    if (static_cast<Cardinal>(ACycle) < 64) Valeur &= ~(UInt64(1) << ACycle);
    return *this;
  }
  constexpr TypeDomaine& RetirerCycle(Integer ACycle) noexcept { return EnleverCycle(ACycle); }
  // N in 0..63 and bit N set.
  constexpr Boolean Contient(Integer ACycle) const noexcept {
    return static_cast<Cardinal>(ACycle) < 64 && ((Valeur >> ACycle) & 1) != 0;
  }
  // Every bit from ACycleDebut to ACycleFin inclusive (nothing when the end
  // is below the start); the part outside 0..63 does not exist.
  constexpr TypeDomaine& AjouterIntervalle(Integer ACycleDebut, Integer ACycleFin) noexcept {
    Valeur |= MasqueIntervalle(ACycleDebut, ACycleFin);
    return *this;
  }
  // The bits from ADebut to AFin inclusive, limited to 0..63.
  static constexpr UInt64 MasqueIntervalle(Integer ADebut, Integer AFin) noexcept {
    if (AFin < ADebut || AFin < 0 || ADebut > 63) return 0;
    const Integer LBas = ADebut < 0 ? 0 : ADebut;
    const Integer LHaut = AFin > 63 ? 63 : AFin;
    return (~UInt64(0) >> (63 - LHaut)) & (~UInt64(0) << LBas);
  }

  // ---- Whole sets ----
  constexpr void Vider() noexcept { Valeur = 0; }
  constexpr Boolean EstVide() const noexcept { return Valeur == 0; }
  constexpr TypeDomaine& AjouterDomaine(TypeDomaine ADomaine) noexcept {
    Valeur |= ADomaine.Valeur;
    return *this;
  }
  constexpr TypeDomaine& EnleverDomaine(TypeDomaine ADomaine) noexcept {
    Valeur &= ~ADomaine.Valeur;
    return *this;
  }
  constexpr TypeDomaine& Intersecter(TypeDomaine ADomaine) noexcept {
    Valeur &= ADomaine.Valeur;
    return *this;
  }
  constexpr Boolean EstDisjoint(TypeDomaine ADomaine) const noexcept { return (Valeur & ADomaine.Valeur) == 0; }
  // Clears the set, then adds each number (those outside 0..63 are ignored).
  constexpr void FromArray(std::span<const Integer> ACycles) noexcept {
    Valeur = 0;
    for (Integer C : ACycles) AjouterCycle(C);
  }
  constexpr void FromArray(std::initializer_list<Integer> ACycles) noexcept {
    FromArray(std::span<const Integer>(ACycles.begin(), ACycles.size()));
  }
  // The set of the given weeks (numbers outside 0..63 ignored).
  static constexpr TypeDomaine De(std::initializer_list<Integer> ACycles) noexcept {
    TypeDomaine D;
    D.FromArray(ACycles);
    return D;
  }

  // -1, 0 or 1 by the unsigned order of the two values (the set holding the
  // highest differing week is the greater).
  static constexpr Integer Comparer(TypeDomaine A, TypeDomaine B) noexcept {
    return A.Valeur < B.Valeur ? -1 : (A.Valeur > B.Valeur ? 1 : 0);
  }

  // The bracket form: runs of consecutive weeks as "a..b", single weeks as
  // "a", separated by ",": "[]", "[1..3,5]", "[62]".
  String ToString() const;
  // The set weeks among 1..63, ascending.
  TArray<Integer> ToDynArray() const;

  // ---- Operators ----
  friend constexpr bool operator==(TypeDomaine, TypeDomaine) = default;
  // Inclusion: A minus B is empty.
  friend constexpr bool operator<=(TypeDomaine A, TypeDomaine B) noexcept { return (A.Valeur & ~B.Valeur) == 0; }
  friend constexpr bool operator>=(TypeDomaine A, TypeDomaine B) noexcept { return (B.Valeur & ~A.Valeur) == 0; }
  friend constexpr TypeDomaine operator+(TypeDomaine A, TypeDomaine B) noexcept {
    return TypeDomaine(A.Valeur | B.Valeur);
  }
  friend constexpr TypeDomaine operator+(TypeDomaine A, TypeNumerosCycles B) noexcept {
    return TypeDomaine(A.Valeur | B.Bits);
  }
  friend constexpr TypeDomaine operator-(TypeDomaine A, TypeDomaine B) noexcept {
    return TypeDomaine(A.Valeur & ~B.Valeur);
  }
  friend constexpr TypeDomaine operator-(TypeDomaine A, TypeNumerosCycles B) noexcept {
    return TypeDomaine(A.Valeur & ~B.Bits);
  }
  friend constexpr TypeDomaine operator*(TypeDomaine A, TypeDomaine B) noexcept {
    return TypeDomaine(A.Valeur & B.Valeur);
  }
  friend constexpr TypeDomaine operator*(TypeDomaine A, TypeNumerosCycles B) noexcept {
    return TypeDomaine(A.Valeur & B.Bits);
  }
  friend constexpr TypeDomaine operator*(TypeNumerosCycles A, TypeDomaine B) noexcept {
    return TypeDomaine(A.Bits & B.Valeur);
  }
};

static_assert(sizeof(TypeDomaine) == 8 && sizeof(TypeNumerosCycles) == 8);

// The descriptor: see the top of this header.
PTypeInfo TypeInfoDe(const TypeDomaine*);

// The runs of consecutive weeks of a set, ascending, held in place (at most
// 31 runs fit in weeks 1..62), so that cutting a set never allocates. Only
// the slots in use are ever written, read or copied.
class TypePlagesDomaine {
 public:
  static constexpr Integer CMaxPlages = 31;

  class TIterateur {
   public:
    constexpr explicit TIterateur(const UInt64* P) noexcept : FP(P) {}
    constexpr TypeDomaine operator*() const noexcept { return TypeDomaine(*FP); }
    constexpr TIterateur& operator++() noexcept {
      ++FP;
      return *this;
    }
    friend constexpr bool operator==(TIterateur, TIterateur) = default;

   private:
    const UInt64* FP;
  };

  constexpr TypePlagesDomaine() noexcept {}
  constexpr TypePlagesDomaine(const TypePlagesDomaine& A) noexcept : FNombre(A.FNombre) {
    for (Integer I = 0; I < FNombre; ++I) FPlages[I] = A.FPlages[I];
  }
  constexpr TypePlagesDomaine& operator=(const TypePlagesDomaine& A) noexcept {
    FNombre = A.FNombre;
    for (Integer I = 0; I < FNombre; ++I) FPlages[I] = A.FPlages[I];
    return *this;
  }

  constexpr Integer Count() const noexcept { return FNombre; }
  constexpr Boolean EstVide() const noexcept { return FNombre == 0; }
  // Run I, 0 <= I < Count().
  constexpr TypeDomaine operator[](Integer I) const noexcept { return TypeDomaine(FPlages[I]); }
  constexpr TIterateur begin() const noexcept { return TIterateur(FPlages); }
  constexpr TIterateur end() const noexcept { return TIterateur(FPlages + FNombre); }
  // A copy as a dynamic array.
  TArray<TypeDomaine> EnTableau() const {
    TArray<TypeDomaine> R;
    R.reserve(static_cast<std::size_t>(FNombre));
    for (TypeDomaine D : *this) R.push_back(D);
    return R;
  }

  // Appends a run; the caller never goes beyond CMaxPlages.
  constexpr void Ajouter(TypeDomaine APlage) noexcept { FPlages[FNombre++] = APlage.Valeur; }

  // The runs of the weeks 1..62 of AValeur (at most 31). The count stays in
  // a local until the end.
  static constexpr TypePlagesDomaine DesBits(UInt64 AValeur) noexcept {
    AValeur &= TypeDomaine::CMasqueSemaines;
    TypePlagesDomaine R;
    Integer N = 0;
    while (AValeur != 0) {
      // The lowest run: adding its lowest bit carries through it.
      const UInt64 LPlage = AValeur & ~(AValeur + (AValeur & (~AValeur + 1)));
      R.FPlages[N++] = LPlage;
      AValeur &= ~LPlage;
    }
    R.FNombre = N;
    return R;
  }

 private:
  Integer FNombre = 0;
  UInt64 FPlages[CMaxPlages];
};

// ARelation := TypeDomaine::Comparer(A, B); true when it is not 0.
constexpr Boolean DomainesDifferents(TypeDomaine A, TypeDomaine B, Integer& ARelation) noexcept {
  ARelation = TypeDomaine::Comparer(A, B);
  return ARelation != 0;
}

// A + B: the aggregation function of folds over week sets.
constexpr TypeDomaine UnionDomaines(TypeDomaine A, TypeDomaine B) noexcept { return A + B; }

// The N-th set week (N from 1) walking weeks 1..63 upwards; 0 when the set
// holds fewer than N weeks or N is below 1.
constexpr Integer NiemeCycle(TypeDomaine ADomaine, Integer N) noexcept {
  UInt64 V = ADomaine.Valeur & ~UInt64(1);
  if (N < 1 || N > std::popcount(V)) return 0;
  // Clear the N - 1 lowest set bits; the lowest left is the answer.
  for (Integer I = 1; I < N; ++I) V &= V - 1;
  return std::countr_zero(V);
}

// The first run of consecutive weeks among 1..62: ADebut its first week, AFin
// its last, AToutLeDomaine whether the run is the whole set. An empty set
// gives 0, 0, false.
constexpr void PremierePlage(TypeDomaine ADomaine, Integer& ADebut, Integer& AFin, Boolean& AToutLeDomaine) noexcept {
  const UInt64 V = ADomaine.Valeur & TypeDomaine::CMasqueSemaines;
  if (V == 0) {
    ADebut = 0;
    AFin = 0;
    AToutLeDomaine = false;
    return;
  }
  ADebut = std::countr_zero(V);
  // Bit 63 is clear in V, so the complement always has a zero to stop at.
  AFin = ADebut + std::countr_zero(~(V >> ADebut)) - 1;
  AToutLeDomaine = TypeDomaine::MasqueIntervalle(ADebut, AFin) == ADomaine.Valeur;
}
constexpr void PremierePlage(TypeDomaine ADomaine, Integer& ADebut, Integer& AFin) noexcept {
  Boolean LTout;
  PremierePlage(ADomaine, ADebut, AFin, LTout);
}

// One week set per run of consecutive weeks among 1..62, ascending.
constexpr TypePlagesDomaine DecouperEnPlages(TypeDomaine ADomaine) noexcept {
  return TypePlagesDomaine::DesBits(ADomaine.Valeur);
}

}  // namespace cy
