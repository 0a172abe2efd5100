// Base64 text forms of bytes (RFC 4648): the standard alphabet with padding,
// optionally broken into lines, and the unpadded URL-safe form used in links.
#pragma once

#include <string_view>

#include "foundation/base/Types.h"

namespace cy {

// Standard Base64 with "=" padding; when ALongueurLigne > 0 a carriage return
// and line feed follow every ALongueurLigne characters of output (not the last).
String EncoderBase64(const Byte* AOctets, std::size_t ANombre, Integer ALongueurLigne = 0);
String EncoderBase64(const TBytes& AOctets, Integer ALongueurLigne = 0);
// Decodes standard or URL-safe Base64; characters outside the alphabet (line
// breaks, blanks) are skipped, decoding stops at the first "=".
TBytes DecoderBase64(std::u16string_view ATexte);

// The text in the ANSI code page, encoded in one line of standard Base64.
String EncoderBase64Ansi(std::u16string_view S);
// The decoded bytes read as ANSI text.
String DecoderBase64Ansi(std::u16string_view S);
// Unpadded URL-safe Base64 ("-" and "_" in place of "+" and "/").
String EncoderBase64Url(const TBytes& AOctets);

}  // namespace cy
