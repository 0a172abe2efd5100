#include "foundation/system/ErreursWindows.h"

#include <cerrno>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

// strerror_r exists in two forms; both are served by these overloads.
[[maybe_unused]] const char* TexteStrerrorErreursWindows(int ARetour, const char* ATampon) { return ARetour == 0 ? ATampon : nullptr; }
[[maybe_unused]] const char* TexteStrerrorErreursWindows(const char* ARetour, const char* /*ATampon*/) { return ARetour; }

}  // namespace

String MessageErreurSysteme(Cardinal ACode) {
  char LTampon[256] = {};
  const char* LTexte = TexteStrerrorErreursWindows(strerror_r(static_cast<int>(ACode), LTampon, sizeof LTampon), LTampon);
  String R = LTexte ? UTF8ToString(LTexte) : String();
  while (!R.empty() && (R.back() <= u' ' || R.back() == u'.')) R.pop_back();
  return R;
}

String FormaterErreurWindows(std::u16string_view AFormat, Cardinal ACode, std::u16string_view AFonction) {
  return Format(AFormat, ACode, MessageErreurSysteme(ACode), AFonction);
}

String FormaterErreurWindowsRes(const TResourceString& AFormat, Cardinal ACode, std::u16string_view AFonction) {
  return FormaterErreurWindows(LoadResString(AFormat), ACode, AFonction);
}

Exception CreerExceptionErreurWindows(const TResourceString& AFormat, Cardinal ACode, std::u16string_view AFonction) {
  return Exception(FormaterErreurWindowsRes(AFormat, ACode, AFonction));
}

Cardinal DerniereErreurWindows() { return static_cast<Cardinal>(errno); }

Cardinal CodeErreurSiEchec(bool AResultat) { return AResultat ? 0 : DerniereErreurWindows(); }

String FormaterDerniereErreurWindows(const TResourceString& AFormat, std::u16string_view AFonction) {
  const Cardinal LCode = DerniereErreurWindows();
  return FormaterErreurWindowsRes(AFormat, LCode, AFonction);
}

Exception CreerExceptionDerniereErreurWindows(const TResourceString& AFormat, std::u16string_view AFonction) {
  const Cardinal LCode = DerniereErreurWindows();
  return CreerExceptionErreurWindows(AFormat, LCode, AFonction);
}

}  // namespace cy
