// A synchronisation event as the waits of the runtime use it: signalled by
// any thread, waited on with a time limit, reset automatically or by hand.
#pragma once

#include <condition_variable>
#include <mutex>

#include "foundation/base/Types.h"

namespace cy {

class TEvenement {
 public:
  // AManuel: stays signalled until Reinitialiser; otherwise one wait consumes it.
  explicit TEvenement(bool AManuel, bool ASignale = false) : FManuel(AManuel), FSignale(ASignale) {}
  TEvenement(const TEvenement&) = delete;
  TEvenement& operator=(const TEvenement&) = delete;

  void Signaler();
  void Reinitialiser();
  bool EstSignale();
  // Waits at most ADelaiMs milliseconds (no limit when negative); true when
  // the event was signalled.
  bool Attendre(Int64 ADelaiMs);

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  const bool FManuel;
  bool FSignale;
};

}  // namespace cy
