// Check of a web address typed into a record, before the system opens it.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Class methods only; never instantiated.
class TUtilitaireVerificationChaine {
 public:
  TUtilitaireVerificationChaine() = delete;
  // True when the text is a usable absolute web address: "http" or "https",
  // "//", a host (name, IPv4 or bracketed IPv6), an optional port up to 65535,
  // then a path, query or fragment without blanks or control characters. A
  // text beginning with "www." (any case) is read with "https://" in front.
  static bool VerifierUrl(const String& AUrl);
};

}  // namespace cy
