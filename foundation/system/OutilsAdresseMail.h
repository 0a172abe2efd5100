// Check of a list of e-mail addresses typed into records, before the system
// sends mail to them.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Class methods only; never instantiated.
class TOutilsAdresseMail {
 public:
  TOutilsAdresseMail() = delete;
  // True when every address of the text (separated by ";") is well formed:
  // dot-separated runs, "@", then at least two dot-separated runs, no blank
  // inside. Blanks around an address are ignored; an empty part (also after a
  // final ";") is refused; an empty text is accepted.
  static bool SontCorrectementFormees(const String& AAdresseMail);
};

}  // namespace cy
