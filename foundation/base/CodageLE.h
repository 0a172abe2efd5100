// Little-endian coding of numbers in byte images: the one place where file
// formats, archives, secured streams and the wire turn numbers into bytes
// and back. Works at any alignment and on any host byte order; on a
// little-endian host each call compiles to one plain load or store, and
// arrays of numbers are copied whole.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/base/Types.h"

namespace cy {

namespace detail_codagele {

// The numbers that have a little-endian form: integers of 1, 2, 4 and 8
// bytes (Char included, bool excluded) and IEEE reals.
template <class T>
concept NombreLE = (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                    (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8)) ||
                   std::is_same_v<T, float> || std::is_same_v<T, double>;

template <std::size_t N>
struct TBrut;
template <>
struct TBrut<1> { using Type = std::uint8_t; };
template <>
struct TBrut<2> { using Type = std::uint16_t; };
template <>
struct TBrut<4> { using Type = std::uint32_t; };
template <>
struct TBrut<8> { using Type = std::uint64_t; };

template <class U>
constexpr U Retourner(U V) noexcept {
  if constexpr (sizeof(U) == 1) return V;
  else if constexpr (sizeof(U) == 2) return __builtin_bswap16(V);
  else if constexpr (sizeof(U) == 4) return __builtin_bswap32(V);
  else return __builtin_bswap64(V);
}

inline constexpr bool kHotePetitBoutiste = std::endian::native == std::endian::little;

// A read past the end of an image: EReadError "Erreur de lecture du flux".
[[noreturn]] void LeverLectureCourte();

}  // namespace detail_codagele

// The value stored little-endian at ASource (sizeof(T) bytes, any alignment).
template <detail_codagele::NombreLE T>
inline T LireLE(const void* ASource) noexcept {
  using U = typename detail_codagele::TBrut<sizeof(T)>::Type;
  U V;
  std::memcpy(&V, ASource, sizeof V);
  if constexpr (!detail_codagele::kHotePetitBoutiste) V = detail_codagele::Retourner(V);
  return std::bit_cast<T>(V);
}

// Stores AValeur little-endian at ACible (sizeof(T) bytes, any alignment).
template <detail_codagele::NombreLE T>
inline void EcrireLE(void* ACible, T AValeur) noexcept {
  using U = typename detail_codagele::TBrut<sizeof(T)>::Type;
  U V = std::bit_cast<U>(AValeur);
  if constexpr (!detail_codagele::kHotePetitBoutiste) V = detail_codagele::Retourner(V);
  std::memcpy(ACible, &V, sizeof V);
}

// ANombre values stored one after the other from ASource.
template <detail_codagele::NombreLE T>
inline void LireTableauLE(const void* ASource, T* ACible, std::size_t ANombre) noexcept {
  if (ANombre == 0) return;
  if constexpr (detail_codagele::kHotePetitBoutiste || sizeof(T) == 1) {
    std::memcpy(ACible, ASource, ANombre * sizeof(T));
  } else {
    const auto* P = static_cast<const Byte*>(ASource);
    for (std::size_t I = 0; I < ANombre; ++I) ACible[I] = LireLE<T>(P + I * sizeof(T));
  }
}

template <detail_codagele::NombreLE T>
inline void EcrireTableauLE(void* ACible, const T* ASource, std::size_t ANombre) noexcept {
  if (ANombre == 0) return;
  if constexpr (detail_codagele::kHotePetitBoutiste || sizeof(T) == 1) {
    std::memcpy(ACible, ASource, ANombre * sizeof(T));
  } else {
    auto* P = static_cast<Byte*>(ACible);
    for (std::size_t I = 0; I < ANombre; ++I) EcrireLE<T>(P + I * sizeof(T), ASource[I]);
  }
}

// Appends AValeur little-endian to a byte array.
template <detail_codagele::NombreLE T>
inline void AjouterLE(TBytes& ACible, T AValeur) {
  const std::size_t N = ACible.size();
  ACible.resize(N + sizeof(T));
  EcrireLE<T>(ACible.data() + N, AValeur);
}

template <detail_codagele::NombreLE T>
inline void AjouterTableauLE(TBytes& ACible, const T* ASource, std::size_t ANombre) {
  const std::size_t N = ACible.size();
  ACible.resize(N + ANombre * sizeof(T));
  EcrireTableauLE<T>(ACible.data() + N, ASource, ANombre);
}

inline void AjouterOctets(TBytes& ACible, const void* ASource, std::size_t ANombre) {
  if (ANombre == 0) return;
  const auto* P = static_cast<const Byte*>(ASource);
  ACible.insert(ACible.end(), P, P + ANombre);
}

// A bounded reader over a byte image that may come from outside (a file, the
// wire): every read checks what is left first and raises EReadError "Erreur
// de lecture du flux" on a short image, so that no count read from the image
// can make it read or allocate beyond it. The image is not copied: it must
// outlive the reader.
class TLecteurLE {
 public:
  TLecteurLE(const void* AOctets, std::size_t ATaille) noexcept
      : FOctets(static_cast<const Byte*>(AOctets)), FTaille(ATaille) {}
  explicit TLecteurLE(const TBytes& AOctets) noexcept : TLecteurLE(AOctets.data(), AOctets.size()) {}

  template <detail_codagele::NombreLE T>
  T Lire() {
    return LireLE<T>(Prendre(sizeof(T)));
  }
  template <detail_codagele::NombreLE T>
  void LireTableau(T* ACible, std::size_t ANombre) {
    if (ANombre > Restant() / sizeof(T)) detail_codagele::LeverLectureCourte();
    LireTableauLE<T>(Prendre(ANombre * sizeof(T)), ACible, ANombre);
  }
  void LireBuffer(void* ACible, std::size_t ANombre) {
    const Byte* P = Prendre(ANombre);
    if (ANombre) std::memcpy(ACible, P, ANombre);
  }
  TBytes LireBuffer(std::size_t ANombre) {
    const Byte* P = Prendre(ANombre);
    return TBytes(P, P + ANombre);
  }
  // A signed 32-bit count (refused when negative or beyond the image), then
  // that many bytes.
  TBytes LireBytes();
  void Sauter(std::size_t ANombre) { Prendre(ANombre); }

  std::size_t Restant() const noexcept { return FTaille - FPosition; }
  std::size_t Position() const noexcept { return FPosition; }
  std::size_t Taille() const noexcept { return FTaille; }

 private:
  const Byte* Prendre(std::size_t ANombre) {
    if (ANombre > FTaille - FPosition) detail_codagele::LeverLectureCourte();
    const Byte* P = FOctets + FPosition;
    FPosition += ANombre;
    return P;
  }

  const Byte* FOctets;
  std::size_t FTaille;
  std::size_t FPosition = 0;
};

}  // namespace cy
