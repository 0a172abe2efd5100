// Percent-encoding of text for URLs (non-ASCII characters as the escaped
// bytes of their UTF-8 form) and the taking of a named parameter out of a
// URL's query.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Escaping flags, with the values the system stores.
inline constexpr Cardinal URL_ESCAPE_SEGMENT_ONLY = 0x00002000;  // "/", "?", "#", "&", "=", "+" escaped too
inline constexpr Cardinal URL_ESCAPE_PERCENT = 0x00001000;       // "%" escaped too
inline constexpr Cardinal URL_ESCAPE_SPACES_ONLY = 0x04000000;   // only spaces escaped
inline constexpr Cardinal URL_DONT_UNESCAPE_EXTRA_INFO = 0x02000000;  // decoding stops at "?" or "#"
inline constexpr Cardinal URL_DONT_ESCAPE_EXTRA_INFO = 0x02000000;    // with spaces only: "?" or "#" ends it

// Letters, digits and "-_.~!*'();:@$," are never escaped; "/?#&=+" stay
// unless URL_ESCAPE_SEGMENT_ONLY, "%" stays unless URL_ESCAPE_PERCENT; every
// other character (space, controls, "\"<>\\^`{|}[]", non-ASCII) becomes %XX.
// Without URL_ESCAPE_SEGMENT_ONLY the text is a URL whose query and fragment,
// from the first "?" or "#", are left as they are (with URL_ESCAPE_SPACES_ONLY
// only when URL_DONT_ESCAPE_EXTRA_INFO is given too).
String EncoderUrl(const String& ATexte, Cardinal AFlags);
// %XX sequences become their bytes, read together as UTF-8 (invalid bytes
// give U+FFFD); a "%" not followed by two hexadecimal digits stays as it is.
String DecoderUrl(const String& ATexte, Cardinal AFlags);
String DecoderUrl(const String& ATexte);
// A query parameter value: segment and percent escaping, spaces as "+".
String EncoderParametreUrl(const String& ATexte);
String DecoderParametreUrl(const String& ATexte);
// The value of the first "?name=" (else "&name=") parameter, up to "&", "#"
// or the end, taken out of AUrl; empty (AUrl unchanged) when absent.
String ExtraireParametreDUrl(String& AUrl, const String& ANom, bool ADecoder);

}  // namespace cy
