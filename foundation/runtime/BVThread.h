// The base class of every thread of the program: it can report the end of
// its own initialisation to its creator, and it wakes its controlling thread
// (or the main thread) when it has something for it.
#pragma once

#include <memory>

#include "foundation/runtime/Attente.h"
#include "foundation/runtime/Thread.h"

namespace cy {

class TBVThread : public TThread {
  CY_CLASSE(TBVThread, TThread)
 public:
  // Created suspended: the creator calls Start.
  TBVThread(IReveilThread* AReveilThreadControle, bool AAvecInitialisation);

  // Wakes the controlling thread, or the main thread through its hook. A
  // thread whose end is its result calls it from DoTerminate, where it
  // already counts as finished for the controller that it wakes.
  virtual void ReveillerThreadControle();
  // Called by the thread itself once its initialisation is done.
  void SignalerFinInitialisation();
  // Called by the creator after Start: returns once the thread signalled its
  // initialisation; raises the exception that ended the thread first (or
  // "Aucun message" when it ended without one).
  void AttendreFinInitialisation();

 protected:
  void DoTerminate() override;

 private:
  IPtr<IReveilThread> FReveilThreadControle;
  std::unique_ptr<TEvenement> FEvtFinInitialisation;
  // Set when the thread ends, so that a wait for its initialisation wakes.
  std::shared_ptr<TEvenement> FEvtInitOuFin;
};

CY_RESOURCESTRING(BVThread, SAucunMessage, u"Aucun message");

}  // namespace cy
