// Process launching: the one way the program starts another program. Always
// with an argument vector, never through a shell, so that no text given to a
// program is ever read as a command.
#pragma once

#include <string>

#include "foundation/base/Types.h"

namespace cy {

// Runs the program AArguments[0] (a path: the search path is not used) with
// the other items as its arguments, standard input from /dev/null, and waits
// for it to end. Gives its exit status, or -1 when it could not be started or
// did not exit normally (killed by a signal). When ASortie is given it
// receives the program's standard output (the first MiB of it; the rest is
// read and dropped so that the program never blocks on a full pipe).
Integer ExecuterProgramme(const TArray<String>& AArguments, std::string* ASortie = nullptr);

// The same with the standard input read from the file AEntree and the
// standard output written to the file ASortie (created, or truncated, mode
// 0600), so that a program can transform a file of any size; -1 as above, and
// also when either file cannot be opened.
Integer ExecuterProgrammeFichiers(const TArray<String>& AArguments, const String& AEntree, const String& ASortie);

}  // namespace cy
