#include "net/ThreadServeurHttp.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <exception>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "net/EchangeServeurHttp.h"

namespace cy {

CY_RESOURCESTRING(ThreadServeurHttp, SExceptionNonIdentifiee, u"Exception non identifiée");

namespace detail_ThreadServeurHttp {

namespace asio = boost::asio;

// Both queues of the thread, under one lock held only to push or to move.
// Packets made on the server thread are first gathered in a batch of that
// thread, which one handler queued behind the completions already waiting
// moves to the shared queues at once: a burst of requests costs the service
// thread one wake-up, not one per packet.
struct TPiles {
  std::mutex M;
  TPileObjetsEmpilables Abonne;
  TPileObjetsEmpilables Gestion;
  TBVThread* Thread = nullptr;
  // The server thread's loop; the batch belongs to the thread running it.
  TSequenceurOperationsOverlapped* Boucle = nullptr;
  TPileObjetsEmpilables LotAbonne;
  TPileObjetsEmpilables LotGestion;
  bool LivraisonPostee = false;

  void Empiler(bool AAbonne, TObjetEmpilable* AParam) {
    if (Boucle && Boucle->SurThreadBoucle()) {
      (AAbonne ? LotAbonne : LotGestion).Empiler(AParam);
      if (!LivraisonPostee) {
        LivraisonPostee = true;
        asio::post(Boucle->PortTerminaison(), [this] {
          LivraisonPostee = false;
          Livrer();
        });
      }
      return;
    }
    bool LEtaitVide;
    {
      std::lock_guard L(M);
      // The service thread takes both queues at each wake-up: a packet
      // pushed while the other queue holds some is taken with them.
      LEtaitVide = Abonne.EstVide() && Gestion.EstVide();
      (AAbonne ? Abonne : Gestion).Empiler(AParam);
    }
    // One wake-up per batch: the service thread takes the whole queues.
    if (LEtaitVide) Thread->ReveillerThreadControle();
  }

  // Server thread: the batch goes to the shared queues, in its order.
  void Livrer() {
    if (LotAbonne.EstVide() && LotGestion.EstVide()) return;
    bool LEtaitVide;
    {
      std::lock_guard L(M);
      LEtaitVide = Abonne.EstVide() && Gestion.EstVide();
      Abonne.TransfererDepuis(LotAbonne);
      Gestion.TransfererDepuis(LotGestion);
    }
    if (LEtaitVide) Thread->ReveillerThreadControle();
  }
};

class TParamTraiterFinInitialisation final : public TParamAbonneSequenceurServeurHttp {
 public:
  void InvoquerAbonne(IAbonneSequenceurServeurHttp* A) override { A->TraiterFinInitialisation(); }
};

class TParamTraiterTrace final : public TParamAbonneSequenceurServeurHttp {
 public:
  explicit TParamTraiterTrace(const String& ATrace) : FTrace(ATrace) {}
  void InvoquerAbonne(IAbonneSequenceurServeurHttp* A) override { A->TraiterTrace(FTrace); }

 private:
  String FTrace;
};

class TParamTraiterErreur final : public TParamAbonneSequenceurServeurHttp {
 public:
  explicit TParamTraiterErreur(const String& AErreur) : FErreur(AErreur) {}
  void InvoquerAbonne(IAbonneSequenceurServeurHttp* A) override { A->TraiterErreur(FErreur); }

 private:
  String FErreur;
};

// A phase of one exchange on the service thread; once run (or cancelled) the
// exchange goes back to the loop by the post of the waiting record.
class TParamPhaseRequete : public TParamGestionServeurHttp {
 public:
  TParamPhaseRequete(TSequenceurServeurHttp* ASequenceur, TEchangeServeurHttp* AEchange, TypeOverlapped* APtr)
      : FSequenceur(ASequenceur), FEchange(AEchange), FPtrOverlapped(APtr) {}

  Boolean InvoquerGestion(IGestionServeurHttp* AGestion) override {
    try {
      Executer(AGestion);
    } catch (const Exception& E) {
      FEchange->RepondreErreurInterne(E.Message());
      Rendre();
      throw;
    } catch (const std::exception& E) {
      FEchange->RepondreErreurInterne(UTF8ToString(E.what()));
      Rendre();
      throw;
    } catch (...) {
      // Whatever was thrown, the exchange goes back: a place kept by it
      // would be lost for good.
      FEchange->RepondreErreurInterne(LoadResString(SExceptionNonIdentifiee));
      Rendre();
      throw;
    }
    Rendre();
    return true;
  }
  void NotifierAnnulation() override { FSequenceur->RendrePtrOverlapped(FPtrOverlapped); }

 protected:
  virtual void Executer(IGestionServeurHttp* AGestion) = 0;
  virtual Boolean StatutPourLiberation() const = 0;
  void Rendre() {
    FEchange->LibererTraitementEnCours(StatutPourLiberation());
    FSequenceur->RendrePtrOverlapped(FPtrOverlapped);
  }
  TSequenceurServeurHttp* FSequenceur;
  TEchangeServeurHttp* FEchange;
  TypeOverlapped* FPtrOverlapped;
};

class TParamTraiterEntetesRequete final : public TParamPhaseRequete {
 public:
  using TParamPhaseRequete::TParamPhaseRequete;

 protected:
  void Executer(IGestionServeurHttp* AGestion) override { AGestion->TraiterEntetesRequete(FEchange); }
  Boolean StatutPourLiberation() const override { return FEchange->GetCodeStatut() != 0; }
};

class TParamTraiterCorpsRequete final : public TParamPhaseRequete {
 public:
  using TParamPhaseRequete::TParamPhaseRequete;

 protected:
  void Executer(IGestionServeurHttp* AGestion) override { AGestion->TraiterCorpsRequete(FEchange); }
  Boolean StatutPourLiberation() const override { return true; }
};

class TParamAnnulerTraitementsEnCours final : public TParamGestionServeurHttp {
 public:
  Boolean InvoquerGestion(IGestionServeurHttp* AGestion) override {
    AGestion->AnnulerTraitementsEnCours();
    return true;
  }
  void NotifierAnnulation() override {}
};

class TProxyAbonneSequenceurServeurHttp final : public TObjetInterfacable,
                                                public virtual IAbonneSequenceurServeurHttp {
  CY_CLASSE(TProxyAbonneSequenceurServeurHttp, TObjetInterfacable)
  CY_INTERFACES(IAbonneSequenceurServeurHttp)
 public:
  explicit TProxyAbonneSequenceurServeurHttp(TPiles* APiles) : FThread(APiles) {}
  void TraiterFinInitialisation() override {
    FThread->Empiler(true, new TParamTraiterFinInitialisation());
  }
  void TraiterTrace(const String& ATrace) override {
    FThread->Empiler(true, new TParamTraiterTrace(ATrace));
  }
  void TraiterErreur(const String& AErreur) override {
    FThread->Empiler(true, new TParamTraiterErreur(AErreur));
  }

 private:
  TPiles* FThread;
};

class TProxyGestionServeurHttp final : public TObjetInterfacable, public virtual IGestionOverlappedServeurHttp {
  CY_CLASSE(TProxyGestionServeurHttp, TObjetInterfacable)
  CY_INTERFACES(IGestionOverlappedServeurHttp)
 public:
  explicit TProxyGestionServeurHttp(TPiles* APiles) : FThread(APiles) {}
  void SetSequenceur(TSequenceurServeurHttp* ASequenceur) { FSequenceur = ASequenceur; }
  Boolean TraiterEntetesRequete(TEchangeServeurHttp* AEchange, TypeOverlapped* APtr) override {
    FThread->Empiler(false, new TParamTraiterEntetesRequete(FSequenceur, AEchange, APtr));
    return false;
  }
  Boolean TraiterCorpsRequete(TEchangeServeurHttp* AEchange, TypeOverlapped* APtr) override {
    FThread->Empiler(false, new TParamTraiterCorpsRequete(FSequenceur, AEchange, APtr));
    return false;
  }
  void AnnulerTraitementsEnCours() override {
    FThread->Empiler(false, new TParamAnnulerTraitementsEnCours());
  }

 private:
  TPiles* FThread;
  TSequenceurServeurHttp* FSequenceur = nullptr;
};

// The sequencer's command packet: the stop, run on the loop's thread.
class TParamCommandeDemanderArret final : public TParamOperationOverlapped {
 public:
  explicit TParamCommandeDemanderArret(TSequenceurServeurHttp* ASequenceur) : FSequenceur(ASequenceur) {}
  void Traiter(Cardinal, Cardinal) override { FSequenceur->DemanderArret(); }

 private:
  TSequenceurServeurHttp* FSequenceur;
};

}  // namespace detail_ThreadServeurHttp

struct TThreadServeurHttp::TEtat {
  detail_ThreadServeurHttp::TPiles Piles;
  IPtr<IAbonneSequenceurServeurHttp> ProxyAbonne;
  IPtr<IGestionOverlappedServeurHttp> ProxyGestion;
  std::unique_ptr<TSequenceurServeurHttp> Sequenceur;
};

TThreadServeurHttp::TThreadServeurHttp(IReveilThread* AReveil, const String& APrefixeUrl,
                                       IFabriqueEchangesServeurHttp* AFabrique, TApiServeurHttp* AApi)
    : TBVThread(AReveil, false), FEtat(std::make_unique<TEtat>()) {
  namespace D = detail_ThreadServeurHttp;
  FEtat->Piles.Thread = this;
  FEtat->ProxyAbonne = Construire<D::TProxyAbonneSequenceurServeurHttp>(&FEtat->Piles);
  auto* LProxyGestion = Construire<D::TProxyGestionServeurHttp>(&FEtat->Piles);
  FEtat->ProxyGestion = LProxyGestion;
  FEtat->Sequenceur = std::make_unique<TSequenceurServeurHttp>(APrefixeUrl, AFabrique, FEtat->ProxyAbonne.get(),
                                                               FEtat->ProxyGestion.get(), AApi);
  LProxyGestion->SetSequenceur(FEtat->Sequenceur.get());
  FEtat->Piles.Boucle = FEtat->Sequenceur.get();
  FEtat->Sequenceur->SetParamCommandes(new D::TParamCommandeDemanderArret(FEtat->Sequenceur.get()));
}

TThreadServeurHttp::~TThreadServeurHttp() {
  // Freed by delete, the base's wait has not run yet: the loop must be over
  // before the sequencer goes.
  if (Started()) {
    if (!Finished()) DemanderArret();
    WaitFor();
  }
  if (FEtat->Sequenceur) {
    FEtat->Sequenceur->DetruireParamCommandes();
    FEtat->Sequenceur.reset();
  }
  std::lock_guard L(FEtat->Piles.M);
  FEtat->Piles.Abonne.Vider(true);
  FEtat->Piles.Gestion.Vider(true);
  FEtat->Piles.LotAbonne.Vider(true);
  FEtat->Piles.LotGestion.Vider(true);
}

TSequenceurServeurHttp& TThreadServeurHttp::Sequenceur() { return *FEtat->Sequenceur; }

void TThreadServeurHttp::RecupererParamPourService(TPileObjetsEmpilables& AParamAbonne,
                                                   TPileObjetsEmpilables& AParamGestion) {
  std::lock_guard L(FEtat->Piles.M);
  AParamAbonne.TransfererDepuis(FEtat->Piles.Abonne);
  AParamGestion.TransfererDepuis(FEtat->Piles.Gestion);
}

void TThreadServeurHttp::DemanderArret() { FEtat->Sequenceur->SignalerCommandes(); }

void TThreadServeurHttp::Execute() {
  NommerThread(u"ServeurHttp");
  TSequenceurServeurHttp& S = *FEtat->Sequenceur;
  detail_ThreadServeurHttp::TPiles& P = FEtat->Piles;
  // Whatever the loop did not deliver yet (the packets of a failed start,
  // of the last turn) goes before the thread ends.
  try {
    S.Initialiser();
    P.Livrer();
    S.Boucler();
  } catch (...) {
    S.Finaliser();
    P.Livrer();
    throw;
  }
  S.Finaliser();
  P.Livrer();
}

}  // namespace cy
