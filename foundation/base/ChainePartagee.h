// A compact shared immutable text for row fields: four bytes wide, its
// content shared by every copy through an atomic count, empty held as no block
// at all. Rows are copied often (reads, backups, commands); copying one of
// these costs an increment instead of an allocation. Converting from and to
// String is explicit.
//
// A base holds hundreds of thousands of these, so the block is small: a text
// whose UTF-16 code units all fit in one byte (ASCII and Latin-1, most names
// of a school's base) keeps one byte per unit, any other text its UTF-16 units
// as they are; the units are given back exactly either way, unpaired
// surrogates included. Blocks are carved one after the other from pages of
// 64 KiB (no allocator header nor rounding beyond 4 bytes); a page goes when
// the last of its blocks does. The handle names the page by its slot in a
// process-wide page table and the block by its offset in the page.
#pragma once

#include <atomic>
#include <compare>
#include <cstring>
#include <string_view>
#include <utility>

#include "foundation/base/Types.h"

namespace cy {

struct TTypeInfo;

namespace detail_chainepartagee {

// Handle: (page slot << kBitsDecalage) | (offset in the page / 4); 0 is empty.
constexpr unsigned kBitsDecalage = 14;
constexpr std::size_t kOctetsPage = std::size_t(4) << kBitsDecalage;  // 64 KiB
constexpr Cardinal kNombreEmplacements = Cardinal(1) << (32 - kBitsDecalage);

// Slot -> start of its page (or of a large block held apart); slot 0 unused.
// Written when a page takes its slot, before any handle into it exists; read
// only by holders of such a handle.
extern Byte* gPages[kNombreEmplacements];

// The block: its count of holders, one byte of form and length, the length
// in four more bytes when it does not fit there, then the units (UTF-16
// units from an even offset, so that they are read in place).
constexpr Byte kLarge = 1;     // UTF-16 units (else one byte per unit)
constexpr Byte kHorsPage = 2;  // a block allocated on its own (long texts)
constexpr Cardinal kLongueurCourteMax = 62;

inline Byte* Bloc(Cardinal H) noexcept {
  return gPages[H >> kBitsDecalage] + static_cast<std::size_t>(H & ((Cardinal(1) << kBitsDecalage) - 1)) * 4;
}
inline std::atomic<Cardinal>& Compte(Byte* B) noexcept { return *reinterpret_cast<std::atomic<Cardinal>*>(B); }
inline Cardinal Longueur(const Byte* B) noexcept {
  if ((B[4] >> 2) <= kLongueurCourteMax) return B[4] >> 2;
  Cardinal L;
  std::memcpy(&L, B + 5, 4);
  return L;
}
inline std::size_t DecalageUnites(std::size_t ALongueur, bool ALarge) noexcept {
  return (ALongueur <= kLongueurCourteMax ? 5 : 9) + (ALarge ? 1 : 0);
}
inline const Byte* Unites(const Byte* B) noexcept {
  return B + ((B[4] >> 2) <= kLongueurCourteMax ? 5 : 9) + (B[4] & kLarge);
}

// A new block holding AValeur (not empty), its handle with one holder.
Cardinal Creer(std::u16string_view AValeur);
// The last holder gives the block back.
void Liberer(Cardinal H) noexcept;

}  // namespace detail_chainepartagee

// Read access to a text's units whatever its form, valid while the text is held.
class TVueChainePartagee {
 public:
  constexpr TVueChainePartagee() noexcept = default;
  TVueChainePartagee(const Byte* AUnites, std::size_t ALongueur, bool ALarge) noexcept
      : FUnites(AUnites), FLongueur(ALongueur), FLarge(ALarge) {}

  std::size_t size() const noexcept { return FLongueur; }
  bool empty() const noexcept { return FLongueur == 0; }
  bool Large() const noexcept { return FLarge; }
  Char operator[](std::size_t I) const noexcept { return FLarge ? Larges()[I] : FUnites[I]; }
  // Code-unit order, as std::u16string_view::compare.
  int compare(const TVueChainePartagee& B) const noexcept;
  String EnChaine() const;
  // Appends the units to AChaine.
  void AjouterA(String& AChaine) const;

  friend bool operator==(const TVueChainePartagee& A, const TVueChainePartagee& B) noexcept;
  friend bool operator==(const TVueChainePartagee& A, std::u16string_view B) noexcept;
  friend std::strong_ordering operator<=>(const TVueChainePartagee& A, const TVueChainePartagee& B) noexcept {
    return A.compare(B) <=> 0;
  }

 private:
  const Char* Larges() const noexcept { return reinterpret_cast<const Char*>(FUnites); }

  const Byte* FUnites = nullptr;
  std::size_t FLongueur = 0;
  bool FLarge = false;
};

// A text of a row field. Building one from a String, and a String from one,
// is written out: TChainePartagee(S), String(V) or V.EnChaine().
class TChainePartagee {
 public:
  constexpr TChainePartagee() noexcept = default;
  explicit TChainePartagee(std::u16string_view AValeur)
      : FBloc(AValeur.empty() ? 0 : detail_chainepartagee::Creer(AValeur)) {}
  explicit TChainePartagee(const String& AValeur) : TChainePartagee(std::u16string_view(AValeur)) {}
  explicit TChainePartagee(const Char* AValeur) : TChainePartagee(std::u16string_view(AValeur)) {}
  TChainePartagee(const TChainePartagee& A) noexcept : FBloc(A.FBloc) { Prendre(FBloc); }
  TChainePartagee(TChainePartagee&& A) noexcept : FBloc(std::exchange(A.FBloc, 0)) {}
  ~TChainePartagee() { Relacher(FBloc); }

  TChainePartagee& operator=(const TChainePartagee& A) noexcept {
    Prendre(A.FBloc);
    Relacher(std::exchange(FBloc, A.FBloc));
    return *this;
  }
  TChainePartagee& operator=(TChainePartagee&& A) noexcept {
    if (this != &A) Relacher(std::exchange(FBloc, std::exchange(A.FBloc, 0)));
    return *this;
  }

  // Read access to the units, valid while this value holds them.
  TVueChainePartagee Vue() const noexcept {
    if (!FBloc) return {};
    const Byte* B = detail_chainepartagee::Bloc(FBloc);
    return TVueChainePartagee(detail_chainepartagee::Unites(B), detail_chainepartagee::Longueur(B),
                              (B[4] & detail_chainepartagee::kLarge) != 0);
  }
  // Length in UTF-16 code units.
  std::size_t size() const noexcept { return FBloc ? detail_chainepartagee::Longueur(detail_chainepartagee::Bloc(FBloc)) : 0; }
  bool empty() const noexcept { return FBloc == 0; }
  void clear() noexcept { Relacher(std::exchange(FBloc, 0)); }
  String EnChaine() const { return Vue().EnChaine(); }
  explicit operator String() const { return EnChaine(); }

  // True when both hold the very same block (or are both empty).
  bool MemeBloc(const TChainePartagee& A) const noexcept { return FBloc == A.FBloc; }
  // Holders of the block (0 when empty); for tests and diagnostics.
  Cardinal NombreDetenteurs() const noexcept {
    return FBloc ? detail_chainepartagee::Compte(detail_chainepartagee::Bloc(FBloc)).load(std::memory_order_relaxed) : 0;
  }
  // Bytes of the block (0 when empty); for measures.
  std::size_t OctetsBloc() const noexcept;

  friend bool operator==(const TChainePartagee& A, const TChainePartagee& B) noexcept {
    return A.FBloc == B.FBloc || A.Vue() == B.Vue();
  }
  friend bool operator==(const TChainePartagee& A, std::u16string_view B) noexcept { return A.Vue() == B; }
  // Code-unit order (the system's text orders go through the field comparers).
  friend std::strong_ordering operator<=>(const TChainePartagee& A, const TChainePartagee& B) noexcept {
    return A.Vue() <=> B.Vue();
  }

 private:
  static void Prendre(Cardinal H) noexcept {
    if (H) detail_chainepartagee::Compte(detail_chainepartagee::Bloc(H)).fetch_add(1, std::memory_order_relaxed);
  }
  static void Relacher(Cardinal H) noexcept {
    // The last holder frees the block; acquire-release so that it sees every
    // other holder's reads finished.
    if (H && detail_chainepartagee::Compte(detail_chainepartagee::Bloc(H)).fetch_sub(1, std::memory_order_acq_rel) == 1)
      detail_chainepartagee::Liberer(H);
  }

  Cardinal FBloc = 0;
};
static_assert(sizeof(TChainePartagee) == 4);

// Its type descriptor (kind tkChainePartagee).
const TTypeInfo* TypeInfoDe(const TChainePartagee*);

}  // namespace cy
