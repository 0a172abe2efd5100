// How the program was launched (from a network drive, from a local copy of
// it, the original command line) and the texts kept for a debugger's
// evaluations.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// How the program was launched: from a network drive, from a local copy of
// it, and the command line that started the original.
class TSingletonLancementADistance {
 public:
  TSingletonLancementADistance() = delete;
  static bool EstLanceSurDisqueDistant();
  static bool EstInitialementLanceSurDisqueDistant();
  static String ExeOriginalDistant();
  static String LigneDeCommandeOriginale();
  // Reads the command line again (after it changed; for tests).
  static void Reinitialiser();
};

// Texts kept for a debugger's evaluations, read back by number (any thread).
class TTamponEvaluationsDebogueur {
 public:
  TTamponEvaluationsDebogueur() = delete;
  static Integer AjouterEvaluation(const String& AEvaluation);
  static String GetEvaluation(Integer AIndice);
  static Integer TailleEvaluation(Integer AIndice);
};

}  // namespace cy
