#include "foundation/runtime/Evenement.h"

#include <chrono>

namespace cy {

void TEvenement::Signaler() {
  {
    std::lock_guard<std::mutex> L(FVerrou);
    FSignale = true;
  }
  if (FManuel) FCondition.notify_all();
  else FCondition.notify_one();
}

void TEvenement::Reinitialiser() {
  std::lock_guard<std::mutex> L(FVerrou);
  FSignale = false;
}

bool TEvenement::EstSignale() {
  std::lock_guard<std::mutex> L(FVerrou);
  return FSignale;
}

bool TEvenement::Attendre(Int64 ADelaiMs) {
  std::unique_lock<std::mutex> L(FVerrou);
  if (ADelaiMs < 0) FCondition.wait(L, [this] { return FSignale; });
  else if (!FCondition.wait_for(L, std::chrono::milliseconds(ADelaiMs), [this] { return FSignale; }))
    return false;
  if (!FManuel) FSignale = false;
  return true;
}

}  // namespace cy
