// Read access to the process's command line: options written "-name" or
// "/name", compared exactly, and a "--" argument that hides itself and
// everything after it.
#pragma once

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/Types.h"

namespace cy {

class TLigneDeCommande : public TClasseNonInstanciable {
 public:
  // Called by main() with its arguments (the program's path first). Without
  // it the arguments are read from /proc/self/cmdline on first use.
  static void Initialiser(int argc, const char* const* argv);
  // Replaces the arguments (index 0 is the program's path); for tests and for
  // programs that rebuild their command line.
  static void DefinirArguments(const TArray<String>& AArguments);

  // Number of arguments (the program's path not counted) before the first
  // one that is exactly "--"; all of them when there is none.
  static Integer ParamCount();
  // The argument at that index (0: the program's path); empty above ParamCount.
  static String ParamStr(Integer AIndex);
  // True when the text begins with "-" or "/"; a text beginning with "/" that
  // holds another "/" is an absolute path, not an option.
  static bool ParametreEstUneOption(const String& AParam);
  // The argument at that index is exactly "-" or "/" followed by the option.
  static bool IemeParametreEst(Integer AIndex, const String& aCommutateur);
  static bool ParametrePresent(const String& aCommutateur);
  // aValeur receives the argument after the first occurrence of the option
  // (empty when none); true when that argument is not itself an option. When
  // the option is absent: false, aValeur unchanged.
  static bool ValeurParam(const String& aCommutateur, String& aValeur);
};

}  // namespace cy
