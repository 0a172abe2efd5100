// A compact shared immutable text for row fields: one pointer wide, its
// UTF-16 content shared by every copy through an atomic count, empty held as
// no block at all. Rows are copied often (reads, backups, commands); copying
// one of these costs an increment instead of an allocation. Converting from
// and to String is explicit.
#pragma once

#include <atomic>
#include <compare>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "foundation/base/Types.h"

namespace cy {

struct TTypeInfo;

namespace detail_chainepartagee {

// The block that holds the shared content: its count of holders and its
// length, then the elements.
struct TEntete {
  std::atomic<Cardinal> Compte;
  Cardinal Longueur;
};
static_assert(sizeof(TEntete) == 8);

// Longer contents than a block can count raise EArgumentException.
[[noreturn]] void LongueurTropGrande(std::size_t ALongueur);

}  // namespace detail_chainepartagee

// The shared immutable value of elements E (UTF-16 code units for texts; E
// has a character traits type, as std::basic_string_view requires).
template <class E>
class TValeurPartagee {
  static_assert(std::is_trivially_copyable_v<E>);
  using TEntete = detail_chainepartagee::TEntete;

 public:
  using TVue = std::basic_string_view<E>;

  constexpr TValeurPartagee() noexcept = default;
  explicit TValeurPartagee(TVue AValeur) : FBloc(Creer(AValeur)) {}
  TValeurPartagee(const TValeurPartagee& A) noexcept : FBloc(A.FBloc) {
    if (FBloc) FBloc->Compte.fetch_add(1, std::memory_order_relaxed);
  }
  TValeurPartagee(TValeurPartagee&& A) noexcept : FBloc(std::exchange(A.FBloc, nullptr)) {}
  ~TValeurPartagee() { Relacher(FBloc); }

  TValeurPartagee& operator=(const TValeurPartagee& A) noexcept {
    if (A.FBloc) A.FBloc->Compte.fetch_add(1, std::memory_order_relaxed);
    Relacher(std::exchange(FBloc, A.FBloc));
    return *this;
  }
  TValeurPartagee& operator=(TValeurPartagee&& A) noexcept {
    if (this != &A) Relacher(std::exchange(FBloc, std::exchange(A.FBloc, nullptr)));
    return *this;
  }

  // Read access to the content, valid while this value holds it.
  TVue Vue() const noexcept { return FBloc ? TVue(Elements(FBloc), FBloc->Longueur) : TVue(); }
  const E* data() const noexcept { return FBloc ? Elements(FBloc) : nullptr; }
  std::size_t size() const noexcept { return FBloc ? FBloc->Longueur : 0; }
  bool empty() const noexcept { return FBloc == nullptr; }
  void clear() noexcept { Relacher(std::exchange(FBloc, nullptr)); }
  // True when both hold the very same block (or are both empty).
  bool MemeBloc(const TValeurPartagee& A) const noexcept { return FBloc == A.FBloc; }
  // Holders of the block (0 when empty); for tests and diagnostics.
  Cardinal NombreDetenteurs() const noexcept { return FBloc ? FBloc->Compte.load(std::memory_order_relaxed) : 0; }

  friend bool operator==(const TValeurPartagee& A, const TValeurPartagee& B) noexcept {
    return A.FBloc == B.FBloc || A.Vue() == B.Vue();
  }
  friend bool operator==(const TValeurPartagee& A, TVue B) noexcept { return A.Vue() == B; }
  // Code-unit order (the system's text orders go through the field comparers).
  friend std::strong_ordering operator<=>(const TValeurPartagee& A, const TValeurPartagee& B) noexcept {
    return A.Vue() <=> B.Vue();
  }

 private:
  static E* Elements(TEntete* B) noexcept { return reinterpret_cast<E*>(B + 1); }

  static TEntete* Creer(TVue AValeur) {
    if (AValeur.empty()) return nullptr;
    if (AValeur.size() > 0xFFFFFFFFu / sizeof(E) - sizeof(TEntete))
      detail_chainepartagee::LongueurTropGrande(AValeur.size());
    void* P = ::operator new(sizeof(TEntete) + AValeur.size() * sizeof(E));
    auto* B = ::new (P) TEntete{{1}, static_cast<Cardinal>(AValeur.size())};
    std::memcpy(static_cast<void*>(B + 1), AValeur.data(), AValeur.size() * sizeof(E));
    return B;
  }
  static void Relacher(TEntete* B) noexcept {
    // The last holder frees the block; acquire-release so that it sees every
    // other holder's reads finished.
    if (B && B->Compte.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      B->~TEntete();
      ::operator delete(B);
    }
  }

  TEntete* FBloc = nullptr;
};

// A text of a row field. Building one from a String, and a String from one,
// is written out: String(V) or V.EnChaine().
class TChainePartagee : public TValeurPartagee<Char> {
 public:
  using TValeurPartagee<Char>::TValeurPartagee;
  explicit TChainePartagee(const String& AValeur) : TValeurPartagee<Char>(TVue(AValeur)) {}
  explicit TChainePartagee(const Char* AValeur) : TValeurPartagee<Char>(TVue(AValeur)) {}
  String EnChaine() const { return String(Vue()); }
  explicit operator String() const { return EnChaine(); }
};
static_assert(sizeof(TChainePartagee) == sizeof(void*));

// Its type descriptor (kind tkChainePartagee).
const TTypeInfo* TypeInfoDe(const TChainePartagee*);

}  // namespace cy
