// The system's own text for an error code (errno): the one place where error
// codes become words, for every message that reports a failed system call.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// The system's text for a code, without its trailing blanks and full stops;
// thread-safe (never the shared buffer of strerror).
String MessageErreurSysteme(Cardinal ACode);

}  // namespace cy
