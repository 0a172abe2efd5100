#include "foundation/base/ClasseFinalisable.h"

#include <cstdlib>
#include <vector>

namespace cy {

namespace {

using TListeClasses = std::vector<TypeClasseFinalisable>;

// A finalisation that keeps re-registering classes stops after this many growths.
constexpr Integer cLimiteCroissance = 100;

void FinaliserListe(TListeClasses& AListe) {
  Integer LCroissance = 0;
  while (!AListe.empty()) {
    const TypeClasseFinalisable LClasse = AListe.back();
    AListe.pop_back();
    const std::size_t LTaille = AListe.size();
    try {
      if (LClasse && LClasse->Finaliser) LClasse->Finaliser();
    } catch (...) {
      // One failing static class must not keep the others from being finalised.
    }
    if (AListe.size() > LTaille) {
      ++LCroissance;
      if (LCroissance > cLimiteCroissance) return;
    }
  }
}

void FinaliserTardifALaSortie();

// The process-wide lists, built on the first registration, which also
// installs the end-of-process finalisation (atexit handlers run before the
// destruction of the statics built before them, so the static state of the
// classes registered so far is still alive then). The lists themselves are
// never destroyed: a static destructor that runs later may still register.
struct TListesProcessus {
  TListeClasses Precoce;
  TListeClasses Tardive;
};

TListesProcessus& ListesProcessus() {
  static TListesProcessus* const sListes = [] {
    auto* L = new TListesProcessus;
    std::atexit(&FinaliserTardifALaSortie);
    return L;
  }();
  return *sListes;
}

// The calling thread's list; when the thread ends, what it registered is finalised.
struct TListeThread {
  TListeClasses Liste;
  ~TListeThread();
};

// Trivially destructible, so still readable while and after the list itself
// is destroyed at the thread's end.
thread_local bool tListeThreadDetruite = false;

TListeThread* ListeThread() {
  if (tListeThreadDetruite) return nullptr;
  thread_local TListeThread tListe;
  return &tListe;
}

TListeThread::~TListeThread() {
  FinaliserListe(Liste);
  tListeThreadDetruite = true;
}

void FinaliserListeThread() {
  if (TListeThread* L = ListeThread()) FinaliserListe(L->Liste);
}

void FinaliserTardifALaSortie() { TClasseFinalisable::FinaliserTout(cfFinalisationTardive); }

}  // namespace

void TClasseFinalisable::Enregistrer(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre) {
  switch (AGenre) {
    case cfFinalisationPrecoce:
      ListesProcessus().Precoce.push_back(AClasse);
      break;
    case cfFinalisationTardive:
      ListesProcessus().Tardive.push_back(AClasse);
      break;
    case cfFinalisationThread:
      if (TListeThread* L = ListeThread()) L->Liste.push_back(AClasse);
      break;
    default:
      break;
  }
}

void TClasseFinalisable::FinaliserTout(TypeGenreClasseFinalisable AGenre) {
  switch (AGenre) {
    case cfFinalisationPrecoce:
      FinaliserListe(ListesProcessus().Precoce);
      FinaliserListeThread();
      break;
    case cfFinalisationTardive:
      FinaliserListe(ListesProcessus().Precoce);
      FinaliserListeThread();
      FinaliserListe(ListesProcessus().Tardive);
      break;
    case cfFinalisationThread:
      FinaliserListeThread();
      break;
    default:
      break;
  }
}

std::size_t TClasseFinalisable::NombreEnregistrees(TypeGenreClasseFinalisable AGenre) {
  switch (AGenre) {
    case cfFinalisationPrecoce:
      return ListesProcessus().Precoce.size();
    case cfFinalisationTardive:
      return ListesProcessus().Tardive.size();
    case cfFinalisationThread:
      if (TListeThread* L = ListeThread()) return L->Liste.size();
      return 0;
    default:
      return 0;
  }
}

}  // namespace cy
