#include "foundation/system/ErreursWindows.h"

#include <cerrno>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace cy {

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
