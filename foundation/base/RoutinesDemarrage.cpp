#include "foundation/base/RoutinesDemarrage.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace cy {

namespace {
// Built on first use, so that modules initialised before this file can register.
struct TChaineRoutinesDemarrage {
  std::mutex Verrou;
  std::vector<TRoutinesDemarrage::TRoutine> Routines;
};

TChaineRoutinesDemarrage& ChaineRoutinesDemarrage() {
  static TChaineRoutinesDemarrage sChaine;
  return sChaine;
}
}  // namespace

void TRoutinesDemarrage::Enregistrer(TRoutine ARoutine) {
  if (!ARoutine) return;
  auto& C = ChaineRoutinesDemarrage();
  const std::lock_guard<std::mutex> L(C.Verrou);
  C.Routines.push_back(ARoutine);
}

bool TRoutinesDemarrage::EstVide() {
  auto& C = ChaineRoutinesDemarrage();
  const std::lock_guard<std::mutex> L(C.Verrou);
  return C.Routines.empty();
}

bool TRoutinesDemarrage::Contient(TRoutine ARoutine) {
  auto& C = ChaineRoutinesDemarrage();
  const std::lock_guard<std::mutex> L(C.Verrou);
  return std::find(C.Routines.begin(), C.Routines.end(), ARoutine) != C.Routines.end();
}

void TRoutinesDemarrage::Executer() {
  std::vector<TRoutine> LRoutines;
  {
    // A copy, run outside the lock: a routine may register another one.
    auto& C = ChaineRoutinesDemarrage();
    const std::lock_guard<std::mutex> L(C.Verrou);
    LRoutines = C.Routines;
  }
  for (auto R : LRoutines) R();
}

void TRoutinesDemarrage::Vider() {
  auto& C = ChaineRoutinesDemarrage();
  const std::lock_guard<std::mutex> L(C.Verrou);
  C.Routines.clear();
}

}  // namespace cy
