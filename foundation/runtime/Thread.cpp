#include "foundation/runtime/Thread.h"

#include <pthread.h>

#include "foundation/base/Chaine.h"

namespace cy {

TThread::TThread() = default;

TThread::~TThread() {
  // Normally already done by BeforeDestruction.
  Terminate();
  if (FThread.joinable()) FThread.join();
}

void TThread::BeforeDestruction() {
  TObject::BeforeDestruction();
  Terminate();
  if (FThread.joinable()) FThread.join();
}

void TThread::Start() {
  if (FDemarre) return;
  FDemarre = true;
  FThread = std::thread([this] { Corps(); });
}

void TThread::Corps() {
  try {
    Execute();
  } catch (const Exception& E) {
    FExceptionFatale.reset(E.Cloner());
  } catch (const std::exception& E) {
    FExceptionFatale = std::make_unique<Exception>(UTF8ToString(E.what()));
  } catch (...) {
    FExceptionFatale = std::make_unique<Exception>(String());
  }
  // Finished before DoTerminate: a thread that wakes its controller from
  // there must be seen as finished by the controller it wakes, or the
  // controller goes back to sleep and the result waits for an unrelated
  // wake-up. WaitFor still waits for DoTerminate (the end event).
  FFini.store(true);
  try {
    DoTerminate();
  } catch (...) {
  }
  FEvtFin.Signaler();
}

bool TThread::WaitFor(Int64 ADelaiMs) {
  if (!FDemarre) return true;
  if (!FEvtFin.Attendre(ADelaiMs)) return false;
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id()) FThread.join();
  return true;
}

void TThread::NommerThread(const String& ANom) {
  std::string L = UTF8Encode(ANom);
  if (L.size() > 15) L.resize(15);
  pthread_setname_np(pthread_self(), L.c_str());
}

}  // namespace cy
