// The process's chain of start-up routines: any layer registers a routine
// while its module is initialised, and an application object runs the chain
// once during its own initialisation.
#pragma once

namespace cy {

// Modules register one routine each (usually from a file-local object built
// at static initialisation); running the chain runs each routine once, in
// registration order, and an exception leaves the chain at once so that the
// routines registered after the one that raised do not run.
class TRoutinesDemarrage {
 public:
  TRoutinesDemarrage() = delete;
  using TRoutine = void (*)();
  // A null routine is ignored.
  static void Enregistrer(TRoutine ARoutine);
  static bool EstVide();
  static bool Contient(TRoutine ARoutine);
  // Runs the routines registered so far; one registered meanwhile waits for the next run.
  static void Executer();
  static void Vider();
};

}  // namespace cy
