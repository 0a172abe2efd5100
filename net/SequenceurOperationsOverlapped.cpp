#include "net/SequenceurOperationsOverlapped.h"

#include <fcntl.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "foundation/base/TableNoeudsRecycles.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

namespace detail_sequenceur {

struct TCompletion {
  TypeOverlapped* Ptr = nullptr;
  Cardinal Code = 0;
  Cardinal NbOctets = 0;
};

// A completion posted from another thread, waiting in the loop's inbox.
struct TCompletionPostee {
  TCompletion C;
  TCompletionPostee* Suivant;
};

// Frees a served packet also when its handler raised.
struct TLibererParam {
  TParamOperationOverlapped* P;
  ~TLibererParam() { delete P; }
};

}  // namespace detail_sequenceur

using namespace detail_sequenceur;

struct TSequenceurOperationsOverlapped::TEtat {
  boost::asio::io_context Contexte{1};
  // Keeps run_one waiting while nothing is queued.
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> Garde{Contexte.get_executor()};
  // Completions taken out of the context, in arrival order; loop thread only.
  std::deque<TCompletion> File;
  TTableNoeudsRecycles<TypeOverlapped*, TParamOperationOverlapped*> Operations;
  // The thread running Boucler, while it does.
  std::atomic<std::thread::id> ThreadBoucle{};
  // Completions posted from other threads, the last one first: pushed
  // without a lock, taken all at once by the loop. The push that finds the
  // inbox empty posts its delivery, so that a burst of completions costs the
  // loop one wake-up.
  std::atomic<TCompletionPostee*> Postees{nullptr};

  ~TEtat() {
    for (TCompletionPostee* P = Postees.exchange(nullptr); P;) delete std::exchange(P, P->Suivant);
  }

  // Loop thread: the inbox joins the queue, in the order it was filled.
  void LivrerPostees() {
    TCompletionPostee* P = Postees.exchange(nullptr, std::memory_order_acquire);
    TCompletionPostee* LDansLOrdre = nullptr;
    while (P) {
      TCompletionPostee* LSuivant = P->Suivant;
      P->Suivant = LDansLOrdre;
      LDansLOrdre = P;
      P = LSuivant;
    }
    while (LDansLOrdre) {
      std::unique_ptr<TCompletionPostee> LPostee(std::exchange(LDansLOrdre, LDansLOrdre->Suivant));
      File.push_back(LPostee->C);
    }
  }

  // Waits for one completion: 0 polls, a negative wait has no limit. False on
  // time-out.
  bool Defiler(TCompletion& C, Int64 AAttente) {
    if (File.empty()) {
      if (AAttente == 0) {
        Contexte.poll();
      } else if (AAttente < 0) {
        while (File.empty())
          if (Contexte.run_one() == 0) break;
      } else {
        const auto LEcheance = std::chrono::steady_clock::now() + std::chrono::milliseconds(AAttente);
        while (File.empty())
          if (Contexte.run_one_until(LEcheance) == 0) break;
      }
      // A context that stopped without a completion cannot wait any more.
      if (File.empty() && Contexte.stopped())
        throw CreerExceptionErreurWindows(SErreurInterneWindows, ECANCELED, u"GetQueuedCompletionStatus");
    }
    if (File.empty()) return false;
    C = File.front();
    File.pop_front();
    return true;
  }
};

TSequenceurOperationsOverlapped::TSequenceurOperationsOverlapped() : FEtat(std::make_unique<TEtat>()) {}

TSequenceurOperationsOverlapped::~TSequenceurOperationsOverlapped() = default;

boost::asio::io_context& TSequenceurOperationsOverlapped::PortTerminaison() noexcept { return FEtat->Contexte; }

void TSequenceurOperationsOverlapped::AttacherAPortTerminaison(int ADescripteur) {
  const int LDrapeaux = ::fcntl(ADescripteur, F_GETFL);
  if (LDrapeaux < 0 || ::fcntl(ADescripteur, F_SETFL, LDrapeaux | O_NONBLOCK) < 0)
    throw CreerExceptionDerniereErreurWindows(SErreurInterneWindows, u"fcntl");
}

void TSequenceurOperationsOverlapped::AjouterParamOperation(TParamOperationOverlapped* AParam) {
  FEtat->Operations.Affecter(AParam->PtrOverlapped(), AParam);
}

void TSequenceurOperationsOverlapped::EnleverParamOperation(TParamOperationOverlapped* AParam) {
  FEtat->Operations.erase(AParam->PtrOverlapped());
}

void TSequenceurOperationsOverlapped::PosterCompletion(TypeOverlapped* APtr, Cardinal ACode, Cardinal ANbOctets) {
  TEtat* E = FEtat.get();
  // On the loop's own thread (a handler of the loop completing an operation
  // at once) the completion is queued directly: no round through the context.
  if (SurThreadBoucle()) {
    E->File.push_back({APtr, ACode, ANbOctets});
    return;
  }
  auto* P = new TCompletionPostee{{APtr, ACode, ANbOctets}, nullptr};
  TCompletionPostee* LTete = E->Postees.load(std::memory_order_relaxed);
  do {
    P->Suivant = LTete;
  } while (!E->Postees.compare_exchange_weak(LTete, P, std::memory_order_release, std::memory_order_relaxed));
  // The completion belongs to the loop once pushed: only the head seen
  // before the push tells whether a delivery is already on its way.
  if (LTete == nullptr) boost::asio::post(E->Contexte, [E] { E->LivrerPostees(); });
}

void TSequenceurOperationsOverlapped::SignalerPtrOverlapped(TypeOverlapped* APtr) { PosterCompletion(APtr, 0, 0); }

void TSequenceurOperationsOverlapped::SignalerParamOperation(TParamOperationOverlapped* AParam) {
  SignalerPtrOverlapped(AParam->PtrOverlapped());
}

void TSequenceurOperationsOverlapped::SignalerCommandes() {
  if (FParamCommandes) SignalerParamOperation(FParamCommandes);
}

void TSequenceurOperationsOverlapped::DetruireParamCommandes() {
  TParamOperationOverlapped* P = FParamCommandes;
  FParamCommandes = nullptr;
  delete P;
}

Integer TSequenceurOperationsOverlapped::NombreOperations() const noexcept {
  return static_cast<Integer>(FEtat->Operations.size());
}

Boolean TSequenceurOperationsOverlapped::SurThreadBoucle() const noexcept {
  return FEtat->ThreadBoucle.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void TSequenceurOperationsOverlapped::Boucler() {
  TEtat& E = *FEtat;
  E.ThreadBoucle.store(std::this_thread::get_id(), std::memory_order_relaxed);
  struct TFinBoucle {
    TEtat& E;
    ~TFinBoucle() { E.ThreadBoucle.store(std::thread::id(), std::memory_order_relaxed); }
  } LFinBoucle{E};
  const Int64 LAttente = FAttenteMax > 0 ? FAttenteMax : -1;
  // Serves a registered packet: unregistered first, its handler unless it was
  // cancelled, then freed (also when the handler raised).
  auto Servir = [&E](TParamOperationOverlapped* P, Cardinal ACode, Cardinal ANbOctets) {
    E.Operations.erase(P->PtrOverlapped());
    TLibererParam LLiberer{P};
    if (!P->OperationAnnulee()) P->Traiter(ACode, ANbOctets);
  };
  while (!E.Operations.empty()) {
    // An operation that completed or failed when it was started is served
    // promptly: the turn only polls.
    TParamOperationOverlapped* LCandidat = nullptr;
    for (const auto& [LPtr, LParam] : E.Operations)
      if (static_cast<Cardinal>(LParam->CodeDebut()) != ERROR_IO_PENDING) {
        LCandidat = LParam;
        break;
      }
    TCompletion C;
    if (E.Defiler(C, LCandidat ? 0 : LAttente)) {
      const auto It = E.Operations.find(C.Ptr);
      if (It != E.Operations.end())
        Servir(It->second, C.Code, C.NbOctets);
      else if (FParamCommandes && C.Ptr == FParamCommandes->PtrOverlapped())
        FParamCommandes->Traiter(C.Code, C.NbOctets);
      else
        TraiterOverlappedInconnu(C.Ptr, C.Code, C.NbOctets);
    } else if (LCandidat) {
      Servir(LCandidat, static_cast<Cardinal>(LCandidat->CodeDebut()), LCandidat->NbOctetsDebut());
    } else if (FParamCommandes) {
      // The periodic tick of a loop with a maximum wait.
      FParamCommandes->Traiter(WAIT_TIMEOUT, 0);
    }
  }
}

}  // namespace cy
