#include "foundation/base/ErreurSysteme.h"

#include <cstring>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

// strerror_r exists in two forms (GNU: returns the text; POSIX: returns a
// status and fills the buffer); both are served by these overloads.
[[maybe_unused]] const char* TexteStrerror(int ARetour, const char* ATampon) { return ARetour == 0 ? ATampon : nullptr; }
[[maybe_unused]] const char* TexteStrerror(const char* ARetour, const char* /*ATampon*/) { return ARetour; }

}  // namespace

String MessageErreurSysteme(Cardinal ACode) {
  char LTampon[256] = {};
  const char* LTexte = TexteStrerror(strerror_r(static_cast<int>(ACode), LTampon, sizeof LTampon), LTampon);
  String R = LTexte ? UTF8ToString(LTexte) : String();
  while (!R.empty() && (R.back() <= u' ' || R.back() == u'.')) R.pop_back();
  return R;
}

}  // namespace cy
