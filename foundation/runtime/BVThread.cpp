#include "foundation/runtime/BVThread.h"

namespace cy {

TBVThread::TBVThread(IReveilThread* AReveilThreadControle, bool AAvecInitialisation)
    : FReveilThreadControle(AReveilThreadControle) {
  if (AAvecInitialisation) {
    FEvtFinInitialisation = std::make_unique<TEvenement>(true);
    FEvtInitOuFin = std::make_shared<TEvenement>(true);
  }
}

void TBVThread::ReveillerThreadControle() {
  if (FReveilThreadControle) FReveilThreadControle->Reveiller();
  else ReveillerThreadPrincipal();
}

void TBVThread::SignalerFinInitialisation() {
  if (!FEvtFinInitialisation) return;
  FEvtFinInitialisation->Signaler();
  FEvtInitOuFin->Signaler();
}

void TBVThread::DoTerminate() {
  if (FEvtInitOuFin) FEvtInitOuFin->Signaler();
}

void TBVThread::AttendreFinInitialisation() {
  if (!FEvtFinInitialisation) return;
  // Whichever comes first: the initialisation or the end of the thread.
  FEvtInitOuFin->Attendre(-1);
  if (FEvtFinInitialisation->EstSignale()) return;
  WaitFor();
  if (auto LErreur = ReprendreExceptionFatale()) LErreur->Relancer();
  throw Exception(SAucunMessage);
}

}  // namespace cy
