// The HTTP server thread: it owns the HTTP server sequencer and runs its
// loop, and never handles a request itself. Whatever must happen on the
// service thread (the end of the start-up, traces, errors, the headers and
// body phases, the cancel) becomes a packet on one of two locked queues;
// the service thread is woken for the first packet of a batch, takes them
// all and runs them, and gives each exchange back by posting its phase's
// record to the loop.
#pragma once

#include <memory>

#include "foundation/base/PileObjetsEmpilables.h"
#include "foundation/runtime/BVThread.h"
#include "net/SequenceurServeurHttp.h"

namespace cy {

class TApiServeurHttp;

// The request handling of the owner, run on the service thread.
struct IGestionServeurHttp : virtual IInterface {
  CY_INTERFACE(IGestionServeurHttp, "{41970A8C-FD58-5BB9-A6AC-18464F33AE98}")
  // May set a response status: the body is then not read.
  virtual void TraiterEntetesRequete(TEchangeServeurHttp* AEchange) = 0;
  virtual void TraiterCorpsRequete(TEchangeServeurHttp* AEchange) = 0;
  // Every handler packet still held: NotifierAnnulation, then freed.
  virtual void AnnulerTraitementsEnCours() = 0;
};

// A packet for the owner's subscriber.
class TParamAbonneSequenceurServeurHttp : public TObjetEmpilable {
  CY_CLASSE(TParamAbonneSequenceurServeurHttp, TObjetEmpilable)
 public:
  virtual void InvoquerAbonne(IAbonneSequenceurServeurHttp* AAbonne) = 0;
};

// A packet for the owner's request handling.
class TParamGestionServeurHttp : public TObjetEmpilable {
  CY_CLASSE(TParamGestionServeurHttp, TObjetEmpilable)
 public:
  // True when the packet is done and may be freed. An exception of the
  // handling goes on to the caller once the exchange was answered with it
  // and given back.
  virtual Boolean InvoquerGestion(IGestionServeurHttp* AGestion) = 0;
  // The packet will not be run: it gives its exchange back unanswered.
  virtual void NotifierAnnulation() = 0;
};

class TThreadServeurHttp : public TBVThread {
  CY_CLASSE(TThreadServeurHttp, TBVThread)
 public:
  // Created suspended; the owner starts it. AReveil wakes the service
  // thread. AApi: the process's HTTP server when none is given (it must
  // outlive the thread).
  TThreadServeurHttp(IReveilThread* AReveil, const String& APrefixeUrl, IFabriqueEchangesServeurHttp* AFabrique,
                     TApiServeurHttp* AApi = nullptr);
  // Packets left on the queues are freed without being run.
  ~TThreadServeurHttp() override;

  // Service thread: moves every packet of both queues, in their order, to
  // the end of the given queues.
  void RecupererParamPourService(TPileObjetsEmpilables& AParamAbonne, TPileObjetsEmpilables& AParamGestion);
  // Any thread: asks the loop to stop.
  void DemanderArret();

  TSequenceurServeurHttp& Sequenceur();

 protected:
  void Execute() override;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace cy
