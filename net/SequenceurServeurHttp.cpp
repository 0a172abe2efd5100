#include "net/SequenceurServeurHttp.h"

#include <cerrno>
#include <deque>

#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/TableNoeudsRecycles.h"
#include "foundation/system/ErreursWindows.h"
#include "net/ApiServeurHttp.h"
#include "net/EchangeServeurHttp.h"

namespace cy {

namespace detail_SequenceurServeurHttp {

// Where an exchange stands in the chain, for the count of those in the hands
// of the service side.
enum class TypeEtatEchange : Byte {
  Reception,    // a receive waits for a request
  Service,      // counted: handed over, or its answer being made
  AttenteCorps, // not counted: its client sends the body after a 100 Continue
  Parque        // its body arrived while every place was taken
};

class TParamEcouteServeurHttp;

// Every registered packet of a sequencer, linked through the packets
// themselves, to cancel them on a stop.
struct TListePaquets {
  TParamEcouteServeurHttp* Premier = nullptr;
};

}  // namespace detail_SequenceurServeurHttp

using namespace detail_SequenceurServeurHttp;

struct TSequenceurServeurHttp::TEtat {
  String PrefixeUrl;
  IPtr<IFabriqueEchangesServeurHttp> Fabrique;
  IPtr<IAbonneSequenceurServeurHttp> Abonne;
  IPtr<IGestionOverlappedServeurHttp> Gestion;
  TApiServeurHttp* Api = nullptr;
  std::unique_ptr<TApiServeurHttp> ApiSurBoucle;
  std::shared_ptr<TFileRequetesHttp> File;
  // Every exchange created and not given back, with where it stands.
  TTableNoeudsRecycles<TEchangeServeurHttp*, TypeEtatEchange> Echanges;
  TListePaquets Paquets;
  std::deque<TEchangeServeurHttp*> CorpsParques;
  Integer Receptions = 0;
  Integer EnService = 0;
  Boolean Arret = false;
};

namespace detail_SequenceurServeurHttp {

// The packets of the chain: each forgets itself from its sequencer when the
// loop frees it, run or cancelled.
class TParamEcouteServeurHttp : public TParamOperationOverlapped {
 public:
  TParamEcouteServeurHttp(TSequenceurServeurHttp* ASequenceur, TListePaquets& APaquets, TEchangeServeurHttp* AEchange)
      : FSequenceur(ASequenceur), FPaquets(APaquets), FEchange(AEchange) {
    SetCodeDebut(static_cast<HRESULT>(ERROR_IO_PENDING));
    FSuivant = FPaquets.Premier;
    if (FSuivant) FSuivant->FPrecedent = this;
    FPaquets.Premier = this;
  }
  ~TParamEcouteServeurHttp() override {
    if (FPrecedent) FPrecedent->FSuivant = FSuivant;
    else FPaquets.Premier = FSuivant;
    if (FSuivant) FSuivant->FPrecedent = FPrecedent;
  }
  TEchangeServeurHttp* Echange() const { return FEchange; }
  TParamEcouteServeurHttp* Suivant() const { return FSuivant; }

 protected:
  TSequenceurServeurHttp* FSequenceur;
  TListePaquets& FPaquets;
  TEchangeServeurHttp* FEchange;

 private:
  TParamEcouteServeurHttp* FPrecedent = nullptr;
  TParamEcouteServeurHttp* FSuivant = nullptr;
};

class TParamReceiveHttpRequest final : public TParamEcouteServeurHttp {
 public:
  using TParamEcouteServeurHttp::TParamEcouteServeurHttp;
  void Traiter(Cardinal ACode, Cardinal) override { FSequenceur->TraiterFinReception(FEchange, ACode); }
};

class TParamTraiterEntetesRequete final : public TParamEcouteServeurHttp {
 public:
  using TParamEcouteServeurHttp::TParamEcouteServeurHttp;
  void Traiter(Cardinal, Cardinal) override { FSequenceur->TraiterFinEntetes(FEchange); }
};

class TParamReceiveRequestEntityBody final : public TParamEcouteServeurHttp {
 public:
  using TParamEcouteServeurHttp::TParamEcouteServeurHttp;
  void Traiter(Cardinal ACode, Cardinal ANbOctets) override {
    FSequenceur->TraiterFinReceptionCorps(FEchange, ACode, ANbOctets);
  }
};

class TParamTraiterCorpsRequete final : public TParamEcouteServeurHttp {
 public:
  using TParamEcouteServeurHttp::TParamEcouteServeurHttp;
  void Traiter(Cardinal, Cardinal) override { FSequenceur->TraiterFinCorps(FEchange); }
};

// Its exchange is already given back: the answer was copied.
class TParamSendHttpResponse final : public TParamEcouteServeurHttp {
 public:
  using TParamEcouteServeurHttp::TParamEcouteServeurHttp;
  void Traiter(Cardinal ACode, Cardinal ANbOctets) override { FSequenceur->TraiterFinEnvoi(ACode, ANbOctets); }
};

}  // namespace detail_SequenceurServeurHttp

TSequenceurServeurHttp::TSequenceurServeurHttp(const String& APrefixeUrl,
                                               IFabriqueEchangesServeurHttp* AFabriqueEchanges,
                                               IAbonneSequenceurServeurHttp* AAbonne,
                                               IGestionOverlappedServeurHttp* AGestion, TApiServeurHttp* AApi)
    : FEtat(std::make_unique<TEtat>()) {
  FEtat->PrefixeUrl = APrefixeUrl;
  FEtat->Fabrique = AFabriqueEchanges;
  FEtat->Abonne = AAbonne;
  FEtat->Gestion = AGestion;
  FEtat->Api = AApi;
}

TSequenceurServeurHttp::~TSequenceurServeurHttp() {
  if (FEtat->File) FEtat->File->Fermer();
  FEtat->File.reset();
  FEtat->ApiSurBoucle.reset();
  auto LEchanges = std::move(FEtat->Echanges);
  for (const auto& [LEchange, LEtat] : LEchanges) FEtat->Fabrique->LibererEchange(LEchange);
}

void TSequenceurServeurHttp::UtiliserServeurSurBoucle(const TypeLimitesServeurHttp& ALimites) {
  FEtat->ApiSurBoucle = std::make_unique<TApiServeurHttp>(ALimites, PortTerminaison());
  FEtat->Api = FEtat->ApiSurBoucle.get();
}

TApiServeurHttp* TSequenceurServeurHttp::Api() const { return FEtat->Api; }

const String& TSequenceurServeurHttp::PrefixeUrl() const { return FEtat->PrefixeUrl; }

Integer TSequenceurServeurHttp::NombreEchangesEnCours() const { return FEtat->EnService; }

void TSequenceurServeurHttp::RendrePtrOverlapped(TypeOverlapped* APtr) { SignalerPtrOverlapped(APtr); }

void TSequenceurServeurHttp::Erreur(Cardinal ACode, const char16_t* AFonction, const String& ASuite) {
  String LTexte = FormaterErreurWindowsRes(SErreurServeurHttp, ACode, AFonction);
  if (!ASuite.empty()) LTexte += u"\r\n" + ASuite;
  FEtat->Abonne->TraiterErreur(LTexte);
}

void TSequenceurServeurHttp::Initialiser() {
  TApiServeurHttp& LApi = FEtat->Api ? *FEtat->Api : TApiServeurHttp::Defaut();
  FEtat->File = LApi.CreerFileRequetes();
  String LRaison;
  const Cardinal LCode = FEtat->File->AjouterUrl(FEtat->PrefixeUrl, &LRaison);
  if (LCode != 0) {
    if (!LRaison.empty()) {
      // The TLS side said why (a key file others may read, no binding for
      // the port...): the administrator reads that, not the code's own text.
      if (LRaison.back() == u'.') LRaison.pop_back();
      FEtat->Abonne->TraiterErreur(
          Format(LoadResString(SErreurServeurHttp), static_cast<Integer>(LCode), LRaison, u"HttpAddUrlToUrlGroup"));
      return;
    }
    // Not allowed, taken by another program, or already registered.
    const bool LRaisons = LCode == EACCES || LCode == EADDRINUSE || LCode == EEXIST;
    Erreur(LCode, u"HttpAddUrlToUrlGroup",
           LRaisons ? Format(LoadResString(SRaisonsEchecPrefixe), FEtat->PrefixeUrl) : String());
    return;
  }
  CompleterReceptions();
  FEtat->Abonne->TraiterFinInitialisation();
}

void TSequenceurServeurHttp::Finaliser() {
  if (FEtat->File) FEtat->File->Fermer();
  // A server on this loop goes on this thread, now that the loop is over.
  FEtat->File.reset();
  FEtat->ApiSurBoucle.reset();
}

void TSequenceurServeurHttp::DemanderArret() {
  FEtat->Arret = true;
  if (FEtat->File) FEtat->File->Annuler();
  FEtat->Gestion->AnnulerTraitementsEnCours();
  for (TParamEcouteServeurHttp* P = FEtat->Paquets.Premier; P; P = P->Suivant()) P->SetOperationAnnulee(true);
}

void TSequenceurServeurHttp::TraiterOverlappedInconnu(TypeOverlapped*, Cardinal, Cardinal) {
  FEtat->Abonne->TraiterTrace(LoadResString(SSignalementInattendu));
}

// Receives stay posted so that, with the exchanges in the hands of the
// service side, they make ten; bodies parked for a place are served first.
void TSequenceurServeurHttp::CompleterReceptions() {
  // A body that arrived while every place was taken goes first.
  while (!FEtat->Arret && !FEtat->CorpsParques.empty() && FEtat->EnService < cNombreReceptions) {
    TEchangeServeurHttp* E = FEtat->CorpsParques.front();
    FEtat->CorpsParques.pop_front();
    FEtat->Echanges[E] = TypeEtatEchange::Service;
    ++FEtat->EnService;
    TransmettreCorps(E);
  }
  while (!FEtat->Arret && FEtat->Receptions + FEtat->EnService < cNombreReceptions) NouvelleReception();
}

void TSequenceurServeurHttp::NouvelleReception() {
  TEchangeServeurHttp* E = FEtat->Fabrique->CreerEchange();
  FEtat->Echanges[E] = TypeEtatEchange::Reception;
  auto* P = new TParamReceiveHttpRequest(this, FEtat->Paquets, E);
  AjouterParamOperation(P);
  ++FEtat->Receptions;
  FEtat->File->Recevoir(*this, P->PtrOverlapped(), E);
}

void TSequenceurServeurHttp::TraiterFinReception(TEchangeServeurHttp* AEchange, Cardinal ACode) {
  --FEtat->Receptions;
  FEtat->Echanges[AEchange] = TypeEtatEchange::Service;
  ++FEtat->EnService;
  if (ACode != 0) {
    String LTexte = FormaterErreurWindowsRes(SErreurServeurHttp, ACode, u"HttpReceiveHttpRequest");
    FEtat->Abonne->TraiterErreur(LTexte);
    AEchange->RepondreErreurInterne(LTexte);
    EnvoyerReponse(AEchange);
    return;
  }
  AEchange->AffecterHeureReception(static_cast<UInt64>(TickCount64()));
  TransmettreEntetes(AEchange);
}

void TSequenceurServeurHttp::TransmettreEntetes(TEchangeServeurHttp* AEchange) {
  auto* P = new TParamTraiterEntetesRequete(this, FEtat->Paquets, AEchange);
  AjouterParamOperation(P);
  if (FEtat->Gestion->TraiterEntetesRequete(AEchange, P->PtrOverlapped())) SignalerParamOperation(P);
}

void TSequenceurServeurHttp::TraiterFinEntetes(TEchangeServeurHttp* AEchange) {
  if (AEchange->GetCodeStatut() != 0) EnvoyerReponse(AEchange);
  else LancerReceptionCorps(AEchange);
}

void TSequenceurServeurHttp::LancerReceptionCorps(TEchangeServeurHttp* AEchange) {
  auto* P = new TParamReceiveRequestEntityBody(this, FEtat->Paquets, AEchange);
  AjouterParamOperation(P);
  const UInt64 LId = AEchange->GetIdRequete();
  if (!FEtat->File->CorpsDejaLu(LId)) {
    // The client sends its body only now: it may be slow, so it gives its
    // place back while it does.
    FEtat->Echanges[AEchange] = TypeEtatEchange::AttenteCorps;
    --FEtat->EnService;
    CompleterReceptions();
  }
  FEtat->File->RecevoirCorps(*this, P->PtrOverlapped(), LId, AEchange);
}

void TSequenceurServeurHttp::TraiterFinReceptionCorps(TEchangeServeurHttp* AEchange, Cardinal ACode, Cardinal) {
  TypeEtatEchange& LEtat = FEtat->Echanges[AEchange];
  if (ACode == ERROR_OPERATION_ABORTED || ACode == ERROR_CONNECTION_INVALID) {
    FEtat->Abonne->TraiterTrace(LoadResString(SRequeteAbandonnee));
    LibererEchange(AEchange);
    return;
  }
  if (LEtat == TypeEtatEchange::AttenteCorps) {
    if ((ACode == 0 || ACode == ERROR_HANDLE_EOF) && FEtat->EnService >= cNombreReceptions) {
      LEtat = TypeEtatEchange::Parque;
      FEtat->CorpsParques.push_back(AEchange);
      return;
    }
    LEtat = TypeEtatEchange::Service;
    ++FEtat->EnService;
  }
  if (ACode == 0 || ACode == ERROR_HANDLE_EOF) {
    TransmettreCorps(AEchange);
    return;
  }
  String LTexte = FormaterErreurWindowsRes(SErreurServeurHttp, ACode, u"HttpReceiveRequestEntityBody");
  FEtat->Abonne->TraiterErreur(LTexte);
  AEchange->RepondreErreurInterne(LTexte);
  EnvoyerReponse(AEchange);
}

void TSequenceurServeurHttp::TransmettreCorps(TEchangeServeurHttp* AEchange) {
  auto* P = new TParamTraiterCorpsRequete(this, FEtat->Paquets, AEchange);
  AjouterParamOperation(P);
  if (FEtat->Gestion->TraiterCorpsRequete(AEchange, P->PtrOverlapped())) SignalerParamOperation(P);
}

void TSequenceurServeurHttp::TraiterFinCorps(TEchangeServeurHttp* AEchange) {
  FEtat->Abonne->TraiterTrace(LoadResString(SReponsePrete));
  EnvoyerReponse(AEchange);
}

// The queue copies the answer: the exchange and its place are given back at
// once, so that a client that reads its answer slowly, or never, keeps no
// one else waiting; how the write ended is traced when it ends.
void TSequenceurServeurHttp::EnvoyerReponse(TEchangeServeurHttp* AEchange) {
  auto* P = new TParamSendHttpResponse(this, FEtat->Paquets, nullptr);
  AjouterParamOperation(P);
  FEtat->File->Envoyer(*this, P->PtrOverlapped(), AEchange->GetIdRequete(), *AEchange);
  LibererEchange(AEchange);
}

void TSequenceurServeurHttp::TraiterFinEnvoi(Cardinal ACode, Cardinal ANbOctets) {
  if (ACode != 0)
    FEtat->Abonne->TraiterTrace(FormaterErreurWindowsRes(SErreurServeurHttp, ACode, u"HttpSendHttpResponse"));
  else
    FEtat->Abonne->TraiterTrace(Format(LoadResString(SReponseEnvoyee), static_cast<Integer>(ANbOctets)));
}

void TSequenceurServeurHttp::LibererEchange(TEchangeServeurHttp* AEchange) {
  const auto It = FEtat->Echanges.find(AEchange);
  if (It != FEtat->Echanges.end()) {
    const bool LCompte = It->second == TypeEtatEchange::Service;
    FEtat->Echanges.erase(It);
    if (LCompte) --FEtat->EnService;
  }
  FEtat->Fabrique->LibererEchange(AEchange);
  CompleterReceptions();
}

}  // namespace cy
