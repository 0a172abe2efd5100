// Format with the system's pattern rules: "%s", "%d", "%u", "%x" (upper-case),
// "%e", "%f", "%g", "%n", "%m", "%p", indexed arguments ("%2:s"), widths,
// "-" for left alignment, precision and "*". A pattern that does not match its
// arguments raises EConvertError, since translated texts are patterns.
#pragma once

#include <string_view>
#include <type_traits>

#include "foundation/base/Types.h"

namespace cy {

// Number settings of Format ("%f", "%n", "%m") and of the float conversions.
struct TFormatSettings {
  Char DecimalSeparator = u'.';
  Char ThousandSeparator = u',';
  String CurrencyString;
  Byte CurrencyDecimals = 2;
};

// The process's settings, set at start-up before threads use them.
TFormatSettings& FormatSettings();

// One argument of Format, referring to (not owning) the caller's value.
struct TVarRec {
  enum TGenre : Byte { vtInteger, vtInt64, vtUInt64, vtBoolean, vtChar, vtExtended, vtString, vtPointer };
  TGenre Genre;
  union {
    Int64 VInt64;
    UInt64 VUInt64;
    Double VDouble;
    Char VChar;
    bool VBoolean;
    const void* VPointer;
  };
  std::u16string_view VString;

  TVarRec(bool V) : Genre(vtBoolean), VBoolean(V) {}
  TVarRec(char16_t V) : Genre(vtChar), VChar(V) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, char16_t> && !std::is_same_v<T, char>,
                                      int> = 0>
  TVarRec(T V) {
    if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
      Genre = vtInteger;
      VInt64 = V;
    } else if constexpr (std::is_signed_v<T> || sizeof(T) <= 4) {
      Genre = vtInt64;
      VInt64 = static_cast<Int64>(V);
    } else {
      Genre = vtUInt64;
      VUInt64 = V;
    }
  }
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  TVarRec(T V) : TVarRec(static_cast<std::underlying_type_t<T>>(V)) {}
  TVarRec(float V) : Genre(vtExtended), VDouble(V) {}
  TVarRec(double V) : Genre(vtExtended), VDouble(V) {}
  TVarRec(TDateTime V) : Genre(vtExtended), VDouble(V.Valeur) {}
  TVarRec(const String& V) : Genre(vtString), VInt64(0), VString(V) {}
  TVarRec(std::u16string_view V) : Genre(vtString), VInt64(0), VString(V) {}
  TVarRec(const char16_t* V) : Genre(vtString), VInt64(0), VString(V ? std::u16string_view(V) : std::u16string_view()) {}
  TVarRec(const void* V) : Genre(vtPointer), VPointer(V) {}
};

String FormatTableau(std::u16string_view AFormat, const TVarRec* AArgs, std::size_t ANombre,
                     const TFormatSettings& AReglages);

template <class... A>
String Format(std::u16string_view AFormat, const A&... AArgs) {
  if constexpr (sizeof...(A) == 0) {
    return FormatTableau(AFormat, nullptr, 0, FormatSettings());
  } else {
    const TVarRec LArgs[] = {TVarRec(AArgs)...};
    return FormatTableau(AFormat, LArgs, sizeof...(A), FormatSettings());
  }
}

template <class... A>
String FormatAvec(const TFormatSettings& AReglages, std::u16string_view AFormat, const A&... AArgs) {
  if constexpr (sizeof...(A) == 0) {
    return FormatTableau(AFormat, nullptr, 0, AReglages);
  } else {
    const TVarRec LArgs[] = {TVarRec(AArgs)...};
    return FormatTableau(AFormat, LArgs, sizeof...(A), AReglages);
  }
}

}  // namespace cy
