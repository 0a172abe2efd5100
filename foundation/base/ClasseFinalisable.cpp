#include "foundation/base/ClasseFinalisable.h"

#include <cstdlib>
#include <vector>

namespace cy {

namespace {

using TListeClassesFinalisables = std::vector<TypeClasseFinalisable>;

// A finalisation that keeps re-registering classes stops after this many growths.
constexpr Integer cLimiteCroissanceFinalisation = 100;

void FinaliserListeClasses(TListeClassesFinalisables& AListe) {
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
      if (LCroissance > cLimiteCroissanceFinalisation) return;
    }
  }
}

void FinaliserTardifALaSortie();

// The process-wide lists, built on the first registration, which also
// installs the end-of-process finalisation (atexit handlers run before the
// destruction of the statics built before them, so the static state of the
// classes registered so far is still alive then). The lists themselves are
// never destroyed: a static destructor that runs later may still register.
struct TListesFinalisationProcessus {
  TListeClassesFinalisables Precoce;
  TListeClassesFinalisables Tardive;
};

TListesFinalisationProcessus& ListesFinalisationProcessus() {
  static TListesFinalisationProcessus* const sListes = [] {
    auto* L = new TListesFinalisationProcessus;
    std::atexit(&FinaliserTardifALaSortie);
    return L;
  }();
  return *sListes;
}

// The calling thread's list; when the thread ends, what it registered is finalised.
struct TListeFinalisationThread {
  TListeClassesFinalisables Liste;
  ~TListeFinalisationThread();
};

// Trivially destructible, so still readable while and after the list itself
// is destroyed at the thread's end.
thread_local bool tListeFinalisationThreadDetruite = false;

TListeFinalisationThread* ListeFinalisationThread() {
  if (tListeFinalisationThreadDetruite) return nullptr;
  thread_local TListeFinalisationThread tListe;
  return &tListe;
}

TListeFinalisationThread::~TListeFinalisationThread() {
  FinaliserListeClasses(Liste);
  tListeFinalisationThreadDetruite = true;
}

void FinaliserListeClassesThread() {
  if (TListeFinalisationThread* L = ListeFinalisationThread()) FinaliserListeClasses(L->Liste);
}

void FinaliserTardifALaSortie() { TClasseFinalisable::FinaliserTout(cfFinalisationTardive); }

}  // namespace

void TClasseFinalisable::Enregistrer(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre) {
  switch (AGenre) {
    case cfFinalisationPrecoce:
      ListesFinalisationProcessus().Precoce.push_back(AClasse);
      break;
    case cfFinalisationTardive:
      ListesFinalisationProcessus().Tardive.push_back(AClasse);
      break;
    case cfFinalisationThread:
      if (TListeFinalisationThread* L = ListeFinalisationThread()) L->Liste.push_back(AClasse);
      break;
    default:
      break;
  }
}

void TClasseFinalisable::FinaliserTout(TypeGenreClasseFinalisable AGenre) {
  switch (AGenre) {
    case cfFinalisationPrecoce:
      FinaliserListeClasses(ListesFinalisationProcessus().Precoce);
      FinaliserListeClassesThread();
      break;
    case cfFinalisationTardive:
      FinaliserListeClasses(ListesFinalisationProcessus().Precoce);
      FinaliserListeClassesThread();
      FinaliserListeClasses(ListesFinalisationProcessus().Tardive);
      break;
    case cfFinalisationThread:
      FinaliserListeClassesThread();
      break;
    default:
      break;
  }
}

std::size_t TClasseFinalisable::NombreEnregistrees(TypeGenreClasseFinalisable AGenre) {
  switch (AGenre) {
    case cfFinalisationPrecoce:
      return ListesFinalisationProcessus().Precoce.size();
    case cfFinalisationTardive:
      return ListesFinalisationProcessus().Tardive.size();
    case cfFinalisationThread:
      if (TListeFinalisationThread* L = ListeFinalisationThread()) return L->Liste.size();
      return 0;
    default:
      return 0;
  }
}

}  // namespace cy
