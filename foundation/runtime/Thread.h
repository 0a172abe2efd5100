// The platform thread class of the runtime: created suspended, started by its
// creator, runs Execute once, keeps the exception that ended it, and is
// waited for before it is destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "foundation/base/Exception.h"
#include "foundation/runtime/Evenement.h"

namespace cy {

class TThread : public TObject {
  CY_CLASSE(TThread, TObject)
 public:
  TThread();
  ~TThread() override;

  // Starts the thread once; later calls do nothing.
  void Start();
  // Asks Execute to end (it polls Terminated).
  void Terminate() { FTermine.store(true); }
  bool Terminated() const { return FTermine.load(); }
  bool Started() const { return FDemarre; }
  // Execute has returned (or raised); DoTerminate may still be running, so
  // WaitFor before reading what it leaves.
  bool Finished() const { return FFini.load(); }
  // Waits for the end of the thread; true when it ended within ADelaiMs (no limit when negative).
  bool WaitFor(Int64 ADelaiMs = -1);
  // The exception that ended Execute, none when it returned normally. A
  // foreign exception object is kept as an Exception with its text.
  Exception* FatalException() const { return FExceptionFatale.get(); }
  std::unique_ptr<Exception> ReprendreExceptionFatale() { return std::move(FExceptionFatale); }

  // The name shown for the calling thread by the system tools (at most 15 bytes kept).
  static void NommerThread(const String& ANom);

  // Terminates and waits before the destructor chain runs, so that Execute
  // never sees a half-destroyed object.
  void BeforeDestruction() override;

 protected:
  virtual void Execute() = 0;
  // Called on the thread once Execute has ended and Finished is set, before
  // WaitFor returns: the place to wake a controller that polls Finished.
  virtual void DoTerminate() {}

 private:
  void Corps();

  std::thread FThread;
  std::atomic<bool> FTermine{false};
  std::atomic<bool> FFini{false};
  bool FDemarre = false;
  TEvenement FEvtFin{true};
  std::unique_ptr<Exception> FExceptionFatale;
};

}  // namespace cy
