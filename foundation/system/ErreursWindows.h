// The uniform way in which a failed system call becomes a French message and
// an exception: the failing function, the error code in hexadecimal and the
// system's own text. On this platform the code is the thread's errno.
#pragma once

#include <string_view>

#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Exception.h"

namespace cy {

// The common format: 0 = the code, 1 = the system's text, 2 = the failing function.
CY_RESOURCESTRING(ErreursWindows, SErreurInterneWindows, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");

// The format filled with the code, the system's text and the function name.
String FormaterErreurWindows(std::u16string_view AFormat, Cardinal ACode, std::u16string_view AFonction);
// The same with the format taken from the program's texts (translated when a
// translation is active).
String FormaterErreurWindowsRes(const TResourceString& AFormat, Cardinal ACode, std::u16string_view AFonction);
// A general exception carrying that message; raising it is the caller's.
Exception CreerExceptionErreurWindows(const TResourceString& AFormat, Cardinal ACode, std::u16string_view AFonction);

// The calling thread's last error code (errno); read it before any other
// system call of the thread.
Cardinal DerniereErreurWindows();
// 0 when the call succeeded, else the last error code.
Cardinal CodeErreurSiEchec(bool AResultat);
String FormaterDerniereErreurWindows(const TResourceString& AFormat, std::u16string_view AFonction);
// The form most callers use:
//   if (fd < 0) throw CreerExceptionDerniereErreurWindows(SErreurInterneWindows, u"open");
Exception CreerExceptionDerniereErreurWindows(const TResourceString& AFormat, std::u16string_view AFonction);

}  // namespace cy
