// The system's basic type names mapped to fixed-width C++ types, and the few
// value types that serialise or compare differently from their base type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cy {

using Boolean = bool;
using ShortInt = std::int8_t;
using Byte = std::uint8_t;
using SmallInt = std::int16_t;
using Word = std::uint16_t;
using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using NativeInt = std::intptr_t;
using NativeUInt = std::uintptr_t;
using Single = float;
using Double = double;
using Char = char16_t;
using AnsiChar = char;
using HRESULT = std::int32_t;

// UTF-16 text, counted in code units as the system counts it. Empty and
// absent are the same value.
using String = std::u16string;

using TBytes = std::vector<Byte>;

template <class T>
using TArray = std::vector<T>;

// Days since 1899-12-30 00:00; the time of day is the fraction. A distinct
// type so that formatters write it as a date and not as a plain real.
struct TDateTime {
  Double Valeur = 0.0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(Double AValeur) : Valeur(AValeur) {}
  constexpr explicit operator Double() const { return Valeur; }
  friend constexpr bool operator==(TDateTime, TDateTime) = default;
  friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.Valeur <=> b.Valeur; }
};

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

}  // namespace cy
