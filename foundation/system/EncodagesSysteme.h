// The encodings beyond the kernel's three shared ones: UTF-16 big-endian,
// 7-bit ASCII with best-fit reduction, any code page by number (through ICU),
// byte-order marks, and the release rule of encoding objects.
#pragma once

#include "foundation/base/Encodage.h"

namespace cy {

// Code page numbers as the system names them.
inline constexpr Cardinal CP_UTF8 = 65001;
inline constexpr Cardinal CP_UTF16LE = 1200;
inline constexpr Cardinal CP_UTF16BE = 1201;
inline constexpr Cardinal CP_ANSI = 1252;
inline constexpr Cardinal CP_ASCII = 20127;
inline constexpr Cardinal CP_LATIN1 = 28591;

// Shared instances (never freed by their users).
const TEncoding* EncodageBigEndianUnicode();
// 7-bit ASCII: a character outside ASCII becomes its best-fit ASCII letter
// (accents dropped) or "?" when there is none.
const TEncoding* EncodageASCII();

// True for the shared instances above and the kernel's three.
bool EstEncodageStandard(const TEncoding* AEncodage);
// The shared instance for the code pages that have one, otherwise a new
// encoding object (the caller releases it with LibererEncodage); none when
// the code page is unknown. Unmapped characters become "?".
const TEncoding* GetEncodageParPageDeCode(Cardinal APageDeCode);
// The code page of an encoding (0 when unknown).
Cardinal PageDeCode(const TEncoding* AEncodage);
// The byte-order mark written before a text in that encoding (empty for none).
TBytes Preambule(const TEncoding* AEncodage);

}  // namespace cy
