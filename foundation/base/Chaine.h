// Text helpers of the system: the UTF-8 codec through which every string
// crosses a boundary, and the 1-based string operations the code is written in.
#pragma once

#include <string>
#include <string_view>

#include "foundation/base/Types.h"

namespace cy {

// ---- UTF-8 <-> UTF-16 ------------------------------------------------------
// Invalid input (bad lead or continuation bytes, overlong forms, surrogates
// encoded in UTF-8, code points above U+10FFFF, lone surrogates in UTF-16)
// becomes U+FFFD; nothing is ever dropped silently or raised.
String UTF8ToString(std::string_view AUtf8);
String UTF8ToString(const Byte* AOctets, std::size_t ANombre);
// The same decoding into an existing string, whose storage is reused when
// large enough (readers that decode one text after another into one place).
void UTF8DansChaine(const Byte* AOctets, std::size_t ANombre, String& ADestination);
std::string UTF8Encode(std::u16string_view ATexte);
// Latin-1/ASCII literal to String (each byte one code unit); for internal names.
String AsciiToString(std::string_view AAscii);

// ---- 1-based positions -----------------------------------------------------
inline Integer Length(const String& S) { return static_cast<Integer>(S.size()); }
// Position of ASous in S from AOffset (1-based), 0 when absent or empty.
Integer Pos(std::u16string_view ASous, std::u16string_view S, Integer AOffset = 1);
// Up to ANombre code units from AIndex (1-based); out-of-range parts are clipped.
String Copy(std::u16string_view S, Integer AIndex, Integer ANombre);
// From AIndex (1-based) to the end.
String Copy(std::u16string_view S, Integer AIndex);
void Delete(String& S, Integer AIndex, Integer ANombre);
void Insert(std::u16string_view ASous, String& S, Integer AIndex);

// ---- Numbers ---------------------------------------------------------------
String IntToStr(Int64 AValeur);
String UIntToStr(UInt64 AValeur);
// The value of a hexadecimal digit (either case), -1 for any other character.
constexpr int ValeurChiffreHexa(char32_t C) noexcept {
  if (C >= U'0' && C <= U'9') return static_cast<int>(C - U'0');
  if (C >= U'a' && C <= U'f') return static_cast<int>(C - U'a') + 10;
  if (C >= U'A' && C <= U'F') return static_cast<int>(C - U'A') + 10;
  return -1;
}
// Upper-case hexadecimal, at least ADigits digits.
String IntToHex(UInt64 AValeur, Integer ADigits);
// Decimal integer, optional sign and surrounding blanks; "$" or "0x" prefix for hexadecimal.
bool TryStrToInt(std::u16string_view S, Integer& AValeur);
bool TryStrToInt64(std::u16string_view S, Int64& AValeur);
// Raises EConvertError "'%s' n'est pas une valeur entière correcte".
Integer StrToInt(std::u16string_view S);
Int64 StrToInt64(std::u16string_view S);
Integer StrToIntDef(std::u16string_view S, Integer ADefaut);
// The platform's text-to-Boolean rule: a number (non-zero is true, as read by
// TryStrToInt64) or the words "True" and "False" in any case.
bool TryStrToBool(std::u16string_view S, bool& AValeur);
// Raises EConvertError "'%s' n'est pas une valeur booléenne correcte".
bool StrToBool(std::u16string_view S);
Int64 StrToInt64Def(std::u16string_view S, Int64 ADefaut);
// The general floating form: at most 15 significant digits, trailing zeros
// dropped, '.' as decimal separator, exponent form ("1E20", "1.5E-7") only
// above 15 integer digits or below 0.00001 in magnitude.
String FloatToStrGeneral(Double AValeur, Integer APrecision = 15, Char ASeparateur = u'.');
// Reads a real written with ASeparateur as decimal separator (no thousands separators).
bool TryStrToFloat(std::u16string_view S, Double& AValeur, Char ASeparateur = u'.');

// ---- Case and blanks (ASCII letters only, as the platform's plain forms) ----
String UpperCase(std::u16string_view S);
String LowerCase(std::u16string_view S);
bool SameText(std::u16string_view A, std::u16string_view B);
// The same for bytes off the wire (HTTP header and field names): ASCII letters
// compared without case, every other byte as it is.
bool SameTextAscii(std::string_view A, std::string_view B);
// Code-unit comparison: negative, 0 or positive.
Integer CompareStr(std::u16string_view A, std::u16string_view B);
// ASCII case-insensitive comparison.
Integer CompareText(std::u16string_view A, std::u16string_view B);
// Removes the characters up to U+0020 at both ends / the left / the right.
String Trim(std::u16string_view S);
String TrimLeft(std::u16string_view S);
String TrimRight(std::u16string_view S);

bool StartsStr(std::u16string_view ASous, std::u16string_view S);
bool EndsStr(std::u16string_view ASous, std::u16string_view S);
bool StartsText(std::u16string_view ASous, std::u16string_view S);
bool EndsText(std::u16string_view ASous, std::u16string_view S);

// Replaces the first (or every) occurrence; AIgnorerCasse compares ASCII letters without case.
String StringReplace(std::u16string_view S, std::u16string_view AAncien, std::u16string_view ANouveau,
                     bool ATout = true, bool AIgnorerCasse = false);
String StringOfChar(Char C, Integer ANombre);

}  // namespace cy
